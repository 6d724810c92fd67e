/*
 * Checks unboundHandlers, which compares the ids bound in a definition store with the handlers in
 * a registry. A one-form store with four distinct ids is set against registries filled in
 * different ways. The result must follow definition order: the form's own events, then its menu,
 * then its controls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/definition_builder.h"
#include "forms/definition_store.h"
#include "forms/events.h"
#include "forms/handler_registry.h"

namespace lanzhou::forms {
namespace {

using Strings = std::vector<std::string>;

constexpr WindowRef window{WindowId{0x52010801}, UnitId{0x06010801}};
constexpr NamedUnit button{UnitId{0x16010811}, "按钮1"};
constexpr NamedUnit box{UnitId{0x16010812}, "编辑框1"};
constexpr NamedUnit title{UnitId{0x26010821}, "menuFile"};
constexpr NamedUnit entry{UnitId{0x26010822}, "menuOpen"};

// One binding of each sort: window, menu item, control (two on one box);
// the button and the box share an id, the menu title binds nothing.
DefinitionStore store() {
    FormDefinition form = makeWindow(window, "TestWindow", "测试", 200, 100);
    form.events = {{event::Created, "window.created"}};
    form.menu = {menuItem(title, "功能", 0), menuItem(entry, "打开", 1, "menu.open")};
    // "shared" is bound twice, by the button and by the box's KeyDown. The expected lists name it
    // once, at the button's place and so before "box.changed".
    form.controls = {
        Control(ControlKind::Button, button, {0, 0, 50, 20}).on(event::Clicked, "shared"),
        Control(ControlKind::EditBox, box, {0, 30, 50, 20}).on(event::KeyDown, "shared").on(event::ContentChanged, "box.changed"),
    };
    return DefinitionStore({form});
}

// A handler that does nothing but does hold a callable, which is what makes its id count as
// registered.
Handler nothing() {
    return [](WindowToolkit&, const EventContext&) { return std::optional<bool>(); };
}

TEST(UnboundHandlersTest, ReportsEachUnregisteredIdOnceInDefinitionOrder) {
    struct Case {
        const char* name;
        Strings registered;
        Strings unbound;
    } cases[] = {
        {"none registered", {}, {"window.created", "menu.open", "shared", "box.changed"}},
        {"the shared id registered", {"shared"}, {"window.created", "menu.open", "box.changed"}},
        {"all but the menu's", {"window.created", "shared", "box.changed"}, {"menu.open"}},
        {"all registered", {"window.created", "menu.open", "shared", "box.changed"}, {}},
        {"others only", {"unrelated"}, {"window.created", "menu.open", "shared", "box.changed"}},
    };
    const DefinitionStore definitions = store();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh registry for each row, so that ids added for one row cannot satisfy the next.
        HandlerRegistry registry;
        for (const std::string& id : c.registered) registry.add(id, nothing());
        EXPECT_EQ(unboundHandlers(definitions, registry), c.unbound);
    }
}

TEST(UnboundHandlersTest, AnEmptyHandlerCountsAsUnregistered) {
    HandlerRegistry registry;
    for (const char* id : {"window.created", "menu.open", "box.changed"}) registry.add(id, nothing());
    // The id is added, but without a callable, so having an entry in the registry is not enough.
    registry.add("shared", Handler());
    EXPECT_EQ(unboundHandlers(store(), registry), Strings{"shared"});
}

}  // namespace
}  // namespace lanzhou::forms
