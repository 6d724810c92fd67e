// Properties by number: live against stored values, the working copy of a
// definition, radio-box groups, edit-box input modes and ContentChanged.

#include <set>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "forms/events.h"
#include "forms/properties.h"
#include "tests/forms/qt/realise/edit_box_view.h"
#include "tests/forms/qt/fixture_test.h"

namespace lanzhou::forms::qt::fixtures {
namespace {

using testsupport::processEvents;

// Reads and writes properties of windows, controls and menu items by number, and checks where each
// write lands: in the live Qt object, in the stored definition, or in both. A write to an open
// window shows at once, and destroying the window puts its definition back as it was loaded. The
// handlers registered here note the units whose events were raised, which lets a test tell what
// the user did from what the program wrote. A window has to be loaded before its widgets can be
// asked for, and menus are fetched again after a write, because the bar may have been rebuilt.
class PropertiesTest : public FixtureTest {
protected:
    void registerHandlers(HandlerRegistry& registry) override {
        registry.add(panelChanged, [this](WindowToolkit&, const EventContext& context) {
            changed.push_back(context.unit);
            return std::optional<bool>();
        });
        registry.add(panelRadio, [this](WindowToolkit& tk, const EventContext& context) {
            clicked.push_back(context.unit);
            // Read inside the handler, to show that the mark is already set when the click event
            // is raised, not only once it has been handled.
            checkedWhenClicked = readBool(tk, panel::window, context.unit, radio::Checked);
            return std::optional<bool>();
        });
    }

    std::string content(UnitId box) { return readText(toolkit(), panel::window, box, edit::Content); }
    bool checked(UnitId box) { return readBool(toolkit(), panel::window, box, radio::Checked); }

