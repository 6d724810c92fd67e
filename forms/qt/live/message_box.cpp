/*
 * Builds the box and funnels the OK button, Escape, Enter and the close box into dismiss(), which
 * hides it and reports once through onDismissed. The box does not delete itself or run a loop:
 * whoever creates it waits for the callback and owns the object.
 */
#include "forms/qt/live/message_box.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/qt/realise/control_widgets.h"

namespace lanzhou::forms::qt {

MessageBoxWindow::MessageBoxWindow(const QString& text, const QString& title)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose, false);
    label_ = new QLabel(displayText(text), this);
    // Markup in the message is shown literally: "<b>" appears as those three characters.
    label_->setTextFormat(Qt::PlainText);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ok_ = new QPushButton(QString::fromUtf8("确定"), this);
    ok_->setAutoDefault(false);
    ok_->setMinimumWidth(75);
    QObject::connect(ok_, &QPushButton::clicked, this, [this] { dismiss(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->setSpacing(16);
    layout->addWidget(label_);
    layout->addLayout(buttons);
    // The layout keeps the window at its size hint, so the box cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok_->setFocus();
}

QString MessageBoxWindow::text() const {
    return label_->text();
}

void MessageBoxWindow::dismiss() {
    // Dismissing twice, say by Enter and then the close box, must not call onDismissed again. The
    // flag is set before hide() for the same reason.
    if (dismissed_) return;
    dismissed_ = true;
    hide();
    if (onDismissed) onDismissed();
}

// Ctrl+C copies the whole box as text, as message boxes on the desktop do.
QString MessageBoxWindow::copyText() const {
    // Text "Done" under title "Info" gives rule, Info, rule, Done, rule, the button's caption with
    // three trailing spaces, rule, each on its own line.
    const QString rule = QStringLiteral("---------------------------\n");
    return rule + windowTitle() + QLatin1Char('\n') + rule + label_->text() + QLatin1Char('\n') + rule +
           ok_->text() + QStringLiteral("   \n") + rule;
}

void MessageBoxWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(copyText());
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        dismiss();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MessageBoxWindow::closeEvent(QCloseEvent* event) {
    // Qt must not close the window itself; dismiss() hides it, so the callback runs on this path
    // too.
    event->ignore();
    dismiss();
}

}  // namespace lanzhou::forms::qt
