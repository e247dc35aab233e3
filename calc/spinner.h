#pragma once

// The four spinners beside the entry fields: one click steps the field's value by a fixed amount
// within fixed bounds and re-displays it in the field's format.

#include <optional>
#include <string>
#include <string_view>

#include "calc/entries.h"
#include "calc/format_settings.h"

namespace plimsa {

enum class SpinDirection { Up, Down };

// The text of one of the four entry fields after one click on its spinner: the stripped reading
// of `text`, stepped when its bound allows, in the field's display text. Nothing for an empty
// field. Raises EConvertError for a text that is no number.
std::optional<std::string> spunText(Field field, SpinDirection direction, std::string_view text,
                                    const FormatSettings& settings);

}  // namespace plimsa
