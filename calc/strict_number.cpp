#include "calc/strict_number.h"

#include <array>
#include <utility>

#include "calc/number_text.h"

namespace plimsa {

namespace {

// Past this many digits a whole number is too large for any entry, and is not converted.
constexpr std::size_t kWholeDigits = 15;
constexpr std::size_t kQuotedCharacters = 40;

// The plain digits handed to the conversion: a point before the decimals, no grouping.
const FormatSettings kPointSettings{
    .currencySymbol = {}, .thousandsSeparator = {}, .decimalSeparator = "."};

// The spaces a user may type, or a region may write, around a number, between it and its
// currency symbol, or between groups: the space, the no-break space and the narrow one.
constexpr std::array<std::string_view, 3> kSpaces = {" ", "\u00A0", "\u202F"};
// The minus signs: the hyphen-minus and the typographic one.
constexpr std::array<std::string_view, 2> kMinusSigns = {"-", "\u2212"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the space `text` starts with, or 0.
std::size_t spaceAt(std::string_view text) {
    for (const std::string_view space : kSpaces) {
        if (text.starts_with(space)) {
            return space.size();
        }
    }
    return 0;
}

std::string_view withoutSpaces(std::string_view text) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        if (const std::size_t space = spaceAt(text); space > 0) {
            text.remove_prefix(space);
            trimmed = true;
        }
        for (const std::string_view space : kSpaces) {
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

bool isSpaceSeparator(std::string_view separator) {
    return !separator.empty() && spaceAt(separator) == separator.size();
}

// The thousands separator's length at the start of `text`, or 0.
std::size_t groupSeparatorAt(std::string_view text, const FormatSettings& settings) {
    const std::string& separator = settings.thousandsSeparator;
    if (isSpaceSeparator(separator)) {
        return spaceAt(text);
    }
    return !separator.empty() && text.starts_with(separator) ? separator.size() : 0;
}

std::size_t digitsAt(std::string_view text) {
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count])) {
        ++count;
    }
    return count;
}

// A number's digits: before and after the decimal separator, the groups' separators dropped.
struct NumberDigits {
    std::string whole;
    std::string fraction;
    bool decimalSeparator = false;
};

std::optional<NumberDigits> numberDigits(std::string_view text, const FormatSettings& settings) {
    NumberDigits digits;
    std::size_t run = digitsAt(text);
    digits.whole.append(text.substr(0, run));
    text.remove_prefix(run);
    // Grouped: one to three digits first, then three after each separator.
    for (std::size_t separator = groupSeparatorAt(text, settings); separator > 0 && run > 0;
         separator = groupSeparatorAt(text, settings)) {
        if (run > 3) {
            return std::nullopt;
        }
        text.remove_prefix(separator);
        run = digitsAt(text);
        if (run != 3) {
            return std::nullopt;
        }
        digits.whole.append(text.substr(0, run));
        text.remove_prefix(run);
    }
    if (!settings.decimalSeparator.empty() && text.starts_with(settings.decimalSeparator)) {
        text.remove_prefix(settings.decimalSeparator.size());
        digits.decimalSeparator = true;
        run = digitsAt(text);
        digits.fraction.append(text.substr(0, run));
        text.remove_prefix(run);
    }
    if (!text.empty() || (digits.whole.empty() && digits.fraction.empty())) {
        return std::nullopt;
    }
    return digits;
}

std::string_view withoutLeadingZeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

std::int64_t wholeValue(std::string_view digits) {
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// The number without `symbol` (a currency's, the percent sign), where it stands before or after
// it.
std::string_view withoutSymbol(std::string_view text, std::string_view symbol) {
    if (symbol.empty()) {
        return text;
    }
    if (text.starts_with(symbol)) {
        return withoutSpaces(text.substr(symbol.size()));
    }
    if (text.ends_with(symbol)) {
        return withoutSpaces(text.substr(0, text.size() - symbol.size()));
    }
    return text;
}

// The text with the marks of a negative amount taken off (a leading or trailing minus sign, or
// enclosing brackets), or nothing when it has none.
std::optional<std::string_view> withoutNegativeMarks(std::string_view text) {
    if (text.size() >= 2 && text.starts_with('(') && text.ends_with(')')) {
        return withoutSpaces(text.substr(1, text.size() - 2));
    }
    for (const std::string_view minus : kMinusSigns) {
        if (text.starts_with(minus)) {
            return withoutSpaces(text.substr(minus.size()));
        }
        if (text.ends_with(minus)) {
            return withoutSpaces(text.substr(0, text.size() - minus.size()));
        }
    }
    return std::nullopt;
}

StrictReading fault(NumberFault kind) {
    return StrictReading{std::nullopt, kind};
}

// A number's digits, and whether it is marked negative (a minus sign or brackets around it, or
// inside `symbol`: "$-5" as well as "-$5"); nothing when the text is no number.
struct SignedDigits {
    NumberDigits digits;
    bool negative = false;
};

std::optional<SignedDigits> signedDigits(std::string_view text, const FormatSettings& settings,
                                         std::string_view symbol) {
    const std::optional<std::string_view> positive = withoutNegativeMarks(text);
    text = withoutSymbol(positive.value_or(text), symbol);
    bool negative = positive.has_value();
    if (!negative) {
        if (const auto inner = withoutNegativeMarks(text)) {
            negative = true;
            text = *inner;
        }
    }
    std::optional<NumberDigits> digits = numberDigits(text, settings);
    if (!digits) {
        return std::nullopt;
    }
    return SignedDigits{std::move(*digits), negative};
}

// An amount's digits in cents, judged against the limit; `negative` only after the number
// itself has been read, so that "-abc" is no number rather than a negative one.
StrictReading amountOf(const NumberDigits& digits, bool negative, Cents limit) {
    if (digits.fraction.size() > 2) {
        return fault(NumberFault::TooManyDecimals);
    }
    if (negative) {
        return fault(NumberFault::Negative);
    }
    // Twelve significant digits before the separator already make a trillion.
    const std::string_view whole = withoutLeadingZeros(digits.whole);
    if (whole.size() > 13) {
        return fault(NumberFault::TooLarge);
    }
    std::string fraction = digits.fraction;
    fraction.resize(2, '0');
    const Cents cents = wholeValue(whole) * 100 + wholeValue(fraction);
    if (cents >= limit) {
        return fault(NumberFault::TooLarge);
    }
    return StrictReading{cents, std::nullopt};
}

}  // namespace

StrictReading readStrictAmount(std::string_view text, const FormatSettings& settings, Cents limit) {
    const std::string_view kept = withoutSpaces(text);
    if (kept.empty()) {
        return {};
    }
    const std::optional<SignedDigits> number =
        signedDigits(kept, settings, settings.currencySymbol);
    if (!number) {
        return fault(NumberFault::NotANumber);
    }
    return amountOf(number->digits, number->negative, limit);
}

StrictDecimal readStrictPercent(std::string_view text, const FormatSettings& settings) {
    const std::string_view kept = withoutSpaces(text);
    if (kept.empty()) {
        return {};
    }
    const std::optional<SignedDigits> number = signedDigits(kept, settings, "%");
    if (!number) {
        return StrictDecimal{std::nullopt, NumberFault::NotANumber};
    }
    if (number->negative) {
        return StrictDecimal{std::nullopt, NumberFault::Negative};
    }
    const std::string_view whole = withoutLeadingZeros(number->digits.whole);
    if (whole.size() > kWholeDigits) {
        return StrictDecimal{std::nullopt, NumberFault::TooLarge};
    }
    // The digits as the calculator's own conversion reads them: the value nearest to the decimal
    // written, whatever its number of decimals.
    const std::string plain =
        (whole.empty() ? std::string("0") : std::string(whole)) + "." + number->digits.fraction;
    return StrictDecimal{static_cast<double>(textToFloat(plain, kPointSettings)), std::nullopt};
}

StrictReading readStrictWholeNumber(std::string_view text, const FormatSettings& settings) {
    std::string_view kept = withoutSpaces(text);
    if (kept.empty()) {
        return {};
    }
    const std::optional<std::string_view> positive = withoutNegativeMarks(kept);
    const std::optional<NumberDigits> digits = numberDigits(positive.value_or(kept), settings);
    if (!digits || digits->decimalSeparator) {
        return fault(NumberFault::NotANumber);
    }
    if (positive) {
        return fault(NumberFault::Negative);
    }
    const std::string_view whole = withoutLeadingZeros(digits->whole);
    if (whole.size() > kWholeDigits) {
        return fault(NumberFault::TooLarge);
    }
    return StrictReading{wholeValue(whole), std::nullopt};
}

std::string amountEntryText(Cents cents, const FormatSettings& settings) {
    const std::string fraction = std::to_string(100 + cents % 100).substr(1);
    return std::to_string(cents / 100) + settings.decimalSeparator + fraction;
}

std::string amountExample(const FormatSettings& settings) {
    return "1" + settings.thousandsSeparator + "234" + settings.decimalSeparator + "56";
}

std::string quotedEntry(std::string_view text) {
    std::string quoted;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A character starts at every byte that does not continue one; a text that is no UTF-8
        // is cut by its bytes, as many as forty characters of four bytes.
        const bool starts = (byte & 0xC0U) != 0x80U;
        if ((starts && characters++ == kQuotedCharacters) ||
            quoted.size() == 4 * kQuotedCharacters) {
            return quoted + "\u2026";
        }
        quoted += byte < 0x20U ? ' ' : text[i];
    }
    return quoted;
}

}  // namespace plimsa
