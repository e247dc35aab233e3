#include "calc/messages.h"

namespace plimsa {

std::string withArguments(const Message& message,
                          std::initializer_list<std::string_view> arguments) {
    const std::string_view text = message.text;
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < arguments.size()) {
                filled += *(arguments.begin() + index);
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

}  // namespace plimsa
