#pragma once
// The definitions of the program's ten windows, one builder per window. Each
// call builds a fresh copy; DefinitionStore::programWindows() collects them.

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

}  // namespace lanzhou::forms::definitions
