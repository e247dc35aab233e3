#pragma once

// The program's three windows as a user sees them after a calculation: the calculator with the
// payment of $100,000 at 6 % over 30 years, the About window, and the payment schedule with its
// extra payments shown and $200 extra with every payment, so that the Extra column, the savings
// line and the chart's line without extras are there too, and its rate changes and fees shown
// with a change to 7.5 % from payment 61 and fees, whose sentences the summary says. Built in
// whatever language is installed when it is made.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "about/about.h"
#include "app/mainform.h"
#include "calc/format_settings.h"
#include "schedule/schedule_opener.h"
#include "schedule/schedule_window.h"
#include "tests/support/schedule_opening.h"

namespace plimsa::test_support {

struct ThreeWindows {
    // Opens the windows; fails the test (ASSERT; call it inside ASSERT_NO_FATAL_FAILURE) where
    // one does not open as a user would see it.
    void open(const FormatSettings& settings) {
        // Made first, as at start-up, so that the calculator scales it with itself.
        about = std::make_unique<TAboutForm>();
        calculator = std::make_unique<TForm1>(settings);
        ASSERT_NO_FATAL_FAILURE(calculateAndOpenTheSchedule(*calculator, QStringLiteral("100000")));
        schedule = calculator->findChild<ScheduleOpener*>()->window();
        schedule->showExtraPayments(true);
        ExtraPaymentsText extras;
        extras.everyPayment = "200";
        schedule->setExtraPaymentsText(extras);
        schedule->showLoanChanges(true);
        LoanChangesText changes;
        changes.rateChanges = {{"61", "7.5"}};
        changes.startFee = "1000";
        changes.paymentFee = "5";
        schedule->setLoanChangesText(changes);
        about->showFromMainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about.get()));
    }

    std::vector<QWidget*> all() const { return {calculator.get(), about.get(), schedule}; }

    // In this order, so that the calculator, with the schedule window it owns, goes first and
    // the About window outlives it, as at the program's end.
    std::unique_ptr<TAboutForm> about;
    std::unique_ptr<TForm1> calculator;
    ScheduleWindow* schedule = nullptr;  // the calculator's
};

}  // namespace plimsa::test_support
