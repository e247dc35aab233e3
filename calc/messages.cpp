#include "calc/messages.h"

#include <atomic>

namespace plimsa {

namespace {

std::atomic<MessageTranslator> currentTranslator{nullptr};

}  // namespace

void setMessageTranslator(MessageTranslator translator) noexcept {
    currentTranslator.store(translator);
}

std::string translated(const Message& message) {
    const MessageTranslator translator = currentTranslator.load();
    return translator != nullptr ? translator(message) : std::string(message.text);
}

std::string withArguments(const Message& message,
                          std::initializer_list<std::string_view> arguments) {
    const std::string text = translated(message);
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
