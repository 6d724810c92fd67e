// The main of every GUI test: the offscreen platform unless the environment
// names another, the session as the program prepares it (no bus daemon or
// runtime directory left behind), one QApplication for the whole run, and the
// watchdog.

#include <QApplication>
#include <gtest/gtest.h>

#include "forms/qt/start/session_environment.h"
#include "tests/support/watchdog.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests run in a fresh process: forking a running Qt application is
    // not safe. Under qemu-user the test cannot start itself again (the build
    // machine's kernel does not know the format): there the statement runs in
    // the forked child.
#ifdef LANZHOU_TEST_EMULATED
    GTEST_FLAG_SET(death_test_style, "fast");
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#endif
    lanzhou::forms::qt::SessionEnvironment session;
    QApplication application(argc, argv);
    session.releaseRuntimeDirectory();
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::UnitTest::GetInstance()->listeners().Append(lanzhou::testsupport::newWatchdogListener());
    return RUN_ALL_TESTS();
}
