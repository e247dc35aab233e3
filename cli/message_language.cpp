/*
 * Picks a catalogue from the languages wanted and makes the engine word its messages from it,
 * through two functions that look up each message as it is needed. A message the catalogue lacks
 * keeps its own text. The catalogue is held by pointer, so it must outlive its use.
 */
#include "cli/message_language.h"

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "calc/messages.h"
#include "cli/user_language.h"
#include "platform/language_choice.h"

namespace plimsa::cli {

namespace {

// The engine's translator is a plain function, so the catalogue it reads is kept here.
std::atomic<const Catalogue*> messageCatalogue{nullptr};

std::string translatedByCatalogue(const Message& message) {
    const Catalogue* const catalogue = messageCatalogue.load();
    if (catalogue == nullptr) {
        return message.text;
    }
    return std::string(
        findTranslation(*catalogue, message.context, message.text).value_or(message.text));
}

std::string countedByCatalogue(const Message& message, int count) {
    const Catalogue* const catalogue = messageCatalogue.load();
    if (catalogue == nullptr) {
        return message.text;
    }
    return std::string(findCountedTranslation(*catalogue, message.context, message.text, count)
                           .value_or(message.text));
}

}  // namespace

void setMessageCatalogue(const Catalogue* catalogue) {
    // Stored before the functions are installed, so that their first call already finds the
    // catalogue.
    messageCatalogue.store(catalogue);
    if (catalogue != nullptr) {
        setMessageTranslator(&translatedByCatalogue, &countedByCatalogue);
    } else {
        setMessageTranslator(nullptr, nullptr);
    }
}

const Catalogue* catalogueFor(std::span<const std::string> wanted,
                              std::span<const Catalogue> catalogues) {
    std::vector<std::string_view> shipped;
    shipped.reserve(catalogues.size());
    for (const Catalogue& catalogue : catalogues) {
        shipped.push_back(catalogue.language);
    }
    const std::string_view language = chooseLanguage(wanted, shipped);
    // An empty choice means no shipped language was chosen. Otherwise the name must equal a
    // catalogue's exactly, which is why the choice is made among the catalogues' own names.
    return language.empty() ? nullptr : findCatalogue(catalogues, language);
}

const Catalogue* userCatalogue(std::span<const Catalogue> catalogues) {
    return catalogueFor(systemUserLanguages(), catalogues);
}

}  // namespace plimsa::cli
