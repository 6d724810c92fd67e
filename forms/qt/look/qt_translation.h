#pragma once
// Qt's own texts in the program's language.

namespace lanzhou::forms::qt {

// Installs Qt's Simplified Chinese translation (qtbase_zh_CN.qm from Qt's
// translations folder) into the application, whatever the user's locale:
// the program's texts are Chinese everywhere, and so are the context menus,
// key names and standard dialogs that Qt draws. Returns false, and leaves
// Qt's English, when the file is missing. Needs the application.
bool installQtTranslation();

}  // namespace lanzhou::forms::qt
