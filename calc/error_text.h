#pragma once

#include <string>
#include <string_view>

namespace plimsa {

// The text of the default error box: the error's message with a "." appended, unless the
// message is empty or already ends in "." or a character that sorts before it.
std::string defaultErrorText(std::string_view message);

}  // namespace plimsa
