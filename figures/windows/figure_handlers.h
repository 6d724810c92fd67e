#pragma once
// The handlers of each figure window, registered together by
// registerWindowHandlers.

#include "forms/handler_registry.h"

namespace lanzhou::figures {

void registerPlaneHandlers(forms::HandlerRegistry& registry);
void registerSolidHandlers(forms::HandlerRegistry& registry);

// A handler that ends `current` and runs `next` in its place. The hand-over
// replaces rather than loads: a modal load from inside the handler of the
// window being destroyed would nest one event loop per switch, and switching
// back and forth long enough would overflow the stack.
forms::Handler handOver(forms::WindowRef current, forms::WindowRef next);

}  // namespace lanzhou::figures
