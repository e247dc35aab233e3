#include "schedule/schedule_summary.h"

#include <QCoreApplication>
#include <QStringList>

#include "calc/display_formats.h"
#include "calc/loan_changes_text.h"
#include "calc/savings_text.h"
#include "platform/message_text.h"
#include "schedule/schedule_text.h"

// Every text here is the schedule window's, so it keeps the window's translation context.

namespace plimsa {

namespace {

// How often the payments come, said of `count` payments: a language whose adjectives agree
// with their noun has a form for one and one for more.
QString frequencyWord(Period period, int count) {
    switch (period) {
        case Period::Weekly:
            return QCoreApplication::translate("plimsa::ScheduleWindow", "weekly", nullptr, count);
        case Period::Fortnightly:
            return QCoreApplication::translate("plimsa::ScheduleWindow", "fortnightly", nullptr,
                                               count);
        case Period::Monthly:
            break;
    }
    return QCoreApplication::translate("plimsa::ScheduleWindow", "monthly", nullptr, count);
}

// The schedule's total; where the calculator shows another one (the payment, before its rounding
// to the cent where it was solved for, times the number of payments), that one with the reason.
QString totalPaidText(const Schedule& schedule, const FormatSettings& settings,
                      const QString& calculatorsTotalPaid) {
    QString total = currencyText(schedule.totals.paid, settings);
    // With extra payments, or a rate change that took effect, the two totals are of different
    // loans, and the reason given for the difference would be wrong.
    const bool rateChanged = schedule.rateChanges && schedule.rateChanges->spans.size() > 1;
    if (calculatorsTotalPaid.isEmpty() || calculatorsTotalPaid == total || schedule.extras ||
        rateChanged) {
        return total;
    }
    return total + QLatin1Char(' ') +
           messageText(messages::kCalculatorsTotalPaid).arg(calculatorsTotalPaid);
}

// A date as the table writes it.
std::string tableDate(const CivilDate& date) {
    return dateText(date).toStdString();
}

}  // namespace

QString scheduleSummary(const ScheduleOutcome& outcome, const FormatSettings& settings,
                        const QString& calculatorsTotalPaid) {
    if (!outcome.schedule) {
        return QString::fromStdString(outcome.message);
    }
    const Schedule& schedule = *outcome.schedule;
    const auto money = [&settings](Cents cents) { return currencyText(cents, settings); };
    const int payments = static_cast<int>(schedule.rows.size());
    // Where extras lowered the payment, the scheduled payment after its last change.
    const bool lowered = schedule.extras && schedule.extras->savings.payment;
    const Cents latestPayment =
        lowered ? *schedule.extras->savings.payment : schedule.scheduledPaymentCents;
    const QString terms =
        lowered
            ? QCoreApplication::translate(
                  "plimsa::ScheduleWindow",
                  "%1 at %2% a year: %3 %4 payment(s), falling from %5 to %6", nullptr, payments)
            : QCoreApplication::translate("plimsa::ScheduleWindow",
                                          "%1 at %2% a year: %3 %4 payment(s) of %5", nullptr,
                                          payments);
    QString text =
        countForm(terms, payments)
            .arg(money(schedule.amountCents),
                 QString::fromStdString(percentFormat(schedule.loan.annualRate, settings)))
            .arg(QString::fromStdString(countFormat(static_cast<Extended>(payments), settings)))
            .arg(frequencyWord(schedule.loan.period, payments),
                 money(schedule.scheduledPaymentCents));
    if (lowered) {
        text = text.arg(money(latestPayment));
    }
    if (const Cents last = schedule.rows.back().amounts.paid; last != latestPayment) {
        text +=
            QCoreApplication::translate("plimsa::ScheduleWindow", ", the last %1").arg(money(last));
    }
    return text +
           QCoreApplication::translate("plimsa::ScheduleWindow", "; total paid %1, interest %2")
               .arg(totalPaidText(schedule, settings, calculatorsTotalPaid),
                    money(schedule.totals.interest));
}

QString savingsText(const ScheduleOutcome& outcome, const FormatSettings& settings) {
    if (!outcome.schedule || !outcome.schedule->extras) {
        return {};
    }
    const ExtraSavings& savings = outcome.schedule->extras->savings;
    const QString lastDate = savings.lastDate ? longDateText(*savings.lastDate) : QString();
    return QString::fromStdString(savingsSentence(savings, settings, lastDate.toStdString()));
}

QString loanChangesSummary(const ScheduleOutcome& outcome, const FormatSettings& settings) {
    if (!outcome.schedule) {
        return {};
    }
    QStringList sentences;
    for (const std::string& sentence :
         rateChangeSentences(*outcome.schedule, settings, tableDate)) {
        sentences.append(QString::fromStdString(sentence));
    }
    if (const std::string cost = loanCostSentence(*outcome.schedule, settings); !cost.empty()) {
        sentences.append(QString::fromStdString(cost));
    }
    return sentences.join(QLatin1Char(' '));
}

std::vector<std::string> rateChangesWithoutEffect(const ScheduleOutcome& outcome,
                                                  const FormatSettings& settings) {
    if (!outcome.schedule) {
        return {};
    }
    return rateChangeNotes(*outcome.schedule, settings, tableDate);
}

}  // namespace plimsa
