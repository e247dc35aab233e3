/*
 * Carries the texts of the rate changes and fees between the user's writing and the portable one.
 * Both directions share one walk over the entries and differ only in the EntryRewriter they hand
 * to it.
 */
#include "calc/loan_changes_form.h"

namespace plimsa {

namespace {

LoanChangesText rewritten(const LoanChangesText& text, const EntryRewriter& entry) {
    // Starting from a copy keeps the rows, their order and the effect, which is a choice and not a
    // text to rewrite.
    LoanChangesText result = text;
    for (RateChangeText& change : result.rateChanges) {
        change.at = entry.place(change.at);
        change.rate = entry.rate(change.rate);
    }
    result.startFee = entry.amount(text.startFee);
    result.paymentFee = entry.amount(text.paymentFee);
    return result;
}

}  // namespace

LoanChangesText portableLoanChangesText(const LoanChangesText& typed,
                                        const FormatSettings& settings,
                                        const DateReader& readDate) {
    return rewritten(typed, EntryRewriter::toPortable(settings, readDate));
}

LoanChangesText regionalLoanChangesText(const LoanChangesText& portable,
                                        const FormatSettings& settings,
                                        const DateWriter& writeDate) {
    return rewritten(portable, EntryRewriter::toRegional(settings, writeDate));
}

}  // namespace plimsa
