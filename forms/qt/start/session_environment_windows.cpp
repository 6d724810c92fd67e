#include "forms/qt/start/session_environment.h"

// Windows has no runtime directory or session bus for Qt to look for, and Qt
// neither creates nor starts one there: nothing to prepare or to release.

namespace lanzhou::forms::qt {

SessionEnvironment::SessionEnvironment() = default;

SessionEnvironment::~SessionEnvironment() = default;

void SessionEnvironment::releaseRuntimeDirectory() {}

}  // namespace lanzhou::forms::qt
