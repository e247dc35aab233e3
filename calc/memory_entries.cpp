/*
 * Keeps the entries' texts in memory and empties the unknown's text when a change to an entry
 * calls for it.
 */
#include "calc/memory_entries.h"

namespace plimsa {

MemoryEntries::MemoryEntries() {
    texts_[static_cast<std::size_t>(Field::Years)] = "30";
}

std::string MemoryEntries::text(Field field) const {
    return texts_[static_cast<std::size_t>(field)];
}

void MemoryEntries::setText(Field field, const std::string& text) {
    std::string& current = texts_[static_cast<std::size_t>(field)];
    // This return also ends the recursion through clearentry, once the unknown is already empty.
    if (current == text) {
        return;
    }
    current = text;
    if (changeEmptiesUnknown(field, solveFor_)) {
        clearentry();
    }
}

void MemoryEntries::clearentry() {
    if (shown_) {
        setText(unknownField(solveFor_), "");
    }
}

}  // namespace plimsa
