/*
 * Turns schedule values into text for the user's locale, and typed dates back into values. Writing
 * and reading short dates share the format from shortDateFormat, so a date as shown can be typed
 * back. Table cells use the same writers, handed to cellText.
 */
#include "schedule/schedule_text.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include "calc/display_formats.h"
#include "calc/limits.h"
#include "calc/rate_text.h"

namespace plimsa {

QString currencyText(Cents cents, const FormatSettings& settings) {
    return QString::fromStdString(centsFormat(cents, settings));
}

QString shortDateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // A format that already has yyyy must be left alone, or each yy in it would double; dd/MM/yy
    // becomes dd/MM/yyyy.
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return format;
}

QString dateText(const CivilDate& date) {
    return QLocale().toString(QDate(date.year, date.month, date.day), shortDateFormat());
}

std::optional<CivilDate> readDateText(std::string_view text) {
    const QString typed =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    const QDate date = QLocale().toDate(typed, shortDateFormat());
    // A year out of range is not refused here: the text goes on to the ISO reading, like text the
    // locale cannot read.
    if (date.isValid() && date.year() >= kFirstYear && date.year() <= kLastYear) {
        return CivilDate{date.year(), date.month(), date.day()};
    }
    return parseIsoDate(typed.toStdString());
}

QString longDateText(const CivilDate& date) {
    // The weekday would be one more thing to read in a sentence about years.
    static const QRegularExpression weekday(QStringLiteral("\\s*dddd\\W*"));
    // The pattern also takes the punctuation after the weekday: "dddd, MMMM d, yyyy" leaves "MMMM
    // d, yyyy".
    const QString format = QLocale().dateFormat(QLocale::LongFormat).remove(weekday).trimmed();
    return QLocale().toString(QDate(date.year, date.month, date.day), format);
}

QString scheduleCellText(const ScheduleColumn& column, const Schedule& schedule, std::size_t line,
                         const FormatSettings& settings) {
    // Two writers hold settings by reference, so they must not outlive it.
    const ValueWriters writers{
        .date = [](const CivilDate& date) { return dateText(date).toStdString(); },
        .amount = [&settings](Cents cents) { return centsFormat(cents, settings); },
        .rate = [&settings](double percent) { return rateText(percent, settings); }};
    return QString::fromStdString(cellText(column, schedule, line, writers));
}

}  // namespace plimsa
