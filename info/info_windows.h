#pragma once
// The handlers of the About and formula windows.

#include "forms/handler_registry.h"

namespace lanzhou::info {

void registerWindowHandlers(forms::HandlerRegistry& registry);

}  // namespace lanzhou::info
