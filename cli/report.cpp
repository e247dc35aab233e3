#include "cli/report.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "calc/messages.h"
#include "cli/schedule_report.h"
#include "cli/text.h"

namespace plimsa::cli {

namespace {

nlohmann::ordered_json optionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json optionalNumber(const std::optional<double>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// The JSON names of the six fields, in window order.
constexpr std::array<std::pair<const char*, Field>, 6> kJsonFields = {{
    {"amount", Field::Amount},
    {"rate", Field::Rate},
    {"payment", Field::Payment},
    {"years", Field::Years},
    {"totalPaid", Field::TotalPaid},
    {"interestPaid", Field::InterestPaid},
}};

// One JSON object: the six field texts, "values" (the six as numbers, rate in percent, null
// where empty or no number), "message" and "error" (null when absent), and when asked for the
// "schedule" (null when it could not be made) and its "scheduleTotals", then with extra
// payments the "extras" as read and their "savings" (null without a schedule).
nlohmann::ordered_json jsonObject(const CalculateOutcome& outcome) {
    nlohmann::ordered_json report;
    nlohmann::ordered_json values;
    for (const auto& [name, field] : kJsonFields) {
        report[name] = outcome.field(field);
        values[name] = optionalNumber(outcome.values[static_cast<std::size_t>(field)]);
    }
    report["values"] = std::move(values);
    report["message"] = optionalText(outcome.message);
    report["error"] = optionalText(outcome.error);
    if (outcome.scheduleView) {
        if (outcome.schedule) {
            report["schedule"] = scheduleJson(*outcome.schedule, *outcome.scheduleView);
            report["scheduleTotals"] = scheduleTotalsJson(*outcome.schedule);
        } else {
            report["schedule"] = nullptr;
            report["scheduleTotals"] = nullptr;
        }
        // The plan as read, whether or not the schedule could be made; what it saves only
        // with a schedule.
        if (outcome.extras) {
            report["extras"] = extrasJson(*outcome.extras);
            report["savings"] = outcome.schedule && outcome.schedule->extras
                                    ? savingsJson(*outcome.schedule)
                                    : nlohmann::ordered_json(nullptr);
        }
    }
    return report;
}

}  // namespace

std::string jsonLine(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string jsonReport(const CalculateOutcome& outcome) {
    return jsonLine(jsonObject(outcome));
}

std::string tableReport(const CalculateOutcome& outcome, const FormatSettings& settings) {
    const std::array<std::pair<std::string, Field>, 6> rows = {{
        {translated(messages::kLabelAmount), Field::Amount},
        {translated(messages::kLabelRate), Field::Rate},
        {translated(paymentCaption(outcome.period)), Field::Payment},
        {translated(messages::kLabelYears), Field::Years},
        {translated(messages::kLabelTotalPaid), Field::TotalPaid},
        {translated(messages::kLabelInterestPaid), Field::InterestPaid},
    }};
    std::size_t width = 0;
    for (const auto& row : rows) {
        width = std::max(width, displayWidth(row.first));
    }
    std::string text;
    for (const auto& [label, field] : rows) {
        text += label;
        text.append(width + 2 - displayWidth(label), ' ');
        text += outcome.field(field);
        text += '\n';
    }
    if (outcome.schedule) {
        text += "\n" + scheduleTable(*outcome.schedule, *outcome.scheduleView, settings);
    }
    return text;
}

std::string messageReport(const CalculateOutcome& outcome) {
    std::string text;
    if (outcome.message) {
        std::string message = *outcome.message;
        std::replace(message.begin(), message.end(), '\r', '\n');
        text += message + "\n";
    }
    if (outcome.error) {
        text += withArguments(messages::kErrorLine, {*outcome.error}) + "\n";
    }
    return text;
}

}  // namespace plimsa::cli
