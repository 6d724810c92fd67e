#pragma once
// The toolkit's tests run on the fixture windows; handlers are bound per test.

#include <functional>
#include <string>

#include "forms/handler_registry.h"
#include "forms/window_toolkit.h"
#include "tests/forms/qt/fixture_windows.h"
#include "tests/support/qt_harness.h"

namespace lanzhou::forms::qt::fixtures {

class FixtureTest : public testsupport::ToolkitTest {
protected:
    DefinitionStore makeStore() override { return fixtureStore(); }

    // Binds a handler that returns nothing.
    void on(const char* id, std::function<void(WindowToolkit&, const EventContext&)> handler) {
        handlers().add(id, [handler = std::move(handler)](WindowToolkit& toolkit, const EventContext& context) {
            handler(toolkit, context);
            return std::optional<bool>();
        });
    }
};

}  // namespace lanzhou::forms::qt::fixtures
