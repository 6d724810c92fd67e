#pragma once
// The built lanzhou-math-cli as a child process, started through the
// emulator of a cross build (qemu-user) where the build has one.

#include <string>
#include <vector>

#include "tests/tools/child_process.h"

namespace lanzhou::testsupport {

Captured runCli(const std::vector<std::string>& args, const ChildSetup& setup = {});

}  // namespace lanzhou::testsupport
