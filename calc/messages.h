#pragma once

// Every sentence the program says to a user, in one place: the messages of the Calculate
// command and of the payment schedule, the windows' errors and the captions of their boxes, and
// plimsa-calc's errors. (The About window's help and plimsa-calc's --help are documents of their
// own and stay with them.)
//
// Each is a Message: a translation context and the English text, which is also the key a
// translation is looked up by. Every definition is written as PLIMSA_TRANSLATE_NOOP(context,
// text), a macro with the arguments of Qt's QT_TRANSLATE_NOOP, so that lupdate run with
// `-tr-function-alias QT_TRANSLATE_NOOP+=PLIMSA_TRANSLATE_NOOP` collects them all, while this
// engine stays free of Qt. The context is one and the same, "Plimsa", for every message: most
// texts reach the place that shows them as plain strings (Entries::showMessage, a schedule's
// outcome, an exception's text), and there a translation can be found from the text alone.
// A "%1" or "%2" in a text is filled in by withArguments, in the manner of QString::arg.
//
// A message about a number of things ("%1 payment(s)") is written with
// PLIMSA_TRANSLATE_N_NOOP, the arguments of QT_TRANSLATE_N_NOOP, so that lupdate gives it a
// translation for each plural form of a language, chosen by the count as Qt chooses it. Its "%1"
// is the count, grouped as the region groups digits: Qt's own "%n" would be written in plain
// digits. In English, without a translation, "(s)" is dropped for a count of 1 and is an "s"
// otherwise.
//
// The engine words every message through translated() and translatedCount(), which give the
// text in the language a front has set with setMessageTranslator (the windows: Qt's
// translators; plimsa-calc: its own catalogues), and the English text where none is set.

#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/format_settings.h"

namespace plimsa {

struct Message {
    const char* context = "";
    const char* text = "";
};

// lupdate finds texts only in the calls of a macro, so the definitions are written as calls.
#define PLIMSA_TRANSLATE_NOOP(context, text) \
    ::plimsa::Message {                      \
        context, text                        \
    }

// A message whose words depend on a count: written the same way, marked for lupdate apart.
#define PLIMSA_TRANSLATE_N_NOOP(context, text) \
    ::plimsa::Message {                        \
        context, text                          \
    }

// Gives a message's text in the user's language, or its English text where there is none.
using MessageTranslator = std::string (*)(const Message& message);
// Gives the form of a counted message's text for `count` in the user's language, or its English
// text, "(s)" and all, where there is none.
using CountedMessageTranslator = std::string (*)(const Message& message, int count);

// Sets the language every message is worded in from now on; a null translator means English. A
// front sets it once at its start, before it runs any command.
void setMessageTranslator(MessageTranslator translator,
                          CountedMessageTranslator countedTranslator) noexcept;

// The message's text in the language set, or its English text.
std::string translated(const Message& message);

// A counted message's text for `count` in the language set, its "%1" not yet filled; in English
// its singular for 1 and its plural otherwise.
std::string translatedCount(const Message& message, int count);

// The English form for `count` of a text that marks its plural's ending as "(s)".
std::string englishCountForm(std::string_view text, int count);

// The counted message's text for `count` with "%1" the count grouped as `settings` group
// digits ("8,013 years") and "%2".."%9" the further arguments.
std::string withCount(const Message& message, int count, const FormatSettings& settings,
                      std::initializer_list<std::string_view> arguments = {});

// The translated text with "%1".."%9" replaced by the arguments in their order; the arguments
// themselves are not searched again. A placeholder without an argument stays as it is.
std::string withArguments(const Message& message,
                          std::initializer_list<std::string_view> arguments);

namespace messages {

// The Calculate command's: an entry out of range, or values it cannot work with.
inline constexpr Message kAmount =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Loan amount must be greater than zero.");
inline constexpr Message kRate =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Interest rate must be greater than zero and less than 100%");
inline constexpr Message kPayment =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Payment must be greater than zero.");
inline constexpr Message kYears =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Number of years must be a whole number greater than zero.");
inline constexpr Message kCannotCalculate =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Cannot calculate with these values. Try different numbers.");
inline constexpr Message kCoverage = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "Either the payment value, or the number\rof years is too low.");

// A text read as a number that is none: an entry (the error box shows it) or a stored value.
inline constexpr Message kNotANumber =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "'%1' is not a valid floating point value");
inline constexpr Message kNotAnInteger =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "'%1' is not a valid integer value");

