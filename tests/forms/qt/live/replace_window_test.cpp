// replaceWindow: windows that hand over to each other within one modal run.

#include "forms/events.h"
#include "tests/forms/qt/fixture_test.h"

namespace lanzhou::forms::qt::fixtures {
namespace {

// Checks that replaceWindow swaps one window for another without adding a nested loop. The handler
// only files the swap and runs on to its end; the event loop then removes the old window and shows
// the new one. A modal load that began with the first window goes on until the last one in the
// chain is closed, and the window below stays blocked throughout.
class ReplaceWindowTest : public FixtureTest {};

TEST_F(ReplaceWindowTest, TheOldWindowIsGoneBeforeTheNewOneShowsAndTheLoadWaitsForTheLast) {
    std::vector<std::string> trace;
    on(hubOpen, [&](WindowToolkit& tk, const EventContext&) {
        tk.loadWindow(ping::window);
        trace.push_back("load returned");
    });
    on(pingNext, [&](WindowToolkit& tk, const EventContext&) {
        tk.replaceWindow(ping::window, pong::window);
        trace.push_back("ping handler ends");
    });
    on(pongNext, [&](WindowToolkit& tk, const EventContext&) { tk.replaceWindow(pong::window, ping::window); });
    toolkit().loadStartupWindow(hub::window);

    // Runs each time a window is shown. A depth of 1 at every hand-over means that the hub's
    // original load is the only loop, however long the chain becomes.
    auto checkHandOver = [&](WindowRef shown, WindowRef gone) {
        trace.push_back(shown == ping::window ? "ping shown" : "pong shown");
        EXPECT_FALSE(probe().isOpen(gone));
        EXPECT_TRUE(probe().isInputBlocked(hub::window)) << "held back across the hand-over";
        EXPECT_EQ(probe().nestedLoopDepth(), 1) << "no nesting";
    };
    whenShown(ping::window, [&] {
        checkHandOver(ping::window, pong::window);
        // Each step registers the next one before it clicks, so the step is waiting when the
        // replacement appears.
        whenShown(pong::window, [&] {
            checkHandOver(pong::window, ping::window);
            whenShown(ping::window, [&] {
                checkHandOver(ping::window, pong::window);
                closeWindow(ping::window);
            });
            click(pong::window, pong::next);
        });
        click(ping::window, ping::next);
    });
    click(hub::window, hub::topLeft);
    // "ping handler ends" appears once because ping is clicked only the first time; on its second
    // showing it is closed, and that ends the load.
    EXPECT_EQ(trace, (std::vector<std::string>{"ping shown", "ping handler ends", "pong shown", "ping shown",
                                               "load returned"}));
    EXPECT_FALSE(probe().isInputBlocked(hub::window));
}

TEST_F(ReplaceWindowTest, ReplacingTheStartupWindowKeepsTheProgramRunning) {
    on(pingNext, [](WindowToolkit& tk, const EventContext&) { tk.replaceWindow(ping::window, pong::window); });
    toolkit().loadStartupWindow(ping::window);
    click(ping::window, ping::next);
    // Carries out the swap outside any modal loop, leaving pong as the only window.
    testsupport::processEvents();
    EXPECT_FALSE(probe().isOpen(ping::window));
    EXPECT_TRUE(probe().isOpen(pong::window));
    // Pong has taken over the startup window's part: the main loop still runs with ping gone, and
    // closing pong ends it.
    testsupport::runSoon([&] { closeWindow(pong::window); });
    EXPECT_EQ(toolkit().runEventLoop(), 0);
}

}  // namespace
}  // namespace lanzhou::forms::qt::fixtures
