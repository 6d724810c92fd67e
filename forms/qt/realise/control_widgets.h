#pragma once
// The widgets behind the control kinds where Qt's own do not behave as the
// definitions need: captions that wrap, radio boxes grouped by the toolkit,
// an edit box with input modes, and the shape box.

#include <functional>

#include <QColor>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "forms/properties.h"
#include "forms/qt/realise/long_text_edit.h"

namespace lanzhou::forms::qt {

// Alignment choices of the definitions: 0 left/top, 1 centre, 2 right/bottom.
Qt::Alignment horizontalAlignment(int choice);
Qt::Alignment verticalAlignment(int choice);

// CR LF and lone CR in stored texts start a new line.
QString displayText(const QString& stored);

// A caption as drawn: new lines as above; line breaks at its end start no
// line of their own (a caption ending in CR LF shows as one line).
QString captionText(const QString& stored);

// A push button whose caption wraps onto several lines when it is too long.
class CaptionButton : public QPushButton {
public:
    explicit CaptionButton(QWidget* parent);
    void setCaptionAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

// A radio box that never clears itself on a click and leaves its siblings to
// the toolkit: the click checks it, then `onUserCheck` clears the others of
// the same parent. Program writes of the mark touch only this box.
class RadioBoxWidget : public QRadioButton {
public:
    explicit RadioBoxWidget(QWidget* parent);
    void setCaptionAlignment(Qt::Alignment alignment);
    std::function<void()> onUserCheck;

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

// A single-line edit box. Input mode 3 drops typed printable characters other
// than the digits and "-"; pasted text passes unfiltered. HideSelection hides
// the selection while the box has no focus.
class EditBoxWidget : public LongTextEdit {
public:
    explicit EditBoxWidget(QWidget* parent);
    void setInputMode(int mode);
    void setHideSelection(bool hide);

protected:
    bool admitsInput(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void updateSelectionColours();
    int inputMode_ = edit::InputNormal;
    bool hideSelection_ = true;
};

// A container that draws one shape: filled with its back colour, outlined
// with its line (a one-pixel black rectangle along the inside by default).
class ShapeBoxWidget : public QWidget {
public:
    struct Look {
        QColor back;        // invalid: the dialog face
        int shape = 0;
        int lineEffect = 0;
        int lineStyle = 1;
        int lineWidth = 1;
        QColor line = Qt::black;
        QColor fill;        // invalid: not filled
    };
    explicit ShapeBoxWidget(QWidget* parent);
    void setLook(const Look& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

}  // namespace lanzhou::forms::qt
