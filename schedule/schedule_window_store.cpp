#include "schedule/schedule_window_store.h"

#include <QSettings>
#include <QString>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "calc/civil_date.h"
#include "calc/extra_payments_form.h"
#include "platform/settings_store.h"
#include "platform/window_geometry_store.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_text.h"
#include "schedule/schedule_window.h"

namespace plimsa {

namespace {

const QString kGroup = QStringLiteral("ScheduleWindow");
const QString kLumpSums = QStringLiteral("ExtraLumpSums");
const QString kYearly = QStringLiteral("Yearly");
const QString kLowerPayment = QStringLiteral("LowerPayment");
const QString kYes = QStringLiteral("1");
// The folder a CSV was last saved to: where the save dialog opens.
const QString kCsvFolder = QStringLiteral("CsvFolder");
// The plan's entries are kept in the form every region reads alike (calc/extra_payments_form.h);
// a store without this mark holds them as typed, in the region's writing of the time.
const QString kPlanForm = QStringLiteral("PlanForm");
const QString kPortablePlan = QStringLiteral("2");

// Only a text is read: a value of another type (a list, bytes, a hand-written variant) reads as
// an empty text, which is the default.
std::string readText(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    return value.typeId() == QMetaType::QString ? value.toString().toStdString() : std::string();
}

void writeText(QSettings& settings, const QString& key, const std::string& text) {
    settings.setValue(key, QString::fromStdString(text));
}

}  // namespace

void restoreScheduleWindowChoices(ScheduleWindow& window) {
    const auto settings = SettingsStore::openSettings(SettingsStore::Scope::User, false);
    if (settings == nullptr) {
        return;
    }
    settings->beginGroup(kGroup);
    window.setView(readText(*settings, QStringLiteral("View")) == kYearly.toStdString()
                       ? ScheduleView::Yearly
                       : ScheduleView::Payments);
    window.setFirstPaymentDate(parseIsoDate(readText(*settings, QStringLiteral("FirstDate"))));
    window.setCsvFolder(QString::fromStdString(readText(*settings, kCsvFolder)));

    ExtraPaymentsText extras;
    extras.everyPayment = readText(*settings, QStringLiteral("ExtraEveryPayment"));
    extras.everyPaymentFrom = readText(*settings, QStringLiteral("ExtraEveryPaymentFrom"));
    extras.everyYear = readText(*settings, QStringLiteral("ExtraEveryYear"));
    extras.everyYearAt = readText(*settings, QStringLiteral("ExtraEveryYearAt"));
    extras.effect =
        readText(*settings, QStringLiteral("ExtraEffect")) == kLowerPayment.toStdString()
            ? ExtraEffect::LowerPayment
            : ExtraEffect::ShortenTerm;
    // A hand-made count is believed only as far as the list's own limit.
    const int lumpSums = std::min(settings->beginReadArray(kLumpSums), kMaxLumpSums);
    for (int row = 0; row < lumpSums; ++row) {
        settings->setArrayIndex(row);
        LumpSumText lumpSum{readText(*settings, QStringLiteral("At")),
                            readText(*settings, QStringLiteral("Amount"))};
        // A row missing from the file is no row the user left.
        if (!lumpSum.at.empty() || !lumpSum.amount.empty()) {
            extras.lumpSums.push_back(std::move(lumpSum));
        }
    }
    settings->endArray();
    if (readText(*settings, kPlanForm) == kPortablePlan.toStdString()) {
        extras = regionalExtraPaymentsText(
            extras, window.formatSettings(),
            [](const CivilDate& date) { return dateText(date).toStdString(); });
    }
    window.setExtraPaymentsText(extras);
    window.showExtraPayments(readText(*settings, QStringLiteral("ExtrasShown")) ==
                             kYes.toStdString());
}

void keepScheduleWindowChoices(const ScheduleWindow& window) {
    const auto settings = openPerUserStoreToWrite();
    if (settings == nullptr) {
        return;
    }
    settings->beginGroup(kGroup);
    settings->setValue(QStringLiteral("View"), window.model().view() == ScheduleView::Yearly
                                                   ? kYearly
                                                   : QStringLiteral("Payments"));
    writeText(*settings, QStringLiteral("FirstDate"), isoDateText(window.firstPaymentDate()));
    settings->setValue(kCsvFolder, window.csvFolder());

    const ExtraPaymentsText extras = portableExtraPaymentsText(
        window.extraPaymentsText(), window.formatSettings(), readDateText);
    settings->setValue(kPlanForm, kPortablePlan);
    writeText(*settings, QStringLiteral("ExtraEveryPayment"), extras.everyPayment);
    writeText(*settings, QStringLiteral("ExtraEveryPaymentFrom"), extras.everyPaymentFrom);
    writeText(*settings, QStringLiteral("ExtraEveryYear"), extras.everyYear);
    writeText(*settings, QStringLiteral("ExtraEveryYearAt"), extras.everyYearAt);
    settings->setValue(QStringLiteral("ExtraEffect"), extras.effect == ExtraEffect::LowerPayment
                                                          ? kLowerPayment
                                                          : QStringLiteral("ShortenTerm"));
    // Rows of an earlier, longer list do not linger.
    settings->remove(kLumpSums);
    settings->beginWriteArray(kLumpSums, static_cast<int>(extras.lumpSums.size()));
    for (std::size_t row = 0; row < extras.lumpSums.size(); ++row) {
        settings->setArrayIndex(static_cast<int>(row));
        writeText(*settings, QStringLiteral("At"), extras.lumpSums[row].at);
        writeText(*settings, QStringLiteral("Amount"), extras.lumpSums[row].amount);
    }
    settings->endArray();
    settings->setValue(QStringLiteral("ExtrasShown"),
                       window.extraPaymentsShown() ? kYes : QStringLiteral("0"));
    settings->endGroup();
    settings->sync();
}

}  // namespace plimsa
