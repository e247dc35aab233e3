#include "platform/readable_colour.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace plimsa {

namespace {

// An sRGB channel (0..255) as linear light.
double linearChannel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour as it is drawn: eight bits a channel, opaque.
QColor drawn(const QColor& colour) {
    return QColor(colour.red(), colour.green(), colour.blue());
}

// The designed colour's hue and saturation at `lightness` thousandths.
QColor shade(const QColor& designed, int lightness) {
    return drawn(QColor::fromHslF(designed.hslHueF(), designed.hslSaturationF(),
                                  static_cast<float>(lightness / 1000.0)));
}

}  // namespace

double relativeLuminance(const QColor& colour) {
    return 0.2126 * linearChannel(colour.red()) + 0.7152 * linearChannel(colour.green()) +
           0.0722 * linearChannel(colour.blue());
}

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool isLightBackground(const QColor& background) {
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white);
}

QColor readableTextColour(const QColor& designed, const QColor& background) {
    const QColor colour = drawn(designed);
    if (isLightBackground(background) || contrastRatio(colour, background) >= kTextContrast) {
        return colour;
    }
    // Each channel grows with the lightness, so the contrast against a dark background does
    // too: search for the least lightness above the designed one that reaches it.
    int low = std::clamp(static_cast<int>(std::lround(colour.lightnessF() * 1000.0)), 0, 1000);
    int high = 1000;
    if (contrastRatio(shade(colour, high), background) < kTextContrast) {
        return shade(colour, high);
    }
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (contrastRatio(shade(colour, middle), background) >= kTextContrast) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return shade(colour, high);
}

ReadableTextColour::ReadableTextColour(QWidget* widget, const QColor& designed)
    : QObject(widget), widget_(widget), designed_(designed) {
    widget_->installEventFilter(this);
    apply();
}

void ReadableTextColour::setDesigned(const QColor& designed) {
    designed_ = designed;
    apply();
}

bool ReadableTextColour::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_ && event->type() == QEvent::PaletteChange) {
        apply();
    }
    return QObject::eventFilter(watched, event);
}

// Only the text colour is the widget's own; its window colour still follows its parent's.
void ReadableTextColour::apply() {
    QPalette colours = widget_->palette();
    bool changed = false;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = readableTextColour(designed_, colours.color(group, QPalette::Window));
        if (colours.color(group, QPalette::WindowText) != text ||
            !colours.isBrushSet(group, QPalette::WindowText)) {
            colours.setColor(group, QPalette::WindowText, text);
            changed = true;
        }
    }
    // Setting the palette sends another change, which finds nothing left to do.
    if (changed) {
        widget_->setPalette(colours);
    }
}

void keepDesignedTextColoursReadable(QWidget* window) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (widget->palette().isBrushSet(QPalette::Active, QPalette::WindowText) &&
            widget->findChild<ReadableTextColour*>(QString(), Qt::FindDirectChildrenOnly) ==
                nullptr) {
            new ReadableTextColour(  // owned by the widget
                widget, widget->palette().color(QPalette::Active, QPalette::WindowText));
        }
    }
}

}  // namespace plimsa
