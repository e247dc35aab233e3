#pragma once

// A window's place and size kept between runs, apart from the calculator's eight values: always
// in the per-user store (where a user's windows lie is that user's own, also when the eight
// values live in the machine-wide store), in a group of the window's own that reading and writing
// the eight never see. Kept at best: a store that cannot be opened or written, or a value that is
// no integer, is as if nothing were kept, and never reaches the user as an error.

#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

namespace plimsa {

struct WindowGeometry {
    QPoint framePosition;  // the frame's top-left corner, as a window's position is given
    QSize clientSize;
};

std::optional<WindowGeometry> readWindowGeometry(const QString& group);
void writeWindowGeometry(const QString& group, const WindowGeometry& geometry);

// The per-user store, opened (and created) to keep a window's own values in it; nothing when it
// cannot be opened or written, or when Qt could not parse all of it: the file is then left as
// the user wrote it.
std::unique_ptr<QSettings> openPerUserStoreToWrite();

}  // namespace plimsa
