/*
 * Reads frame margins from native window handles, trying the window first, then its sibling, and
 * otherwise giving zero margins.
 */
#include "platform/window_frame.h"

#include <QWidget>
#include <QWindow>

namespace plimsa {

QMargins expectedFrame(const QWidget& window, const QWidget* framedSibling) {
    // All-zero margins count as not framed yet.
    if (const QWindow* handle = window.windowHandle();
        handle != nullptr && !handle->frameMargins().isNull()) {
        return handle->frameMargins();
    }
    if (framedSibling != nullptr && framedSibling != &window &&
        framedSibling->windowHandle() != nullptr) {
        return framedSibling->windowHandle()->frameMargins();
    }
    return {};
}

}  // namespace plimsa
