#pragma once

// Radio buttons with the same parent form one group: checking one unchecks the others in that
// parent, whether by the mouse, an access key, an arrow key or code.
//
// Qt's own auto-exclusive grouping cannot be relied on for a window that holds a group directly
// and another inside a group box: it looks for the checked sibling through all levels of the
// parent's children, finds the checked button of the inner group first and, since that one
// refuses to be unchecked, leaves the outer group's old choice checked as well. An explicit
// exclusive group per parent has none of that, and still allows the state with no button
// checked until the first choice.

class QWidget;

namespace plimsa {

// Puts the radio buttons under `window`, at every level, into one exclusive group per parent.
void groupRadioButtonsByParent(QWidget* window);

}  // namespace plimsa
