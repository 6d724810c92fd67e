// Every control of the ten windows has the accessible name that a screen
// reader speaks and automation looks for: its caption, or for an edit box the
// caption of the label above it. Read through Qt's accessibility interfaces,
// the same ones the AT-SPI bridge serves.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include "forms/definition_store.h"
#include "forms/properties.h"
#include "forms/units.h"
#include "tests/support/program_toolkit_test.h"

namespace {

using namespace lanzhou;
using forms::ControlKind;

// Edit boxes and the label whose caption names them; a box not listed has no
// label above it and only needs some name.
const std::map<std::string, std::map<std::string, std::string>> labelledBoxes{
    {"SumWindow", {{"编辑框1", "首项"}, {"编辑框3", "末项"}, {"编辑框2", "项数"}}},
    {"FirstTermWindow", {{"编辑框3", "末项"}, {"编辑框2", "项数"}, {"编辑框1", "公差"}}},
    {"LastTermWindow", {{"编辑框3", "首项"}, {"编辑框1", "项数"}, {"编辑框2", "公差"}}},
    {"PlaneFigureWindow", {{"编辑框1", "长"}, {"编辑框2", "宽"}, {"编辑框3", "无"}}},
    {"SolidFigureWindow", {{"编辑框1", "长"}, {"编辑框2", "宽"}, {"编辑框3", "高"}}},
};

// A caption as shown: no access-key marker, no line break at its end.
std::string shownCaption(std::string text) {
    std::string shown;
    for (char c : text)
        if (c != '&') shown += c;
    while (!shown.empty() && (shown.back() == '\r' || shown.back() == '\n' || shown.back() == ' '))
        shown.pop_back();
    std::string::size_type at;
    while ((at = shown.find("\r\n")) != std::string::npos) shown.replace(at, 2, "\n");
    return shown;
}

int captionNumber(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label: return forms::label::Caption;
    case ControlKind::Button: return forms::button::Caption;
    case ControlKind::RadioBox: return forms::radio::Caption;
    case ControlKind::GroupBox: return forms::group::Caption;
    default: return -1;
    }
}

std::string accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face == nullptr) return "<no accessible interface>";
    return face->text(QAccessible::Name).trimmed().toStdString();
}

class AccessibleNamesTest : public testsupport::ProgramToolkitTest,
                            public ::testing::WithParamInterface<std::string> {
protected:
    const forms::FormDefinition& definition() {
        for (const auto& window : store().windows())
            if (window.name == GetParam()) return window;
        throw std::runtime_error("no window " + GetParam());
    }

    // Runs `check` while the window is open: the start-up window stays open,
    // a modal one is checked from inside its loop and then closed.
    void withWindowOpen(const std::function<void()>& check) {
        const forms::WindowRef ref = definition().ref();
        if (ref == forms::units::MainWindow::window) {
            toolkit().loadStartupWindow(ref);
            check();
            return;
        }
        bool checked = false;
        whenShown(ref, [&] {
            check();
            checked = true;
            closeWindow(ref);
        });
        toolkit().loadWindow(ref);
        ASSERT_TRUE(checked) << GetParam() << " was never shown";
    }

    void expectControlNames() {
        const forms::FormDefinition& window = definition();
        const auto boxes = labelledBoxes.find(window.name);
        for (const forms::ControlDef& control : window.controls) {
            SCOPED_TRACE(window.name + "." + control.name);
            QWidget* live = widget(window.ref(), control.id);
            ASSERT_NE(live, nullptr);
            const std::string name = accessibleName(live);
            if (const int number = captionNumber(control.kind); number >= 0) {
                EXPECT_EQ(name, shownCaption(std::get<std::string>(forms::kindProperty(control, number))));
            } else if (control.kind == ControlKind::EditBox && boxes != labelledBoxes.end() &&
                       boxes->second.contains(control.name)) {
                EXPECT_EQ(name, boxes->second.at(control.name));
            } else {
                EXPECT_FALSE(name.empty());
            }
        }
    }
};

TEST_P(AccessibleNamesTest, EveryControlIsNamedByWhatItShows) {
    withWindowOpen([&] {
        const std::string title = shownCaption(definition().caption);
        EXPECT_EQ(accessibleName(window(definition().ref())), title);
        expectControlNames();
    });
}

INSTANTIATE_TEST_SUITE_P(ProgramWindows, AccessibleNamesTest,
                         ::testing::Values("MainWindow", "SumWindow", "FirstTermWindow", "LastTermWindow",
                                           "AboutWindow", "FormulaWindow", "ProgressionMenuWindow",
                                           "SolidFigureWindow", "FigureKindWindow", "PlaneFigureWindow"),
                         [](const auto& window) { return window.param; });

// A label whose caption changes renames the box below it: selecting the
// triangle turns 长 into 底.
class RelabelledBoxTest : public testsupport::ProgramToolkitTest {};

TEST_F(RelabelledBoxTest, EditBoxFollowsItsLabel) {
    namespace pf = forms::units::PlaneFigureWindow;
    bool checked = false;
    whenShown(pf::window, [&] {
        toolkit().writeProperty(pf::window, pf::长, forms::label::Caption, std::string("底"));
        EXPECT_EQ(accessibleName(widget(pf::window, pf::编辑框1)), "底");
        checked = true;
        closeWindow(pf::window);
    });
    toolkit().loadWindow(pf::window);
    EXPECT_TRUE(checked);
}

}  // namespace
