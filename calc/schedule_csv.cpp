#include "calc/schedule_csv.h"

#include <vector>

#include "calc/schedule_columns.h"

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
    const std::vector<ScheduleField> fields = scheduleFields(scheduleColumns(schedule, view));
    std::vector<std::string> record;
    record.reserve(fields.size());
    for (const ScheduleField& field : fields) {
        record.emplace_back(field.key);
    }
    std::string text = csvRecord(record);
    const std::size_t lines = scheduleLineCount(schedule, view);
    text.reserve(text.size() + lines * 48);
    for (std::size_t line = 0; line < lines; ++line) {
        record.clear();
        for (const ScheduleField& field : fields) {
            record.push_back(plainText(field.valueAt(schedule, line)));
        }
        text += csvRecord(record);
    }
    return text;
}

}  // namespace plimsa
