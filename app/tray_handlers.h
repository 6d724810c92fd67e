#pragma once
// The tray icon's events and the show and hide commands, which keep the
// menuShow / menuHide pair in step with MainWindow's visibility.

#include "forms/handler_registry.h"

namespace lanzhou::app {

void registerTrayHandlers(forms::HandlerRegistry& registry);

}  // namespace lanzhou::app
