#pragma once
// A fixture for the progression windows on the real toolkit, with their
// handlers registered and small probes of what a user sees.

#include <string>
#include <string_view>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "forms/identifiers.h"
#include "progression/windows/progression_windows.h"
#include "tests/support/program_toolkit_test.h"

namespace lanzhou::progression::testing {

class ProgressionWindowTest : public testsupport::ProgramToolkitTest {
protected:
    void registerHandlers(forms::HandlerRegistry& registry) override { registerWindowHandlers(registry); }

    QLineEdit* edit(forms::WindowRef window, forms::UnitId box) const {
        return qobject_cast<QLineEdit*>(widget(window, box));
    }

    std::string text(forms::WindowRef window, forms::UnitId box) const {
        const QLineEdit* line = edit(window, box);
        return line ? line->text().toStdString() : std::string("<no edit box>");
    }

    // Types the text when the box's input mode lets every character through,
    // else pastes it from the clipboard as a user would (Ctrl+V).
    void enter(forms::WindowRef window, forms::UnitId box, std::string_view value) {
        if (value.find_first_not_of("0123456789-") == std::string_view::npos) {
            typeText(window, box, value);
            return;
        }
        QApplication::clipboard()->setText(QString::fromUtf8(value.data(), qsizetype(value.size())));
        pressKey(window, box, Qt::Key_V, Qt::ControlModifier);
    }
};

}  // namespace lanzhou::progression::testing
