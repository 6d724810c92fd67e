/*
 * Runs the ten window builders and gathers their records into one DefinitionStore; the order of
 * the push_back calls is the order the store receives.
 */
#include "forms/definitions/program_windows.h"

#include <utility>
#include <vector>

namespace lanzhou::forms::definitions {

DefinitionStore programWindows() {
    std::vector<FormDefinition> windows;
    windows.reserve(10);
    windows.push_back(mainWindowDefinition());
    windows.push_back(sumWindowDefinition());
    windows.push_back(firstTermWindowDefinition());
    windows.push_back(lastTermWindowDefinition());
    windows.push_back(aboutWindowDefinition());
    windows.push_back(formulaWindowDefinition());
    windows.push_back(progressionMenuWindowDefinition());
    windows.push_back(solidFigureWindowDefinition());
    windows.push_back(figureKindWindowDefinition());
    windows.push_back(planeFigureWindowDefinition());
    // Moving lets the store take over the nested menu and control lists instead of copying them.
    return DefinitionStore(std::move(windows));
}

}  // namespace lanzhou::forms::definitions
