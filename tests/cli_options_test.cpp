/*
 * Hands lists of command-line words to parseOptions and checks the Options that come back, or the
 * UsageError thrown for a list that makes no sense. Words are applied from left to right over a
 * starting set of options, which a caller may supply. Choices and the start date are turned into
 * values at once, while amounts, rates and places stay as typed, to be read later under the
 * region's number format. Rules that span several options, such as an extra needing a schedule,
 * are checked on the list as a whole, so the order of the words does not decide them.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plimsa::cli {
namespace {

TEST(CliOptions, ReadsEveryOptionInBothSpellings) {
    // Both "--name value" and "--name=value" are mixed in one list, to show that a value taken
    // from the next word does not upset the reading of what follows.
    const Options o = parseOptions({"--period", "weekly", "--solve=rate", "--amount", "$1,000",
                                    "--rate=", "--payment", "-5", "--years", "30 years", "--json"});
    EXPECT_EQ(o.period, Period::Weekly);
    EXPECT_EQ(o.solveFor, SolveFor::Rate);
    EXPECT_EQ(o.amount, "$1,000");
    // "--rate=" sets the rate to an empty text, which is not the same as leaving it out: an option
    // never given has no value at all.
    EXPECT_EQ(o.rate, "");
    EXPECT_EQ(o.payment, "-5");  // a value that looks like an option is still the value
    EXPECT_EQ(o.years, "30 years");
    EXPECT_TRUE(o.json);
    EXPECT_FALSE(o.help);
}

TEST(CliOptions, DefaultsAreMonthlyWithNoChoice) {
    const Options o = parseOptions({});
    EXPECT_EQ(o.period, Period::Monthly);
    EXPECT_EQ(o.solveFor, SolveFor::None);
    EXPECT_FALSE(o.amount.has_value());
    EXPECT_FALSE(o.json);
}

TEST(CliOptions, ReadsTheScheduleOptions) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::optional<ScheduleView> schedule;
        bool csv;
    };
    // --schedule accepts its kind only after "=", because the bare option is complete by itself.
    // --csv fills in every payment only where no kind is given, and an explicit yearly wins even
    // when it comes after --csv.
    const Row rows[] = {
        {"every payment", {"--schedule"}, ScheduleView::Payments, false},
        {"every payment by name", {"--schedule=payments"}, ScheduleView::Payments, false},
        {"yearly", {"--schedule=yearly"}, ScheduleView::Yearly, false},
        {"csv implies every payment", {"--csv"}, ScheduleView::Payments, true},
        {"csv keeps yearly", {"--csv", "--schedule=yearly"}, ScheduleView::Yearly, true},
        {"none", {}, std::nullopt, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Options o = parseOptions(row.arguments);
        EXPECT_EQ(o.schedule, row.schedule);
        EXPECT_EQ(o.csv, row.csv);
    }
    const Options dated = parseOptions({"--schedule", "--start=2024-02-29", "--version"});
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between the macro's arguments. The date is a leap day, so the day is checked against its
    // year.
    EXPECT_EQ(dated.start, (CivilDate{2024, 2, 29}));
    EXPECT_TRUE(dated.version);
    EXPECT_EQ(parseOptions({"--period", "biweekly"}).period, Period::Fortnightly);
}

TEST(CliOptions, LaterOptionsApplyOverTheGivenDefaults) {
    // --start without a schedule is accepted here because of --batch: the schedule may still be
    // asked for by a single line. The same option alone is a usage error.
    Options defaults = parseOptions({"--batch", "--period", "weekly", "--start", "2024-01-31"});
    // The second argument is the starting point, so options the line does not name keep the values
    // of the command line, and --batch itself is carried over too.
    const Options line = parseOptions({"--amount=5", "--schedule=yearly"}, defaults);
    EXPECT_EQ(line.period, Period::Weekly);
    EXPECT_EQ(line.amount, "5");
    EXPECT_EQ(line.schedule, ScheduleView::Yearly);
    EXPECT_EQ(line.start, (CivilDate{2024, 1, 31}));
    EXPECT_TRUE(line.batch);
}

TEST(CliOptions, KeepsTheExtraPaymentsAsTyped) {
    // "1.000,50" is no number in every region, so the parser must pass it on untouched instead of
    // judging it.
    const Options o = parseOptions({"--csv", "--extra", "1.000,50", "--extra-from=13",
                                    "--yearly-extra", "2000", "--yearly-at", "6", "--lump",
                                    "24=5000", "--lump=2030-01-15=1,5=0", "--lower-payment"});
    EXPECT_EQ(o.extras.everyPayment, "1.000,50");
    EXPECT_EQ(o.extras.everyPaymentFrom, "13");
    EXPECT_EQ(o.extras.everyYear, "2000");
    EXPECT_EQ(o.extras.everyYearAt, "6");
    // Stops the test if a lump sum is missing, since the lines below index the list. Each --lump
    // adds an entry, where most repeated meanings would overwrite.
    ASSERT_EQ(o.extras.lumpSums.size(), 2U);
    EXPECT_EQ(o.extras.lumpSums[0].at, "24");
    EXPECT_EQ(o.extras.lumpSums[0].amount, "5000");
    // Split at the first "=": the rest is the amount's text, whatever it holds.
    EXPECT_EQ(o.extras.lumpSums[1].at, "2030-01-15");
    EXPECT_EQ(o.extras.lumpSums[1].amount, "1,5=0");
    EXPECT_EQ(o.extras.effect, ExtraEffect::LowerPayment);
    // Holds the first option in the list that only makes sense with a schedule, so that an error
    // can name it. Later ones, such as --lump here, do not replace it.
    EXPECT_EQ(o.scheduleChangeOption, "--extra");

    const Options none = parseOptions({"--schedule"});
    EXPECT_EQ(none.extras.effect, ExtraEffect::ShortenTerm);
    EXPECT_TRUE(none.extras.lumpSums.empty());
    EXPECT_EQ(none.scheduleChangeOption, "");
    // A batch's lines may ask for the schedule the command line's extras change.
    EXPECT_EQ(parseOptions({"--batch", "--lump", "3=1"}).scheduleChangeOption, "--lump");
}

TEST(CliOptions, KeepsTheRateChangesAndFeesAsTyped) {
    const Options o =
        parseOptions({"--schedule", "--fee", "500", "--rate-change", "61=7,5",
                      "--rate-change=2030-01-01=6=1", "--keep-payment", "--payment-fee=2.50"});
    // The place ends at the first "=", as with a lump sum: "2030-01-01=6=1" gives the place
    // 2030-01-01 and the text "6=1", which is left for the later reading to refuse.
    EXPECT_EQ(o.changes.rateChanges,
              (std::vector<RateChangeText>{{"61", "7,5"}, {"2030-01-01", "6=1"}}));
    EXPECT_EQ(o.changes.effect, RateChangeEffect::KeepPayment);
    EXPECT_EQ(o.changes.startFee, "500");
    EXPECT_EQ(o.changes.paymentFee, "2.50");
    // The fees change no row: the first option that needs the schedule is the rate change.
    EXPECT_EQ(o.scheduleChangeOption, "--rate-change");

    // Fees alone are valid without a schedule, and they do not switch one on either.
    const Options fees = parseOptions({"--fee", "500", "--payment-fee", "3"});
    EXPECT_EQ(fees.scheduleChangeOption, "");
    EXPECT_FALSE(fees.schedule.has_value());
    EXPECT_EQ(fees.changes.effect, RateChangeEffect::RecomputePayment);
}

TEST(CliOptions, BadArgumentsAreUsageErrors) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::string message;
    };
    // Messages are compared whole, because they name the option at fault and often quote the
    // value. In the row with --json, --lower-payment and --lump, the error names --lower-payment
    // since it comes first.
    const Row rows[] = {
        {"unknown option", {"--interest", "5"}, "unknown option '--interest'"},
        {"missing value", {"--rate"}, "missing value for --rate"},
        {"unknown period", {"--period", "daily"}, "unknown value 'daily' for --period"},
        {"unknown unknown", {"--solve=total"}, "unknown value 'total' for --solve"},
        {"flag with a value", {"--json=yes"}, "--json takes no value"},
        {"bare word", {"100000"}, "unknown option '100000'"},
        {"unknown schedule", {"--schedule=monthly"}, "unknown value 'monthly' for --schedule"},
        {"schedule kind as a separate word", {"--schedule", "yearly"}, "unknown option 'yearly'"},
        {"no real date",
         {"--schedule", "--start", "2023-02-29"},
         "'2023-02-29' for --start is no date of the form YYYY-MM-DD"},
        {"start without schedule", {"--start", "2024-01-31"}, "--start needs --schedule or --csv"},
        {"csv with json", {"--csv", "--json"}, "--csv and --json cannot be combined"},
        {"csv with batch",
         {"--batch", "--csv"},
         "--batch writes JSON; --csv cannot be combined with it"},
        {"version with a value", {"--version=2"}, "--version takes no value"},
        {"extra without schedule", {"--extra", "100"}, "--extra needs --schedule or --csv"},
        {"the first extra option is named",
         {"--json", "--lower-payment", "--lump", "1=5"},
         "--lower-payment needs --schedule or --csv"},
        {"lump without a place",
         {"--csv", "--lump", "5000"},
         "'5000' for --lump is neither N=AMOUNT nor YYYY-MM-DD=AMOUNT"},
        {"lump without a value", {"--csv", "--lump"}, "missing value for --lump"},
        {"lower payment with a value",
         {"--csv", "--lower-payment=yes"},
         "--lower-payment takes no value"},
        {"rate change without schedule",
         {"--rate-change", "3=7"},
         "--rate-change needs --schedule or --csv"},
        {"kept payment without schedule",
         {"--json", "--fee", "5", "--keep-payment"},
         "--keep-payment needs --schedule or --csv"},
        {"rate change without a place",
         {"--csv", "--rate-change", "7.5"},
         "'7.5' for --rate-change is neither N=RATE nor YYYY-MM-DD=RATE"},
        {"kept payment with a value",
         {"--csv", "--keep-payment=yes"},
         "--keep-payment takes no value"},
        {"fee without a value", {"--fee"}, "missing value for --fee"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A try block instead of EXPECT_THROW, because the text of the error is what matters. If
        // nothing is thrown, ADD_FAILURE records that and the loop goes on with the next row.
        try {
            parseOptions(row.arguments);
            ADD_FAILURE() << "no usage error";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), row.message);
        }
    }
}

// A usage error quotes what was given cut short, so that it stays one line to read.
TEST(CliOptions, AUsageErrorQuotesALongArgumentCutShort) {
    const std::string nines(2000, '9');
    // Quoting keeps 40 characters and puts an ellipsis after them. For an unknown option the two
    // leading dashes count towards the 40, which leaves room for 38 nines.
    const std::string cut = std::string(40, '9') + "\u2026";
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--" + nines}, "unknown option '--" + std::string(38, '9') + "\u2026'"},
        {{"--period", nines}, "unknown value '" + cut + "' for --period"},
        {{"--start", nines}, "'" + cut + "' for --start is no date of the form YYYY-MM-DD"},
        {{"--lump", nines}, "'" + cut + "' for --lump is neither N=AMOUNT nor YYYY-MM-DD=AMOUNT"},
    };
    for (const auto& c : cases) {
        try {
            parseOptions(c.arguments);
            ADD_FAILURE() << "no usage error";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), c.error);
        }
    }
}

}  // namespace
}  // namespace plimsa::cli
