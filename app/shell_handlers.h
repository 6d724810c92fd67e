#pragma once
// The handlers of MainWindow and its tray icon: the program's hub. They reach
// the windows only through the toolkit interface.

#include <string>
#include <string_view>

#include "forms/handler_registry.h"

namespace lanzhou::app {

inline constexpr std::string_view trayTooltip = "岚舟等差数列求和";

// The text of the message behind both "待添加" buttons.
std::string underConstructionMessage();

// Registers every MainWindow and tray handler under its id in forms/handler_ids.h.
void registerShellHandlers(forms::HandlerRegistry& registry);

}  // namespace lanzhou::app
