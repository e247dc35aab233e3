// plimsa-calc's catalogues: what the writer keeps from a .ts file, the lookup, and the messages
// worded through them. The test translations are tests/cli/catalogues/plimsa_*.ts.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "calc/messages.h"
#include "cli/catalogue.h"
#include "cli/message_language.h"
#include "cli/options.h"
#include "tests/cli/fixture_catalogues.h"

namespace plimsa::cli {
namespace {

const Catalogue& german() {
    const Catalogue* const catalogue = findCatalogue(fixtureCatalogues(), "de");
    EXPECT_NE(catalogue, nullptr);
    return catalogue != nullptr ? *catalogue : fixtureCatalogues().front();
}

TEST(CliCatalogue, HoldsEachLanguageByItsName) {
    ASSERT_EQ(fixtureCatalogues().size(), 2u);
    EXPECT_EQ(findCatalogue(fixtureCatalogues(), "de")->language, "de");
    EXPECT_EQ(findCatalogue(fixtureCatalogues(), "pt_BR")->language, "pt_BR");
    EXPECT_EQ(findCatalogue(fixtureCatalogues(), "pt"), nullptr);
    EXPECT_EQ(findCatalogue(fixtureCatalogues(), "fr"), nullptr);
    EXPECT_EQ(
        findTranslation(*findCatalogue(fixtureCatalogues(), "pt_BR"), "Plimsa", "Loan Amount"),
        "Valor do empr\u00e9stimo");
}

TEST(CliCatalogue, FindsTheFinishedTranslationsOfThePlimsaContext) {
    struct Row {
        const char* name;
        std::string_view context;
        std::string_view source;
        std::optional<std::string_view> translation;
    };
    const Row rows[] = {
        {"a finished one", "Plimsa", "Loan Amount", "Darlehensbetrag"},
        {"the first in order", "Plimsa",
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
        {"a plural one", "Plimsa", "%n years", std::nullopt},
        {"a text of the windows' contexts", "plimsa::TForm1", "Loan Amount", std::nullopt},
        {"a text not in the file", "Plimsa", "Year", std::nullopt},
        {"a text before the first", "Plimsa", "", std::nullopt},
        {"a text after the last", "Plimsa", "\u00fc", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(findTranslation(german(), row.context, row.source), row.translation);
    }
}

TEST(CliCatalogue, TheProgramsCataloguesAreSortedForTheLookup) {
    const auto catalogues = compiledCatalogues();
    for (const std::string_view language : {"de", "es", "fr", "it", "nl", "pt_BR"}) {
        EXPECT_NE(findCatalogue(catalogues, language), nullptr) << language;
    }
    for (const Catalogue& catalogue : catalogues) {
        SCOPED_TRACE(catalogue.language);
        const auto key = [](const CatalogueEntry& entry) {
            return std::pair(entry.context, entry.source);
        };
        EXPECT_TRUE(std::ranges::adjacent_find(catalogue.entries, std::ranges::greater_equal{},
                                               key) == catalogue.entries.end());
        for (const CatalogueEntry& entry : catalogue.entries) {
            EXPECT_EQ(entry.context, "Plimsa");
            EXPECT_EQ(findTranslation(catalogue, entry.context, entry.source), entry.translation);
        }
    }
}

// Puts the messages back into English, whatever a test set.
class CliMessageLanguage : public ::testing::Test {
  protected:
    void TearDown() override { setMessageCatalogue(nullptr); }
};

TEST_F(CliMessageLanguage, MessagesAreWordedFromTheCatalogueSet) {
    setMessageCatalogue(&german());
    EXPECT_EQ(translated(messages::kLabelAmount), "Darlehensbetrag");
    EXPECT_EQ(withArguments(messages::kErrorLine, {"x"}), "Fehler: x");
    EXPECT_EQ(translated(kUsage).substr(0, 30), "Aufruf: plimsa-calc [OPTIONEN]");
    EXPECT_EQ(translated(messages::kLabelInterestPaid), "Interest paid");  // unfinished

    setMessageCatalogue(nullptr);
    EXPECT_EQ(translated(messages::kLabelAmount), "Loan Amount");
    EXPECT_EQ(withArguments(messages::kErrorLine, {"x"}), "Error: x");
}

}  // namespace
}  // namespace plimsa::cli
