#include "calc/schedule_csv.h"

#include <vector>

namespace plimsa {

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

std::string scheduleCsv(const Schedule& schedule, ScheduleView view) {
    const bool withDates = schedule.loan.firstPaymentDate.has_value();
    std::string text;
    if (view == ScheduleView::Yearly) {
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
                fields.insert(fields.end(),
                              {isoDateText(year.firstDate), isoDateText(year.lastDate)});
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
            fields.push_back(isoDateText(row.date));
        }
        fields.insert(fields.end(), {centsText(row.payment), centsText(row.interest),
                                     centsText(row.principal), centsText(row.balance)});
        text += csvRecord(fields);
    }
    return text;
}

}  // namespace plimsa
