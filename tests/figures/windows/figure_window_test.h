#pragma once
// A fixture for the figure windows on the real toolkit, with their handlers
// registered and small probes of what a user sees.

#include <string>
#include <string_view>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "figures/windows/figure_windows.h"
#include "forms/identifiers.h"
#include "tests/support/program_toolkit_test.h"

namespace lanzhou::figures::testing {

class FigureWindowTest : public testsupport::ProgramToolkitTest {
protected:
    void registerHandlers(forms::HandlerRegistry& registry) override { registerWindowHandlers(registry); }

    std::string text(forms::WindowRef window, forms::UnitId box) const {
        const auto* line = qobject_cast<QLineEdit*>(widget(window, box));
        return line ? line->text().toStdString() : std::string("<no edit box>");
    }

    // Replaces the box's text as a user would: select all, then type (an
    // empty value just deletes).
    void setText(forms::WindowRef window, forms::UnitId box, std::string_view value) {
        pressKey(window, box, Qt::Key_A, Qt::ControlModifier);
        pressKey(window, box, Qt::Key_Delete);
        if (!value.empty()) typeText(window, box, value);
    }

    std::string caption(forms::WindowRef window, forms::UnitId label) const {
        const auto* shown = qobject_cast<QLabel*>(widget(window, label));
        return shown ? shown->text().toStdString() : std::string("<no label>");
    }

    bool checked(forms::WindowRef window, forms::UnitId radio) const {
        const auto* button = qobject_cast<QAbstractButton*>(widget(window, radio));
        return button && button->isChecked();
    }

    bool enabled(forms::WindowRef window, forms::UnitId control) const {
        const QWidget* w = widget(window, control);
        return w && w->isEnabled();
    }
};

}  // namespace lanzhou::figures::testing
