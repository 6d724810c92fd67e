#pragma once
// The toolkit's message box: a text, one OK button "确定", no icon. It is an
// ordinary window, not a Qt-modal dialog: the toolkit blocks the program's
// windows itself, so that the tray icon keeps answering.

#include <functional>

#include <QWidget>

class QLabel;
class QPushButton;

namespace lanzhou::forms::qt {

class MessageBoxWindow : public QWidget {
public:
    MessageBoxWindow(const QString& text, const QString& title);
    QString text() const;
    void dismiss();  // as if OK was pressed
    // The box as text: title, message and button between rules.
    QString copyText() const;

    std::function<void()> onDismissed;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* label_;
    QPushButton* ok_;
    bool dismissed_ = false;
};

}  // namespace lanzhou::forms::qt
