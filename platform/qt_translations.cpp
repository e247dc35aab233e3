#include "platform/qt_translations.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language_choice.h"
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

std::vector<std::string> standardStrings(const QStringList& texts) {
    std::vector<std::string> converted;
    converted.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts) {
        converted.push_back(text.toStdString());
    }
    return converted;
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
    const std::vector<std::string> wanted = standardStrings(uiLanguages);
    const std::vector<std::string> shippedNames = standardStrings(shippedLanguages());
    const std::vector<std::string_view> shipped(shippedNames.begin(), shippedNames.end());
    QString chosen = QString::fromStdString(std::string(chooseLanguage(wanted, shipped)));
    if (!chosen.isEmpty()) {
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (translator->load(kResourceFolder + QStringLiteral("/plimsa_%1.qm").arg(chosen)) &&
            installOwned(translator)) {
            setMessageTranslator(&translatedMessage, &translatedCountedMessage);
            installQtTranslations(QLocale(chosen));
            return chosen;
        }
    }
    // The program speaks English; Qt's own texts follow the first language Qt has, as ever.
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
