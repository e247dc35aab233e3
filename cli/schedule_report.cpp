/*
 * Lays out a payment schedule as an aligned text table or as JSON values, and does the same for
 * the extra payments and rate changes that go with it. Table and JSON both start from the column
 * list for a schedule and view, so they follow the same choice of columns. The table collects its
 * cells by column, adds the totals as a last row, aligns everything and appends the sentences
 * about extras and rate changes. The JSON functions each return one piece, which the caller puts
 * under a key. Nothing is stored between calls.
 */
#include "cli/schedule_report.h"

#include <algorithm>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/display_formats.h"
#include "calc/loan_changes_text.h"
#include "calc/rate_text.h"
#include "calc/savings_text.h"
#include "calc/schedule_columns.h"
#include "calc/unpaid_extras.h"
#include "cli/text.h"

namespace plimsa::cli {

namespace {

// A column of the table: its heading and the text of each row, right-aligned to the widest.
struct Column {
    std::string heading;
    std::vector<std::string> cells;
};

// Measures every column before writing, then sends the headings and each row through the same
// lambda. It needs at least one column, and no column may have fewer cells than the first, whose
// count sets the number of rows.
std::string alignedTable(const std::vector<Column>& columns) {
    std::vector<std::size_t> widths;
    for (const Column& column : columns) {
        std::size_t width = displayWidth(column.heading);
        for (const std::string& cell : column.cells) {
            width = std::max(width, displayWidth(cell));
        }
        widths.push_back(width);
    }
    const auto line = [&](const auto& cellOf) {
        std::string text;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string& cell = cellOf(columns[i]);
            // Padding goes before the text, which aligns it to the right, and every column but the
            // first gets two more spaces as a gap. In a second column of width 8, "12.50" is
            // preceded by 2 + 8 - 5 = 5 spaces.
            text.append((i == 0 ? 0 : 2) + widths[i] - displayWidth(cell), ' ');
            text += cell;
        }
        // Empty cells at the end of a row leave only padding, which is cut here. If the row is all
        // spaces the search gives npos, and npos + 1 is 0, so the whole text goes.
        text.erase(text.find_last_not_of(' ') + 1);
        return text + "\n";
    };
    std::string text =
        line([](const Column& column) -> const std::string& { return column.heading; });
    const std::size_t rows = columns.front().cells.size();
    for (std::size_t row = 0; row < rows; ++row) {
        text +=
            line([row](const Column& column) -> const std::string& { return column.cells[row]; });
    }
    return text;
}

// A column key as plimsa-calc's JSON writes it: "first_payment" -> "firstPayment".
std::string jsonKey(std::string_view key) {
    return camelCase(key, '_');
}

// The type held by the variant picks the JSON form. Money is the last case and is taken without a
// test, so a new alternative needs its own branch above, or std::get throws.
nlohmann::ordered_json jsonValue(const ScheduleValue& value) {
    if (const auto* count = std::get_if<int>(&value)) {
        return *count;
    }
    if (const auto* date = std::get_if<std::optional<CivilDate>>(&value)) {
        return isoDateText(*date);
    }
    if (const auto* rate = std::get_if<YearlyRate>(&value)) {
        return rate->percent;
    }
    return jsonMoney(std::get<Cents>(value));
}

}  // namespace

double jsonMoney(Cents cents) {
    // The cast comes first so that the division is done in doubles: 12345 cents give 123.45, not
    // 123.
    return static_cast<double>(cents) / 100;
}

std::string scheduleTable(const Schedule& schedule, ScheduleView view,
                          const FormatSettings& settings) {
    const auto amount = [&settings](Cents cents) { return centsFormat(cents, settings); };
    const ValueWriters writers{
        .date = [](const CivilDate& date) { return isoDateText(date); },
        .amount = amount,
        .rate = [&settings](double percent) { return rateText(percent, settings); }};
    const std::vector<ScheduleColumn> shown = scheduleColumns(schedule, view);
    const std::vector<std::string> totals = totalsLine(schedule, view, amount);
    const std::size_t lines = scheduleLineCount(schedule, view);
    std::vector<Column> columns;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        // This reference lasts only until the next emplace_back, which may move the columns, so it
        // is used within this pass alone.
        Column& table = columns.emplace_back(Column{translated(shown[index].heading), {}});
        table.cells.reserve(lines + 1);
        for (std::size_t line = 0; line < lines; ++line) {
            table.cells.push_back(cellText(shown[index], schedule, line, writers));
        }
        // The totals are matched to the columns by position, which holds because both lists come
        // from the same schedule and view.
        table.cells.push_back(totals[index]);
    }
    std::string text = alignedTable(columns);
    if (schedule.extras) {
        const ExtraSavings& savings = schedule.extras->savings;
        // The sentence ends here, on a line of its own.
        text += "\n" + savingsSentence(savings, settings, isoDateText(savings.lastDate)) + ".\n";
        const auto iso = [](const CivilDate& date) { return isoDateText(date); };
        for (const std::string& sentence : unpaidExtraSentences(schedule, settings, iso)) {
            text += sentence + "\n";
        }
    }
    if (schedule.rateChanges) {
        text += "\n";
        const auto iso = [](const CivilDate& date) { return isoDateText(date); };
        for (const std::string& sentence : rateChangeSentences(schedule, settings, iso)) {
            text += sentence + "\n";
        }
    }
    return text;
}

