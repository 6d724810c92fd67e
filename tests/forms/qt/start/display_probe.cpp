// A minimal program on the toolkit, run by the tests with and without a
// display: the fixture hub as its start-up window, closed from a timer.

#include "forms/qt/start/run_program.h"
#include "forms/window_toolkit.h"
#include "tests/forms/qt/fixture_windows.h"

int main(int argc, char** argv) {
    using namespace lanzhou::forms;
    DefinitionStore store = qt::fixtures::fixtureStore();
    HandlerRegistry handlers;
    handlers.add(qt::fixtures::hubCreated, [](WindowToolkit& toolkit, const EventContext& context) {
        toolkit.destroyWindow(context.window);  // carried out once the loop runs
        return std::optional<bool>();
    });
    return qt::runProgram(argc, argv, store, handlers, qt::fixtures::hub::window, {});
}
