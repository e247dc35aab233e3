#pragma once

// The program's texts and Qt's own (an entry field's context menu: Undo, Cut, Copy, Paste...) in
// the user's language.

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace plimsa {

// The languages the program carries translations for, by their files' names (plimsa_<name>.qm):
// "de", "pt_BR".
QStringList shippedLanguages();

// Installs the program's translation into the language chosen for the user-interface languages
// (as QLocale::uiLanguages() names them, "de-DE") by the rule plimsa-calc chooses by too
// (platform/language_choice.h): English where English comes first. The engine's messages follow
// it. Then installs Qt's translation for the same language, or, where the program speaks
// English, Qt's for the first of the languages Qt has. Returns the language chosen ("de",
// "pt_BR"), empty for English. Call it once the application exists.
QString installTranslations(const QStringList& uiLanguages = QLocale().uiLanguages());

// Removes every translation installed above, the engine's too: the texts are English again.
void removeTranslations();

// Loads Qt's translation for `locale`'s user-interface languages (qtbase_<language>.qm from the
// program's resources, where the Windows program carries them, or from Qt's translations folder;
// on Debian the package qt6-translations-l10n) and installs it on the application. Returns the
// translator, owned by the application, or null where no language of the locale has one: Qt's
// texts then stay English. The windows keep their left-to-right layout also in a right-to-left
// language. Call it once the application exists.
QTranslator* installQtTranslations(const QLocale& locale = QLocale());

}  // namespace plimsa