nlohmann::ordered_json scheduleJson(const Schedule& schedule, ScheduleView view) {
    const std::vector<ScheduleField> fields = scheduleFields(scheduleColumns(schedule, view));
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    const std::size_t lines = scheduleLineCount(schedule, view);
    for (std::size_t line = 0; line < lines; ++line) {
        nlohmann::ordered_json item;
        for (const ScheduleField& field : fields) {
            item[jsonKey(field.key)] = jsonValue(field.valueAt(schedule, line));
        }
        items.push_back(std::move(item));
    }
    return items;
}

nlohmann::ordered_json scheduleTotalsJson(const Schedule& schedule) {
    nlohmann::ordered_json totals;
    for (const ScheduleColumn& column : scheduleTotalColumns(schedule)) {
        // Each total column carries a pointer to a member of the totals, so the key and the amount
        // written under it come from the same entry.
        totals[jsonKey(column.first.key)] = jsonMoney(schedule.totals.*column.total);
    }
    return totals;
}

nlohmann::ordered_json extrasJson(const ExtraPayments& extras) {
    nlohmann::ordered_json lumpSums = nlohmann::ordered_json::array();
    for (const LumpSum& lump : extras.lumpSums) {
        const auto* number = std::get_if<int>(&lump.at);
        // The place is a payment number or a date. get_if gives null for a date, and only then is
        // std::get used for it, so it cannot throw.
        lumpSums.push_back({{"at", number != nullptr ? nlohmann::ordered_json(*number)
                                                     : nlohmann::ordered_json(isoDateText(
                                                           std::get<CivilDate>(lump.at)))},
                            {"amount", jsonMoney(lump.amount)}});
    }
    return {
        {"everyPayment", jsonMoney(extras.everyPayment)},
        {"everyPaymentFrom", extras.everyPaymentFrom},
        {"everyYear", jsonMoney(extras.everyYear)},
        {"everyYearAt", extras.everyYearAt ? nlohmann::ordered_json(*extras.everyYearAt)
                                           : nlohmann::ordered_json(nullptr)},
        {"lumpSums", std::move(lumpSums)},
        {"effect", extras.effect == ExtraEffect::LowerPayment ? "lower-payment" : "shorten-term"},
    };
}

nlohmann::ordered_json rateChangesJson(const RateChanges& changes, const Schedule* schedule) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < changes.changes.size(); ++i) {
        const RateChange& change = changes.changes[i];
        const auto* number = std::get_if<int>(&change.at);
        // Starts out with nothing applied, and is replaced only if the schedule has an entry at
        // the same index. A change without one is still listed, with "tookEffect" false and the
        // other two null.
        RateChangeApplied applied;
        if (schedule != nullptr && schedule->rateChanges &&
            i < schedule->rateChanges->changes.size()) {
            applied = schedule->rateChanges->changes[i];
        }
        items.push_back({
            {"at", number != nullptr
                       ? nlohmann::ordered_json(*number)
                       : nlohmann::ordered_json(isoDateText(std::get<CivilDate>(change.at)))},
            {"rate", change.annualRate},
            {"tookEffect", applied.fromPayment.has_value()},
            {"fromPayment", applied.fromPayment ? nlohmann::ordered_json(*applied.fromPayment)
                                                : nlohmann::ordered_json(nullptr)},
            {"payment", applied.payment ? nlohmann::ordered_json(jsonMoney(*applied.payment))
                                        : nlohmann::ordered_json(nullptr)},
        });
    }
    return items;
}

nlohmann::ordered_json savingsJson(const Schedule& schedule) {
    // The schedule must carry extras, since they are read here without a test; the caller checks
    // first.
    const ExtraSavings& savings = schedule.extras->savings;
    nlohmann::ordered_json time = {{"years", savings.time.years}};
    // Only one of the two keys is written: a monthly loan gets "months", and the other periods get
    // "weeks".
    if (schedule.loan.period == Period::Monthly) {
        time["months"] = savings.time.months;
    } else {
        time["weeks"] = savings.time.weeks;
    }
    // Stays null unless a reason is present; each reason is then written as a fixed word that does
    // not depend on the language.
    nlohmann::ordered_json kept = nullptr;
    if (savings.paymentKept) {
        kept = *savings.paymentKept == PaymentKept::EveryPaymentOnly ? "every-payment-only"
                                                                     : "none-before-the-last";
    }
    return {
        {"interest", jsonMoney(savings.interest)},
        {"extraPaid", jsonMoney(savings.extraPaid)},
        {"payments", savings.payments},
        {"time", std::move(time)},
        {"lastDate", savings.lastDate ? nlohmann::ordered_json(isoDateText(*savings.lastDate))
                                      : nlohmann::ordered_json(nullptr)},
        {"payment", savings.payment ? nlohmann::ordered_json(jsonMoney(*savings.payment))
                                    : nlohmann::ordered_json(nullptr)},
        {"paymentKept", std::move(kept)},
    };
}

}  // namespace plimsa::cli
