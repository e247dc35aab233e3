// plimsa-calc's catalogues: what the writer keeps from a .ts file, the lookup, and the messages
// worded through them. The test translations are tests/cli/catalogues/plimsa_*.ts.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "calc/messages.h"
#include "calc/savings_text.h"
#include "cli/catalogue.h"
#include "cli/message_language.h"
#include "cli/options.h"
#include "tests/cli/fixture_catalogues.h"
#include "tests/support/format_settings.h"

namespace plimsa::cli {
namespace {

// Hands the tests the German fixture catalogue by reference. If the lookup finds nothing, the
// failure is recorded and the first fixture catalogue is returned instead, so that callers still
// get a valid reference and the test goes on to its other checks. This relies on the fixture list
// not being empty.
const Catalogue& german() {
    const Catalogue* const catalogue = findCatalogue(fixtureCatalogues(), "de");
    // An ASSERT_ macro cannot be used here, because on failure it returns without a value and this
    // function has to return a reference.
    EXPECT_NE(catalogue, nullptr);
    return catalogue != nullptr ? *catalogue : fixtureCatalogues().front();
}

TEST(CliCatalogue, HoldsEachLanguageByItsName) {
    ASSERT_EQ(fixtureCatalogues().size(), 2u);
    EXPECT_EQ(findCatalogue(fixtureCatalogues(), "de")->language, "de");
    EXPECT_EQ(findCatalogue(fixtureCatalogues(), "pt_BR")->language, "pt_BR");
    // The name has to match in full: "pt" does not find "pt_BR". Falling back from one name to a
    // related one is not this function's work.
    EXPECT_EQ(findCatalogue(fixtureCatalogues(), "pt"), nullptr);
    EXPECT_EQ(findCatalogue(fixtureCatalogues(), "fr"), nullptr);
    EXPECT_EQ(
        findTranslation(*findCatalogue(fixtureCatalogues(), "pt_BR"), "Plimsa", "Loan Amount"),
        "Valor do empr\u00e9stimo");
}

// The rows look at the places where a search over sorted entries goes wrong: the first and last
// entry, a key before the first and one past the last, and "Payment" beside "Payments", where one
// key begins the other. The remaining rows are texts that must give no translation, so that the
// caller shows the English source.
TEST(CliCatalogue, FindsTheFinishedTranslationsOfThePlimsaContext) {
    struct Row {
        const char* name;
        std::string_view context;
        std::string_view source;
        std::optional<std::string_view> translation;
        // Left out, the row goes through findTranslation; given, it goes through
        // findCountedTranslation. A text found by one lookup must stay hidden from the other,
        // which the two "asked for as" rows check.
        std::optional<int> count = std::nullopt;  // a counted text's lookup, for that count
    };
    // The German test catalogue begins with "%n years" ('%' sorts before every letter) and ends
    // with "unknown option '%1'".
    const Row rows[] = {
        {"a finished one", "Plimsa", "Loan Amount", "Darlehensbetrag"},
        {"the first in order", "Plimsa", "%n years", "%n Jahr", 1},
        {"the first text in a context before every other", "", "%n years", std::nullopt, 1},
        {"a text in a context before every other", "",
         "Cannot calculate with these values. Try different numbers.", std::nullopt},
        {"a control character", "Plimsa",
         "Either the payment value, or the number\rof years is too "
         "low.",
         "Entweder die Rate oder die Zahl\rder Jahre ist zu "
         "niedrig."},
        {"the last in order", "Plimsa", "unknown option '%1'", "unbekannte Option \u201e%1\u201c"},
        {"a text that another begins with", "Plimsa", "Payment", "Rate"},
        {"the text that begins with it", "Plimsa", "Payments", "Raten"},
        {"an unfinished one stays English", "Plimsa", "Interest paid", std::nullopt},
        {"an empty one", "Plimsa", "Paid", std::nullopt},
        {"a vanished one", "Plimsa", "Balance", std::nullopt},
        {"one with a comment, which a message never has", "Plimsa", "Total", std::nullopt},
        {"a counted one asked for as a text", "Plimsa", "%n years", std::nullopt},
        {"a text asked for as a counted one", "Plimsa", "Loan Amount", std::nullopt, 1},
        {"a text of the windows' contexts", "plimsa::TForm1", "Loan Amount", std::nullopt},
        {"a text not in the file", "Plimsa", "Year", std::nullopt},
        {"a text before the first", "Plimsa", "", std::nullopt},
        {"a text after the last", "Plimsa", "\u00fc", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A missing translation is compared as nullopt, not as an empty string, so an entry with
        // an empty translation counts as missing too. The counted lookup returns the chosen form
        // with its %n still in place: for count 1 the result is "%n Jahr", not "1 Jahr".
        EXPECT_EQ(row.count ? findCountedTranslation(german(), row.context, row.source, *row.count)
                            : findTranslation(german(), row.context, row.source),
                  row.translation);
    }
}

// Checks the rule alone first, then the rule through a catalogue's lookup, and last which rule a
// shipped language carries. The result of pluralFormIndex is a position in an entry's forms, with
// the singular at 0 and the plural at 1.
TEST(CliCatalogue, ACountedTextTakesTheFormItsLanguagesRuleChooses) {
    struct Row {
        int count;
        std::size_t oneIsSingular;
        std::size_t zeroAndOneAreSingular;
    };
    // The two rules differ only at 0 among these counts: it gives index 1 under OneIsSingular and
    // index 0 under ZeroAndOneAreSingular. 1001 guards against a rule that looks at the last digit
    // alone, which would take it for a singular.
    for (const Row& row : {Row{0, 1, 0}, Row{1, 0, 0}, Row{2, 1, 1}, Row{1001, 1, 1}}) {
        SCOPED_TRACE(row.count);
        EXPECT_EQ(pluralFormIndex(PluralRule::OneIsSingular, row.count), row.oneIsSingular);
        EXPECT_EQ(pluralFormIndex(PluralRule::ZeroAndOneAreSingular, row.count),
                  row.zeroAndOneAreSingular);
    }
    EXPECT_EQ(findCountedTranslation(german(), "Plimsa", "%n years", 1), "%n Jahr");
    // German has no separate form for zero: index 1 is chosen, which is the plural "%n Jahre".
    EXPECT_EQ(findCountedTranslation(german(), "Plimsa", "%n years", 0), "%n Jahre");
    // French and Brazilian Portuguese treat 0 like 1, so a catalogue given the wrong rule would
    // print "0 ans" where "0 an" is expected.
    EXPECT_EQ(findCatalogue(compiledCatalogues(), "fr")->plural, PluralRule::ZeroAndOneAreSingular);
    EXPECT_EQ(findCatalogue(compiledCatalogues(), "pt_BR")->plural,
              PluralRule::ZeroAndOneAreSingular);
    EXPECT_EQ(findCatalogue(compiledCatalogues(), "de")->plural, PluralRule::OneIsSingular);
}

// Checks the data compiled into the program rather than the fixtures: the order of the entries
// first, then that the lookup really returns every entry. An entry out of order could be present
// and still not be found.
TEST(CliCatalogue, TheProgramsCataloguesAreSortedForTheLookup) {
    const auto catalogues = compiledCatalogues();
    for (const std::string_view language : {"de", "es", "fr", "it", "nl", "pt_BR"}) {
        EXPECT_NE(findCatalogue(catalogues, language), nullptr) << language;
    }
    for (const Catalogue& catalogue : catalogues) {
        SCOPED_TRACE(catalogue.language);
        // The sort key is the context first and then the source text, compared as a pair. An
        // entry's translation plays no part in the order.
        const auto key = [](const CatalogueEntry& entry) {
            return std::pair(entry.context, entry.source);
        };
        // With greater_equal, adjacent_find stops at the first neighbours where the left key is
        // not smaller than the right one. Reaching the end therefore proves a strictly rising
        // order, so a duplicate key fails as well as a misplaced one; plain greater would let
        // duplicates through.
        EXPECT_TRUE(std::ranges::adjacent_find(catalogue.entries, std::ranges::greater_equal{},
                                               key) == catalogue.entries.end());
        for (const CatalogueEntry& entry : catalogue.entries) {
            EXPECT_EQ(entry.context, "Plimsa");
            // Empty forms mark an ordinary text, whose wording is in translation. Otherwise the
            // entry is a counted text and its wordings are in forms.
            if (entry.forms.empty()) {
                EXPECT_EQ(findTranslation(catalogue, entry.context, entry.source),
                          entry.translation);
            } else {
                // Counts 1 and 2 are used because both plural rules agree on them: 1 gives the
                // first form and 2 the second. A count of 0 would need a different expectation for
                // French than for German. Comparing 2 with the last form also fails if an entry
                // carries more than two forms.
                EXPECT_EQ(findCountedTranslation(catalogue, entry.context, entry.source, 1),
                          entry.forms.front());
                EXPECT_EQ(findCountedTranslation(catalogue, entry.context, entry.source, 2),
                          entry.forms.back());
            }
        }
    }
}

// Puts the messages back into English, whatever a test set.
class CliMessageLanguage : public ::testing::Test {
  protected:
    // The catalogue set by setMessageCatalogue outlives the test that set it. GoogleTest runs
    // TearDown even after a failed ASSERT_, so a test that stops halfway cannot leave its language
    // to the next one.
    void TearDown() override { setMessageCatalogue(nullptr); }
};

TEST_F(CliMessageLanguage, MessagesAreWordedFromTheCatalogueSet) {
    setMessageCatalogue(&german());
    EXPECT_EQ(translated(messages::kLabelAmount), "Darlehensbetrag");
    EXPECT_EQ(withArguments(messages::kErrorLine, {"x"}), "Fehler: x");
    // Only the first 30 characters are compared, exactly the length of the expected line's
    // beginning, so the list of options below it can change without touching this test.
    EXPECT_EQ(translated(kUsage).substr(0, 30), "Aufruf: plimsa-calc [OPTIONEN]");
    // The lookup gives nothing for this text, and translated then falls back to the English source
    // instead of returning an empty text.
    EXPECT_EQ(translated(messages::kLabelInterestPaid), "Interest paid");  // unfinished

    // The same two messages are read again to show that wording is looked up at each call: a text
    // already shown in German must not stay German once the catalogue is taken away.
    setMessageCatalogue(nullptr);
    EXPECT_EQ(translated(messages::kLabelAmount), "Loan Amount");
    EXPECT_EQ(withArguments(messages::kErrorLine, {"x"}), "Error: x");
}

}  // namespace
}  // namespace plimsa::cli

namespace plimsa::cli {
namespace {

// The savings sentences and counts as plimsa-calc prints them, in English and through the
// program's French catalogue, whose rule makes 0 and 1 singular: one and many, thousands grouped
// as the region groups them, the payment that falls and the two reasons it stays.
TEST_F(CliMessageLanguage, CountedSentencesInEnglishAndThroughTheFrenchCatalogue) {
    // The no-break space that the French texts put before ";" and ":" and between a number and its
    // unit. It looks like an ordinary space in a failure message, so it is spelled out here by
    // name.
    const std::string nb = "\u00a0";
    struct Row {
        const char* name;
        ExtraSavings savings;
        std::string english;
        std::string french;
    };
    // Amounts are in cents, so .interest = 5 reads $0.05. Money and grouping follow the format
    // settings and not the message language, which is why the French sentences also say $1.00 and
    // 8,013. The time in the sentence comes from .time alone: the second row has only 2 payments
    // but 8013 years.
    const Row rows[] = {
        {"one of each",
         {.interest = 5, .payments = 53, .time = {.years = 1, .weeks = 1}, .extraPaid = 100},
         "Paying $1.00 extra in all saves $0.05 interest; the loan ends 1 year 1 week sooner",
         "Verser $1.00 de plus au total fait \u00e9conomiser $0.05 d'int\u00e9r\u00eats" + nb +
             "; le pr\u00eat se termine 1" + nb + "an 1" + nb + "semaine plus t\u00f4t"},
        {"many, thousands grouped",
         {.interest = 100, .payments = 2, .time = {.years = 8013, .months = 2}, .extraPaid = 100},
         "Paying $1.00 extra in all saves $1.00 interest; the loan ends 8,013 years 2 months "
         "sooner",
         "Verser $1.00 de plus au total fait \u00e9conomiser $1.00 d'int\u00e9r\u00eats" + nb +
             "; le pr\u00eat se termine 8,013" + nb + "ans 2" + nb + "mois plus t\u00f4t"},
        {"the payment falls",
         {.interest = 100, .payment = 34074, .extraPaid = 300000},
         "Paying $3,000.00 extra in all saves $1.00 interest; the payment falls to $340.74",
         "Verser $3,000.00 de plus au total fait \u00e9conomiser $1.00 d'int\u00e9r\u00eats" + nb +
             "; le versement baisse \u00e0 $340.74"},
        {"nothing to lower",
         {.interest = 50, .paymentKept = PaymentKept::EveryPaymentOnly, .extraPaid = 5000},
         "Paying $50.00 extra in all saves $0.50 interest; the payment stays the same: an extra "
         "with every payment never lowers it, only a yearly extra or a lump sum does",
         "Verser $50.00 de plus au total fait \u00e9conomiser $0.50 d'int\u00e9r\u00eats" + nb +
             "; le versement reste le m\u00eame" + nb +
             ": un versement suppl\u00e9mentaire \u00e0 chaque versement ne le baisse jamais, "
             "seuls un versement suppl\u00e9mentaire annuel ou un versement exceptionnel le "
             "font"},
    };
    const Catalogue* const french = findCatalogue(compiledCatalogues(), "fr");
    // A null pointer passed on would simply mean English, and each French comparison would then
    // fail without showing that the catalogue was missing.
    ASSERT_NE(french, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Needed on each round, since the previous row left the French catalogue set.
        setMessageCatalogue(nullptr);
        EXPECT_EQ(savingsSentence(row.savings, test_support::kDollar, ""), row.english);
        setMessageCatalogue(french);
        EXPECT_EQ(savingsSentence(row.savings, test_support::kDollar, ""), row.french);
    }
    struct Count {
        int count;
        std::string english;
        std::string french;
    };
    // Zero is where the languages part: "0 years" is plural in English, "0 an" singular in French.
    // 1234 is grouped as 1.234 in both, because the grouping comes from the German settings passed
    // in.
    const Count counts[] = {
        {0, "0 years", "0" + nb + "an"},
        {1, "1 year", "1" + nb + "an"},
        {2, "2 years", "2" + nb + "ans"},
        {1234, "1.234 years", "1.234" + nb + "ans"},
    };
    for (const Count& c : counts) {
        SCOPED_TRACE(c.count);
        setMessageCatalogue(nullptr);
        EXPECT_EQ(withCount(messages::kYearsOfTime, c.count, test_support::kGermany), c.english);
        setMessageCatalogue(french);
        EXPECT_EQ(withCount(messages::kYearsOfTime, c.count, test_support::kGermany), c.french);
    }
}

}  // namespace
}  // namespace plimsa::cli
