// The program's entry: fills the definition store, registers every handler,
// and runs MainWindow until the last window of the program is gone.

#include <cstdio>
#include <string>

#include "app/program_handlers.h"
#include "app/program_options.h"
#include "forms/definition_store.h"
#include "forms/definitions/program_windows.h"
#include "forms/handler_registry.h"
#include "forms/program_icon.h"
#include "forms/qt/start/run_program.h"
#include "forms/units.h"
#include "numeric/arithmetic.h"
#include "process/standard_streams.h"

int main(int argc, char** argv) {
    using namespace lanzhou;
    process::openClosedStandardStreams();
    // Answered without a display, as a command-line program would.
    if (const auto answer = app::optionAnswer(argc, argv)) {
        std::fwrite(answer->data(), 1, answer->size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const forms::DefinitionStore store = forms::definitions::programWindows();
    // The calculators' results depend on this setting of the floating-point unit.
    numeric::resetFloatingPointUnit();

    forms::HandlerRegistry registry;
    app::registerProgramHandlers(registry);
    // A binding whose handler nobody registered does nothing: a mistake
    // worth a line at start-up in every build.
    for (const std::string& id : forms::unboundHandlers(store, registry)) {
        std::fprintf(stderr, "lanzhou-math: no handler registered for %s\n", id.c_str());
    }

    return forms::qt::runProgram(argc, argv, store, registry, forms::units::MainWindow::window, forms::programIcon(),
                               LANZHOU_DESKTOP_ID);
}
