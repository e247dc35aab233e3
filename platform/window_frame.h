#pragma once

// The frame a window manager draws around a top-level window, known only once it has framed the
// window: until then, a window of the same program that it has framed stands in for it.

#include <QMargins>

class QWidget;

namespace plimsa {

// `window`'s own frame once it has one; before that `framedSibling`'s (when given and not
// `window` itself); none without a window manager.
QMargins expectedFrame(const QWidget& window, const QWidget* framedSibling);

}  // namespace plimsa
