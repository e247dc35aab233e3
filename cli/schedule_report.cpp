#include "cli/schedule_report.h"

#include <algorithm>
#include <vector>

#include "calc/display_formats.h"

namespace plimsa::cli {

namespace {

// A column of the table: its heading and the text of each row, right-aligned to the widest.
struct Column {
    std::string heading;
    std::vector<std::string> cells;
};

// The width on a terminal: one per character, a UTF-8 sequence being one character.
std::size_t displayWidth(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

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
            text.append((i == 0 ? 0 : 2) + widths[i] - displayWidth(cell), ' ');
            text += cell;
        }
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

bool dated(const Schedule& schedule) {
    return schedule.loan.firstPaymentDate.has_value();
}

}  // namespace

std::string scheduleTable(const Schedule& schedule, ScheduleView view,
                          const FormatSettings& settings) {
    const auto money = [&settings](Cents cents) { return centsFormat(cents, settings); };
    std::vector<Column> columns;
    if (view == ScheduleView::Yearly) {
        columns = {{"Year", {}},     {"Payments", {}},  {"Until", {}},  {"Paid", {}},
                   {"Interest", {}}, {"Principal", {}}, {"Balance", {}}};
        for (const ScheduleYear& year : schedule.years) {
            const std::string cells[] = {
                std::to_string(year.year),
                std::to_string(year.firstPayment) + "-" + std::to_string(year.lastPayment),
                isoDateText(year.lastDate),
                money(year.paid),
                money(year.interest),
                money(year.principal),
                money(year.balance)};
            for (std::size_t i = 0; i < columns.size(); ++i) {
                columns[i].cells.push_back(cells[i]);
            }
        }
    } else {
        columns = {{"No.", {}},      {"Date", {}},      {"Payment", {}},
                   {"Interest", {}}, {"Principal", {}}, {"Balance", {}}};
        for (const ScheduleRow& row : schedule.rows) {
            const std::string cells[] = {std::to_string(row.number), isoDateText(row.date),
                                         money(row.payment),         money(row.interest),
                                         money(row.principal),       money(row.balance)};
            for (std::size_t i = 0; i < columns.size(); ++i) {
                columns[i].cells.push_back(cells[i]);
            }
        }
    }
    // The totals under the money columns, which are the last four.
    const std::size_t first = columns.size() - 4;
    for (std::size_t i = 0; i < first; ++i) {
        columns[i].cells.emplace_back();
    }
    columns[0].cells.back() = "Total";
    columns[first].cells.push_back(money(schedule.totals.paid));
    columns[first + 1].cells.push_back(money(schedule.totals.interest));
    columns[first + 2].cells.push_back(money(schedule.totals.principal));
    columns[first + 3].cells.emplace_back();
    if (!dated(schedule)) {
        const std::size_t dateColumn = view == ScheduleView::Yearly ? 2 : 1;
        columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(dateColumn));
    }
    return alignedTable(columns);
}

namespace {

// Cents as a JSON number: the double nearest to the amount, which prints as its two decimals.
double jsonMoney(Cents cents) {
    return static_cast<double>(cents) / 100;
}

// The four amounts of a payment or a year; the first is named "payment" or "paid".
void putAmounts(nlohmann::ordered_json& item, const char* paidName, Cents paid, Cents interest,
                Cents principal, Cents balance) {
    item[paidName] = jsonMoney(paid);
    item["interest"] = jsonMoney(interest);
    item["principal"] = jsonMoney(principal);
    item["balance"] = jsonMoney(balance);
}

}  // namespace

nlohmann::ordered_json scheduleJson(const Schedule& schedule, ScheduleView view) {
    const bool withDates = dated(schedule);
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    if (view == ScheduleView::Yearly) {
        for (const ScheduleYear& year : schedule.years) {
            nlohmann::ordered_json item;
            item["year"] = year.year;
            item["firstPayment"] = year.firstPayment;
            item["lastPayment"] = year.lastPayment;
            if (withDates) {
                item["firstDate"] = isoDateText(year.firstDate);
                item["lastDate"] = isoDateText(year.lastDate);
            }
            putAmounts(item, "paid", year.paid, year.interest, year.principal, year.balance);
            items.push_back(std::move(item));
        }
        return items;
    }
    for (const ScheduleRow& row : schedule.rows) {
        nlohmann::ordered_json item;
        item["number"] = row.number;
        if (withDates) {
            item["date"] = isoDateText(row.date);
        }
        putAmounts(item, "payment", row.payment, row.interest, row.principal, row.balance);
        items.push_back(std::move(item));
    }
    return items;
}

nlohmann::ordered_json scheduleTotalsJson(const Schedule& schedule) {
    nlohmann::ordered_json totals;
    totals["paid"] = jsonMoney(schedule.totals.paid);
    totals["interest"] = jsonMoney(schedule.totals.interest);
    totals["principal"] = jsonMoney(schedule.totals.principal);
    return totals;
}

}  // namespace plimsa::cli
