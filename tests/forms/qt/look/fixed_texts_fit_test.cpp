// Every fixed text of the ten windows fits its box, measured as the toolkit
// lays it out: button captions wrapped in the button's contents, radio-box
// captions right of the mark, labels in their rectangle, group-box captions
// inside the frame, and the menu bar's titles in its 20 pixels. CTest runs it
// under the desktop's fonts and again under fontconfig files that offer only
// Noto CJK or only WenQuanYi as CJK faces (LANZHOU_ONLY_CJK_FACE names the
// face that must be the one installed): the built-in face keeps the layout.
// It runs once more on Xvfb under each of the GNOME, KDE, gtk3 and qt6ct
// platform themes, whose default fonts are 10 to 12 points. In every run the
// menus' entries are checked whole, as the style draws them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QIcon>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "forms/qt/realise/control_widgets.h"
#include "forms/qt/realise/menu_builder.h"
#include "forms/qt/realise/property_values.h"
#include "tests/forms/qt/look/drawn_texts.h"
#include "tests/support/program_toolkit_test.h"
#include "tests/support/toolkit_probe.h"

namespace lanzhou::forms::qt {
namespace {

constexpr int captionFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;

std::string where(const FormDefinition& window, const ControlDef& control, const QString& text) {
    return window.name + "." + control.name + " \"" + captionText(text).replace('\n', "⏎").toStdString() + "\"";
}

std::string rectText(const QRect& rect) {
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "+" + std::to_string(rect.x()) +
           "+" + std::to_string(rect.y());
}

// The rectangle a caption needs when laid out in `area` with `alignment`.
QRect needed(const QWidget& widget, const QRect& area, Qt::Alignment alignment, const QString& caption) {
    return widget.fontMetrics().boundingRect(area, int(alignment) | captionFlags, caption);
}

void expectInside(const QRect& area, const QRect& text, const std::string& what) {
    EXPECT_TRUE(area.contains(text)) << what << " needs " << rectText(text) << " in " << rectText(area);
}

void checkButton(const QPushButton& button, const std::string& what) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = QStyleOptionButton::None;
    const QRect area = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    expectInside(area, needed(button, area, Qt::AlignCenter, captionText(button.text())), what);
}

void checkRadio(const QRadioButton& radio, const std::string& what) {
    QStyleOptionButton option;
    option.initFrom(&radio);
    const QRect mark = radio.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &radio);
    const int gap = radio.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, &radio);
    const QRect area = radio.rect().adjusted(mark.width() + gap, 0, 0, 0);
    expectInside(area, needed(radio, area, Qt::AlignLeft | Qt::AlignVCenter, captionText(radio.text())), what);
}

void checkLabel(const QLabel& label, const std::string& what) {
    const QRect area = label.contentsRect();
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    // Line breaks at the end add empty lines, which nothing shows.
    expectInside(area, label.fontMetrics().boundingRect(area, flags, captionText(label.text())), what);
}

void checkGroup(const QGroupBox& group, const std::string& what) {
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = group.alignment();
    const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    expectInside(group.rect(), label, what);
}

// Every entry of the menu is drawn whole: its caption, less the access-key
// mark, is part of what the style drew (which comes in pieces, split where
// the face or the underline changes).
void expectEntriesWhole(QMenu& menu, const std::string& what) {
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    const QString drawn = DrawnTexts(menu).texts().join(QString());
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        QString whole = action->text().split(QLatin1Char('\t')).first();
        whole.replace(QLatin1String("&&"), QChar(1)).remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
        EXPECT_TRUE(drawn.contains(whole)) << what << ": \"" << whole.toStdString() << "\" is not whole in \""
                                           << drawn.toStdString() << "\"";
    }
}

class FixedTextsFitTest : public testsupport::ProgramToolkitTest {};

TEST_F(FixedTextsFitTest, TheDefaultFontHasTheHeightTheWindowsWereLaidOutFor) {
    EXPECT_EQ(QFontInfo(QApplication::font()).pixelSize(), 12);
    QMenu menu;
    EXPECT_EQ(QFontInfo(menu.font()).pixelSize(), 12);
}

