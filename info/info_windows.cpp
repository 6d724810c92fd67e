#include "info/info_windows.h"

#include "forms/handler_ids.h"
#include "forms/handler_support.h"
#include "forms/window_toolkit.h"

namespace lanzhou::info {

namespace {

// The style MainWindow sets at start; each information window sets it again.
void setSilverStyle(forms::WindowToolkit& toolkit) {
    toolkit.setVisualStyle(forms::silverStyle);
}

// The link box is read-only and opens nothing; the binding exists in the
// definition, so it resolves to a handler that leaves everything as it is.
void ignoreLinkChange(forms::WindowToolkit&) {}

}  // namespace

void registerWindowHandlers(forms::HandlerRegistry& registry) {
    forms::addHandlers(registry, {
        {forms::handlers::aboutCreated, forms::procedure(setSilverStyle)},
        {forms::handlers::formulaCreated, forms::procedure(setSilverStyle)},
        {forms::handlers::formulaLinkChanged, forms::procedure(ignoreLinkChange)},
    });
}

}  // namespace lanzhou::info
