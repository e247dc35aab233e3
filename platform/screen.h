#pragma once

#include <QSize>
#include <optional>

namespace plimsa {

// The primary display's size in physical pixels.
QSize primaryScreenPixels();

// Tests fix the size the program sees; std::nullopt measures the real display again.
void setPrimaryScreenPixelsForTesting(std::optional<QSize> size);

}  // namespace plimsa
