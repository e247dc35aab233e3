#pragma once

// The colours the About window and its link labels are designed with, as a light palette shows
// them.

#include <QColor>

namespace plimsa::test_support {

inline const QColor kLinkColour(56, 121, 190);
inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 128, 0);

}  // namespace plimsa::test_support
