#include "calc/error_text.h"

namespace plimsa {

std::string defaultErrorText(std::string_view message) {
    std::string text(message);
    // Compared as unsigned bytes: the lead or trail byte of a multi-byte character sorts
    // after ".", as the character itself does.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

}  // namespace plimsa
