#pragma once

// The primary display, as the windows are sized and placed on it.
//
// Qt measures a screen in device-independent pixels: where the desktop scales (a 4K screen at
// 200 %, or QT_SCALE_FACTOR), one of them covers devicePixelRatio physical pixels and the toolkit
// enlarges every window by that ratio. Where it does not, the two units are the same and the
// display's own pixels are what the windows' size rules read.

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace plimsa {

// The primary display's size in device-independent pixels: the units that window positions and
// sizes are given in. Its own pixels when the toolkit does not scale.
QSize primaryScreenSize();

// Physical pixels per device-independent pixel on the primary display; 1 when nothing scales.
double primaryScreenPixelRatio();

// Whether the toolkit enlarges windows for the desktop (a ratio other than 1).
bool toolkitScalesTheDisplay();

// The top-left corner that centres a window of `outer` size on a screen of `screen` size,
// dividing with truncation; not clamped, so a window larger than the screen starts above or
// left of it.
QPoint centredPosition(QSize screen, QSize outer);

// Every screen of the desktop, in device-independent pixels: whole, and the part that windows may
// take (without the desktop's panels and docks). Under a screen fixed for testing, that screen
// alone, at the origin.
QList<QRect> screenGeometries();
QList<QRect> availableScreenGeometries();

// A window's outer size: its client size plus the frame a window manager draws around it.
QSize outerSize(QSize client, QMargins frame);

// Tests fix the size (in device-independent pixels) and the pixel ratio that the program sees;
// std::nullopt measures the real display again.
struct ScreenForTesting {
    QSize size;
    double pixelRatio = 1.0;
};
void setPrimaryScreenForTesting(std::optional<ScreenForTesting> screen);
// A display the toolkit does not scale, `size` pixels large.
inline void setPrimaryScreenPixelsForTesting(std::optional<QSize> size) {
    setPrimaryScreenForTesting(size ? std::optional<ScreenForTesting>({*size, 1.0}) : std::nullopt);
}

}  // namespace plimsa
