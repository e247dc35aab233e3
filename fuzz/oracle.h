#pragma once

// What every fuzz target's oracle shares: a failed expectation is a finding, reported with the
// input's meaning and ended by abort() so that libFuzzer keeps the input.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace plimsa::fuzz {

[[noreturn]] inline void finding(std::string_view what) {
    std::fprintf(stderr, "finding: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void expect(bool holds, std::string_view what) {
    if (!holds) {
        finding(what);
    }
}

// A text for a report: at most 200 characters of it.
inline std::string shown(std::string_view text) {
    return text.size() <= 200 ? std::string(text) : std::string(text.substr(0, 200)) + "...";
}

inline std::string conversionMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// The next sizeof(T) bytes of the input as a T, zeros past its end.
template <typename T>
T take(const std::uint8_t*& data, std::size_t& size) {
    std::array<std::uint8_t, sizeof(T)> bytes{};
    for (auto& b : bytes) {
        if (size > 0) {
            b = *data++;
            --size;
        }
    }
    T value{};
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// An error's text as what() gives it: up to its first zero character, as a C string ends.
inline bool sameMessage(const char* what, const std::string& expected) {
    return std::string_view(what) == std::string_view(expected).substr(0, expected.find('\0'));
}

}  // namespace plimsa::fuzz
