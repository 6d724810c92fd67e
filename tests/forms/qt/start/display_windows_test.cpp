// A Windows desktop is its own display: the start-up check asks for no X or
// Wayland variable there (Wine passes the Unix DISPLAY through, a real PC has
// none) and does not probe for sockets or Linux plug-in names.

#include <string>

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "forms/qt/start/run_program.h"

namespace lanzhou::forms::qt {
namespace {

TEST(DisplayOnWindowsTest, StartsWithoutAnyDisplayVariable) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"}) qunsetenv(name);
    std::string problem;
    EXPECT_TRUE(displayUsable(problem)) << problem;
}

TEST(DisplayOnWindowsTest, AWaylandSessionNamedByMistakeChangesNothing) {
    qunsetenv("DISPLAY");
    qputenv("XDG_SESSION_TYPE", QByteArrayLiteral("wayland"));
    qputenv("WAYLAND_DISPLAY", QByteArrayLiteral("wayland-9"));
    std::string problem;
    EXPECT_TRUE(displayUsable(problem)) << problem;
}

}  // namespace
}  // namespace lanzhou::forms::qt
