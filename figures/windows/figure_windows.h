#pragma once
// The handlers of the figure kind chooser and the plane and solid calculators.

#include "forms/handler_registry.h"

namespace lanzhou::figures {

void registerWindowHandlers(forms::HandlerRegistry& registry);

}  // namespace lanzhou::figures
