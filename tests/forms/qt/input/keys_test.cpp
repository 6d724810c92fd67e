// The window's own key rules (Esc, Tab, arrows on radio boxes) and KeyDown:
// codes, modifier bits, swallowing, and that handlers see the key first.

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "forms/events.h"
#include "forms/properties.h"
#include "tests/forms/qt/fixture_test.h"

namespace lanzhou::forms::qt::fixtures {
namespace {

using testsupport::processEvents;

// One KeyDown as the handler received it: arg1 is the key code and arg2 the modifier bits. The
// defaulted comparison lets a test check a whole record, or a list of them, at once.
struct KeyRecord {
    UnitId unit;
    int code;
    int modifiers;
    bool operator==(const KeyRecord&) const = default;
};

// The two handlers write what they receive into the members below, and the tests press keys and
// then read those members. The lists keep growing until cleared, so a test that checks key by key
// clears them before each press.
class KeyRulesTest : public FixtureTest {
protected:
    void registerHandlers(HandlerRegistry& registry) override {
        registry.add(panelKey, [this](WindowToolkit&, const EventContext& context) {
            keys.push_back({context.unit, context.arg1, context.arg2});
            // Read through this at each call, so a test can change the answer between two presses
            // without registering the handler again.
            return keyResult;
        });
        registry.add(panelRadio, [this](WindowToolkit& tk, const EventContext& context) {
            clicked.push_back(context.unit);
            // The mark is read inside the handler because a look after the key press could not
            // tell whether it was set before or after Clicked.
            checkedWhenClicked = readBool(tk, panel::window, context.unit, radio::Checked);
            return std::optional<bool>();
        });
    }

    bool checked(UnitId unit) { return readBool(toolkit(), panel::window, unit, radio::Checked); }

