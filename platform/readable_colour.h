#pragma once

// Designed text colours that stay readable on a dark desktop. A colour chosen for a light grey
// window (blue, green, the link colour, red) can be hard to read on a dark one: there the text is
// drawn in the nearest lighter shade of the same hue that reaches the contrast that text needs
// (4.5:1, as the Web Content Accessibility Guidelines ask). On a light window the designed
// colour is drawn exactly as designed.

#include <QColor>
#include <QObject>

class QWidget;

namespace plimsa {

// The contrast that ordinary text needs against its background.
inline constexpr double kTextContrast = 4.5;

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double relativeLuminance(const QColor& colour);

// (lighter + 0.05) / (darker + 0.05): 1 for two equal colours, 21 for black on white.
double contrastRatio(const QColor& first, const QColor& second);

// A background against which black text stands out more than white text.
bool isLightBackground(const QColor& background);

// The colour to draw text of the `designed` colour in on `background`: the designed colour on a
// light background or wherever it already reaches kTextContrast; otherwise the lighter shade of
// the same hue and saturation nearest to it that reaches it (white where none does).
QColor readableTextColour(const QColor& designed, const QColor& background);

// Keeps a widget's text (its WindowText) in a designed colour, drawn as readableTextColour
// chooses against the widget's window colour, also after its palette changes (a new desktop
// theme). Owned by the widget.
class ReadableTextColour : public QObject {
    Q_OBJECT

  public:
    ReadableTextColour(QWidget* widget, const QColor& designed);

    const QColor& designed() const { return designed_; }
    void setDesigned(const QColor& designed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void apply();

    QWidget* widget_;
    QColor designed_;
};

// Keeps every text colour that a stored layout designed for `window` or one of its controls (a
// palette that sets the text colour) readable, by a ReadableTextColour on each that has none yet.
void keepDesignedTextColoursReadable(QWidget* window);

}  // namespace plimsa
