#pragma once

// The way most schedule window tests begin: a start of the program that calculates the payment
// of an amount at 6 % over 30 years (the years the calculator starts with) and opens its
// schedule with Ctrl+T.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "app/mainform.h"
#include "schedule/schedule_opener.h"
#include "schedule/schedule_window.h"

namespace plimsa::test_support {

// The calculator shown and active, the loan calculated, the schedule open; fails the test
// (ASSERT; call it inside ASSERT_NO_FATAL_FAILURE) where any step does not come about.
inline void calculateAndOpenTheSchedule(TForm1& form, const QString& amount) {
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const Ui::TForm1& ui = form.controls();
    ui.payrb->setChecked(true);
    ui.amted->setText(amount);
    ui.rateed->setText(QStringLiteral("6"));
    ui.calcbutton->click();
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
    const ScheduleWindow* window = form.findChild<ScheduleOpener*>()->window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
}

}  // namespace plimsa::test_support
