// Qt's own texts in Simplified Chinese. In a program of its own: the
// translator stays installed in the application once it is there.

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "forms/qt/look/qt_translation.h"
#include "tests/support/qt_harness.h"

namespace lanzhou::forms::qt {
namespace {

// QLineEdit's texts, as its context menu lists them.
const char* const editMenuTexts[] = {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};

QString untranslatedPart(const QString& entry) {
    return entry.section(QLatin1Char('\t'), 0, 0);
}

TEST(QtTranslationTest, TheEditBoxContextMenuReadsTheChineseTranslation) {
    ASSERT_TRUE(installQtTranslation()) << "no qtbase_zh_CN.qm where Qt keeps its translations";
    QLineEdit box;
    box.setText(QStringLiteral("5050"));
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) entries << untranslatedPart(action->text());
    }
    ASSERT_EQ(entries.size(), qsizetype(std::size(editMenuTexts)));
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const char* source = editMenuTexts[index];
        SCOPED_TRACE(source);
        const QString translated = QCoreApplication::translate("QLineEdit", source);
        EXPECT_NE(translated, QString::fromLatin1(source)) << "the translation lacks this text";
        EXPECT_EQ(entries[index], translated);
        // Simplified Chinese: each entry starts with a Han character.
        EXPECT_GE(entries[index].front().unicode(), 0x4E00);
    }
}

}  // namespace
}  // namespace lanzhou::forms::qt
