/*
 * Supplies the toolkit fixture with the program's real window definitions and icon, and checks the
 * event bindings in those definitions against the fixture's handler registry.
 */
#include "tests/support/program_toolkit_test.h"

#include "forms/definitions/program_windows.h"
#include "forms/program_icon.h"

namespace lanzhou::testsupport {

forms::DefinitionStore ProgramToolkitTest::makeStore() {
    return forms::definitions::programWindows();
}

std::string_view ProgramToolkitTest::defaultIcon() {
    return forms::programIcon();
}

std::size_t ProgramToolkitTest::expectProgramBindingsResolve(std::initializer_list<forms::WindowRef> windows) {
    const forms::DefinitionStore definitions = forms::definitions::programWindows();
    std::size_t bindings = 0;
    for (forms::WindowRef ref : windows) {
        const forms::FormDefinition* form = definitions.find(ref.window);
        if (form == nullptr) {
            // A missing definition fails the test but does not end it, so the remaining windows
            // are still checked.
            ADD_FAILURE() << "no definition for window " << std::hex << raw(ref.window);
            continue;
        }
        SCOPED_TRACE(form->name);
        for (const forms::EventBinding& binding : form->events) {
            // Counted before the lookup, so unresolved bindings are included: two window events
            // and three control events give 5 even if one has no handler. A caller can thus tell
            // that something was checked at all.
            ++bindings;
            EXPECT_NE(handlers().find(binding.handler), nullptr) << binding.handler;
        }
        for (const forms::ControlDef& control : form->controls) {
            for (const forms::EventBinding& binding : control.events) {
                ++bindings;
                EXPECT_NE(handlers().find(binding.handler), nullptr) << control.name << " " << binding.handler;
            }
        }
    }
    return bindings;
}

}  // namespace lanzhou::testsupport
