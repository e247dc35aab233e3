/*
 * Moves the schedule window's choices between the window and one settings group, with one function
 * for each direction. Both go through the small read and write helpers, which store each value as
 * text, so a missing or foreign value falls back to empty. On the way out the plan's texts are
 * turned into the portable form before they are written; on the way in they are turned back into
 * the region's writing before the window gets them. The two directions must stay mirror images: a
 * key, code or row layout changed in one has to change in the other.
 */
#include "schedule/schedule_window_store.h"

#include <QSettings>
#include <QString>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/civil_date.h"
#include "calc/extra_payments_form.h"
#include "calc/loan_changes_form.h"
#include "platform/settings_store.h"
#include "platform/window_geometry_store.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_text.h"
#include "schedule/schedule_window.h"
#include "schedule/schedule_window_keys.h"

namespace plimsa {

namespace {

using namespace schedule_keys;

// Only a text is read: a value of another type (a list, bytes, a hand-written variant) reads as
// an empty text, which is the default.
QString readText(const QSettings& settings, QLatin1StringView key) {
    const QVariant value = settings.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void writeText(QSettings& settings, QLatin1StringView key, const std::string& text) {
    settings.setValue(key, QString::fromStdString(text));
}

// The code is turned into a QString first so that the stored variant holds a string; readText
// takes any other type as empty.
void writeCode(QSettings& settings, QLatin1StringView key, QLatin1StringView code) {
    settings.setValue(key, QString(code));
}

// A list of rows of two texts. A row missing from the file is no row the user left, and a
// hand-made count is believed only as far as the list's own limit.
template <typename Row>
std::vector<Row> readRows(QSettings& settings, QLatin1StringView array, int limit,
                          QLatin1StringView firstKey, QLatin1StringView secondKey) {
    std::vector<Row> rows;
    // An absent array counts as 0 rows, and a count below zero runs the loop no times.
    const int count = std::min(settings.beginReadArray(array), limit);
    for (int index = 0; index < count; ++index) {
        settings.setArrayIndex(index);
        const std::string first = readText(settings, firstKey).toStdString();
        const std::string second = readText(settings, secondKey).toStdString();
        // A row with just one of its two texts is kept, so a half-typed entry comes back as the
        // user left it.
        if (!first.empty() || !second.empty()) {
            // The texts fill the row's members in the order they are declared, while writeRows
            // names its members by pointer. Reordering the fields of a row type would therefore
            // swap the two texts on reading.
            rows.push_back(Row{first, second});
        }
    }
    settings.endArray();
    return rows;
}

// Rows of an earlier, longer list do not linger.
template <typename Row>
void writeRows(QSettings& settings, QLatin1StringView array, const std::vector<Row>& rows,
               QLatin1StringView firstKey, std::string Row::*first, QLatin1StringView secondKey,
               std::string Row::*second) {
    // Writing an array replaces only the rows it has: going from five rows to two would otherwise
    // leave the third to fifth in the store.
    settings.remove(array);
    settings.beginWriteArray(array, static_cast<int>(rows.size()));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        settings.setArrayIndex(static_cast<int>(index));
        writeText(settings, firstKey, rows[index].*first);
        writeText(settings, secondKey, rows[index].*second);
    }
    settings.endArray();
}

// The texts are converted without looking at the plan's form mark, because this part is stored in
// the portable form only.
void restoreLoanChanges(QSettings& settings, ScheduleWindow& window) {
    LoanChangesText changes;
    changes.rateChanges = readRows<RateChangeText>(settings, kRateChanges, kMaxRateChanges,
                                                   kRateChangeAt, kRateChangeRate);
    // Any text but the one code, an empty or unknown one included, means the payment is
    // recomputed.
    changes.effect = readText(settings, kRateChangeEffect) == kKeepPayment
                         ? RateChangeEffect::KeepPayment
                         : RateChangeEffect::RecomputePayment;
    changes.startFee = readText(settings, kStartFee).toStdString();
    changes.paymentFee = readText(settings, kPaymentFee).toStdString();
    window.setLoanChangesText(regionalLoanChangesText(
        changes, window.formatSettings(),
        [](const CivilDate& date) { return dateText(date).toStdString(); }));
    window.showLoanChanges(readText(settings, kLoanChangesShown) == kYes);
}

// Converts first and writes after, using the window's own format settings to read what was typed,
// as restoring uses them to write it back.
void keepLoanChanges(QSettings& settings, const ScheduleWindow& window) {
    const LoanChangesText changes =
        portableLoanChangesText(window.loanChangesText(), window.formatSettings(), readDateText);
    writeRows(settings, kRateChanges, changes.rateChanges, kRateChangeAt, &RateChangeText::at,
              kRateChangeRate, &RateChangeText::rate);
    writeCode(settings, kRateChangeEffect,
              changes.effect == RateChangeEffect::KeepPayment ? kKeepPayment : kRecomputePayment);
    writeText(settings, kStartFee, changes.startFee);
    writeText(settings, kPaymentFee, changes.paymentFee);
    writeCode(settings, kLoanChangesShown, window.loanChangesShown() ? kYes : kNo);
}

}  // namespace

void restoreScheduleWindowChoices(ScheduleWindow& window) {
    // Without a store the window is left untouched, with the choices it already has.
    const auto settings = SettingsStore::openSettings(SettingsStore::Scope::User, false);
    if (settings == nullptr) {
        return;
    }
    settings->beginGroup(kGroup);
    window.setView(readText(*settings, kView) == kYearly ? ScheduleView::Yearly
                                                         : ScheduleView::Payments);
    window.setFirstPaymentDate(parseIsoDate(readText(*settings, kFirstDate).toStdString()));
    window.setCsvFolder(readText(*settings, kCsvFolder));

    ExtraPaymentsText extras;
    for (const ExtraTextKey& kept : kExtraTexts) {
        extras.*kept.text = readText(*settings, kept.key).toStdString();
    }
    extras.effect = readText(*settings, kExtraEffect) == kLowerPayment ? ExtraEffect::LowerPayment
                                                                       : ExtraEffect::ShortenTerm;
    extras.lumpSums =
        readRows<LumpSumText>(*settings, kLumpSums, kMaxLumpSums, kLumpSumAt, kLumpSumAmount);
    // Only marked texts are converted. Unmarked ones are already in a region's writing, so they go
    // to the window unchanged.
    if (readText(*settings, kPlanForm) == kPortablePlan) {
        extras = regionalExtraPaymentsText(
            extras, window.formatSettings(),
            [](const CivilDate& date) { return dateText(date).toStdString(); });
    }
    window.setExtraPaymentsText(extras);
    window.showExtraPayments(readText(*settings, kExtrasShown) == kYes);
    restoreLoanChanges(*settings, window);
}

void keepScheduleWindowChoices(const ScheduleWindow& window) {
    const auto settings = openPerUserStoreToWrite();
    if (settings == nullptr) {
        return;
    }
    settings->beginGroup(kGroup);
    writeCode(*settings, kView,
              window.model().view() == ScheduleView::Yearly ? kYearly : kPayments);
    writeText(*settings, kFirstDate, isoDateText(window.firstPaymentDate()));
    settings->setValue(kCsvFolder, window.csvFolder());

    const ExtraPaymentsText extras = portableExtraPaymentsText(
        window.extraPaymentsText(), window.formatSettings(), readDateText);
    // The mark goes in with the converted texts, so a store without it gains it at the first save.
    // Portable texts left unmarked would be shown unconverted at the next restore.
    writeCode(*settings, kPlanForm, kPortablePlan);
    for (const ExtraTextKey& kept : kExtraTexts) {
        writeText(*settings, kept.key, extras.*kept.text);
    }
    writeCode(*settings, kExtraEffect,
              extras.effect == ExtraEffect::LowerPayment ? kLowerPayment : kShortenTerm);
    writeRows(*settings, kLumpSums, extras.lumpSums, kLumpSumAt, &LumpSumText::at, kLumpSumAmount,
              &LumpSumText::amount);
    writeCode(*settings, kExtrasShown, window.extraPaymentsShown() ? kYes : kNo);
    keepLoanChanges(*settings, window);
    settings->endGroup();
    // Writes the values out now instead of waiting for the settings object to be destroyed.
    settings->sync();
}

}  // namespace plimsa
