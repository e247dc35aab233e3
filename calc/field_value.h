#pragma once

// The number a field's text stands for, read as the Calculate command reads it.

#include <optional>
#include <string_view>

#include "calc/entries.h"
#include "calc/format_settings.h"

namespace plimsa {

// The years field by the plain reading, every other field by the stripped reading, stored as
// double. Nothing for an empty text, a text that is no number, or a value past a double's range.
std::optional<double> fieldValue(Field field, std::string_view text,
                                 const FormatSettings& settings);

}  // namespace plimsa
