// The schedule window's sentences, in English and through the program's French translation,
// whose rule makes 0 and 1 singular: its summary for one payment and for thousands of them
// (grouped), and under Lower the payment with the payment that falls and to what; the savings
// line with the extra paid in all, and what it says when there is nothing to lower.

#include <gtest/gtest.h>

#include <QLabel>
#include <optional>

#include "platform/qt_translations.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_window.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

// Builds real schedule windows and compares the text of their labels and chart with exact
// sentences, first with no translation installed and then with the French one. A new window is
// made for each reading, so its sentences are put together in the language installed at that
// moment. The installed translation is the state the steps share: English has to be read before it
// goes in, and it has to come out again before the next English reading.
class ScheduleSentencesTest : public test_support::WindowTest {
  protected:
    // Runs even when a failed ASSERT has left the test body early, so French does not stay
    // installed for the next test. After a passing test the translations have already been removed
    // and this is a second call.
    void TearDown() override {
        removeTranslations();
        WindowTest::TearDown();
    }
};

// What a window shows for the loan and the plan: its summary and its savings line.
struct Shown {
    QString summary;
    QString savings;
};

// The window lives for this call alone; the texts are returned as strings of their own. Both
// labels are found by object name, so those names must stay as they are in the window.
Shown shownFor(const FormatSettings& settings, const Loan& loan, const ExtraPaymentsText& extras) {
    ScheduleWindow window(settings);
    // With no calculator's total given, the summary leaves out its remark about a total that
    // differs.
    window.setLoan(loan, QString());
    window.setExtraPaymentsText(extras);
    return {window.findChild<QLabel*>(QStringLiteral("summary"))->text(),
            window.findChild<QLabel*>(QStringLiteral("savings"))->text()};
}

