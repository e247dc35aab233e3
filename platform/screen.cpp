#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace plimsa {

namespace {

std::optional<QSize>& testingSize() {
    static std::optional<QSize> size;
    return size;
}

}  // namespace

QSize primaryScreenPixels() {
    if (testingSize()) {
        return *testingSize();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    // Qt measures in device-independent pixels; the program asks for the display's own.
    const qreal ratio = screen->devicePixelRatio();
    const QSize size = screen->geometry().size();
    return {qRound(size.width() * ratio), qRound(size.height() * ratio)};
}

void setPrimaryScreenPixelsForTesting(std::optional<QSize> size) {
    testingSize() = size;
}

}  // namespace plimsa
