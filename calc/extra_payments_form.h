#pragma once

// The extra payments' texts in the portable form (calc/entry_form.h), for keeping a plan between
// runs.

#include "calc/entry_form.h"
#include "calc/extra_payments_reading.h"
#include "calc/format_settings.h"

namespace plimsa {

// The plan as typed under `settings` (dates read by `readDate`), in the portable form.
ExtraPaymentsText portableExtraPaymentsText(const ExtraPaymentsText& typed,
                                            const FormatSettings& settings,
                                            const DateReader& readDate);

// A plan in the portable form, in the writing of `settings` and `writeDate`.
ExtraPaymentsText regionalExtraPaymentsText(const ExtraPaymentsText& portable,
                                            const FormatSettings& settings,
                                            const DateWriter& writeDate);

}  // namespace plimsa
