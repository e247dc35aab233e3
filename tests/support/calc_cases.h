#pragma once

// Helpers the engine's tables share: the conversion error of a reading, and the Calculate
// command run on texts typed into in-memory fields.

#include <string>

#include "calc/calculate.h"
#include "calc/entries.h"
#include "calc/errors.h"
#include "calc/format_settings.h"
#include "calc/memory_entries.h"

namespace plimsa::test_support {

// Runs `read` and returns the message of the EConvertError it raised, or a note that it raised
// none.
template <typename Read>
std::string convertErrorOf(Read read) {
    try {
        read();
    } catch (const EConvertError& e) {
        return e.what();
    }
    return "<no EConvertError>";
}

// The window's state before Calculate: the choices and the four entry texts as typed.
struct TypedEntries {
    SolveFor solveFor;
    Period period;
    const char* amount;
    const char* rate;
    const char* payment;
    const char* years;
};

// Types the texts while the window is hidden, so that the change rule empties nothing, gives the
// totals a previous run's figures, then shows the window.
inline void prepare(MemoryEntries& entries, const TypedEntries& typed) {
    entries.setShown(false);
    entries.setPeriod(typed.period);
    entries.setSolveFor(typed.solveFor);
    entries.setText(Field::Amount, typed.amount);
    entries.setText(Field::Rate, typed.rate);
    entries.setText(Field::Payment, typed.payment);
    entries.setText(Field::Years, typed.years);
    entries.setText(Field::TotalPaid, "$1.00");
    entries.setText(Field::InterestPaid, "$2.00");
    entries.setShown(true);
}

// Runs the Calculate command and returns the class and text of the error it left for the default
// error box, or "no error".
inline std::string errorRaised(Entries& entries, const FormatSettings& settings) {
    try {
        calculate(entries, settings);
    } catch (const EConvertError& error) {
        return std::string("EConvertError: ") + error.what();
    } catch (const EInvalidArgument& error) {
        return std::string("EInvalidArgument: ") + error.what();
    } catch (const EInvalidOp& error) {
        return std::string("EInvalidOp: ") + error.what();
    } catch (const EZeroDivide& error) {
        return std::string("EZeroDivide: ") + error.what();
    } catch (const EOverflow& error) {
        return std::string("EOverflow: ") + error.what();
    }
    return "no error";
}

}  // namespace plimsa::test_support
