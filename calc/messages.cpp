/*
 * Turns a message's English key into the finished sentence shown to the user. The text is first
 * worded by the translator the front has set, or left in English where none is, and only then are
 * its placeholders filled in. Counted messages pass through one more step between the two, which
 * settles the English plural ending. The two translator pointers are the only shared state.
 */
#include "calc/messages.h"

#include <atomic>
#include <span>
#include <vector>

#include "calc/display_formats.h"

namespace plimsa {

namespace {

std::atomic<MessageTranslator> currentTranslator{nullptr};
std::atomic<CountedMessageTranslator> currentCountedTranslator{nullptr};

// How English marks a plural's ending in a counted message's text.
constexpr std::string_view kPluralEnding = "(s)";

// One pass from left to right: inserted text goes straight to the result, so a "%1" inside an
// argument stays literal. Only one digit is read, so "%12" is the first argument followed by "2".
std::string filled(std::string_view text, std::span<const std::string_view> arguments) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < arguments.size()) {
                result += arguments[index];
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

}  // namespace

void setMessageTranslator(MessageTranslator translator,
                          CountedMessageTranslator countedTranslator) noexcept {
    currentTranslator.store(translator);
    currentCountedTranslator.store(countedTranslator);
}

std::string translated(const Message& message) {
    // Loaded once, so that the null test and the call use the same pointer even if another is set
    // meanwhile.
    const MessageTranslator translator = currentTranslator.load();
    return translator != nullptr ? translator(message) : std::string(message.text);
}

std::string englishCountForm(std::string_view text, int count) {
    const std::string_view ending = count == 1 ? "" : "s";
    std::string form;
    form.reserve(text.size());
    // Each round cuts the text off behind the ending just found, so the next search starts in the
    // rest. "%1 payment(s)" becomes "%1 payment" for 1 and "%1 payments" for 0 or 2.
    for (std::size_t at = text.find(kPluralEnding); at != std::string_view::npos;
         at = text.find(kPluralEnding)) {
        form += text.substr(0, at);
        form += ending;
        text.remove_prefix(at + kPluralEnding.size());
    }
    form += text;
    return form;
}

std::string translatedCount(const Message& message, int count) {
    const CountedMessageTranslator translator = currentCountedTranslator.load();
    std::string text = translator != nullptr ? translator(message, count) : message.text;
    // A translation has its forms; only the English text marks its plural's ending.
    return text == message.text ? englishCountForm(text, count) : text;
}

std::string withArguments(const Message& message,
                          std::initializer_list<std::string_view> arguments) {
    return filled(translated(message), {arguments.begin(), arguments.size()});
}

std::string withCount(const Message& message, int count, const FormatSettings& settings,
                      std::initializer_list<std::string_view> arguments) {
    // Must outlive the call to filled, as the list below holds only a view of it.
    const std::string grouped = countFormat(static_cast<Extended>(count), settings);
    // "%1" is the count, the further arguments follow it.
    std::vector<std::string_view> all{grouped};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The plural is settled before filling, so an "(s)" within an argument is kept.
    return filled(translatedCount(message, count), all);
}

}  // namespace plimsa
