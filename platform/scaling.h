#pragma once

// Display scaling: the window is laid out at 96 pixels per inch and scaled once at start-up.

class QWidget;

namespace plimsa {

// a x b / c rounded to the nearest integer, halves away from zero; -1 when c is 0 or the result
// does not fit in an int (as the Windows call does).
int MulDiv(int a, int b, int c);

// Scales `window` by m/d: every descendant's edges by MulDiv, fonts of their own by point size,
// the client size and the window font; labels that size themselves to their text and edit fields
// that take their height from their font do so again. The window's own position stays. A
// visible window is hidden during the change. m == d changes nothing.
void scaleBy(QWidget* window, int m, int d);

// Sizes the window's labels to their text and font, keeping their top-left corner (a word-wrapped
// label keeps its width and takes the height its text needs). A label whose dynamic property
// "autoSize" is false keeps its size.
void autoSizeLabels(QWidget* window);

// Whether a control sizes itself to its text or font: unless its dynamic property "autoSize" is
// false.
bool sizesItself(const QWidget* widget);

}  // namespace plimsa
