#pragma once

// A cursor over a number's text, taking it piece by piece from the left. Both number readers (the
// floating-point and the whole-number one) take spaces, a sign and runs of digits in the same way;
// they share these steps so that the two cannot drift apart.

#include <cstddef>
#include <string_view>

namespace plimsa {

class TextScanner {
  public:
    explicit TextScanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return position_ == text_.size(); }

    // Only the space character: a number never starts or ends with a tab or a line break.
    void skipSpaces() {
        while (!atEnd() && text_[position_] == ' ') {
            ++position_;
        }
    }

    // Takes a "+" or a "-" if one comes next; true only for "-".
    bool takeNegativeSign() {
        if (atEnd() || (text_[position_] != '+' && text_[position_] != '-')) {
            return false;
        }
        return text_[position_++] == '-';
    }

    // Takes `expected` if the text goes on with it. An empty `expected` is never taken.
    bool take(std::string_view expected) {
        if (expected.empty() || !text_.substr(position_).starts_with(expected)) {
            return false;
        }
        position_ += expected.size();
        return true;
    }

    // Takes the next character if it is one of `choices`.
    bool takeOneOf(std::string_view choices) {
        if (atEnd() || choices.find(text_[position_]) == std::string_view::npos) {
            return false;
        }
        ++position_;
        return true;
    }

    // Takes the characters that follow while `accepted` holds for each; returns them (perhaps
    // none).
    template <typename Accepted>
    std::string_view takeWhile(Accepted accepted) {
        const std::size_t start = position_;
        while (!atEnd() && accepted(text_[position_])) {
            ++position_;
        }
        return text_.substr(start, position_ - start);
    }

    // The ASCII digits that follow; a digit of another script is no digit here.
    std::string_view takeDigits() { return takeWhile(isDigit); }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace plimsa
