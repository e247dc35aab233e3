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

void writeCode(QSettings& settings, QLatin1StringView key, QLatin1StringView code) {
    settings.setValue(key, QString(code));
}

}  // namespace

void restoreScheduleWindowChoices(ScheduleWindow& window) {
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
    // A hand-made count is believed only as far as the list's own limit.
    const int lumpSums = std::min(settings->beginReadArray(kLumpSums), kMaxLumpSums);
    for (int row = 0; row < lumpSums; ++row) {
        settings->setArrayIndex(row);
        LumpSumText lumpSum{readText(*settings, kLumpSumAt).toStdString(),
                            readText(*settings, kLumpSumAmount).toStdString()};
        // A row missing from the file is no row the user left.
        if (!lumpSum.at.empty() || !lumpSum.amount.empty()) {
            extras.lumpSums.push_back(std::move(lumpSum));
        }
    }
    settings->endArray();
    if (readText(*settings, kPlanForm) == kPortablePlan) {
        extras = regionalExtraPaymentsText(
            extras, window.formatSettings(),
            [](const CivilDate& date) { return dateText(date).toStdString(); });
    }
    window.setExtraPaymentsText(extras);
    window.showExtraPayments(readText(*settings, kExtrasShown) == kYes);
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
    writeCode(*settings, kPlanForm, kPortablePlan);
    for (const ExtraTextKey& kept : kExtraTexts) {
        writeText(*settings, kept.key, extras.*kept.text);
    }
    writeCode(*settings, kExtraEffect,
              extras.effect == ExtraEffect::LowerPayment ? kLowerPayment : kShortenTerm);
    // Rows of an earlier, longer list do not linger.
    settings->remove(kLumpSums);
    settings->beginWriteArray(kLumpSums, static_cast<int>(extras.lumpSums.size()));
    for (std::size_t row = 0; row < extras.lumpSums.size(); ++row) {
        settings->setArrayIndex(static_cast<int>(row));
        writeText(*settings, kLumpSumAt, extras.lumpSums[row].at);
        writeText(*settings, kLumpSumAmount, extras.lumpSums[row].amount);
    }
    settings->endArray();
    writeCode(*settings, kExtrasShown, window.extraPaymentsShown() ? kYes : kNo);
    settings->endGroup();
    settings->sync();
}

}  // namespace plimsa
