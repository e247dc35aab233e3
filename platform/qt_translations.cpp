#include "platform/qt_translations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace plimsa {

QTranslator* installQtTranslations(const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    // The translation of a right-to-left language would mirror both windows; they keep the
    // direction they have (left to right, unless Qt's -reverse option asked otherwise).
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    QGuiApplication::setLayoutDirection(direction);
    if (!QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator.release();  // the application, its parent, owns it now
}

}  // namespace plimsa
