/*
 * Checks the window definitions that programWindows supplies and the lookups on the store that
 * holds them. Each test builds its own store, so nothing carries over between tests and their
 * order does not matter. The earlier tests walk the whole store for rules that span windows, such
 * as id ranges, uniqueness, parents and bound handlers. The later ones pair successful lookups
 * with ones that must fail, where failure is a null pointer, and the last one edits a copy to show
 * that the store stays unchanged.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "forms/definition_store.h"
#include "forms/definitions/program_windows.h"
#include "forms/handler_ids.h"
#include "forms/units.h"

namespace lanzhou::forms {
namespace {

// One expected window: its name and the two ids that together form its WindowRef.
struct WindowRow {
    const char* name;
    WindowId id;
    UnitId unit;
};

TEST(DefinitionStoreTest, HoldsTheTenWindowsInStoreOrder) {
    const WindowRow expected[] = {
        {"MainWindow", WindowId{0x52010001}, UnitId{0x06010000}},
        {"SumWindow", WindowId{0x5201000e}, UnitId{0x0601000d}},
        {"FirstTermWindow", WindowId{0x52010010}, UnitId{0x0601000f}},
        {"LastTermWindow", WindowId{0x52010014}, UnitId{0x06010013}},
        {"AboutWindow", WindowId{0x5201007e}, UnitId{0x0601007d}},
        {"FormulaWindow", WindowId{0x52010087}, UnitId{0x06010086}},
        {"ProgressionMenuWindow", WindowId{0x52010150}, UnitId{0x0601014f}},
        {"SolidFigureWindow", WindowId{0x52010172}, UnitId{0x06010171}},
        {"FigureKindWindow", WindowId{0x5201017b}, UnitId{0x0601017a}},
        {"PlaneFigureWindow", WindowId{0x520101d3}, UnitId{0x060101d4}},
    };
    const DefinitionStore store = definitions::programWindows();
    // The sizes must agree before the loop indexes both lists in step. The check also catches a
    // window added to the store without a row here.
    ASSERT_EQ(store.windows().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        const FormDefinition& form = store.windows()[i];
        EXPECT_EQ(form.name, expected[i].name);
        EXPECT_EQ(form.id, expected[i].id);
        EXPECT_EQ(form.unit, expected[i].unit);
        // The reference must combine the window id and the unit id of the same definition, as the
        // toolkit calls are addressed with that pair.
        EXPECT_EQ(form.ref(), (WindowRef{expected[i].id, expected[i].unit}));
    }
}

TEST(DefinitionStoreTest, WindowIdsAndEveryUnitIdFollowTheScheme) {
    const DefinitionStore store = definitions::programWindows();
    for (const FormDefinition& form : store.windows()) {
        SCOPED_TRACE(form.name);
        // The upper 16 bits mark a window id: 0x5201000e shifted right by 16 gives 0x5201. The
        // lower half is the number within that range.
        EXPECT_EQ(raw(form.id) >> 16, 0x5201u);
        // The category is derived from the unit id itself, so an id copied from the wrong kind of
        // object is caught even if it is unique.
        EXPECT_EQ(categoryOf(form.unit), UnitCategory::Window);
        for (const MenuItemDef& item : form.menu) EXPECT_EQ(categoryOf(item.id), UnitCategory::MenuItem) << item.name;
        for (const ControlDef& control : form.controls) {
            EXPECT_EQ(categoryOf(control.id), UnitCategory::Control) << control.name;
        }
    }
}

TEST(DefinitionStoreTest, UnitIdsAreUniqueInTheWholeProgram) {
    const DefinitionStore store = definitions::programWindows();
    // One set for the units of windows, menu items and controls across all windows, so a clash
    // between a menu item and a control in different windows is found too. Window ids are a
    // separate type and get their own set.
    std::set<UnitId> seen;
    std::set<WindowId> windows;
    // insert reports false in second when the value was already present, so the first repeat fails
    // and is printed with its names.
    auto unique = [&seen](UnitId unit) { return seen.insert(unit).second; };
    for (const FormDefinition& form : store.windows()) {
        EXPECT_TRUE(windows.insert(form.id).second) << form.name;
        EXPECT_TRUE(unique(form.unit)) << form.name;
        for (const MenuItemDef& item : form.menu) EXPECT_TRUE(unique(item.id)) << form.name << " " << item.name;
        for (const ControlDef& control : form.controls) {
            EXPECT_TRUE(unique(control.id)) << form.name << " " << control.name;
        }
    }
}

TEST(DefinitionStoreTest, ControlNamesAreUniqueWithinEachWindow) {
    const DefinitionStore store = definitions::programWindows();
    for (const FormDefinition& form : store.windows()) {
        // A fresh set for each window: names may recur between windows, but lookup by name needs
        // them to be unambiguous inside one.
        std::set<std::string> names;
        for (const ControlDef& control : form.controls) {
            EXPECT_TRUE(names.insert(control.name).second) << form.name << " " << control.name;
        }
    }
}

TEST(DefinitionStoreTest, ParentsAreContainersOfTheSameWindow) {
    const DefinitionStore store = definitions::programWindows();
    for (const FormDefinition& form : store.windows()) {
        for (const ControlDef& control : form.controls) {
            // A control without a parent sits directly on the window, so there is nothing to
            // check.
            if (!control.parent) continue;
            SCOPED_TRACE(form.name + " " + control.name);
            const ControlDef* parent = nullptr;
            // Only the controls of the same form are searched; a parent id from another window
            // leaves the pointer null and fails the assertion below.
            for (const ControlDef& candidate : form.controls) {
                if (candidate.id == *control.parent) parent = &candidate;
            }
            ASSERT_NE(parent, nullptr);
            // Compares addresses, which rules out a control that names itself as its parent.
            EXPECT_NE(parent, &control);
            // A parent that exists but is, say, a button is rejected here.
            EXPECT_TRUE(isContainer(parent->kind));
        }
    }
}

// Every handler id is bound somewhere, so a handler that a subsystem
// registers is never left without its event.
TEST(DefinitionStoreTest, EveryHandlerIdIsBound) {
    // The complete list of handler ids. A new handler needs an entry here as well as a binding in
    // a definition, or the comparison at the end fails.
    const char* const ids[] = {
        handlers::mainCreated, handlers::mainTray, handlers::openProgressionMenu, handlers::openFigureKind,
        handlers::openFormula, handlers::openAbout, handlers::showMain, handlers::hideMain,
        handlers::exitProgram, handlers::underConstruction, handlers::sumCompute, handlers::sumKeyDown,
        handlers::firstTermCompute, handlers::firstTermKeyDown, handlers::lastTermCompute,
        handlers::lastTermKeyDown, handlers::lastTermCreated, handlers::progressionMenuCreated,
        handlers::openSum, handlers::openFirstTerm, handlers::openLastTerm, handlers::selectRectangle,
        handlers::selectTriangle, handlers::selectTrapezoid, handlers::selectCircle, handlers::planeCompute,
        handlers::planeToSolid, handlers::solidCompute, handlers::solidToPlane, handlers::chooseSolid,
        handlers::choosePlane, handlers::aboutCreated, handlers::formulaCreated, handlers::formulaLinkChanged,
    };
    // A set, because one handler may be bound to several events; it only matters that it occurs at
    // all.
    std::set<std::string> bound;
    const DefinitionStore store = definitions::programWindows();
    for (const FormDefinition& form : store.windows()) {
        for (const EventBinding& binding : form.events) bound.insert(binding.handler);
        for (const MenuItemDef& item : form.menu) {
            // An empty string means that the item has no handler. Inserting it would add an entry
            // that the known list does not have.
            if (!item.clickedHandler.empty()) bound.insert(item.clickedHandler);
        }
        for (const ControlDef& control : form.controls) {
            for (const EventBinding& binding : control.events) bound.insert(binding.handler);
        }
    }
    const std::set<std::string> known(std::begin(ids), std::end(ids));
    // Equality covers both directions: a listed handler without a binding fails, and so does a
    // binding to a name that is not in the list, such as a misspelt one.
    EXPECT_EQ(bound, known);
}

TEST(DefinitionStoreTest, FindsWindowsByWindowIdOnly) {
    const DefinitionStore store = definitions::programWindows();
    // A WindowRef carries a window id and a unit id; the store is searched by the first.
    const FormDefinition* sum = store.find(units::SumWindow::window.window);
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->name, "SumWindow");
    // A window's own unit is no window id, even with its number.
    static_assert(!std::is_convertible_v<UnitId, WindowId> && !std::is_convertible_v<WindowId, UnitId>);
    // Wraps the number of the window's unit, 0x0601000d, in the WindowId type. The types match, so
    // this tests that the store does not compare against unit ids.
    EXPECT_EQ(store.find(WindowId{raw(units::SumWindow::window.unit)}), nullptr);
    // Within the range of window ids but assigned to no window, so a check of the upper half alone
    // would not be enough to reject it.
    EXPECT_EQ(store.find(WindowId{0x52010002}), nullptr);
}

TEST(DefinitionStoreTest, FindsControlsAndMenuItemsWithinTheirWindow) {
    const DefinitionStore store = definitions::programWindows();
    // The lookup takes the window first and then the unit, although unit ids are unique in the
    // program; the failing calls below show that the window really restricts the search.
    const ControlDef* result = store.findControl(units::SumWindow::window.window, units::SumWindow::编辑框4);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name, "编辑框4");
    // This control exists, but in the main window, so asking the sum window for it must give null.
    EXPECT_EQ(store.findControl(units::SumWindow::window.window, units::MainWindow::图形), nullptr);
    // An unknown window must give null as well, even with a valid control id.
    EXPECT_EQ(store.findControl(WindowId{0x52010002}, units::SumWindow::编辑框4), nullptr);

    const MenuItemDef* exit = store.findMenuItem(units::MainWindow::window.window, units::MainWindow::menuExit);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->name, "menuExit");
    // The same item as above, asked of a window it does not belong to.
    EXPECT_EQ(store.findMenuItem(units::SumWindow::window.window, units::MainWindow::menuExit), nullptr);
    // The right window but the wrong kind: a control's id must not be found among the menu items.
    EXPECT_EQ(store.findMenuItem(units::MainWindow::window.window, units::MainWindow::图形), nullptr);
}

TEST(DefinitionStoreTest, FindsControlsByNameWithinTheirWindow) {
    const DefinitionStore store = definitions::programWindows();
    struct Case {
        WindowId window;
        const char* name;
        UnitId expected;
    };
    // 按钮1 and 编辑框3 recur in several windows.
    const Case cases[] = {
        {units::SumWindow::window.window, "按钮1", units::SumWindow::按钮1},
        {units::PlaneFigureWindow::window.window, "按钮1", units::PlaneFigureWindow::按钮1},
        {units::SolidFigureWindow::window.window, "编辑框3", units::SolidFigureWindow::编辑框3},
        {units::LastTermWindow::window.window, "编辑框3", units::LastTermWindow::编辑框3},
    };
    // The same name has to lead to different ids depending on the window, so a search that ignored
    // the window would return a wrong control for some of these rows.
    for (const Case& c : cases) {
        const ControlDef* found = store.findControlByName(c.window, c.name);
        // Stops the test on a null pointer, which the next line would dereference.
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->id, c.expected) << c.name;
    }
    // A name that this window does not use gives null, and on the next line so does a common name
    // in an unknown window.
    EXPECT_EQ(store.findControlByName(units::SumWindow::window.window, "按钮2"), nullptr);
    EXPECT_EQ(store.findControlByName(WindowId{0x52010002}, "按钮1"), nullptr);
}

// The toolkit's working copies are written through the same lookups as the
// store's, on a definition of their own.
TEST(DefinitionStoreTest, LookupsOnACopyWriteIntoThatCopyOnly) {
    const DefinitionStore store = definitions::programWindows();
    const WindowId main = units::MainWindow::window.window;
    // Copied by value, so the menu items and controls in it are separate from those in the store.
    FormDefinition copy = *store.find(main);
    // The free functions return a writable pointer when given a non-const definition. The results
    // are used without a null check because both ids belong to the main window.
    findMenuItem(copy, units::MainWindow::menuShow)->hidden = true;
    findControl(copy, units::MainWindow::图形)->disabled = true;

    // Reading through a const reference exercises the const form of the lookups, which must see
    // what was just written through the other one.
    const FormDefinition& view = copy;
    EXPECT_TRUE(findMenuItem(view, units::MainWindow::menuShow)->hidden);
    EXPECT_TRUE(findControl(view, units::MainWindow::图形)->disabled);
    // The store's own entries keep their original flags. If the copy shared its items with the
    // store, these two checks would fail.
    EXPECT_FALSE(store.findMenuItem(main, units::MainWindow::menuShow)->hidden);
    EXPECT_FALSE(store.findControl(main, units::MainWindow::图形)->disabled);
    // Misses on a copy behave as they do on the store: a control of another window, and a control
    // id passed to the menu lookup, both give null.
    EXPECT_EQ(findControl(view, units::SumWindow::编辑框4), nullptr);
    EXPECT_EQ(findMenuItem(view, units::MainWindow::图形), nullptr);
}

}  // namespace
}  // namespace lanzhou::forms
