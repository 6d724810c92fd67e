// The selection step writes the window in one fixed order. The real toolkit
// shows only the end state, so a recording toolkit checks the sequence.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/windows/figure_windows.h"
#include "forms/handler_ids.h"
#include "forms/handler_registry.h"
#include "forms/properties.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"

namespace {

using namespace lanzhou::forms;
namespace plane = units::PlaneFigureWindow;

// One recorded property write. The defaulted comparison covers the unit, the property number and
// the value, and the value's held type counts too: a bool does not equal a string.
struct Write {
    UnitId unit;
    int number;
    PropertyValue value;
    bool operator==(const Write&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails, so the
// sequences print as readable writes. The unit is in hex and the property number back in decimal.
void PrintTo(const Write& write, std::ostream* os) {
    *os << std::hex << raw(write.unit) << std::dec << "#" << write.number << "=";
    std::visit([os](const auto& v) { *os << v; }, write.value);
}

// Stands in for the real toolkit: property writes are kept in call order, and every other call
// only raises a counter, so an unexpected one shows up without any window.
class RecordingToolkit : public WindowToolkit {
public:
    std::vector<Write> writes;
    int otherCalls = 0;

    void loadStartupWindow(WindowRef) override { ++otherCalls; }
    // The comma operator counts the call and then returns 0; readProperty does the same with an
    // empty string.
    int runEventLoop() override { return ++otherCalls, 0; }
    void loadWindow(WindowRef) override { ++otherCalls; }
    void replaceWindow(WindowRef, WindowRef) override { ++otherCalls; }
    void destroyWindow(WindowRef) override { ++otherCalls; }
    PropertyValue readProperty(WindowRef, UnitId, int) override { return ++otherCalls, std::string(); }
    void writeProperty(WindowRef window, UnitId unit, int number, const PropertyValue& value) override {
        // The window is checked here because Write does not store it.
        EXPECT_EQ(window, plane::window);
        writes.push_back({unit, number, value});
    }
    void messageBox(std::string_view) override { ++otherCalls; }
    void setTrayIcon(WindowRef, std::optional<std::string_view>, std::string_view) override { ++otherCalls; }
    void popupMenu(WindowRef, UnitId) override { ++otherCalls; }
    void setVisualStyle(int) override { ++otherCalls; }
};

// These four builders pair a unit with the property number it is written through, so the expected
// rows read like the handler's steps.
Write caption(UnitId label, std::string text) { return {label, label::Caption, std::move(text)}; }
Write content(UnitId box, std::string text) { return {box, edit::Content, std::move(text)}; }
Write disabled(UnitId unit, bool value) { return {unit, prop::Disabled, value}; }
Write checked(UnitId radio, bool value) { return {radio, radio::Checked, value}; }

struct SelectionCase {
    const char* handler;
    std::vector<Write> expected;
};

TEST(PlaneSelectionOrder, EachFigureWritesItsRowInOrder) {
    // The order in which three of the figures empty the boxes. The circle has its own list,
    // because it writes 3.14 to 编辑框2 before emptying the other three.
    const std::vector<Write> emptyAll{content(plane::编辑框1, ""), content(plane::编辑框2, ""),
                                      content(plane::编辑框3, ""), content(plane::编辑框4, "")};
    // Joins captions with the state of 编辑框3, then texts, then goals. The head is taken by value,
    // so appending to it leaves the caller's lists alone.
    auto row = [&](std::vector<Write> head, std::vector<Write> texts, std::vector<Write> tail) {
        head.insert(head.end(), texts.begin(), texts.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // In every row 周长 is enabled or disabled first, then the chosen goal is checked, and only then
    // the other one unchecked.
    const SelectionCase cases[] = {
        {handlers::selectRectangle,
         row({caption(plane::长, "长"), caption(plane::宽, "宽"), caption(plane::无, "无"),
              disabled(plane::编辑框3, true)},
             emptyAll,
             {disabled(plane::周长, false), checked(plane::周长, true), checked(plane::面积, false)})},
        {handlers::selectTriangle,
         row({caption(plane::长, "底"), caption(plane::宽, "高"), caption(plane::无, "无"),
              disabled(plane::编辑框3, true)},
             emptyAll,
             {disabled(plane::周长, true), checked(plane::面积, true), checked(plane::周长, false)})},
        {handlers::selectTrapezoid,
         row({caption(plane::长, "上底"), caption(plane::宽, "下底"), caption(plane::无, "高"),
              disabled(plane::编辑框3, false)},
             emptyAll,
             {disabled(plane::周长, true), checked(plane::面积, true), checked(plane::周长, false)})},
        {handlers::selectCircle,
         row({caption(plane::长, "半径"), caption(plane::宽, "π值"), caption(plane::无, "无"),
              disabled(plane::编辑框3, true)},
             {content(plane::编辑框2, "3.14"), content(plane::编辑框1, ""), content(plane::编辑框3, ""),
              content(plane::编辑框4, "")},
             {disabled(plane::周长, false), checked(plane::周长, true), checked(plane::面积, false)})},
    };

    HandlerRegistry registry;
    lanzhou::figures::registerWindowHandlers(registry);
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.handler);
        const Handler* handler = registry.find(c.handler);
        // Stops the test here, since the handler is dereferenced below.
        ASSERT_NE(handler, nullptr);
        // A new recorder for each row keeps one figure's writes out of the next comparison.
        RecordingToolkit toolkit;
        (*handler)(toolkit, EventContext{plane::window, noUnit, 0, 0, 0});
        // Comparing whole vectors makes a missing, extra or swapped write fail alike.
        EXPECT_EQ(toolkit.writes, c.expected);
        // Nothing is read, shown or opened; 无选项 is never among the writes.
        EXPECT_EQ(toolkit.otherCalls, 0);
    }
}

}  // namespace