// The payment schedule's: no calculated loan, or a loan that makes no schedule.
inline constexpr Message kNoLoan = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "Calculate a loan first: the payment schedule needs its amount, interest rate, payment and "
    "number of years.");
inline constexpr Message kNeverRepaid = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "The payment does not cover the interest of the first period, so the loan would never be "
    "repaid.");
inline constexpr Message kNeverRepaidByACent = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "The payment and the interest of the first period are less than a cent apart, and a schedule "
    "pays whole cents: rounded to the cent, the payment does not cover that interest, so the loan "
    "would never be repaid. A higher payment or a shorter loan makes a schedule.");
inline constexpr Message kTooManyPayments =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "The payment schedule would have more than 100,000 payments.");
inline constexpr Message kTooLarge = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "The loan amount and the payment must be less than 1,000,000,000,000 for a payment "
    "schedule.");
inline constexpr Message kAmountBelowCent =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "The loan amount must be at least 0.01.");
inline constexpr Message kBadDate = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "The first payment date must be a real date of the years 1 to 9999.");

// Extra payments: a plan that cannot be read, and what the plan saves. The savings sentence is
// one of the first three, with the next appended when the payment fell.
inline constexpr Message kExtraNegative =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Extra payments cannot be negative.");
inline constexpr Message kExtraTooLarge =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Extra payments must be less than 1,000,000,000,000.");
inline constexpr Message kExtraPaymentNumber = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "'%1' is no payment number: extra payments are made at payments 1 to 100,000.");
inline constexpr Message kExtraYearlyAt = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "The yearly extra is made with one payment of each year: its number in the year must be a "
    "whole number from 1 to %1.");
inline constexpr Message kLumpSumWithoutPlace = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "A lump sum needs the number or the date of the payment it is made with.");
inline constexpr Message kLumpSumPlace = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "'%1' is neither a payment number from 1 to 100,000 nor a real date.");
inline constexpr Message kTooManyLumpSums =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "There can be at most 1,000 lump sums.");
// An entry of the plan that cannot be read: the fault alone, or with the entry's name before it.
inline constexpr Message kEntryFault = PLIMSA_TRANSLATE_NOOP("Plimsa", "%1: %2");
inline constexpr Message kEntryNotAnAmount =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "'%1' is not an amount, such as %2.");
inline constexpr Message kEntryTooManyDecimals =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "'%1' has more than two decimals.");
// The plan's entries as the window names them.
inline constexpr Message kFieldEveryPayment = PLIMSA_TRANSLATE_NOOP("Plimsa", "With every payment");
inline constexpr Message kFieldEveryPaymentFrom = PLIMSA_TRANSLATE_NOOP("Plimsa", "From payment");
inline constexpr Message kFieldEveryYear = PLIMSA_TRANSLATE_NOOP("Plimsa", "Once a year");
inline constexpr Message kFieldEveryYearAt =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "At payment of the year");
inline constexpr Message kFieldLumpSumAt =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Lump sum %1, payment or date");
inline constexpr Message kFieldLumpSumAmount =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Lump sum %1, amount");
inline constexpr Message kSavingsInterest =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Paying %1 extra in all saves %2 interest");
inline constexpr Message kSavingsSooner = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "Paying %1 extra in all saves %2 interest; the loan ends %3 sooner");
inline constexpr Message kSavingsSoonerOn = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "Paying %1 extra in all saves %2 interest; the loan ends %3 sooner, on %4");
inline constexpr Message kSavingsLowerPayment =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "; the payment falls to %1");
// Appended instead when the payment was to fall and did not: the plan has only an extra with
// every payment, or none of its yearly extras and lump sums came before the loan's last payment.
inline constexpr Message kSavingsEveryPaymentLowersNothing = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "; the payment stays the same: an extra with every payment never lowers it, only a yearly "
    "extra or a lump sum does");
inline constexpr Message kSavingsNothingLowered = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "; the payment stays the same: no yearly extra or lump sum is paid before the loan's last "
    "payment");
// The plan in words, a line for each extra and one for its effect (calc/plan_text.h): the
// printout's opening.
inline constexpr Message kPlanEveryPayment =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "%1 extra with every payment");
inline constexpr Message kPlanEveryPaymentFrom =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "%1 extra with every payment from payment %2 on");
inline constexpr Message kPlanEveryYearAt =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "%1 extra once a year, with payment %2 of each year");
inline constexpr Message kPlanEveryYearLast =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "%1 extra once a year, with the last payment of each year");
inline constexpr Message kPlanLumpSum =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Lump sum of %1 with payment %2");
inline constexpr Message kPlanLumpSumDate =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Lump sum of %1 with the first payment on or after %2");
inline constexpr Message kPlanShortensTerm = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "The extra payments shorten the term: the payment stays and the loan ends sooner.");
inline constexpr Message kPlanLowersPayment = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "The extra payments lower the payment: it falls after each yearly extra payment and lump "
    "sum, and the loan ends no later than without them.");
