#pragma once
// The application-wide input filter: drops the input of windows the toolkit
// holds back (a click on one raises what holds it), and hands each key press
// to the window's key rules before any widget sees it.

#include <functional>

#include <QObject>

#include "forms/qt/input/key_rules.h"
#include "forms/qt/live/live_windows.h"

namespace lanzhou::forms::qt {

class InputGate : public QObject {
public:
    InputGate(LiveWindows& windows, KeyRules& keys, std::function<void()> raiseHolder);
    ~InputGate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onWindowActivate(QObject* watched);  // held_back_activation.cpp

    LiveWindows& windows_;
    KeyRules& keys_;
    std::function<void()> raiseHolder_;
};

}  // namespace lanzhou::forms::qt
