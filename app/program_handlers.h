#pragma once
// Every handler of the program: the shell's and each subsystem's, the one
// list the entry and the tests of the whole program register.

#include "forms/handler_registry.h"

namespace lanzhou::app {

void registerProgramHandlers(forms::HandlerRegistry& registry);

}  // namespace lanzhou::app