// A stretch of time in the savings sentence: "6 years 2 months", "1 year 10 weeks".
inline constexpr Message kYearsOfTime = PLIMSA_TRANSLATE_N_NOOP("Plimsa", "%1 year(s)");
inline constexpr Message kMonthsOfTime = PLIMSA_TRANSLATE_N_NOOP("Plimsa", "%1 month(s)");
inline constexpr Message kWeeksOfTime = PLIMSA_TRANSLATE_N_NOOP("Plimsa", "%1 week(s)");
inline constexpr Message kNoTime = PLIMSA_TRANSLATE_NOOP("Plimsa", "no time");

// The schedule window's chart: the title of its money axis (with the currency symbol), what it
// shows without a schedule, and its text alternative for screen readers.
inline constexpr Message kChartMoneyAxis = PLIMSA_TRANSLATE_NOOP("Plimsa", "Amount (%1)");
inline constexpr Message kChartNoSchedule =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "There is no payment schedule to show.");
inline constexpr Message kChartSummary = PLIMSA_TRANSLATE_N_NOOP(
    "Plimsa", "Balance falls from %2 to %3 over %1 payment(s); interest paid %4 in all.");
// After that sentence, for a schedule with extra payments, whose chart also draws the balance
// without them.
inline constexpr Message kChartWithoutExtras = PLIMSA_TRANSLATE_N_NOOP(
    "Plimsa", "Without the extra payments the loan would take %1 payment(s).");
// Under the first fault of the extra payments' entries, while one stands.
inline constexpr Message kPlanNotFollowed = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "Until this is corrected, the table and the chart show the loan without the extra payments.");

// The windows': the title of the program's boxes, the schedule window's dialogs and errors, and
// the program started where there is no screen.
inline constexpr Message kApplicationTitle = PLIMSA_TRANSLATE_NOOP("Plimsa", "Plimsa");
inline constexpr Message kSaveScheduleCaption =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Save the payment schedule");
inline constexpr Message kPrintScheduleCaption =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Print the payment schedule");
// The schedule's summary where the calculator's total paid, the payment times the number of
// payments, differs from the schedule's sum.
inline constexpr Message kCalculatorsTotalPaid = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "(the calculator's %1 counts every payment alike, the last too)");
// Above a schedule whose loan the calculator's fields no longer hold.
inline constexpr Message kScheduleOutdated = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "The calculator's entries have changed since: this is the schedule of the loan last "
    "calculated. Press Calculate to update it.");
inline constexpr Message kScheduleNotSaved =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "The payment schedule could not be saved as %1.");
// A print that failed, named by its file or its printer; a cancelled one whose partial file
// could not be removed, or whose first pages went to the printer.
inline constexpr Message kScheduleNotPrintedToFile =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "The payment schedule could not be printed to %1.");
inline constexpr Message kScheduleNotPrinted =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "The payment schedule could not be printed on %1.");
inline constexpr Message kPrintCancelledFileLeft = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "The print was cancelled, and its file %1 could not be removed: it holds only the pages "
    "printed before.");
inline constexpr Message kPrintCancelledPagesSent = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "The print was cancelled; the pages already sent to %1 may still print.");
inline constexpr Message kNoDisplay = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "no display is available; run it on a desktop, or without one as 'xvfb-run plimsa' (Debian "
    "package xvfb).");

// Extra payments that pay nothing, said after the schedule (plimsa-calc) or beside it (the
// window): the loan is repaid before the payment that would carry them, or a lump sum is set at
// a date while the schedule has no payment dates.
inline constexpr Message kExtraNeverReachedEveryPayment = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "The extra payment with every payment from payment %1 on is never made: the loan is repaid "
    "before then.");
inline constexpr Message kExtraNeverReachedEveryYear = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "The yearly extra payment with payment %1 of each year is never made: the loan is repaid "
    "before then.");
inline constexpr Message kExtraNeverReachedLumpSum = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "The lump sum at payment %1 is never paid: the loan is repaid before then.");
inline constexpr Message kExtraNeverReachedLumpSumDate = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "The lump sum on %1 is never paid: the loan is repaid before then.");
inline constexpr Message kExtraLumpSumUndated = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "The lump sum on %1 is never paid: the schedule has no payment dates.");
inline constexpr Message kLumpSumBeforeFirstPayment = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "The lump sum on %1 comes before the first payment: it is paid with payment 1.");

