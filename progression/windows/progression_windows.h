#pragma once
// The handlers of the progression chooser and the three progression calculators.

#include "forms/handler_registry.h"

namespace lanzhou::progression {

void registerWindowHandlers(forms::HandlerRegistry& registry);

}  // namespace lanzhou::progression
