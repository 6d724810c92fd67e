#pragma once
// Pieces shared by the toolkit's source files.

#include <string_view>

#include <QIcon>
#include <QObject>

class QEventLoop;
class QWidget;

namespace lanzhou::forms::qt {

class QtToolkit;

// The application-wide input filter: drops the input of windows the toolkit
// holds back, and runs each window's own key rules before any handler.
class InputGate : public QObject {
public:
    explicit InputGate(QtToolkit& toolkit) : toolkit_(toolkit) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QtToolkit& toolkit_;
};

// An icon from the bytes of an .ico file, every image in it.
QIcon iconFromIco(std::string_view bytes);

// Brings a top-level window to the front and activates it.
void raiseWindow(QWidget& window);

// The program icon, decoded once.
const QIcon& programQIcon();

}  // namespace lanzhou::forms::qt
