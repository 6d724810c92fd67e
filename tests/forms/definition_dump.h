#pragma once
// A line-per-fact text dump of a window definition, compared against the
// committed files under tests/forms/golden/.

#include <string>
#include <string_view>

#include "forms/form_definition.h"

namespace lanzhou::forms::testing {

// A text in double quotes with \\, \", \r, \n, \t and the ideographic space
// (\u3000) escaped, other control characters as \xNN.
std::string quoted(std::string_view text);

// Every field of the window, its menu items and its controls. Control
// kind properties are listed by name in number order; flags show only what
// differs from the kind's usual state (visible, enabled, tab stop unless a
// label or container).
std::string dumpDefinition(const FormDefinition& form);

}  // namespace lanzhou::forms::testing
