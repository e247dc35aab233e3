#pragma once

// The rate changes' and fees' texts in the portable form (calc/entry_form.h), for keeping them
// between runs beside the extra payments.

#include "calc/entry_form.h"
#include "calc/format_settings.h"
#include "calc/loan_changes_reading.h"

namespace plimsa {

// The changes as typed under `settings` (dates read by `readDate`), in the portable form.
LoanChangesText portableLoanChangesText(const LoanChangesText& typed,
                                        const FormatSettings& settings, const DateReader& readDate);

// Changes in the portable form, in the writing of `settings` and `writeDate`.
LoanChangesText regionalLoanChangesText(const LoanChangesText& portable,
                                        const FormatSettings& settings,
                                        const DateWriter& writeDate);

}  // namespace plimsa
