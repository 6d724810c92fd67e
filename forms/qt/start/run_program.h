#pragma once
// The program's run on Qt: check the display, create the application and the
// toolkit, load the start-up window and run until the last window is gone.

#include <string>
#include <string_view>

#include "forms/definition_store.h"
#include "forms/handler_registry.h"
#include "forms/identifiers.h"

namespace lanzhou::forms::qt {

// Whether a platform Qt will try can open its display: for X11 DISPLAY must
// be set (whether the server answers is left to Qt's connection, so that the
// program opens only one); for Wayland (tried first in a Wayland session)
// Qt's plugin must be installed and the compositor's socket answer.
// `problem` says what went wrong. Other platforms are not probed; Windows
// always has its display.
bool displayUsable(std::string& problem);

// Qt is given the program's name only (argv[0]), never the rest of the
// command line. Returns the exit code: 0 once the last window is gone; 255 (-1) with one
// line on stderr when no display can be opened. A start-up window that
// cannot be created is the fatal toolkit error (exit code 255 as well).
// `defaultIcon` is the toolkit's icon for windows without one of their own.
// `desktopId` (the desktop entry's name without ".desktop"), when given, is
// the Wayland app_id and the instance half of the X11 WM_CLASS, so that docks
// and task bars match the windows to the entry.
int runProgram(int argc, char** argv, const DefinitionStore& store, HandlerRegistry& handlers, WindowRef startup,
               std::string_view defaultIcon, std::string_view desktopId = {});

}  // namespace lanzhou::forms::qt
