#pragma once

// Qt's own texts (an entry field's context menu: Undo, Cut, Copy, Paste...) in the user's
// language. The program's own captions are not translated.

#include <QLocale>

class QTranslator;

namespace plimsa {

// Loads Qt's translation for `locale`'s user-interface languages (qtbase_<language>.qm from Qt's
// translations folder; on Debian the package qt6-translations-l10n) and installs it on the
// application. Returns the translator, owned by the application, or null where no language of
// the locale has one: Qt's texts then stay English. The windows keep their left-to-right layout
// also in a right-to-left language. Call it once the application exists.
QTranslator* installQtTranslations(const QLocale& locale = QLocale());

}  // namespace plimsa
