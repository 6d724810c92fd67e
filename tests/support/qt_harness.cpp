/*
 * Carries a test's actions into the nested event loops of a real toolkit and records what was
 * shown. A test queues one-shot steps first and then triggers the call that blocks; the hooks
 * SetUp() installs on the probe pick the matching step and get it run inside that call's loop. The
 * input helpers find live widgets through the probe and send them events directly.
 */
#include "tests/support/qt_harness.h"

#include "tests/support/test_icon.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace lanzhou::testsupport {

namespace {

// A loop ends when its exit() interrupts the dispatcher, and the next
// processEvents() call takes that interrupt for itself. Called from a step
// that a running loop delivered, a processEvents() could so take the
// interrupt of an exit the step caused: Windows' dispatcher then waits on for
// the next window message, which offscreen may never come. The rounds of a
// step run inside a loop therefore give the interrupt back when they are
// done; a loop that is not ending only goes round once more.
class NestedRounds {
public:
    // Decided once, on entry: at loop level 0 no running loop could lose an interrupt, so none is
    // given back.
    NestedRounds() : nested_(QThread::currentThread()->loopLevel() > 0) {}
    ~NestedRounds() {
        if (nested_) QCoreApplication::eventDispatcher()->interrupt();
    }
    NestedRounds(const NestedRounds&) = delete;
    NestedRounds& operator=(const NestedRounds&) = delete;

private:
    bool nested_;
};

}  // namespace

void runSoon(std::function<void()> step, int delayMs) {
    QTimer::singleShot(delayMs, qApp, std::move(step));
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    const NestedRounds rounds;
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // Past the limit the condition gets one last look, so a change made by the final round of
        // events still counts as success.
        if (clock.elapsed() > timeoutMs) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void processEvents() {
    const NestedRounds rounds;
    // Handling an event can leave new work behind, so a few rounds are made; the fixed number
    // keeps work that renews itself from holding the test here.
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
}

void ToolkitTest::SetUp() {
    // The store and the handlers come first because the toolkit is built on both. The virtual
    // calls are made here since a base constructor would not reach the overrides.
    store_ = std::make_unique<forms::DefinitionStore>(makeStore());
    registerHandlers(registry_);
    toolkit_ = std::make_unique<forms::qt::QtToolkit>(*store_, registry_, defaultIcon());
    probe_ = std::make_unique<ToolkitProbe>(*toolkit_);
    probe_->setWindowShownHook([this](forms::WindowRef shown) {
        shown_.push_back(shown);
        auto step = shownSteps_.find(shown.window);
        if (step == shownSteps_.end()) return;
        // The hook runs before a modal load enters its loop, so the step is posted, not called;
        // run directly, it would act too early.
        runSoon(std::move(step->second));
        shownSteps_.erase(step);
    });
    probe_->setMessageBoxHook([this](const std::string& text) {
        messageTexts_.push_back(text);
        std::function<void(const std::string&)> step;
        if (!messageSteps_.empty()) {
            step = std::move(messageSteps_.front());
            messageSteps_.erase(messageSteps_.begin());
        }
        const std::size_t depth = messageTexts_.size();
        runSoon([this, step = std::move(step), text, depth] {
            if (step) step(text);
            // Dismiss the box this step belongs to, not one opened by the step.
            if (probe_->messageBoxWidget() && messageTexts_.size() >= depth) probe_->dismissMessageBox();
        });
    });
    probe_->setPopupHook([this](QMenu& menu) {
        std::function<void(QMenu&)> step;
        if (!popupSteps_.empty()) {
            step = std::move(popupSteps_.front());
            popupSteps_.erase(popupSteps_.begin());
        }
        // This hook already runs inside the menu's loop, so the step is called directly. It may
        // have closed the menu by choosing an entry, hence the check that follows.
        if (step) step(menu);
        if (menu.isVisible()) menu.close();
    });
}

void ToolkitTest::TearDown() {
    // The probe refers to the toolkit and goes first; the toolkit goes while the store and
    // registry it was built on still exist.
    probe_.reset();
    toolkit_.reset();
    processEvents();
}

std::string_view ToolkitTest::defaultIcon() {
    return testIcon();
}

void ToolkitTest::registerHandlers(forms::HandlerRegistry&) {}

QWidget* ToolkitTest::window(forms::WindowRef ref) const {
    return probe_->windowWidget(ref);
}

QWidget* ToolkitTest::widget(forms::WindowRef ref, forms::UnitId control) const {
    return probe_->controlWidget(ref, control);
}

void ToolkitTest::click(forms::WindowRef ref, forms::UnitId control, QPoint at) {
    QWidget* target = widget(ref, control);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(target, nullptr) << "no live control " << std::hex << raw(control);
    // The point (-1, -1) stands for the middle: a control of 80 x 24 is clicked at (39, 11).
    if (at == QPoint(-1, -1)) at = target->rect().center();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
}

void ToolkitTest::pressKey(forms::WindowRef ref, forms::UnitId control, Qt::Key key,
                           Qt::KeyboardModifiers modifiers) {
    QWidget* target = widget(ref, control);
    ASSERT_NE(target, nullptr) << "no live control " << std::hex << raw(control);
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, key, modifiers);
}

void ToolkitTest::typeText(forms::WindowRef ref, forms::UnitId control, std::string_view text) {
    QWidget* target = widget(ref, control);
    ASSERT_NE(target, nullptr) << "no live control " << std::hex << raw(control);
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(target, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void ToolkitTest::closeWindow(forms::WindowRef ref) {
    if (QWidget* top = window(ref)) top->close();
}

forms::UnitId ToolkitTest::focusedControl(forms::WindowRef ref) const {
    QWidget* top = window(ref);
    if (!top) return forms::noUnit;
    // Qt remembers a window's focus widget even while the window is inactive, so this does not
    // depend on activation. Focus on a widget inside a control, not the control's own, gives
    // noUnit.
    const QWidget* focus = top->focusWidget();
    const forms::FormDefinition* definition = store_->find(ref.window);
    if (!focus || !definition) return forms::noUnit;
    for (const forms::ControlDef& control : definition->controls) {
        if (probe_->controlWidget(ref, control.id) == focus) return control.id;
    }
    return forms::noUnit;
}

void ToolkitTest::whenShown(forms::WindowRef ref, std::function<void()> step) {
    shownSteps_.emplace(ref.window, std::move(step));
}

void ToolkitTest::inWindow(forms::WindowRef ref, std::function<void()> body) {
    // Queued before loadWindow(), which blocks until the window is gone. A failed ASSERT in the
    // body returns from the body alone, so the window is still closed and the load can end.
    whenShown(ref, [this, ref, body = std::move(body)] {
        body();
        closeWindow(ref);
    });
    toolkit_->loadWindow(ref);
}

void ToolkitTest::whenMessageBox(std::function<void(const std::string&)> step) {
    messageSteps_.push_back(std::move(step));
}

void ToolkitTest::whenPopup(std::function<void(QMenu&)> step) {
    popupSteps_.push_back(std::move(step));
}

std::vector<std::string> ToolkitTest::captionsOf(const QMenu& menu) {
    std::vector<std::string> captions;
    for (const QAction* action : menu.actions()) {
        if (!action->isVisible()) continue;
        // An entry "Open", a separator and a hidden entry give {"Open", "-"}.
        captions.push_back(action->isSeparator() ? std::string("-") : action->text().toStdString());
    }
    return captions;
}

bool ToolkitTest::choose(QMenu& menu, std::string_view caption) {
    return ToolkitProbe::choosePopupEntry(menu, caption);
}

}  // namespace lanzhou::testsupport
