#include "forms/qt/look/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace lanzhou::forms::qt {

bool installQtTranslation() {
    // Owned by the application: Qt asks it for texts for as long as it runs.
    auto* translator = new QTranslator(QCoreApplication::instance());
#ifdef _WIN32
    // Built in: a Windows PC has no translations folder where Qt's build had one.
    const QString folder = QStringLiteral(":/translations");
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace lanzhou::forms::qt