// The rate changes' faults and notes: two changes that fall at one payment, a rate at which the
// kept payment no longer covers the interest, and a change that takes no effect, said after the
// schedule (plimsa-calc) or beside the change (the window).
inline constexpr Message kRateChangesAtOnePayment =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Two rate changes fall at payment %1.");
inline constexpr Message kNeverRepaidAtRate = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "From payment %1 on, the interest at %2 is not below the payment: the loan is never repaid.");
inline constexpr Message kRateChangeNeverReached = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "The rate change at payment %1 takes no effect: the loan is repaid before then.");
inline constexpr Message kRateChangeNeverReachedDate = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "The rate change on %1 takes no effect: the loan is repaid before then.");
inline constexpr Message kRateChangeUndated = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "The rate change on %1 takes no effect: the schedule has no payment dates.");

// The rate changes and fees that cannot be read; an entry whose amount is no amount or has too
// many decimals says so in the extra payments' words.
inline constexpr Message kRateChangePaymentNumber = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "'%1' is no payment for a rate change: payment 1 has the loan's own rate, and a change "
    "applies from payment 2 to 100,000.");
inline constexpr Message kRateChangePlace = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "'%1' is neither a payment number from 2 to 100,000 nor a real date.");
inline constexpr Message kRateChangeWithoutPlace = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "A rate change needs the number or the date of the payment it applies from.");
inline constexpr Message kRateChangeWithoutRate =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "A rate change needs its new yearly rate.");
inline constexpr Message kEntryNotARate =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "'%1' is not a yearly rate in percent, such as %2.");
inline constexpr Message kTooManyRateChanges =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "There can be at most 100 rate changes.");
inline constexpr Message kFeeNegative = PLIMSA_TRANSLATE_NOOP("Plimsa", "Fees cannot be negative.");
inline constexpr Message kFeeTooLarge =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Fees must be less than 1,000,000,000,000.");
// The rate changes' and fees' entries as the window names them.
inline constexpr Message kFieldRateChangeAt =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Rate change %1, from payment");
inline constexpr Message kFieldRateChangeRate =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Rate change %1, rate");
inline constexpr Message kFieldStartFee = PLIMSA_TRANSLATE_NOOP("Plimsa", "Fee at the start");
inline constexpr Message kFieldPaymentFee =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Fee with every payment");

// What each rate change did, and what the loan costs with its fees: the schedule's summary (the
// window) and the lines after the schedule (plimsa-calc). The date is the payment's, as the front
// writes dates.
inline constexpr Message kRateChangeRecomputed =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "From payment %1: %2, payment %3.");
inline constexpr Message kRateChangeRecomputedDated =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "From payment %1, %2: %3, payment %4.");
inline constexpr Message kRateChangeKept =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "From payment %1: %2, the payment stays.");
inline constexpr Message kRateChangeKeptDated =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "From payment %1, %2: %3, the payment stays.");
inline constexpr Message kLoanCost =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "APR %1; total cost with the fees %2.");

// The payment choice's captions, without access keys: the caption of the payment's field and
// of plimsa-calc's line for it.
inline constexpr Message kWeeklyPayment = PLIMSA_TRANSLATE_NOOP("Plimsa", "Weekly Payment");
inline constexpr Message kFortnightlyPayment =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Fortnightly Payment");
inline constexpr Message kMonthlyPayment = PLIMSA_TRANSLATE_NOOP("Plimsa", "Monthly Payment");

// The headings of the schedule's columns, as the window's table, its printout and plimsa-calc's
// table show them, and the heading of the totals' line.
inline constexpr Message kHeadingNumber = PLIMSA_TRANSLATE_NOOP("Plimsa", "No.");
inline constexpr Message kHeadingDate = PLIMSA_TRANSLATE_NOOP("Plimsa", "Date");
inline constexpr Message kHeadingYear = PLIMSA_TRANSLATE_NOOP("Plimsa", "Year");
inline constexpr Message kHeadingPayments = PLIMSA_TRANSLATE_NOOP("Plimsa", "Payments");
inline constexpr Message kHeadingDates = PLIMSA_TRANSLATE_NOOP("Plimsa", "Dates");
inline constexpr Message kHeadingPayment = PLIMSA_TRANSLATE_NOOP("Plimsa", "Payment");
inline constexpr Message kHeadingPaid = PLIMSA_TRANSLATE_NOOP("Plimsa", "Paid");
inline constexpr Message kHeadingExtra = PLIMSA_TRANSLATE_NOOP("Plimsa", "Extra");
inline constexpr Message kHeadingRate = PLIMSA_TRANSLATE_NOOP("Plimsa", "Rate");
inline constexpr Message kHeadingInterest = PLIMSA_TRANSLATE_NOOP("Plimsa", "Interest");
inline constexpr Message kHeadingPrincipal = PLIMSA_TRANSLATE_NOOP("Plimsa", "Principal");
inline constexpr Message kHeadingBalance = PLIMSA_TRANSLATE_NOOP("Plimsa", "Balance");
inline constexpr Message kTotalsLine = PLIMSA_TRANSLATE_NOOP("Plimsa", "Total");

