#pragma once
// The definitions of the program's ten windows, one builder per window. Each
// call builds a fresh copy; programWindows() collects them.

#include "forms/definition_store.h"
#include "forms/form_definition.h"

namespace lanzhou::forms::definitions {

FormDefinition mainWindowDefinition();
FormDefinition sumWindowDefinition();
FormDefinition firstTermWindowDefinition();
FormDefinition lastTermWindowDefinition();
FormDefinition aboutWindowDefinition();
FormDefinition formulaWindowDefinition();
FormDefinition progressionMenuWindowDefinition();
FormDefinition solidFigureWindowDefinition();
FormDefinition figureKindWindowDefinition();
FormDefinition planeFigureWindowDefinition();

// The program's ten windows, in the store's fixed order.
DefinitionStore programWindows();

}  // namespace lanzhou::forms::definitions