    std::vector<UnitId> changed;
    std::vector<UnitId> clicked;
    bool checkedWhenClicked = false;
};

TEST_F(PropertiesTest, CommonPropertiesComeFromTheDefinitionWhenClosedAndTheWidgetWhenOpen) {
    // No window is open yet, so these values can only come from the stored definition.
    EXPECT_EQ(readInt(toolkit(), panel::window, panel::compute, prop::Left), 200);
    EXPECT_EQ(readInt(toolkit(), panel::window, panel::compute, prop::Width), 104);
    EXPECT_TRUE(readBool(toolkit(), panel::window, panel::compute, prop::Visible));
    EXPECT_TRUE(readBool(toolkit(), panel::window, panel::radioB, prop::Disabled));
    toolkit().loadStartupWindow(panel::window);
    toolkit().writeProperty(panel::window, panel::compute, prop::Left, 150);
    toolkit().writeProperty(panel::window, panel::compute, prop::Height, 40);
    // Left and height are the values just written; the top of 150 and the width of 104 are still
    // those of the definition.
    EXPECT_EQ(widget(panel::window, panel::compute)->geometry(), QRect(150, 150, 104, 40));
    EXPECT_EQ(readInt(toolkit(), panel::window, panel::compute, prop::Left), 150);
    EXPECT_EQ(readInt(toolkit(), panel::window, panel::compute, prop::Height), 40);
    // Only Visible and Disabled reach the definition.
    EXPECT_EQ(store().findControl(panel::window.window, panel::compute)->left, 200);
}

TEST_F(PropertiesTest, ATextReadIsACopyOfTheCurrentText) {
    toolkit().loadStartupWindow(panel::window);
    EXPECT_EQ(content(panel::plain), "初始");
    EXPECT_EQ(content(panel::readOnly), "结果");
    writeText(toolkit(), panel::window, panel::plain, edit::Content, "5050");
    // The widget is asked as well as the property, so a write that merely stored the text would
    // not pass.
    EXPECT_EQ(static_cast<QLineEdit*>(widget(panel::window, panel::plain))->text(), "5050");
    EXPECT_EQ(content(panel::plain), "5050");
    writeText(toolkit(), panel::window, panel::caption, label::Caption, "行一\r\n行二");
    // The line break has to come back as the same two characters with which it was written.
    EXPECT_EQ(readText(toolkit(), panel::window, panel::caption, label::Caption), "行一\r\n行二");
}

TEST_F(PropertiesTest, AProgramWriteOfContentShowsTheStartOfTheText) {
    toolkit().loadStartupWindow(panel::window);
    const std::string longText = "开头" + std::string(60, '7') + "结尾";
    for (UnitId box : {panel::readOnly, panel::digits}) {
        SCOPED_TRACE(box == panel::readOnly ? "read-only box" : "digits box");
        typeText(panel::window, box, "12");  // typing leaves the caret at the end
        // The text holds more than digits, yet the digits box has to take it: its input mode
        // limits what is typed, not what the program writes.
        writeText(toolkit(), panel::window, box, edit::Content, longText);
        auto& edit = static_cast<QLineEdit&>(*widget(panel::window, box));
        // A text that fits shows its start wherever the caret is, and the check below would then
        // prove nothing.
        ASSERT_GT(edit.fontMetrics().horizontalAdvance(edit.text()), edit.width()) << "the text must overflow";
        EXPECT_TRUE(showsTextFromStart(edit)) << "caret at " << edit.cursorPosition();
    }
}

TEST_F(PropertiesTest, ContentChangedIsRaisedForTheUsersEditsOnly) {
    toolkit().loadStartupWindow(panel::window);
    writeText(toolkit(), panel::window, panel::plain, edit::Content, "");
    EXPECT_TRUE(changed.empty()) << "a program write raises nothing";
    typeText(panel::window, panel::plain, "12");
    // One event for each key, not one for the finished text.
    EXPECT_EQ(changed, (std::vector<UnitId>{panel::plain, panel::plain}));
    pressKey(panel::window, panel::plain, Qt::Key_Backspace);
    EXPECT_EQ(changed.size(), 3u);
    EXPECT_EQ(content(panel::plain), "1");
}

// One write to an open window and a question that is true only while that write is in force. The
// same question is asked after the write, when it must be true, and after a reload, when it must
// be false, so each row has to write something other than what the definition holds.
struct WorkingCopyCase {
    const char* what;
    std::function<void(WindowToolkit&)> write;
    std::function<bool(WindowToolkit&)> changedWhileOpen;
};

TEST_F(PropertiesTest, ReloadingAWindowBringsBackItsDefinitionAsLoaded) {
    const WorkingCopyCase cases[] = {
        {"control disabled",
         [](WindowToolkit& tk) { writeBool(tk, panel::window, panel::compute, prop::Disabled, true); },
         [](WindowToolkit& tk) { return readBool(tk, panel::window, panel::compute, prop::Disabled); }},
        {"control hidden",
         [](WindowToolkit& tk) { writeBool(tk, panel::window, panel::plain, prop::Visible, false); },
         [](WindowToolkit& tk) { return !readBool(tk, panel::window, panel::plain, prop::Visible); }},
        {"content",
         [](WindowToolkit& tk) { writeText(tk, panel::window, panel::plain, edit::Content, "改"); },
         [](WindowToolkit& tk) { return readText(tk, panel::window, panel::plain, edit::Content) == "改"; }},
        {"radio mark",
         [](WindowToolkit& tk) { writeBool(tk, panel::window, panel::radioA, radio::Checked, true); },
         [](WindowToolkit& tk) { return readBool(tk, panel::window, panel::radioA, radio::Checked); }},
        {"window disabled",
         [](WindowToolkit& tk) { writeBool(tk, panel::window, panel::window.unit, prop::Disabled, true); },
         [](WindowToolkit& tk) { return readBool(tk, panel::window, panel::window.unit, prop::Disabled); }},
    };
    // A copy, taken before the first load: a reference would follow the writes and compare the
    // definition with itself.
    const FormDefinition original = *store().find(panel::window.window);
    for (const WorkingCopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        toolkit().loadStartupWindow(panel::window);
        c.write(toolkit());
        EXPECT_TRUE(c.changedWhileOpen(toolkit()));
        toolkit().destroyWindow(panel::window);
        // Lets whatever the destruction has posted run before the window is taken to be closed.
        processEvents();
        ASSERT_FALSE(probe().isOpen(panel::window));
        // Checked while the window is closed, to show that destroying it is what restores the
        // definition; the load below then shows that a new window starts from it.
        EXPECT_EQ(*store().find(panel::window.window), original);
        toolkit().loadStartupWindow(panel::window);
        EXPECT_FALSE(c.changedWhileOpen(toolkit()));
        // Closes the window again, so that the next row starts without one.
        toolkit().destroyWindow(panel::window);
        processEvents();
    }
}

TEST_F(PropertiesTest, WritesOfVisibleAndDisabledGoIntoTheWorkingCopy) {
    toolkit().loadStartupWindow(panel::window);
    writeBool(toolkit(), panel::window, panel::compute, prop::Disabled, true);
    writeBool(toolkit(), panel::window, panel::digits, prop::Visible, false);
    EXPECT_TRUE(store().findControl(panel::window.window, panel::compute)->disabled);
    EXPECT_FALSE(store().findControl(panel::window.window, panel::digits)->visible);
    EXPECT_FALSE(widget(panel::window, panel::compute)->isEnabled());
    // isHidden() tells of the control's own state, while isVisible() would also be false under a
    // hidden parent.
    EXPECT_TRUE(widget(panel::window, panel::digits)->isHidden());
    writeBool(toolkit(), panel::window, panel::digits, prop::Visible, true);
    EXPECT_FALSE(widget(panel::window, panel::digits)->isHidden());
}

TEST_F(PropertiesTest, MenuItemWritesRebuildTheMenuBarAndAreDroppedOnDestruction) {
    toolkit().loadStartupWindow(hub::window);
    writeBool(toolkit(), hub::window, hub::menuShow, menu::Visible, false);
    writeBool(toolkit(), hub::window, hub::menuOpen, menu::Disabled, true);
    writeBool(toolkit(), hub::window, hub::menuExit, menu::Checked, true);
    writeText(toolkit(), hub::window, hub::menuHide, menu::Caption, "藏起（&Y）");
    // Fetched after the four writes, because each may rebuild the bar and leave an earlier menu
    // pointer behind.
    const QMenu* functions = probe().menuBar(hub::window)->actions().at(0)->menu();
    std::vector<std::string> captions;
    for (const QAction* action : functions->actions()) captions.push_back(action->text().toStdString());
    // The item hidden above is missing, the one with no text keeps its place, and the renamed one
    // stands where it stood. Places therefore count shown items only, so the item marked as
    // checked is number 4.
    EXPECT_EQ(captions, (std::vector<std::string>{"打开（&D）", "", "藏起（&Y）", "更多", "退出（&T）"}));
    EXPECT_FALSE(functions->actions().at(0)->isEnabled());
    EXPECT_TRUE(functions->actions().at(4)->isChecked());
    EXPECT_FALSE(readBool(toolkit(), hub::window, hub::menuShow, menu::Visible));
    EXPECT_EQ(readText(toolkit(), hub::window, hub::menuHide, menu::Caption), "藏起（&Y）");
    // Hiding a title leaves out everything under it.
    writeBool(toolkit(), hub::window, hub::menuFile, menu::Visible, false);
    // From here on `functions` must not be used, as hiding its title has taken that menu out of
    // the bar.
    ASSERT_EQ(probe().menuBar(hub::window)->actions().size(), 1);
    EXPECT_EQ(probe().menuBar(hub::window)->actions().at(0)->text(), QString::fromUtf8("帮助（&B）"));

    toolkit().destroyWindow(hub::window);
    processEvents();
    // Compared with a fresh definition, so that all four kinds of write, to Visible, Disabled,
    // Checked and Caption, are shown to be gone.
    EXPECT_EQ(store().find(hub::window.window)->menu, hubDefinition().menu);
}

// The menu bars built while it watches the application: each gets its
// first children (the extension button, the menus) as it is built.
class MenuBarsBuilt : public QObject {
public:
    // A set, so that a bar given several children counts once. The pointers are only compared and
    // not followed, so a bar deleted in the meantime does no harm.
    std::set<const QObject*> bars;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A ChildAdded event goes to the parent, so `watched` is the bar itself and not what was
        // put into it.
        if (event->type() == QEvent::ChildAdded && qobject_cast<QMenuBar*>(watched)) bars.insert(watched);
        // False lets the event go on to its object; true would swallow it and disturb the building
        // of the window.
        return false;
    }
};

// Created handlers commonly change menu items; the bar is built after them,
// once, and shows what they wrote.
TEST_F(PropertiesTest, MenuItemWritesOfTheCreatedEventGoIntoTheOneMenuBarBuilt) {
    MenuBarsBuilt built;
    // Has to be in place before the window is loaded, since loading is what raises the event.
    on(hubCreated, [](WindowToolkit& toolkit, const EventContext&) {
        writeBool(toolkit, hub::window, hub::menuShow, menu::Visible, false);
        writeText(toolkit, hub::window, hub::menuHide, menu::Caption, "藏起（&Y）");
    });
    // A filter on the application sees the events of every object in its thread, so the bar is
    // noticed without a pointer to it. It covers only the load, and the rebuild caused by the last
    // write of this test is not counted.
    qApp->installEventFilter(&built);
    toolkit().loadStartupWindow(hub::window);
    qApp->removeEventFilter(&built);
    EXPECT_EQ(built.bars.size(), 1u);
    const QMenuBar* bar = probe().menuBar(hub::window);
    ASSERT_NE(bar, nullptr);
    // The one bar built is also the one the window shows, not a forerunner that was replaced.
    EXPECT_TRUE(built.bars.count(bar));
    const QMenu* functions = bar->actions().at(0)->menu();
    std::vector<std::string> captions;
    for (const QAction* action : functions->actions()) captions.push_back(action->text().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"打开（&D）", "", "藏起（&Y）", "更多", "退出（&T）"}));
    // Later writes still show at once.
    writeBool(toolkit(), hub::window, hub::menuShow, menu::Visible, true);
    // The hidden item is back, so the menu has six entries where it had five. The bar is asked for
    // anew instead of using `functions`, which may belong to the bar before.
    EXPECT_EQ(probe().menuBar(hub::window)->actions().at(0)->menu()->actions().size(), 6);
}

