/*
 * Converts a plan's texts between the regional and the portable writing through one shared walk
 * over the entries, where the EntryRewriter passed in sets the direction, so an entry added to the
 * plan needs its conversion in that walk alone.
 */
#include "calc/extra_payments_form.h"

namespace plimsa {

namespace {

ExtraPaymentsText rewritten(const ExtraPaymentsText& text, const EntryRewriter& entry) {
    // Starting from a copy carries over the effect and the number and order of the lump sum rows,
    // which the assignments below leave alone.
    ExtraPaymentsText result = text;
    result.everyPayment = entry.amount(text.everyPayment);
    result.everyPaymentFrom = entry.wholeNumber(text.everyPaymentFrom);
    result.everyYear = entry.amount(text.everyYear);
    result.everyYearAt = entry.wholeNumber(text.everyYearAt);
    for (LumpSumText& lumpSum : result.lumpSums) {
        lumpSum.at = entry.place(lumpSum.at);
        lumpSum.amount = entry.amount(lumpSum.amount);
    }
    return result;
}

}  // namespace

ExtraPaymentsText portableExtraPaymentsText(const ExtraPaymentsText& typed,
                                            const FormatSettings& settings,
                                            const DateReader& readDate) {
    return rewritten(typed, EntryRewriter::toPortable(settings, readDate));
}

ExtraPaymentsText regionalExtraPaymentsText(const ExtraPaymentsText& portable,
                                            const FormatSettings& settings,
                                            const DateWriter& writeDate) {
    return rewritten(portable, EntryRewriter::toRegional(settings, writeDate));
}

}  // namespace plimsa
