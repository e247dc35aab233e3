/*
 * Checks that the texts Qt supplies and the texts of the program change language together and go
 * back to English. The first tests install Qt's translation alone and read the result from a
 * freshly built context menu. The fixture tests install a language chosen from a list, and the
 * last test compares the compiled German fixture with the catalogue plimsa-calc uses. Installed
 * translators act on the whole application, so a test that installs one must take it away again
 * before the next one runs. Tests that need Qt's own translation files skip when these are absent.
 */
#include "platform/qt_translations.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calc/messages.h"
#include "cli/catalogue.h"
#include "platform/message_text.h"
#include "tests/cli/fixture_catalogues.h"
#include "tests/support/language_choice_cases.h"

namespace plimsa {
namespace {

// The texts of an entry field's context menu, as Qt makes it.
QStringList contextMenuTexts() {
    // The field must be declared before the menu: Qt makes the menu a child of the field, so the
    // menu has to be destroyed first or it would be deleted twice. The texts are translated as the
    // menu is built, so each call shows the language installed at that moment.
    QLineEdit field(QStringLiteral("1,000"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // Qt may put the shortcut after a tab in the action's text, so "&Undo\tCtrl+Z" becomes
            // "&Undo" and the comparison does not depend on the platform's keys.
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
        }
    }
    return texts;
}

// Qt's translation for the language: carried by the Windows program, or installed with Qt.
bool qtHasTranslationsFor(const char* language) {
    const QString file = QStringLiteral("/qtbase_%1.qm").arg(QLatin1String(language));
    // Either place is enough. For "de" the names tried are ":/i18n/qtbase_de.qm" and qtbase_de.qm
    // in Qt's translations directory.
    return QFileInfo::exists(QStringLiteral(":/i18n") + file) ||
           QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + file);
}

TEST(QtTranslations, AGermanUserGetsQtsOwnTextsInGerman) {
    if (!qtHasTranslationsFor("de")) {
        GTEST_SKIP() << "Qt's translations are not installed (Debian: qt6-translations-l10n)";
    }
    // Read before anything is installed, as the baseline for the comparison at the end.
    const QStringList english = contextMenuTexts();
    ASSERT_EQ(english.first(), "&Undo");

    // The application is the translator's parent, yet the test may own it as well: deleting a
    // QTranslator takes it out of its parent and uninstalls it.
    std::unique_ptr<QTranslator> translator(
        installQtTranslations(QLocale(QStringLiteral("de_DE"))));
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(translator->parent(), QCoreApplication::instance());
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8("&Rückgängig"));
    const QStringList german = contextMenuTexts();
    EXPECT_EQ(german.first(), QString::fromUtf8("&Rückgängig"));
    EXPECT_TRUE(german.contains(QStringLiteral("&Kopieren")));
    EXPECT_TRUE(german.contains(QString::fromUtf8("Einf&ügen")));

    // Removing the translation brings the English texts back.
    translator.reset();
    EXPECT_EQ(contextMenuTexts(), english);
}

// Qt takes the layout direction from a translatable text of its own, so a Hebrew translation would
// normally turn the whole application right to left.
TEST(QtTranslations, ARightToLeftLanguageDoesNotMirrorTheWindows) {
    if (!qtHasTranslationsFor("he")) {
        GTEST_SKIP() << "Qt's translations are not installed (Debian: qt6-translations-l10n)";
    }
    const std::unique_ptr<QTranslator> translator(
        installQtTranslations(QLocale(QStringLiteral("he_IL"))));
    ASSERT_NE(translator, nullptr);
    // Shows that the Hebrew texts are really in use; without this the direction checks could pass
    // with nothing translated.
    EXPECT_NE(contextMenuTexts().first(), "&Undo");
    QWidget window;
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(window.layoutDirection(), Qt::LeftToRight);
}

TEST(QtTranslations, ALanguageQtHasNoTranslationForKeepsTheEnglishTexts) {
    const QStringList english = contextMenuTexts();
    for (const char* locale : {"sw_KE", "C"}) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(installQtTranslations(QLocale(QString::fromLatin1(locale))), nullptr);
        EXPECT_EQ(contextMenuTexts(), english);
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
    }
}

// The program's own translations and the language chosen from the user's list.
class ProgramTranslations : public ::testing::Test {
  protected:
    // Runs after a skipped or failed test too, so removeTranslations() must accept that nothing
    // was installed.
    void TearDown() override { removeTranslations(); }
};

