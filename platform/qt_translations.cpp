#include "platform/qt_translations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <string>

#include "platform/message_text.h"

namespace plimsa {

namespace {

// The program's translations and, in the Windows program, Qt's: compiled into the program.
const QString kResourceFolder = QStringLiteral(":/i18n");

std::string translatedMessage(const Message& message) {
    return messageText(message).toStdString();
}

bool installOwned(std::unique_ptr<QTranslator>& translator) {
    if (!QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    translator.release();  // the application, its parent, owns it now
    return true;
}

}  // namespace

QString installTranslations(const QLocale& locale) {
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English) {
            break;
        }
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (!translator->load(language, QStringLiteral("plimsa"), QStringLiteral("_"),
                              kResourceFolder)) {
            continue;
        }
        const QString chosen = translator->language();
        if (!installOwned(translator)) {
            break;
        }
        setMessageTranslator(&translatedMessage);
        installQtTranslations(QLocale(chosen));
        return chosen;
    }
    installQtTranslations(locale);
    return {};
}

QTranslator* installQtTranslations(const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    const QString name = QStringLiteral("qtbase");
    const QString prefix = QStringLiteral("_");
    if (!translator->load(locale, name, prefix, kResourceFolder) &&
        !translator->load(locale, name, prefix,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    // The translation of a right-to-left language would mirror both windows; they keep the
    // direction they have (left to right, unless Qt's -reverse option asked otherwise).
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    QGuiApplication::setLayoutDirection(direction);
    QTranslator* const installed = translator.get();
    return installOwned(translator) ? installed : nullptr;
}

}  // namespace plimsa
