#pragma once

// The one check of a loan's terms. The Calculate command refuses terms with it before it
// computes; the payment schedule takes a loan from the fields, and builds rows, only under the
// same rule, so that a schedule exists exactly for the loans the command accepts.

#include <optional>

#include "calc/entries.h"
#include "calc/messages.h"

namespace plimsa {

// The four entries of a loan as the Calculate command reads them, each stored as double; 0.0
// for one not read.
struct LoanTerms {
    double amount = 0.0;      // currency units
    double annualRate = 0.0;  // percent: 7.5 means 7.5 % a year
    double payment = 0.0;     // currency units per period
    double years = 0.0;
};

// The entry that failed, and the sentence that says why.
struct TermFault {
    Field field;
    Message message;
};

// The amount, the payment and the number of years must be above 0, the annual rate above 0 and
// below 100 %. The entries are checked in the fields' order, amount, rate, payment, years,
// leaving out `unknown`, the one still to be computed; the first that fails is the fault.
std::optional<TermFault> firstTermFault(const LoanTerms& terms, std::optional<Field> unknown);

}  // namespace plimsa
