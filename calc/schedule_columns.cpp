/*
 * Describes a schedule's table as a list of column records, so that code showing or writing it can
 * loop over columns instead of knowing each view's members. A column holds function pointers that
 * fetch its value from a given line, and flags that tie it to dates, extras or rate changes.
 * scheduleColumns picks the view's columns and drops those the schedule has no data for; cellText,
 * scheduleFields and totalsLine then work from such lists. Values travel as a ScheduleValue
 * variant and become text only at the end, through plainText or the caller's writers. Nothing is
 * kept between calls.
 */
#include "calc/schedule_columns.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "calc/rate_text.h"

namespace plimsa {

namespace {

using Kind = ScheduleColumnKind;
using Amount = Cents ScheduleAmounts::*;

// The lines of each view, as members of the schedule.
constexpr auto kPayments = &Schedule::rows;
constexpr auto kYears = &Schedule::years;

// A member of line `line` of the view whose lines are `Lines`.
template <auto Lines, auto Member>
ScheduleValue valueAt(const Schedule& schedule, std::size_t line) {
    // The index is not checked: line counts from 0 and must be below scheduleLineCount for the
    // same view.
    return (schedule.*Lines)[line].*Member;
}

// Goes one level deeper than valueAt, because a line's money sits in its nested ScheduleAmounts.
template <auto Lines, Amount Member>
ScheduleValue amountAt(const Schedule& schedule, std::size_t line) {
    return (schedule.*Lines)[line].amounts.*Member;
}

// The rate in force for the payment whose number `Member` of the line holds.
template <auto Lines, auto Member>
ScheduleValue rateAt(const Schedule& schedule, std::size_t line) {
    // Dereferences rateChanges without a test, so this may run only for a schedule that has them.
    // The rateChangesOnly flag set in rateColumn makes scheduleColumns remove the column
    // otherwise.
    return YearlyRate{schedule.rateChanges->rateAt((schedule.*Lines)[line].*Member)};
}

template <auto Lines, auto Member>
constexpr ScheduleColumn rateColumn() {
    return {.heading = messages::kHeadingRate,
            .kind = Kind::Rate,
            .first = {"rate", &rateAt<Lines, Member>},
            .rateChangesOnly = true};
}

// One member pointer serves twice: on a line's amounts for the cell, and on Schedule::totals for
// the sum, since both are ScheduleAmounts. A null total marks a column that has no sum, as for the
// balance, where adding up what is owed after each payment would mean nothing.
template <auto Lines, Amount Member>
constexpr ScheduleColumn amountColumn(Message heading, std::string_view key, bool addsUp) {
    return {.heading = heading,
            .kind = Kind::Amount,
            .first = {key, &amountAt<Lines, Member>},
            .total = addsUp ? Member : nullptr};
}

// The amounts of a line, the same in both views but for the name of what was paid. Of what was
// paid, the extra is the part beyond the regular payments.
template <auto Lines>
constexpr std::array<ScheduleColumn, 5> amountColumns(Message paidHeading,
                                                      std::string_view paidKey) {
    ScheduleColumn extra =
        amountColumn<Lines, &ScheduleAmounts::extra>(messages::kHeadingExtra, "extra", true);
    // Without this flag the column would stay in the table of a loan that has no extras.
    extra.extrasOnly = true;
    return {amountColumn<Lines, &ScheduleAmounts::paid>(paidHeading, paidKey, true), extra,
            amountColumn<Lines, &ScheduleAmounts::interest>(messages::kHeadingInterest, "interest",
                                                            true),
            amountColumn<Lines, &ScheduleAmounts::principal>(messages::kHeadingPrincipal,
                                                             "principal", true),
            amountColumn<Lines, &ScheduleAmounts::balance>(messages::kHeadingBalance, "balance",
                                                           false)};
}

constexpr std::array kPaymentColumns = {
    ScheduleColumn{.heading = messages::kHeadingNumber,
                   .kind = Kind::Count,
                   .first = {"number", &valueAt<kPayments, &ScheduleRow::number>}},
    ScheduleColumn{.heading = messages::kHeadingDate,
                   .kind = Kind::Date,
                   .first = {"date", &valueAt<kPayments, &ScheduleRow::date>},
                   .datesOnly = true},
    rateColumn<kPayments, &ScheduleRow::number>(),
};

// A year's payments and dates are ranges, "1–12": the en dash is the sign of a range, spaced
// between dates, which hold spaces or separators of their own.
constexpr std::array kYearColumns = {
    ScheduleColumn{.heading = messages::kHeadingYear,
                   .kind = Kind::Count,
                   .first = {"year", &valueAt<kYears, &ScheduleYear::year>}},
    ScheduleColumn{
        .heading = messages::kHeadingPayments,
        .kind = Kind::Count,
        .first = {"first_payment", &valueAt<kYears, &ScheduleYear::firstPayment>},
        .last = ScheduleField{"last_payment", &valueAt<kYears, &ScheduleYear::lastPayment>},
        .rangeSign = "\u2013"},
    ScheduleColumn{.heading = messages::kHeadingDates,
                   .kind = Kind::Date,
                   .first = {"first_date", &valueAt<kYears, &ScheduleYear::firstDate>},
                   .last = ScheduleField{"last_date", &valueAt<kYears, &ScheduleYear::lastDate>},
                   .rangeSign = " \u2013 ",
                   .datesOnly = true},
    // A year's rate is the one its last payment is made at: the rate the next year starts from.
    rateColumn<kYears, &ScheduleYear::lastPayment>(),
};

// N is deduced because the views lead with different numbers of columns: three for payments,
// making eight with the amounts, and four for years, making nine.
template <std::size_t N>
std::vector<ScheduleColumn> withAmounts(const std::array<ScheduleColumn, N>& leading,
                                        const std::array<ScheduleColumn, 5>& amounts) {
    std::vector<ScheduleColumn> columns(leading.begin(), leading.end());
    columns.insert(columns.end(), amounts.begin(), amounts.end());
    return columns;
}

std::vector<ScheduleColumn> viewColumns(ScheduleView view) {
    if (view == ScheduleView::Yearly) {
        return withAmounts(kYearColumns, amountColumns<kYears>(messages::kHeadingPaid, "paid"));
    }
    return withAmounts(kPaymentColumns,
                       amountColumns<kPayments>(messages::kHeadingPayment, "payment"));
}

}  // namespace

// The remaining columns keep their order. With no date, extras or rate changes, the payments view
// keeps five of its eight columns: number, payment, interest, principal and balance.
std::vector<ScheduleColumn> scheduleColumns(const Schedule& schedule, ScheduleView view) {
    std::vector<ScheduleColumn> columns = viewColumns(view);
    const bool dated = schedule.loan.firstPaymentDate.has_value();
    const bool extras = schedule.extras.has_value();
    const bool rates = schedule.rateChanges.has_value();
    // A column goes as soon as one flag it carries is unmet; a column with no flag stays in every
    // table.
    std::erase_if(columns, [dated, extras, rates](const ScheduleColumn& column) {
        return (column.datesOnly && !dated) || (column.extrasOnly && !extras) ||
               (column.rateChangesOnly && !rates);
    });
    return columns;
}

// Splits each range into its two ends, so there can be more fields than columns: the yearly view
// of a plain loan has six columns but seven fields, as the payments range gives first_payment and
// last_payment.
std::vector<ScheduleField> scheduleFields(const std::vector<ScheduleColumn>& columns) {
    std::vector<ScheduleField> fields;
    for (const ScheduleColumn& column : columns) {
        fields.push_back(column.first);
        if (column.last) {
            fields.push_back(*column.last);
        }
    }
    return fields;
}

std::size_t scheduleLineCount(const Schedule& schedule, ScheduleView view) {
    return view == ScheduleView::Yearly ? schedule.years.size() : schedule.rows.size();
}

// The totals are the same in both views, but the yearly columns head the money paid with
// kHeadingPaid, where the payments view has kHeadingPayment.
std::vector<ScheduleColumn> scheduleTotalColumns(const Schedule& schedule) {
    std::vector<ScheduleColumn> columns;
    const std::vector<ScheduleColumn> yearly = scheduleColumns(schedule, ScheduleView::Yearly);
    std::copy_if(yearly.begin(), yearly.end(), std::back_inserter(columns),
                 [](const ScheduleColumn& column) { return column.total != nullptr; });
    return columns;
}

// The second test catches ranges of counts, such as 1–12, whose kind alone would not align them
// left.
bool alignsLeft(const ScheduleColumn& column) {
    return column.kind == ScheduleColumnKind::Date || column.last.has_value();
}

// The tests cover int, date and rate, so what is left must be Cents. A further alternative added
// to ScheduleValue needs its own branch here and in cellText, or std::get throws
// std::bad_variant_access.
std::string plainText(const ScheduleValue& value) {
    if (const auto* count = std::get_if<int>(&value)) {
        return std::to_string(*count);
    }
    if (const auto* date = std::get_if<std::optional<CivilDate>>(&value)) {
        return isoDateText(*date);
    }
    if (const auto* rate = std::get_if<YearlyRate>(&value)) {
        return plainRateText(rate->percent);
    }
    return centsText(std::get<Cents>(value));
}

std::string cellText(const ScheduleColumn& column, const Schedule& schedule, std::size_t line,
                     const ValueWriters& writers) {
    const auto text = [&](const ScheduleField& field) -> std::string {
        const ScheduleValue value = field.valueAt(schedule, line);
        if (const auto* count = std::get_if<int>(&value)) {
            return std::to_string(*count);
        }
        if (const auto* date = std::get_if<std::optional<CivilDate>>(&value)) {
            // An absent date gives an empty cell, so the date writer is called only with an actual
            // date.
            return *date ? writers.date(**date) : std::string();
        }
        if (const auto* rate = std::get_if<YearlyRate>(&value)) {
            return writers.rate(rate->percent);
        }
        return writers.amount(std::get<Cents>(value));
    };
    // Both ends of a range go through the same writers. If a second year holds payments 13 to 17,
    // the cell is "13", the en dash and "17".
    std::string cell = text(column.first);
    if (column.last) {
        cell += column.rangeSign;
        cell += text(*column.last);
    }
    return cell;
}

// Returns one cell for each column scheduleColumns gives for the same view, in the same order, so
// the line fits under that table. Columns without a total get an empty cell.
std::vector<std::string> totalsLine(const Schedule& schedule, ScheduleView view,
                                    const std::function<std::string(Cents)>& amount) {
    std::vector<std::string> cells;
    for (const ScheduleColumn& column : scheduleColumns(schedule, view)) {
        cells.push_back(column.total != nullptr ? amount(schedule.totals.*column.total)
                                                : std::string());
    }
    // Overwrites the first cell with the label. That column is the payment or year number, which
    // carries no flag and no total, so it is present in every table and no sum is lost. A summed
    // column placed first would lose its figure here.
    cells.front() = translated(messages::kTotalsLine);
    return cells;
}

}  // namespace plimsa
