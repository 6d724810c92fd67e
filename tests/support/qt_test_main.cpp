// The main of every GUI test: the offscreen platform unless the environment
// names another, one QApplication for the whole run, and the watchdog.

#include <cstdlib>

#include <QApplication>
#include <gtest/gtest.h>

#include "tests/support/watchdog.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests run in a fresh process: forking a running Qt application is not safe.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::UnitTest::GetInstance()->listeners().Append(lanzhou::testsupport::newWatchdogListener());
    return RUN_ALL_TESTS();
}
