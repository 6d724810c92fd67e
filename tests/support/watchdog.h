#pragma once
// The per-test watchdog of the GUI test main.

#include <gtest/gtest.h>

namespace lanzhou::testsupport {

// Arms a deadline when each test starts; a test still running past it is
// reported on stderr and the program ends with exit code 1.
::testing::TestEventListener* newWatchdogListener();

}  // namespace lanzhou::testsupport