TEST_F(PropertiesTest, AClickChecksARadioBoxAndClearsOnlyThoseOfTheSameParent) {
    toolkit().loadStartupWindow(panel::window);
    // Marked first, so that the click has something to leave alone: this box has another parent
    // than radioA and radioC.
    writeBool(toolkit(), panel::window, panel::outside, radio::Checked, true);
    writeBool(toolkit(), panel::window, panel::radioA, radio::Checked, true);
    click(panel::window, panel::radioC);
    EXPECT_EQ(clicked, std::vector<UnitId>{panel::radioC});
    EXPECT_TRUE(checkedWhenClicked);
    EXPECT_TRUE(checked(panel::radioC));
    EXPECT_FALSE(checked(panel::radioA));
    EXPECT_TRUE(checked(panel::outside));
    // A click on a marked box keeps the mark.
    click(panel::window, panel::radioC);
    EXPECT_TRUE(checked(panel::radioC));
    // The second click changes no mark but still raises its event.
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(PropertiesTest, AProgramWriteOfCheckedChangesOnlyTheBoxWritten) {
    toolkit().loadStartupWindow(panel::window);
    writeBool(toolkit(), panel::window, panel::radioA, radio::Checked, true);
    writeBool(toolkit(), panel::window, panel::radioC, radio::Checked, true);
    // Both boxes have the same parent and are marked together, which a user's click would not
    // allow: only a click clears the others.
    EXPECT_TRUE(checked(panel::radioA));
    EXPECT_TRUE(checked(panel::radioC));
    writeBool(toolkit(), panel::window, panel::radioA, radio::Checked, false);
    EXPECT_FALSE(checked(panel::radioA));
    EXPECT_TRUE(checked(panel::radioC));
    // Writing the mark raises no click event, whether it sets or clears.
    EXPECT_TRUE(clicked.empty());
}

TEST_F(PropertiesTest, InputModeThreeDropsTypedCharactersOtherThanDigitsAndMinus) {
    // Each character is judged by itself and not as part of a number, so "--" stays whole. In
    // "-0.25e3" the point and the "e" are dropped, which leaves "-0253".
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"3.5", "35"}, {"--", "--"}, {"a-1b2", "-12"}, {"1 2", "12"}, {"-0.25e3", "-0253"}};
    toolkit().loadStartupWindow(panel::window);
    for (const auto& c : cases) {
        writeText(toolkit(), panel::window, panel::digits, edit::Content, "");
        typeText(panel::window, panel::digits, c.typed);
        EXPECT_EQ(content(panel::digits), c.kept) << "typed " << c.typed;
    }
    // Backspace still edits; pasted text is not filtered.
    pressKey(panel::window, panel::digits, Qt::Key_Backspace);
    // The box still holds "-0253" from the last row, and Backspace takes off its last digit.
    EXPECT_EQ(content(panel::digits), "-025");
    writeText(toolkit(), panel::window, panel::digits, edit::Content, "");
    QGuiApplication::clipboard()->setText("3.5");
    pressKey(panel::window, panel::digits, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(content(panel::digits), "3.5");
}

