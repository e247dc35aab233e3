#pragma once

// The calculator window as a user leaves it before opening the payment schedule: $250,000 at
// 5.5 % over 25 years, monthly (or over 30 years weekly: 1,560 payments), the payment
// calculated; shown and active.

#include <QApplication>
#include <QTest>

#include "app/mainform.h"

namespace plimsa::bench {

// False when the window did not come up on the screen.
inline bool calculateExampleLoan(TForm1& form, bool weekly = false) {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return false;
    }
    // Without a window manager (Xvfb) nothing activates the window but the program itself.
    QApplication::setActiveWindow(&form);
    const Ui::TForm1& ui = form.controls();
    ui.payrb->setChecked(true);
    (weekly ? ui.weeklyrb : ui.monthlyrb)->setChecked(true);
    ui.amted->setText(QStringLiteral("250000"));
    ui.rateed->setText(QStringLiteral("5.5"));
    ui.yred->setText(weekly ? QStringLiteral("30") : QStringLiteral("25"));
    ui.calcbutton->click();
    return true;
}

// The user's key for the schedule.
inline void pressCtrlT(TForm1& form) {
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
}

}  // namespace plimsa::bench
