/*
 * Hands the same registry by reference to four registration functions, the shell's first, so the
 * handlers of the whole program gather in one table.
 */
#include "app/program_handlers.h"

#include "app/shell_handlers.h"
#include "figures/windows/figure_windows.h"
#include "info/info_windows.h"
#include "progression/windows/progression_windows.h"

namespace lanzhou::app {

void registerProgramHandlers(forms::HandlerRegistry& registry) {
    registerShellHandlers(registry);
    progression::registerWindowHandlers(registry);
    figures::registerWindowHandlers(registry);
    info::registerWindowHandlers(registry);
}

}  // namespace lanzhou::app