TEST_F(ScheduleSentencesTest, TheSummaryAndTheSavingsLineInEnglishAndInFrench) {
    // French puts this no-break space before the percent sign, colon and semicolon. The comparison
    // is exact, so an ordinary space there would fail.
    const QString nb = QStringLiteral("\u00a0");
    // $10,000 at 6 % over a year, monthly: 860.66 a month, the last 860.70, interest $327.96.
    const Loan year{10000, 6, 860.66, 1, Period::Monthly, {}, {}};
    ExtraPaymentsText lumpSums;
    // Payment number, then amount: $3,000 extra in all. The payment is worked out anew after each
    // sum, to about $746.75 after payment 3 and $340.74 after payment 7. Interest drops from
    // $327.96 to $272.71, the $55.25 saved.
    lumpSums.lumpSums = {{"3", "1000"}, {"7", "2000"}};
    lumpSums.effect = ExtraEffect::LowerPayment;
    ExtraPaymentsText everyPayment;
    // Ten payments of $860.66 + $100 and a last one of $689.17 make $10,295.77. The last takes no
    // extra, hence $1,000 in all, and 11 payments instead of 12 end the loan a month sooner.
    everyPayment.everyPayment = "100";
    everyPayment.effect = ExtraEffect::LowerPayment;
    struct Case {
        const char* name;
        Loan loan;
        ExtraPaymentsText extras;
        Shown english;
        Shown french;
    };
    // A twelfth of a year, paid monthly, is one payment: $1,000 plus 1% interest, $1,010. Thirty
    // years of 52 weeks give 1,560, and 1,559 x $345.66 + $335.37 = $539,219.31. Amounts keep
    // their English form in French.
    const Case cases[] = {
        {"one payment",
         Loan{1000, 12, 1010, 1.0 / 12, Period::Monthly, {}, {}},
         {},
         {"$1,000.00 at 12.00% a year: 1 monthly payment of $1,010.00; total paid $1,010.00, "
          "interest $10.00",
          ""},
         {"$1,000.00 \u00e0 12.00" + nb + "% par an" + nb + ": 1 versement de $1,010.00 par mois" +
              nb + "; total pay\u00e9 $1,010.00, int\u00e9r\u00eats $10.00",
          ""}},
        {"thousands of payments, grouped",
         Loan{250000, 6, 345.66, 30, Period::Weekly, {}, {}},
         {},
         {"$250,000.00 at 6.00% a year: 1,560 weekly payments of $345.66, the last $335.37; "
          "total paid $539,219.31, interest $289,219.31",
          ""},
         {"$250,000.00 \u00e0 6.00" + nb + "% par an" + nb +
              ": 1,560 versements de $345.66 par semaine, le dernier de $335.37" + nb +
              "; total pay\u00e9 $539,219.31, int\u00e9r\u00eats $289,219.31",
          ""}},
        {"lump sums lower the payment",
         year,
         lumpSums,
         {"$10,000.00 at 6.00% a year: 12 monthly payments, falling from $860.66 to $340.74, "
          "the last $340.73; total paid $10,272.71, interest $272.71",
          "Paying $3,000.00 extra in all saves $55.25 interest; the payment falls to $340.74"},
         {"$10,000.00 \u00e0 6.00" + nb + "% par an" + nb +
              ": 12 versements par mois, qui baissent de $860.66 \u00e0 $340.74, le dernier de "
              "$340.73" +
              nb + "; total pay\u00e9 $10,272.71, int\u00e9r\u00eats $272.71",
          "Verser $3,000.00 de plus au total fait \u00e9conomiser $55.25 d'int\u00e9r\u00eats" +
              nb + "; le versement baisse \u00e0 $340.74"}},
        {"an extra with every payment has nothing to lower",
         year,
         everyPayment,
         {"$10,000.00 at 6.00% a year: 11 monthly payments of $860.66, the last $689.17; total "
          "paid $10,295.77, interest $295.77",
          "Paying $1,000.00 extra in all saves $32.19 interest; the loan ends 1 month sooner; the "
          "payment stays the same: an extra with every payment never lowers it, only a yearly "
          "extra or a lump sum does"},
         {"$10,000.00 \u00e0 6.00" + nb + "% par an" + nb +
              ": 11 versements de $860.66 par mois, le dernier de $689.17" + nb +
              "; total pay\u00e9 $10,295.77, int\u00e9r\u00eats $295.77",
          "Verser $1,000.00 de plus au total fait \u00e9conomiser $32.19 d'int\u00e9r\u00eats" +
              nb + "; le pr\u00eat se termine 1" + nb + "mois plus t\u00f4t" + nb +
              "; le versement reste le m\u00eame" + nb +
              ": un versement suppl\u00e9mentaire \u00e0 chaque versement ne le baisse jamais, "
              "seuls un versement suppl\u00e9mentaire annuel ou un versement exceptionnel le "
              "font"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown english = shownFor(settings, c.loan, c.extras);
        EXPECT_EQ(english.summary, c.english.summary);
        EXPECT_EQ(english.savings, c.english.savings);

        // Asking for fr-FR must settle on plain fr. An ASSERT, because the French comparisons mean
        // nothing without the translation.
        ASSERT_EQ(installTranslations({QStringLiteral("fr-FR")}), "fr");
        const Shown french = shownFor(settings, c.loan, c.extras);
        EXPECT_EQ(french.summary, c.french.summary);
        EXPECT_EQ(french.savings, c.french.savings);
        // Puts English back for the next case's first reading.
        removeTranslations();
    }
}

// The chart's text alternative counts in the same forms: one payment, and thousands grouped.
TEST_F(ScheduleSentencesTest, TheChartCountsItsPaymentsInEachLanguagesForms) {
    // Makes a new window at each call, so the same loan can be described before and after French
    // is installed.
    const auto described = [this](const Loan& loan) {
        ScheduleWindow window(settings);
        window.setLoan(loan, QString());
        return window.findChild<ScheduleChart*>(QStringLiteral("schedulechart"))->textAlternative();
    };
    const Loan one{1000, 12, 1010, 1.0 / 12, Period::Monthly, {}, {}};
    const Loan weekly{250000, 6, 345.66, 30, Period::Weekly, {}, {}};
    // The space in front and the semicolon behind pin the whole count: neither "11 payment" nor "1
    // payments" would match.
    EXPECT_TRUE(described(one).contains(" over 1 payment; ")) << described(one).toStdString();
    EXPECT_TRUE(described(weekly).contains(" over 1,560 payments; "));
    ASSERT_EQ(installTranslations({QStringLiteral("fr-FR")}), "fr");
    EXPECT_TRUE(described(one).contains(" en 1 versement\u00a0; ")) << described(one).toStdString();
    EXPECT_TRUE(described(weekly).contains(" en 1,560 versements\u00a0; "));
    removeTranslations();
}

}  // namespace
}  // namespace plimsa