TEST_F(ProgramTranslations, EachListGetsTheLanguagePlimsaCalcChooses) {
    // Compiled into the program, the Windows one too.
    QStringList shipped;
    for (const std::string_view language : test_support::kShippedLanguages) {
        shipped.append(QString::fromStdString(std::string(language)));
    }
    // The order counts as well as the names. The rows below depend on which languages are shipped,
    // so a difference stops the test here.
    ASSERT_EQ(shippedLanguages(), shipped);
    for (const test_support::LanguageChoiceCase& row : test_support::languageChoiceCases()) {
        SCOPED_TRACE(row.name);
        QStringList wanted;
        for (const std::string& name : row.wanted) {
            wanted.append(QString::fromStdString(name));
        }
        EXPECT_EQ(installTranslations(wanted).toStdString(), row.chosen);
        // An empty choice stands for English. The next check compares two truth values, so it
        // fails both when a chosen language leaves the text in English and when English was chosen
        // but the text changed.
        const bool english = row.chosen.empty();
        EXPECT_EQ(messageText(messages::kCannotCalculate) == messages::kCannotCalculate.text,
                  english);
        // The engine's messages are worded in the same language as the windows' texts.
        EXPECT_EQ(translated(messages::kCannotCalculate),
                  messageText(messages::kCannotCalculate).toStdString());
        // Each row has to start from English, or a row that chooses nothing could still show the
        // language of the row before.
        removeTranslations();
        EXPECT_EQ(translated(messages::kCannotCalculate), messages::kCannotCalculate.text);
    }
}

TEST_F(ProgramTranslations, QtsOwnTextsFollowTheProgramsLanguage) {
    // French must be present too. Otherwise Qt could not have picked it, and the test would not
    // show that the program's choice of German wins.
    if (!qtHasTranslationsFor("de") || !qtHasTranslationsFor("fr")) {
        GTEST_SKIP() << "Qt's translations are not installed (Debian: qt6-translations-l10n)";
    }
    // Qt has French, but the program's language is German: both speak German.
    ASSERT_EQ(installTranslations({"sw-KE", "de-DE", "fr-FR"}), "de");
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8("&Rückgängig"));
    EXPECT_EQ(QCoreApplication::translate("plimsa::ScheduleWindow", "&Copy"), "&Kopieren");
    removeTranslations();
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
}

// plimsa-calc's German test translation, compiled for the windows as the program's are and into
// plimsa-calc's catalogue: the two fronts keep the same texts and leave out the same ones.
TEST(ProgramTranslationFiles, BothFrontsLeaveTheSameTextsInEnglish) {
    // Loaded but not installed: the lookups go straight to this object and the application's
    // language stays as it is.
    QTranslator windows;
    ASSERT_TRUE(windows.load(QStringLiteral(":/fixture-i18n/plimsa_de.qm")));
    const cli::Catalogue* const calc = cli::findCatalogue(cli::fixtureCatalogues(), "de");
    ASSERT_NE(calc, nullptr);
    struct Row {
        const char* name;
        const char* source;
        const char* german;  // null: the English text
    };
    const Row rows[] = {
        {"a finished text", "Loan Amount", "Darlehensbetrag"},
        {"an unfinished text", "Interest paid", nullptr},
        {"an empty text", "Paid", nullptr},
        {"a vanished text", "Balance", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An empty translation is none: Qt shows the English text.
        EXPECT_EQ(windows.translate("Plimsa", row.source),
                  row.german != nullptr ? QString::fromUtf8(row.german) : QString());
        // The null check comes before the string_view is made, because a string_view must not be
        // built from a null pointer.
        EXPECT_EQ(
            cli::findTranslation(*calc, "Plimsa", row.source),
            row.german != nullptr ? std::optional<std::string_view>(row.german) : std::nullopt);
    }
    // Whatever plimsa-calc keeps, the windows say alike.
    for (const cli::CatalogueEntry& entry : calc->entries) {
        const std::string context(entry.context);
        const std::string source(entry.source);
        SCOPED_TRACE(source);
        // An entry without forms has one translation; one with forms is looked up by count. German
        // has one form for 1 and another for other numbers, so the counts 1 and 2 reach both.
        if (entry.forms.empty()) {
            EXPECT_EQ(windows.translate(context.c_str(), source.c_str()).toStdString(),
                      entry.translation);
            continue;
        }
        for (const int count : {1, 2}) {
            EXPECT_EQ(
                windows.translate(context.c_str(), source.c_str(), nullptr, count).toStdString(),
                *cli::findCountedTranslation(*calc, entry.context, entry.source, count));
        }
    }
}

}  // namespace
}  // namespace plimsa
