#pragma once
// The toolkit fixture on the program's own ten windows and its icon.

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "tests/support/qt_harness.h"

namespace lanzhou::testsupport {

class ProgramToolkitTest : public ToolkitTest {
protected:
    forms::DefinitionStore makeStore() override;
    std::string_view defaultIcon() override;

    // Expects every handler that the program's definitions of these windows
    // bind (window and control events) to be registered; returns how many
    // bindings it checked.
    std::size_t expectProgramBindingsResolve(std::initializer_list<forms::WindowRef> windows);
};

}  // namespace lanzhou::testsupport
