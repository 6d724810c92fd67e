#pragma once
// The fatal toolkit error: a message box "运行时出错!" with the detail, one
// line on stderr, then the process ends with exit code -1 (255).

#include <functional>
#include <string>

class QString;

namespace lanzhou::forms::qt {

[[noreturn]] void fatalError(const std::string& detail);

// How the box is shown: the toolkit's own message box, which holds back the
// program's windows. Without one only the line on stderr appears.
void setFatalErrorBox(std::function<void(const QString& text, const QString& title)> show);

}  // namespace lanzhou::forms::qt