// plimsa-calc's table of the six fields (the payment's line is named by the payment choice).
inline constexpr Message kLabelAmount = PLIMSA_TRANSLATE_NOOP("Plimsa", "Loan Amount");
inline constexpr Message kLabelRate = PLIMSA_TRANSLATE_NOOP("Plimsa", "Interest Rate");
inline constexpr Message kLabelYears = PLIMSA_TRANSLATE_NOOP("Plimsa", "Number of Years");
inline constexpr Message kLabelTotalPaid = PLIMSA_TRANSLATE_NOOP("Plimsa", "Total paid");
inline constexpr Message kLabelInterestPaid = PLIMSA_TRANSLATE_NOOP("Plimsa", "Interest paid");
// Its lines for a loan with fees: the annual percentage rate, and all that is paid with them.
inline constexpr Message kLabelApr = PLIMSA_TRANSLATE_NOOP("Plimsa", "APR");
inline constexpr Message kLabelTotalCost = PLIMSA_TRANSLATE_NOOP("Plimsa", "Total cost");
inline constexpr Message kNoApr =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "none: the fee at the start is not below the loan amount");

// plimsa-calc's: an error of the command, and the errors of its options and batch lines.
inline constexpr Message kErrorLine = PLIMSA_TRANSLATE_NOOP("Plimsa", "Error: %1");
inline constexpr Message kUnknownOption = PLIMSA_TRANSLATE_NOOP("Plimsa", "unknown option '%1'");
inline constexpr Message kUnknownValue =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "unknown value '%1' for %2");
inline constexpr Message kMissingValue = PLIMSA_TRANSLATE_NOOP("Plimsa", "missing value for %1");
inline constexpr Message kTakesNoValue = PLIMSA_TRANSLATE_NOOP("Plimsa", "%1 takes no value");
inline constexpr Message kNoStartDate =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "'%1' for --start is no date of the form YYYY-MM-DD");
inline constexpr Message kCsvWithJson =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "--csv and --json cannot be combined");
inline constexpr Message kCsvWithBatch =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "--batch writes JSON; --csv cannot be combined with it");
inline constexpr Message kStartWithoutSchedule =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "--start needs --schedule or --csv");
inline constexpr Message kLineStartWithoutSchedule =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "'start' needs 'schedule'");
inline constexpr Message kExtraWithoutSchedule =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "%1 needs --schedule or --csv");
inline constexpr Message kLineExtraWithoutSchedule =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "'%1' needs 'schedule'");
inline constexpr Message kNoLumpSum =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "'%1' for --lump is neither N=AMOUNT nor YYYY-MM-DD=AMOUNT");
inline constexpr Message kLumpSumDateWithoutStart = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "a lump sum at a date needs the first payment's date (--start)");
inline constexpr Message kNoRateChange =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "'%1' for --rate-change is neither N=RATE nor YYYY-MM-DD=RATE");
inline constexpr Message kRateChangeDateWithoutStart = PLIMSA_TRANSLATE_NOOP(
    "Plimsa", "a rate change at a date needs the first payment's date (--start)");
inline constexpr Message kUsageHint =
    PLIMSA_TRANSLATE_NOOP("Plimsa", "Try 'plimsa-calc --help' for more information.");
inline constexpr Message kNotAJsonObject = PLIMSA_TRANSLATE_NOOP("Plimsa", "not a JSON object");
inline constexpr Message kUnknownKey = PLIMSA_TRANSLATE_NOOP("Plimsa", "unknown key '%1'");
inline constexpr Message kBadValue = PLIMSA_TRANSLATE_NOOP("Plimsa", "bad value for '%1'");

}  // namespace messages

}  // namespace plimsa
