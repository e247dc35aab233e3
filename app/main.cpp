// Plimsa: the loan calculator's window.

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/mainform.h"
#include "calc/messages.h"
#ifdef PLIMSA_FIRST_PAINT_PROBE
#include "platform/first_paint_probe.h"
#endif
#include "platform/qt_translations.h"
#include "platform/regional_formats.h"

namespace {

// Without a display Qt aborts with a long message; say what to do instead.
bool displayAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// The program icon for the title bar and the task bar. Every size is handed to the window system
// before the first paint, so the larger ones, which cost time there, are left to the icon theme.
QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/plimsa-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    plimsa::handleStandardOptions(argc, argv);
    if (!displayAvailable()) {
        std::fprintf(stderr, "plimsa: %s\n", plimsa::messages::kNoDisplay.text);
        return EXIT_FAILURE;
    }
    // The window is laid out in pixels at 96 pixels per inch and scaled once by our own display
    // scale. Where the desktop scales every program (a device pixel ratio other than 1), Qt's
    // high-DPI scaling enlarges the window as much as any other, and the display scale reads the
    // screen in Qt's device-independent pixels. No font DPI is forced: on X11 that would also
    // switch off the desktop's scale, which Qt derives from Xft.dpi.

    QApplication application(argc, argv);  // also sets the C library's locale from the user's
    // The program's texts and Qt's own (context menus, message-box buttons) in the user's language.
    plimsa::installTranslations();
    // The menu entry's name, which desktops match the window with, and the icon it shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.kestrinsoftware.Plimsa"));
    QApplication::setWindowIcon(programIcon());
    // The C library's locale on Linux, the user's Windows locale on Windows.
    const plimsa::FormatSettings settings = plimsa::userFormatSettings();

    // The About window is built when "?" first asks for it.
    plimsa::TForm1 form(settings);
#ifdef PLIMSA_FIRST_PAINT_PROBE
    plimsa::installFirstPaintProbe(&form);  // bench/'s copy of the program only
#endif
    form.show();
    return application.exec();
    // The window is destroyed here, after the loop, and writes the settings as it goes.
}
