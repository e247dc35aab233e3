#include "platform/qt_translations.h"

#include <QDir>
#include <QFileInfo>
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

// Qt chooses the form for the count by the language's rule; the engine writes the count itself.
std::string translatedCountedMessage(const Message& message, int count) {
    return QCoreApplication::translate(message.context, message.text, nullptr, count).toStdString();
}

// The language a translation file is for, by its name: ":/i18n/plimsa_pt_BR.qm" -> "pt_BR".
QString languageOfFile(const QString& path) {
    const QString name = QFileInfo(path).completeBaseName();
    return name.sliced(name.indexOf(QLatin1Char('_')) + 1);
}

bool installOwned(std::unique_ptr<QTranslator>& translator) {
    if (!QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    static_cast<void>(translator.release());  // the application, its parent, owns it now
    return true;
}

}  // namespace

QStringList shippedLanguages() {
    QStringList languages;
    for (const QString& file :
         QDir(kResourceFolder)
             .entryList({QStringLiteral("plimsa_*.qm")}, QDir::Files, QDir::Name)) {
        languages.append(languageOfFile(file));
    }
    return languages;
}

QString installTranslations(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QLocale language(name);
        if (language.language() == QLocale::English) {
            break;
        }
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (!translator->load(language, QStringLiteral("plimsa"), QStringLiteral("_"),
                              kResourceFolder)) {
            continue;
        }
        QString chosen = languageOfFile(translator->filePath());
        if (!installOwned(translator)) {
            break;
        }
        setMessageTranslator(&translatedMessage, &translatedCountedMessage);
        installQtTranslations(QLocale(chosen));
        return chosen;
    }
    for (const QString& name : uiLanguages) {
        if (installQtTranslations(QLocale(name)) != nullptr) {
            break;
        }
    }
    return {};
}

void removeTranslations() {
    setMessageTranslator(nullptr, nullptr);
    // Each translator installed here is a child of the application; deleting it uninstalls it.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(
        QString(), Qt::FindDirectChildrenOnly));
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
