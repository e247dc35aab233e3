#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "platform/qt_translations.h"
#include "plimsa_version.h"

namespace plimsa {

void handleStandardOptions(int argc, char** argv) {
    if (argc < 2) {
        return;  // the usual start pays nothing for this
    }
    // A core application only: it needs no display, and it is gone before the window's is made.
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plimsa"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PLIMSA_VERSION_TEXT));
    QCommandLineParser parser;
    // The help in the user's language, as the window would speak it.
    installTranslations();
    parser.setApplicationDescription(QCoreApplication::translate(
        "plimsa::CommandLine",
        "Plimsa, a loan calculator: pick how often payments are made and what to solve for, type "
        "the other three values and press Calculate."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Unknown options may be Qt's own; they are not errors here.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help)) {
        parser.showHelp(0);
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
}

}  // namespace plimsa