    std::vector<KeyRecord> keys;
    // Empty by default, which passes the key on to the control.
    std::optional<bool> keyResult;
    std::vector<UnitId> clicked;
    bool checkedWhenClicked = false;
};

// Focus starts on topLeft, the last control defined, so the first Tab reaches bottomRight. The
// fourth Tab wraps from bottomLeft back to topLeft, and the fifth shows that the round starts
// again. The backward walk begins where the forward one ended and wraps on its second step.
TEST_F(KeyRulesTest, TabVisitsTheTabStopsInReverseDefinitionOrderAndWraps) {
    toolkit().loadStartupWindow(hub::window);
    // The first of the tab order has the focus when the window opens.
    EXPECT_EQ(focusedControl(hub::window), hub::topLeft);
    const std::vector<UnitId> forward{hub::bottomRight, hub::topRight, hub::bottomLeft, hub::topLeft,
                                      hub::bottomRight};
    for (UnitId expected : forward) {
        // The focus widget is looked up afresh for each press, since the previous Tab has moved
        // it.
        QTest::keyClick(window(hub::window)->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusedControl(hub::window), expected);
    }
    const std::vector<UnitId> backward{hub::topLeft, hub::bottomLeft, hub::topRight, hub::bottomRight,
                                       hub::topLeft};
    for (UnitId expected : backward) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set.
        QTest::keyClick(window(hub::window)->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusedControl(hub::window), expected);
    }
}

TEST_F(KeyRulesTest, TabSkipsDisabledHiddenAndNonTabStopControls) {
    toolkit().loadStartupWindow(panel::window);
    // Hidden after the window has opened, so the tab order has to follow the control's current
    // state and not just its definition.
    writeBool(toolkit(), panel::window, panel::plain, prop::Visible, false);
    // Reverse definition order, less the disabled radio box, the hidden edit
    // box, the label, the group box and the shape box.
    const std::vector<UnitId> expected{panel::outside, panel::radioD, panel::radioC, panel::radioA,
                                       panel::digits, panel::readOnly, panel::compute, panel::outside};
    EXPECT_EQ(focusedControl(panel::window), panel::outside);
    // Starts at 1 because entry 0 is the focus on opening, checked just above. The last entry
    // repeats the first to show the wrap after compute.
    for (std::size_t step = 1; step < expected.size(); ++step) {
        QTest::keyClick(window(panel::window)->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusedControl(panel::window), expected[step]) << "step " << step;
    }
    // The walk presses Tab on digits and compute, which both bind KeyDown, so a Tab that reached
    // the handler would be recorded here.
    EXPECT_TRUE(keys.empty()) << "Tab raises no KeyDown";
}

TEST_F(KeyRulesTest, EscClosesTheWindowWithoutKeyDown) {
    toolkit().loadStartupWindow(panel::window);
    // Sent to the plain edit box because it binds KeyDown; an Esc that got as far as the handler
    // would leave a record.
    pressKey(panel::window, panel::plain, Qt::Key_Escape);
    processEvents();
    EXPECT_FALSE(probe().isOpen(panel::window));
    EXPECT_TRUE(keys.empty());
}

// The panel defined without EscCloses.
class EscKeptTest : public KeyRulesTest {
protected:
    // Copies the fixture windows, changes the one flag on the panel and builds a new store from
    // the copies, leaving the other windows as they were.
    DefinitionStore makeStore() override {
        const DefinitionStore fixtures = fixtureStore();
        std::vector<FormDefinition> windows = fixtures.windows();
        for (FormDefinition& window : windows) {
            if (window.id == panel::window.window) window.escCloses = false;
        }
        return DefinitionStore(std::move(windows));
    }
};

// keyResult stays empty here, so the handler passes Esc on, and the window must still remain open.
TEST_F(EscKeptTest, EscIsAnOrdinaryKeyWhenTheWindowDoesNotCloseOnIt) {
    toolkit().loadStartupWindow(panel::window);
    pressKey(panel::window, panel::plain, Qt::Key_Escape);
    processEvents();
    EXPECT_TRUE(probe().isOpen(panel::window));
    EXPECT_EQ(keys, (std::vector<KeyRecord>{{panel::plain, 27, 0}}));
}

// Pressing key on the radio box from should move both focus and mark to the radio box to.
struct ArrowCase {
    UnitId from;
    Qt::Key key;
    UnitId to;
};

// Right and Down go forward through D, C, A, while Left and Up go back. Right on A wraps to D, and
// Left on D wraps to A.
TEST_F(KeyRulesTest, ArrowsOnARadioBoxMoveWithinItsParentSkippingDisabledOnesAndWrap) {
    // The group's tab order is D, C, A: B is disabled.
    const ArrowCase cases[] = {
        {panel::radioD, Qt::Key_Right, panel::radioC}, {panel::radioC, Qt::Key_Down, panel::radioA},
        {panel::radioA, Qt::Key_Right, panel::radioD}, {panel::radioD, Qt::Key_Left, panel::radioA},
        {panel::radioA, Qt::Key_Up, panel::radioC},    {panel::radioC, Qt::Key_Up, panel::radioD},
    };
    toolkit().loadStartupWindow(panel::window);
    // Marked beforehand so that a move within the group would show up if it wrongly cleared marks
    // under another parent.
    writeBool(toolkit(), panel::window, panel::outside, radio::Checked, true);
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << raw(c.from) << " key " << c.key);
        clicked.clear();
        pressKey(panel::window, c.from, c.key);
        EXPECT_EQ(focusedControl(panel::window), c.to);
        // Comparing the whole list also proves that one arrow press raises Clicked once, and not
        // for the box being left.
        EXPECT_EQ(clicked, std::vector<UnitId>{c.to});
        EXPECT_TRUE(checkedWhenClicked) << "Clicked comes after the mark is set";
        // The disabled B is included, so the loop proves that the target is the only marked box in
        // the group.
        for (UnitId box : {panel::radioA, panel::radioB, panel::radioC, panel::radioD}) {
            EXPECT_EQ(checked(box), box == c.to);
        }
        EXPECT_TRUE(checked(panel::outside)) << "another parent's radio box keeps its mark";
    }
    EXPECT_TRUE(keys.empty());
}

struct CodeCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int code;
    int bits;
};

