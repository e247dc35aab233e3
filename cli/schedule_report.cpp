#include "cli/schedule_report.h"

#include <algorithm>
#include <functional>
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
    const auto line = [&](const std::function<const std::string&(const Column&)>& cellOf) {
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

std::string dateText(const std::optional<CivilDate>& date) {
    return date ? isoDateText(*date) : std::string();
}

bool dated(const Schedule& schedule) {
    return schedule.loan.firstPaymentDate.has_value();
}

}  // namespace

std::string scheduleTable(const Schedule& schedule, ScheduleKind kind,
                          const FormatSettings& settings) {
    const auto money = [&settings](Cents cents) {
        return currencyFormat(centsValue(cents), settings);
    };
    std::vector<Column> columns;
    if (kind == ScheduleKind::Yearly) {
        columns = {{"Year", {}},     {"Payments", {}},  {"Until", {}},  {"Paid", {}},
                   {"Interest", {}}, {"Principal", {}}, {"Balance", {}}};
        for (const ScheduleYear& year : schedule.years) {
            const std::string cells[] = {
                std::to_string(year.year),
                std::to_string(year.firstPayment) + "-" + std::to_string(year.lastPayment),
                dateText(year.lastDate),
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
            const std::string cells[] = {std::to_string(row.number), dateText(row.date),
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
        const std::size_t dateColumn = kind == ScheduleKind::Yearly ? 2 : 1;
        columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(dateColumn));
    }
    return alignedTable(columns);
}

namespace {

// One CSV record. No field of ours holds a comma, a quote or a line break, so none is quoted.
std::string csvRecord(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields) {
        if (!text.empty()) {
            text += ',';
        }
        text += field;
    }
    return text + "\r\n";
}

}  // namespace

std::string scheduleCsv(const Schedule& schedule, ScheduleKind kind) {
    const bool withDates = dated(schedule);
    std::string text;
    if (kind == ScheduleKind::Yearly) {
        std::vector<std::string> header = {"year", "first_payment", "last_payment"};
        if (withDates) {
            header.insert(header.end(), {"first_date", "last_date"});
        }
        header.insert(header.end(), {"paid", "interest", "principal", "balance"});
        text = csvRecord(header);
        for (const ScheduleYear& year : schedule.years) {
            std::vector<std::string> fields = {std::to_string(year.year),
                                               std::to_string(year.firstPayment),
                                               std::to_string(year.lastPayment)};
            if (withDates) {
                fields.insert(fields.end(), {dateText(year.firstDate), dateText(year.lastDate)});
            }
            fields.insert(fields.end(), {centsText(year.paid), centsText(year.interest),
                                         centsText(year.principal), centsText(year.balance)});
            text += csvRecord(fields);
        }
        return text;
    }
    std::vector<std::string> header = {"number"};
    if (withDates) {
        header.emplace_back("date");
    }
    header.insert(header.end(), {"payment", "interest", "principal", "balance"});
    text = csvRecord(header);
    text.reserve(text.size() + schedule.rows.size() * 48);
    for (const ScheduleRow& row : schedule.rows) {
        std::vector<std::string> fields = {std::to_string(row.number)};
        if (withDates) {
            fields.push_back(dateText(row.date));
        }
        fields.insert(fields.end(), {centsText(row.payment), centsText(row.interest),
                                     centsText(row.principal), centsText(row.balance)});
        text += csvRecord(fields);
    }
    return text;
}

namespace {

// Cents as a JSON number: the double nearest to the amount, which prints as its two decimals.
double jsonMoney(Cents cents) {
    return static_cast<double>(cents) / 100;
}

}  // namespace

nlohmann::ordered_json scheduleJson(const Schedule& schedule, ScheduleKind kind) {
    const bool withDates = dated(schedule);
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    if (kind == ScheduleKind::Yearly) {
        for (const ScheduleYear& year : schedule.years) {
            nlohmann::ordered_json item;
            item["year"] = year.year;
            item["firstPayment"] = year.firstPayment;
            item["lastPayment"] = year.lastPayment;
            if (withDates) {
                item["firstDate"] = dateText(year.firstDate);
                item["lastDate"] = dateText(year.lastDate);
            }
            item["paid"] = jsonMoney(year.paid);
            item["interest"] = jsonMoney(year.interest);
            item["principal"] = jsonMoney(year.principal);
            item["balance"] = jsonMoney(year.balance);
            items.push_back(std::move(item));
        }
        return items;
    }
    for (const ScheduleRow& row : schedule.rows) {
        nlohmann::ordered_json item;
        item["number"] = row.number;
        if (withDates) {
            item["date"] = dateText(row.date);
        }
        item["payment"] = jsonMoney(row.payment);
        item["interest"] = jsonMoney(row.interest);
        item["principal"] = jsonMoney(row.principal);
        item["balance"] = jsonMoney(row.balance);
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
