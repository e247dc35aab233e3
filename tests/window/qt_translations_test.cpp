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

namespace plimsa {
namespace {

// The texts of an entry field's context menu, as Qt makes it.
QStringList contextMenuTexts() {
    QLineEdit field(QStringLiteral("1,000"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
        }
    }
    return texts;
}

bool qtHasTranslationsFor(const char* language) {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qtbase_%1.qm").arg(QLatin1String(language)));
}

TEST(QtTranslations, AGermanUserGetsQtsOwnTextsInGerman) {
    if (!qtHasTranslationsFor("de")) {
        GTEST_SKIP() << "Qt's translations are not installed (Debian: qt6-translations-l10n)";
    }
    const QStringList english = contextMenuTexts();
    ASSERT_EQ(english.first(), "&Undo");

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

TEST(QtTranslations, ARightToLeftLanguageDoesNotMirrorTheWindows) {
    if (!qtHasTranslationsFor("he")) {
        GTEST_SKIP() << "Qt's translations are not installed (Debian: qt6-translations-l10n)";
    }
    const std::unique_ptr<QTranslator> translator(
        installQtTranslations(QLocale(QStringLiteral("he_IL"))));
    ASSERT_NE(translator, nullptr);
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

}  // namespace
}  // namespace plimsa