// Letters and digits give the code of their upper-case ASCII character, with or without Shift: A
// is 65 both ways. The bits add up, Ctrl 1, Shift 2 and Alt 4, so Ctrl+Shift+V gives 86 with 3.
// Keypad keys share the codes of the main keys, and KeypadModifier adds no bit.
TEST_F(KeyRulesTest, KeyDownGetsVirtualKeyCodesAndModifierBits) {
    const CodeCase cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 13, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, 13, 0},
        {Qt::Key_A, Qt::NoModifier, 65, 0},
        {Qt::Key_Z, Qt::NoModifier, 90, 0},
        {Qt::Key_0, Qt::NoModifier, 48, 0},
        {Qt::Key_9, Qt::NoModifier, 57, 0},
        {Qt::Key_5, Qt::KeypadModifier, 53, 0},
        {Qt::Key_Minus, Qt::KeypadModifier, 189, 0},
        {Qt::Key_Minus, Qt::NoModifier, 189, 0},
        {Qt::Key_Period, Qt::KeypadModifier, 190, 0},
        {Qt::Key_Slash, Qt::KeypadModifier, 191, 0},
        {Qt::Key_Left, Qt::NoModifier, 37, 0},
        {Qt::Key_Up, Qt::NoModifier, 38, 0},
        {Qt::Key_Right, Qt::NoModifier, 39, 0},
        {Qt::Key_Down, Qt::NoModifier, 40, 0},
        {Qt::Key_F1, Qt::NoModifier, 112, 0},
        {Qt::Key_F12, Qt::NoModifier, 123, 0},
        {Qt::Key_Backspace, Qt::NoModifier, 8, 0},
        {Qt::Key_Delete, Qt::NoModifier, 46, 0},
        {Qt::Key_Space, Qt::NoModifier, 32, 0},
        {Qt::Key_C, Qt::ControlModifier, 67, 1},
        {Qt::Key_A, Qt::ShiftModifier, 65, 2},
        {Qt::Key_X, Qt::AltModifier, 88, 4},
        {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, 86, 3},
    };
    toolkit().loadStartupWindow(panel::window);
    for (const CodeCase& c : cases) {
        keys.clear();
        pressKey(panel::window, panel::plain, c.key, c.modifiers);
        // Modifier keys held for the combination go down first, as keys of their own.
        ASSERT_FALSE(keys.empty());
        EXPECT_EQ(keys.back(), (KeyRecord{panel::plain, c.code, c.bits})) << "Qt key 0x" << std::hex << c.key;
    }
}

TEST_F(KeyRulesTest, KeyDownRunsBeforeTheControlSeesTheKey) {
    std::string contentDuringKeyDown;
    handlers().add(panelKey, [&](WindowToolkit& tk, const EventContext&) {
        contentDuringKeyDown = readText(tk, panel::window, panel::plain, edit::Content);
        return std::optional<bool>();
    });
    toolkit().loadStartupWindow(panel::window);
    // The fixture gives this box an initial text, so it is emptied first to leave the typed x as
    // the whole content.
    writeText(toolkit(), panel::window, panel::plain, edit::Content, "");
    typeText(panel::window, panel::plain, "x");
    EXPECT_EQ(contentDuringKeyDown, "");
    EXPECT_EQ(readText(toolkit(), panel::window, panel::plain, edit::Content), "x");
}

// Only an explicit false stops the key; true and an empty result both let the 7 reach the box.
TEST_F(KeyRulesTest, AFalseResultSwallowsTheKeyOthersPassItOn) {
    const struct {
        std::optional<bool> result;
        std::string expected;
    } cases[] = {{false, ""}, {true, "7"}, {std::nullopt, "7"}};
    toolkit().loadStartupWindow(panel::window);
    for (const auto& c : cases) {
        keyResult = c.result;
        // Emptied for each case, or the 7 typed in one case would still be there in the next.
        writeText(toolkit(), panel::window, panel::plain, edit::Content, "");
        typeText(panel::window, panel::plain, "7");
        EXPECT_EQ(readText(toolkit(), panel::window, panel::plain, edit::Content), c.expected);
    }
    // Enter, handled and passed on, reaches the single-line box, which inserts nothing.
    keyResult.reset();
    writeText(toolkit(), panel::window, panel::plain, edit::Content, "12");
    pressKey(panel::window, panel::plain, Qt::Key_Return);
    EXPECT_EQ(readText(toolkit(), panel::window, panel::plain, edit::Content), "12");
}

}  // namespace
}  // namespace lanzhou::forms::qt::fixtures
