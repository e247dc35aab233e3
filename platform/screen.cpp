/*
 * Answers questions about the display's size, pixel ratio and screen rectangles from one optional
 * override when it is set, and otherwise from Qt afresh on each call, so a change of screens or of
 * the override shows at the next call.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace plimsa {

namespace {

std::optional<ScreenForTesting>& testingScreen() {
    static std::optional<ScreenForTesting> screen;
    return screen;
}

// Each screen's rectangle as `of` reads it.
template <typename Of>
QList<QRect> eachScreen(Of of) {
    if (testingScreen()) {
        // `of` is not called here, so the whole and the available rectangle are the same under the
        // override.
        return {QRect(QPoint(0, 0), testingScreen()->size)};
    }
    QList<QRect> rectangles;
    for (const QScreen* screen : QGuiApplication::screens()) {
        rectangles.append(of(*screen));
    }
    return rectangles;
}

}  // namespace

QSize primaryScreenSize() {
    if (testingScreen()) {
        return testingScreen()->size;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size is QSize(), which is -1 by -1 and so invalid, not zero.
    return screen != nullptr ? screen->geometry().size() : QSize();
}

double primaryScreenPixelRatio() {
    if (testingScreen()) {
        return testingScreen()->pixelRatio;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

bool toolkitScalesTheDisplay() {
    return primaryScreenPixelRatio() != 1.0;
}

QPoint centredPosition(QSize screen, QSize outer) {
    // Truncation is towards zero: a 1201 wide window on a 1000 wide screen gives -201 / 2 = -100.
    return {(screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2};
}

QList<QRect> screenGeometries() {
    return eachScreen([](const QScreen& screen) { return screen.geometry(); });
}

QList<QRect> availableScreenGeometries() {
    return eachScreen([](const QScreen& screen) { return screen.availableGeometry(); });
}

QSize outerSize(QSize client, QMargins frame) {
    // Width grows by the left and right margins together, height by top and bottom.
    return client.grownBy(frame);
}

void setPrimaryScreenForTesting(std::optional<ScreenForTesting> screen) {
    testingScreen() = screen;
}

}  // namespace plimsa
