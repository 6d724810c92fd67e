#include "info/info_windows.h"

#include <optional>

#include "forms/handler_ids.h"
#include "forms/window_toolkit.h"

namespace lanzhou::info {

namespace {

// The style MainWindow sets at start; each information window sets it again.
constexpr int silverStyle = 3;

std::optional<bool> setSilverStyle(forms::WindowToolkit& toolkit, const forms::EventContext&) {
    toolkit.setVisualStyle(silverStyle);
    return std::nullopt;
}

// The link box is read-only and opens nothing; the binding exists in the
// definition, so it resolves to a handler that leaves everything as it is.
std::optional<bool> ignoreLinkChange(forms::WindowToolkit&, const forms::EventContext&) {
    return std::nullopt;
}

}  // namespace

void registerWindowHandlers(forms::HandlerRegistry& registry) {
    registry.add(forms::handlers::aboutCreated, setSilverStyle);
    registry.add(forms::handlers::formulaCreated, setSilverStyle);
    registry.add(forms::handlers::formulaLinkChanged, ignoreLinkChange);
}

}  // namespace lanzhou::info
