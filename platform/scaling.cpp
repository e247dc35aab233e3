#include "platform/scaling.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace plimsa {

namespace {

// The window's controls through all levels of containers, each parent before its children.
// A window among them (a dialog owned by this one) is scaled on its own, if at all.
std::vector<QWidget*> controlsOf(QWidget* window) {
    std::vector<QWidget*> controls;
    const auto addChildren = [&controls](const QWidget* parent) {
        for (QObject* child : parent->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget != nullptr && !widget->isWindow()) {
                controls.push_back(widget);
            }
        }
    };
    addChildren(window);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        addChildren(controls[i]);
    }
    return controls;
}

// Both edges move, so that neighbours that touched before still touch.
QRect scaledRect(const QRect& rect, int m, int d) {
    const int left = MulDiv(rect.x(), m, d);
    const int top = MulDiv(rect.y(), m, d);
    const int right = MulDiv(rect.x() + rect.width(), m, d);
    const int bottom = MulDiv(rect.y() + rect.height(), m, d);
    return {left, top, right - left, bottom - top};
}

int scaledLimit(int limit, int m, int d) {
    if (limit <= 0 || limit >= QWIDGETSIZE_MAX) {
        return limit;
    }
    return std::clamp(MulDiv(limit, m, d), 0, QWIDGETSIZE_MAX);
}

// Size limits that the layout set scale with the widget, so that they do not clamp its new
// size; a fixed size becomes the new size.
void scaleSizeLimits(QWidget* widget, const QSize& size, int m, int d) {
    const QSize minimum = widget->minimumSize();
    const QSize maximum = widget->maximumSize();
    if (minimum == maximum) {
        widget->setFixedSize(size);
        return;
    }
    if (minimum == QSize(0, 0) && maximum == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
        return;
    }
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(scaledLimit(maximum.width(), m, d), scaledLimit(maximum.height(), m, d));
    widget->setMinimumSize(scaledLimit(minimum.width(), m, d), scaledLimit(minimum.height(), m, d));
}

// A font's size is scaled in whole points; a size given in pixels is converted to points and
// back at the screen's pixels per inch.
QFont scaledFont(QFont font, int m, int d, int dpi) {
    if (font.pointSize() > 0) {
        font.setPointSize(std::max(1, MulDiv(font.pointSize(), m, d)));
    } else if (font.pixelSize() > 0) {
        const int points = MulDiv(font.pixelSize(), 72, dpi);
        font.setPixelSize(std::max(1, MulDiv(MulDiv(points, m, d), dpi, 72)));
    }
    return font;
}

// Edit fields are as high as their font needs.
void fitEditHeights(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        auto* edit = qobject_cast<QLineEdit*>(control);
        if (edit != nullptr && sizesItself(edit)) {
            edit->resize(edit->width(), edit->sizeHint().height());
        }
    }
}

void fitLabels(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        auto* label = qobject_cast<QLabel*>(control);
        if (label == nullptr || !sizesItself(label)) {
            continue;
        }
        if (label->wordWrap()) {
            label->resize(label->width(), label->heightForWidth(label->width()));
        } else {
            label->resize(label->sizeHint());
        }
    }
}

}  // namespace

bool sizesItself(const QWidget* widget) {
    const QVariant autoSize = widget->property("autoSize");
    return !autoSize.isValid() || autoSize.toBool();
}

int MulDiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    // |a x b| <= 2^62 and |remainder| < 2^31: no step below overflows.
    const std::int64_t product = std::int64_t{a} * b;
    std::int64_t quotient = product / c;
    const std::int64_t remainder = product % c;
    const std::int64_t absRemainder = remainder < 0 ? -remainder : remainder;
    const std::int64_t absDivisor = c < 0 ? -std::int64_t{c} : std::int64_t{c};
    if (2 * absRemainder >= absDivisor) {
        quotient += (product < 0) != (c < 0) ? -1 : 1;
    }
    if (quotient < std::numeric_limits<int>::min() || quotient > std::numeric_limits<int>::max()) {
        return -1;
    }
    return static_cast<int>(quotient);
}

void autoSizeLabels(QWidget* window) {
    fitLabels(controlsOf(window));
}

void scaleBy(QWidget* window, int m, int d) {
    if (m == d) {
        return;
    }
    const bool wasVisible = window->isVisible();
    const QPoint position = window->pos();
    if (wasVisible) {
        window->hide();
    }

    const std::vector<QWidget*> controls = controlsOf(window);
    const int dpi = window->logicalDpiY() > 0 ? window->logicalDpiY() : 96;

    // Every new font is worked out from the sizes before any changes: a font of a control's own
    // may still take its size from its parent until it is set.
    std::vector<std::pair<QWidget*, QFont>> ownFonts;
    for (QWidget* control : controls) {
        if (control->testAttribute(Qt::WA_SetFont)) {
            ownFonts.emplace_back(control, scaledFont(control->font(), m, d, dpi));
        }
    }
    const QFont windowFont = scaledFont(window->font(), m, d, dpi);

    for (QWidget* control : controls) {
        const QRect rect = scaledRect(control->geometry(), m, d);
        scaleSizeLimits(control, rect.size(), m, d);
        control->setGeometry(rect);
    }
    const QSize client(MulDiv(window->width(), m, d), MulDiv(window->height(), m, d));
    scaleSizeLimits(window, client, m, d);
    window->resize(client);

    // Controls without a font of their own follow the window's.
    window->setFont(windowFont);
    for (const auto& [control, font] : ownFonts) {
        control->setFont(font);
    }

    fitLabels(controls);
    fitEditHeights(controls);

    if (window->pos() != position) {
        window->move(position);
    }
    if (wasVisible) {
        window->show();
    }
}

}  // namespace plimsa