TEST_F(PropertiesTest, InputModeOneRefusesChangesButCanBeSelectedAndCopied) {
    toolkit().loadStartupWindow(panel::window);
    typeText(panel::window, panel::readOnly, "x");
    pressKey(panel::window, panel::readOnly, Qt::Key_Backspace);
    EXPECT_EQ(content(panel::readOnly), "结果");
    // Emptied so that the text found below can only come from the box's own copy.
    QGuiApplication::clipboard()->clear();
    pressKey(panel::window, panel::readOnly, Qt::Key_A, Qt::ControlModifier);
    pressKey(panel::window, panel::readOnly, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("结果"));
    // The program still writes it.
    writeText(toolkit(), panel::window, panel::readOnly, edit::Content, "5050");
    // Refusing changes is a matter of keys only, so the write replaces the text.
    EXPECT_EQ(content(panel::readOnly), "5050");
}

TEST_F(PropertiesTest, HideSelectionHidesTheSelectionOfABoxWithoutTheFocus) {
    toolkit().loadStartupWindow(panel::window);
    // A box gains and loses the focus only in an active window, and the window system may take a
    // moment to activate it.
    ASSERT_TRUE(testsupport::waitUntil([&] { return window(panel::window)->isActiveWindow(); }));
    // Only the digits box is changed; the plain one keeps the default, so the two can be compared
    // after the same steps.
    writeBool(toolkit(), panel::window, panel::digits, edit::HideSelection, false);
    for (UnitId box : {panel::plain, panel::digits}) {
        writeText(toolkit(), panel::window, box, edit::Content, "123");
        pressKey(panel::window, box, Qt::Key_A, Qt::ControlModifier);
    }
    // Takes the focus from whichever box had it, so that neither has it when their colours are
    // read.
    widget(panel::window, panel::compute)->setFocus();
    auto selectionShows = [&](UnitId box) {
        const QPalette colours = widget(panel::window, box)->palette();
        // A hidden selection is one painted in the background's colour. The selection itself
        // remains, as hasSelectedText() confirms below, so the focus can bring it back into view.
        return colours.color(QPalette::Highlight) != colours.color(QPalette::Base);
    };
    EXPECT_FALSE(selectionShows(panel::plain)) << "the default hides it";
    EXPECT_TRUE(selectionShows(panel::digits));
    EXPECT_TRUE(static_cast<QLineEdit*>(widget(panel::window, panel::plain))->hasSelectedText()) << "kept";
    widget(panel::window, panel::plain)->setFocus();
    EXPECT_TRUE(selectionShows(panel::plain)) << "shown again with the focus";
}

TEST_F(PropertiesTest, WindowVisibleHidesAndShowsTheWindowInPlace) {
    toolkit().loadStartupWindow(hub::window);
    QWidget* top = window(hub::window);
    // Noted before hiding, because a window shown again could be placed elsewhere by the window
    // system.
    const QPoint place = top->pos();
    writeBool(toolkit(), hub::window, hub::window.unit, prop::Visible, false);
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(readBool(toolkit(), hub::window, hub::window.unit, prop::Visible));
    writeBool(toolkit(), hub::window, hub::window.unit, prop::Visible, true);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->pos(), place);
    // The pointer is the one from before hiding, so whatever the window held is still there and
    // nothing was loaded again.
    EXPECT_EQ(window(hub::window), top) << "the same window, not a new one";
}

}  // namespace
}  // namespace lanzhou::forms::qt::fixtures
