// Text that an input method or a compose sequence commits into an edit box
// is typing: in input mode 3 each committed character passes the rule a typed
// key's would, while the pre-edit still shows as it is composed.

#include <QCoreApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>

#include "forms/properties.h"
#include "tests/forms/qt/fixture_test.h"

namespace lanzhou::forms::qt::fixtures {
namespace {

class CommittedTextTest : public FixtureTest {
protected:
    QLineEdit& box(UnitId unit) {
        auto* edit = qobject_cast<QLineEdit*>(widget(panel::window, unit));
        EXPECT_NE(edit, nullptr);
        edit->setFocus(Qt::OtherFocusReason);
        return *edit;
    }
    // Sent as the platform's input context sends it, through the
    // application's filters.
    static void preedit(QLineEdit& edit, const QString& text) {
        QInputMethodEvent event(text, {});
        QCoreApplication::sendEvent(&edit, &event);
    }
    static void commit(QLineEdit& edit, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(&edit, &event);
    }
    std::string content(UnitId unit) { return readText(toolkit(), panel::window, unit, edit::Content); }
};

TEST_F(CommittedTextTest, InputModeThreeKeepsOnlyTheCommittedDigitsAndMinus) {
    const struct {
        const char* committed;
        const char* kept;
    } cases[] = {
        {"你好", ""},
        {"，", ""},
        {"１２", ""},         // full-width digits are not converted
        {"é", ""},            // a dead key's compose
        {"nihao", ""},        // Enter commits the raw letters of a composition
        {"😀", ""},            // one character, outside the Basic Multilingual Plane
        {"12-", "12-"},
        {"1你2。-", "12-"},    // each character is judged on its own
        {"3.5", "35"},
    };
    toolkit().loadStartupWindow(panel::window);
    QLineEdit& digits = box(panel::digits);
    for (const auto& c : cases) {
        writeText(toolkit(), panel::window, panel::digits, edit::Content, "");
        commit(digits, QString::fromUtf8(c.committed));
        EXPECT_EQ(content(panel::digits), c.kept) << "committed " << c.committed;
    }
    // Committed after text already there, at the caret.
    writeText(toolkit(), panel::window, panel::digits, edit::Content, "1");
    digits.end(false);
    commit(digits, QString::fromUtf8("二2"));
    EXPECT_EQ(content(panel::digits), "12");
}

TEST_F(CommittedTextTest, OtherModesTakeCommittedTextWhole) {
    toolkit().loadStartupWindow(panel::window);
    writeText(toolkit(), panel::window, panel::plain, edit::Content, "");
    commit(box(panel::plain), QString::fromUtf8("你好，１２é"));
    EXPECT_EQ(content(panel::plain), "你好，１２é");
}

TEST_F(CommittedTextTest, ThePreeditShowsWhileComposingAndGoesWithTheCommit) {
    toolkit().loadStartupWindow(panel::window);
    QLineEdit& digits = box(panel::digits);
    writeText(toolkit(), panel::window, panel::digits, edit::Content, "7");
    digits.end(false);
    const QImage before = digits.grab().toImage();
    preedit(digits, QStringLiteral("nihao"));
    EXPECT_NE(digits.grab().toImage(), before) << "the pre-edit is not drawn";
    EXPECT_EQ(content(panel::digits), "7");  // the pre-edit is no content
    commit(digits, QStringLiteral("nihao"));
    EXPECT_EQ(content(panel::digits), "7");
    EXPECT_EQ(digits.grab().toImage(), before) << "the pre-edit stays drawn after the commit";
}

}  // namespace
}  // namespace lanzhou::forms::qt::fixtures