TEST_F(FixedTextsFitTest, NoMenuEntryIsElided) {
    for (const FormDefinition& definition : store().windows()) {
        if (definition.menu.empty()) continue;
        SCOPED_TRACE(definition.name);
        inWindow(definition.ref(), [&] {
            QMenuBar* bar = probe().menuBar(definition.ref());
            ASSERT_NE(bar, nullptr);
            for (QAction* title : bar->actions()) {
                if (QMenu* menu = title->menu()) expectEntriesWhole(*menu, definition.name + " " + title->text().toStdString());
            }
        });
        // The tray's popup menu is built from the same items, one menu per title.
        for (const MenuItemDef& item : definition.menu) {
            if (item.level != 0) continue;
            std::unique_ptr<QMenu> popup(buildPopupMenu(definition.menu, item.id, [](UnitId) {}));
            ASSERT_NE(popup, nullptr);
            expectEntriesWhole(*popup, definition.name + " popup " + item.caption);
            // Whatever the size of the menu's font: larger ones are where the
            // style's measure and the menu's part.
            for (int pixels = 13; pixels <= 24; ++pixels) {
                QFont font = popup->font();
                font.setPixelSize(pixels);
                popup->setFont(font);
                expectEntriesWhole(*popup, definition.name + " popup " + item.caption + " at " +
                                               std::to_string(pixels) + " pixels");
            }
        }
    }
}

TEST_F(FixedTextsFitTest, TheCjkFacesAreTheOnesThisRunIsFor) {
    const char* only = std::getenv("LANZHOU_ONLY_CJK_FACE");
    if (!only) GTEST_SKIP() << "the desktop's own fonts";
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains(QString::fromUtf8(only))) << only;
    for (const char* other : {"AR PL UMing CN", "Noto Sans CJK SC", "WenQuanYi Zen Hei", "Droid Sans Fallback"}) {
        if (std::string(other) != only) {
            EXPECT_FALSE(families.contains(other)) << other << " is installed";
        }
    }
}

// A theme that does not load leaves Qt's plain defaults, under which the
// runs for the desktops' themes would check nothing new: the run names the
// icon theme its platform theme sets (LANZHOU_THEME_ICONS) or the theme's
// plug-in, which must then be mapped (LANZHOU_THEME_PLUGIN).
TEST_F(FixedTextsFitTest, ThePlatformThemeIsTheOneThisRunIsFor) {
    const char* icons = std::getenv("LANZHOU_THEME_ICONS");
    const char* plugin = std::getenv("LANZHOU_THEME_PLUGIN");
    if (!icons && !plugin) GTEST_SKIP() << "no platform theme asked for";
    if (icons) {
        EXPECT_EQ(QIcon::themeName().toStdString(), icons);
    }
    if (plugin) {
        std::ifstream maps("/proc/self/maps");
        const std::string mapped((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
        EXPECT_NE(mapped.find(plugin), std::string::npos) << plugin << " is not loaded";
    }
}

TEST_F(FixedTextsFitTest, EveryCaptionAndLabelFitsItsBox) {
    for (const FormDefinition& definition : store().windows()) {
        SCOPED_TRACE(definition.name);
        inWindow(definition.ref(), [&] {
            for (const ControlDef& control : definition.controls) {
                QWidget* shown = widget(definition.ref(), control.id);
                ASSERT_NE(shown, nullptr) << control.name;
                if (auto* radio = qobject_cast<QRadioButton*>(shown)) {
                    checkRadio(*radio, where(definition, control, radio->text()));
                } else if (auto* button = qobject_cast<QPushButton*>(shown)) {
                    checkButton(*button, where(definition, control, button->text()));
                } else if (auto* label = qobject_cast<QLabel*>(shown)) {
                    checkLabel(*label, where(definition, control, label->text()));
                } else if (auto* group = qobject_cast<QGroupBox*>(shown)) {
                    checkGroup(*group, where(definition, control, group->title()));
                }
            }
            if (QMenuBar* bar = probe().menuBar(definition.ref())) {
                EXPECT_LE(bar->sizeHint().height(), 20) << definition.name << "'s menu bar";
            }
        });
    }
}

}  // namespace
}  // namespace lanzhou::forms::qt
