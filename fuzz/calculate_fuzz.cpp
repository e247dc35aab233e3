// The Calculate command: any field texts, frequency and solve-for choice end in one of the
// outcomes the command defines, and in the one its rules pick. The re-display of the entries and
// the change rule are followed independently, then the branch's readings and checks in their
// order: a conversion error names the text that failed, a failed check shows the first failing
// check's message and writes nothing more, and a calculation writes the unknown's field and the
// two totals in their display formats and nothing else.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "calc/display_formats.h"
#include "calc/errors.h"
#include "calc/memory_entries.h"
#include "calc/messages.h"
#include "calc/number_text.h"
#include "oracle.h"
#include "tests/support/format_settings.h"

namespace plimsa::fuzz {
namespace {

using Texts = std::array<std::string, 6>;

// The enumerator's value is the index into the text and value arrays. The checks further down also
// use plain indices 0 to 3 for amount, rate, payment and years, so the order of the enumerators
// matters.
std::size_t at(Field field) {
    return static_cast<std::size_t>(field);
}

// The re-display, with the change rule: a changed entry field empties the unknown's field,
// unless that field is the one chosen as unknown.
Texts redisplayed(Texts texts, SolveFor solveFor, const FormatSettings& settings) {
    struct Step {
        Field field;
        std::string (*format)(Extended, const FormatSettings&);
        const char* suffix;
    };
    // The order counts, because a failure in one step leaves the later fields as they were. The
    // rate gets "%" with no space here, while a calculated rate is expected to end in " %".
    const Step steps[] = {{Field::Amount, currencyFormat, ""},
                          {Field::Rate, percentFormat, "%"},
                          {Field::Payment, currencyFormat, ""}};
    for (const Step& step : steps) {
        std::string& text = texts[at(step.field)];
        if (text.empty()) {
            continue;
        }
        std::string again;
        try {
            again = step.format(*strippedReading(text, settings), settings) + step.suffix;
        } catch (...) {
            // A text that cannot be read ends the whole re-display, not just its own step. Fields
            // already rewritten keep their new text, and the same text then meets its reading in
            // expectedOutcome.
            break;
        }
        if (again != text) {
            text = again;
            const bool chosen = solveFor != SolveFor::None && unknownField(solveFor) == step.field;
            if (!chosen) {
                // The emptied field may be one that a later step would visit. With Payment
                // unknown, an amount whose text changes empties Payment, and the third step then
                // skips it as empty.
                texts[at(unknownField(solveFor))].clear();
            }
        }
    }
    return texts;
}

// What the rules expect: an error text, a message, or a calculation (neither).
struct Expected {
    // At most one of error and message is set, because the first failure ends the chain of
    // conditions. If neither is set, pastChecks is true.
    std::optional<std::string> error;
    std::optional<std::string> message;
    // Past the checks, where arithmetic (and the rate solver) may still fail.
    bool pastChecks = false;
};

// This is halfway between the largest double, (2 - 2^-52) * 2^1023, and 2^1024. Under the usual
// rounding to nearest, a value this large becomes infinity when stored as a double, while a
// smaller one stays finite. The difference in brackets needs 54 significant bits, one more than a
// double has, hence the long double literals.
constexpr Extended kOverflowEdge = (2.0L - 0x1p-53L) * 0x1p1023L;

// The branch's readings and the checks, in their order.
Expected expectedOutcome(const Texts& texts, Period period, SolveFor solveFor,
                         const FormatSettings& settings) {
    Expected expected;
    std::array<double, 4> value{};  // amount, rate, payment, years: 0.0 until read
    // Reads one field into its slot and returns false once an error is recorded, which stops the
    // && chains below. A reading without a number stores 0.0, and the checks for a value above
    // zero then reject it.
    const auto read = [&](Field field) {
        const std::string& text = texts[at(field)];
        std::optional<Extended> number;
        try {
            number = field == Field::Years ? plainReading(text, settings)
                                           : strippedReading(text, settings);
        } catch (const EConvertError& error) {
            expected.error = error.what();
            // The text named in the error depends on the reading: years are quoted as typed, the
            // other fields after numbersonly has filtered them.
            expect(
                sameMessage(error.what(),
                            conversionMessage(field == Field::Years
                                                  ? text
                                                  : numbersonly(text, settings.decimalSeparator))),
                "the conversion error names the text read: " + shown(*expected.error));
            return false;
        }
        if (number && std::fabs(*number) >= kOverflowEdge) {
            expected.error = "Floating point overflow";  // it does not fit the stored double
            return false;
        }
        value[at(field)] = number ? static_cast<double>(*number) : 0.0;
        return true;
    };
    const int n = period == Period::Weekly ? 52 : period == Period::Fortnightly ? 26 : 12;
    // Takes the condition that must hold and returns the opposite, so true means that the check
    // failed and its message is recorded. The callers therefore negate it to go on.
    const auto fails = [&](bool passes, const Message& message) {
        if (!passes) {
            expected.message = message.text;
        }
        return !passes;
    };
    const auto amountFails = [&] { return fails(value[0] > 0.0, messages::kAmount); };
    const auto rateFails = [&] {
        return fails(value[1] > 0.0 && value[1] < 100.0, messages::kRate);
    };
    const auto paymentFails = [&] { return fails(value[2] > 0.0, messages::kPayment); };
    const auto yearsFails = [&] { return fails(value[3] > 0.0, messages::kYears); };
    // The number of payments is stored before the checks.
    const auto countFits = [&] {
        // The product is formed in Extended so that it can be compared before it is narrowed. With
        // monthly payments and 1e308 years it is 1.2e309, above the limit of about 1.8e308, so the
        // overflow is expected even if a later check would fail too.
        if (std::fabs(static_cast<Extended>(n) * value[3]) >= kOverflowEdge) {
            expected.error = "Floating point overflow";
            return false;
        }
        return true;
    };

    // Each condition runs from left to right and stops at the first failure, so its order is the
    // order of the rules: all readings, then the payment count where it is used, then the checks.
    // An unreadable payment thus hides a rate of zero. The unknown's own field is not read.
    switch (solveFor) {
        case SolveFor::Amount:
            if (read(Field::Rate) && read(Field::Payment) && read(Field::Years) && countFits() &&
                !rateFails() && !paymentFails() && !yearsFails()) {
                expected.pastChecks = true;
            }
            break;
        case SolveFor::Rate:
            if (read(Field::Amount) && read(Field::Payment) && read(Field::Years) && countFits() &&
                !amountFails() && !paymentFails() && !yearsFails()) {
                // The payments together must exceed the amount, and equality is not enough: 12
                // payments of 100 against an amount of 1200 give the coverage message.
                const Extended covered = (static_cast<Extended>(n) * value[3]) * value[2];
                if (!fails(covered > value[0], messages::kCoverage)) {
                    expected.pastChecks = true;
                    // A term that rounds to no payments passes the checks and still has a known
                    // error. Monthly payments over 0.04 years make 0.48, which rounds to 0.
                    // pastChecks stays true alongside the error in this case.
                    if (std::nearbyint(static_cast<Extended>(n) * value[3]) < 1) {
                        expected.error = "InterestRate1";
                    }
                }
            }
            break;
        case SolveFor::Payment:
            if (read(Field::Amount) && read(Field::Rate) && read(Field::Years) && countFits() &&
                !amountFails() && !rateFails() && !yearsFails()) {
                expected.pastChecks = true;
            }
            break;
        case SolveFor::Years:
        case SolveFor::None:
            if (read(Field::Amount) && read(Field::Rate) && read(Field::Payment) &&
                !amountFails() && !rateFails() && !paymentFails()) {
                expected.pastChecks = true;
            }
            break;
    }
    return expected;
}

// A result text reads back as itself: the display format of the value it shows.
void checkResultText(const std::string& text,
                     std::string (*format)(Extended, const FormatSettings&),
                     std::string_view suffix, bool plain, const FormatSettings& settings) {
    // The ending is tested first because the body below is cut by the suffix's length.
    expect(!text.empty() && text.ends_with(suffix), "a result in its format: " + text);
    if (text.find('E') != std::string::npos) {
        return;  // the exponent form does not read back
    }
    const std::string_view body(text.data(), text.size() - suffix.size());
    Extended back = plain ? *plainReading(body, settings) : *strippedReading(body, settings);
    // The stripped reading comes back without its sign, so a leading minus or bracket is turned
    // into a negative value before formatting. A plain reading is used as it is.
    if (!plain && (text.starts_with('-') || text.starts_with('('))) {
        back = -back;
    }
    expect(format(back, settings) + std::string(suffix) == text,
           "a result reads back as its own text: " + text);
}

// Gives between one part and `count` parts. The last one keeps any further line breaks: "a\nb\nc"
// split in two gives "a" and "b\nc". The parts are views, so the text must outlive them.
std::vector<std::string_view> split(std::string_view text, std::size_t count) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const auto end = text.find('\n');
        if (end == std::string_view::npos) {
            break;
        }
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

}  // namespace
}  // namespace plimsa::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plimsa;
    using namespace plimsa::fuzz;
    // The first three bytes choose the period, the unknown and the format settings; whatever
    // follows is field text and may be empty.
    if (size < 3) {
        return 0;
    }
    // The remainders turn any byte into one of three periods and one of five choices. An
    // enumerator added to either type is reached only if its divisor grows too.
    const auto period = static_cast<Period>(data[0] % 3);
    const auto solveFor = static_cast<SolveFor>(data[1] % 5);
    const FormatSettings& settings =
        data[2] % 2 == 0 ? test_support::kDollar : test_support::kGermany;
    const auto parts = split({reinterpret_cast<const char*>(data) + 3, size - 3}, 6);

    MemoryEntries entries;
    entries.setPeriod(period);
    entries.setSolveFor(solveFor);
    Texts before;
    // There may be fewer than six parts. Fields without one are not set in the entries and stay
    // empty in the copy, apart from the years, which are read back below.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        before[i] = parts[i];
        entries.setText(static_cast<Field>(i), before[i]);
    }
    before[at(Field::Years)] = entries.text(Field::Years);  // "30" unless given
    entries.setShown(true);

    // The prediction is made before the command runs, since the command rewrites the entries. The
    // rules are then applied to the re-displayed texts, not to the raw input.
    const Texts redisplay = redisplayed(before, solveFor, settings);
    const Expected expected = expectedOutcome(redisplay, period, solveFor, settings);

    std::optional<std::string> error;
    try {
        calculate(entries, settings);
    } catch (const EConvertError& e) {
        error = e.what();
        // A conversion error can come only from the readings, so it must be the predicted text and
        // must not appear once the checks have passed.
        expect(!expected.pastChecks && expected.error == error,
               "a conversion error where none is due: " + shown(*error));
    } catch (const EMathError& e) {
        error = e.what();
        const std::string_view text = *error;
        const bool arithmetic = text == "Floating point overflow" ||
                                text == "Floating point division by zero" ||
                                text == "Invalid floating point operation";
        const bool solver =
            solveFor == SolveFor::Rate && (text == "InterestRate1" || text == "InterestRate3");
        // A predicted error must match exactly. Without a prediction an error is accepted only
        // after the checks, and a solver error only when the rate is the unknown.
        expect(expected.error ? expected.error == error
                              : expected.pastChecks && (arithmetic || solver),
               "an arithmetic error where none is due: " + *error);
        expect(arithmetic || solver, "an error of no defined kind: " + *error);
        expect(solveFor != SolveFor::Years && solveFor != SolveFor::None,
               "the years branch turns arithmetic errors into its message");
    } catch (...) {
        finding("an exception of no defined kind");
    }
    // Catches the opposite case, where the command returned normally although an error was
    // predicted.
    expect(error.has_value() || !expected.error, "an error is due: " + expected.error.value_or(""));

    Texts after;
    for (std::size_t i = 0; i < after.size(); ++i) {
        after[i] = entries.text(static_cast<Field>(i));
    }
    const auto& messagesShown = entries.messages();
    expect(messagesShown.size() <= 1, "at most one message");
    if (!messagesShown.empty()) {
        const std::string& message = messagesShown.front();
        // Besides the predicted message, one other is allowed: the years branch may report that it
        // cannot calculate, but only after every check has passed.
        expect(expected.message == message ||
                   (expected.pastChecks && !expected.message &&
                    message == messages::kCannotCalculate.text &&
                    (solveFor == SolveFor::Years || solveFor == SolveFor::None)),
               "a message where none is due: " + message);
    } else {
        expect(!expected.message, "a message is due: " + expected.message.value_or(""));
    }
    if (error || !messagesShown.empty()) {
        // Ended early: the re-display stays, with any emptying of the unknown's field that it
        // caused, and nothing else is written.
        expect(after == redisplay, "an ended command wrote only its re-display");
        return 0;
    }

    const Field unknown = unknownField(solveFor);
    for (const Field field : {Field::Amount, Field::Rate, Field::Payment, Field::Years}) {
        // The two totals are left out of this loop because a calculation writes them; they are
        // tested at the end.
        if (field != unknown) {
            expect(after[at(field)] == redisplay[at(field)], "an input field was rewritten");
        }
    }
    const std::string& result = after[at(unknown)];
    switch (solveFor) {
        case SolveFor::Amount:
        case SolveFor::Payment:
            checkResultText(result, currencyFormat, "", false, settings);
            break;
        case SolveFor::Rate:
            checkResultText(result, percentFormat, " %", false, settings);
            break;
        case SolveFor::Years:
            // Years are read back with the plain reading, as they are on input, because their
            // format has no currency or percent sign to strip.
            checkResultText(result, yearsResultFormat, "", true, settings);
            break;
        case SolveFor::None:
            expect(result.empty(), "with no choice the years result is emptied at once");
            break;
    }
    // Both totals are due for every choice of unknown, including none, so these tests stand
    // outside the switch.
    checkResultText(after[at(Field::TotalPaid)], currencyFormat, "", false, settings);
    checkResultText(after[at(Field::InterestPaid)], currencyFormat, "", false, settings);
    return 0;
}
