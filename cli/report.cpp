/*
 * Turns a finished calculation into text: one line of JSON, or an aligned table with a separate
 * text for the message or the error. The functions build and return strings, print nothing and
 * keep no state, so the caller chooses the stream. The JSON path fills one ordered object and
 * passes it to the line writer. The table path gathers its labels first, measures them all, and
 * only then writes lines. Both paths hand a schedule to the functions of cli/schedule_report.h,
 * and test that it is there before they read it.
 */
#include "cli/report.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/loan_changes_text.h"
#include "calc/messages.h"
#include "cli/schedule_report.h"
#include "cli/text.h"

namespace plimsa::cli {

namespace {

// An absent text becomes null while an empty one stays "", so a reader can tell them apart. Both
// branches are wrapped because the conditional needs one common type.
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

// The fees' lines of the table: the annual percentage rate and the total cost, or nothing
// without fees or a schedule to take them from.
std::vector<std::pair<std::string, std::string>> costRows(const CalculateOutcome& outcome,
                                                          const FormatSettings& settings) {
    if (!outcome.cost) {
        return {};
    }
    // A cost may come without a rate. The APR line then carries the wording for that case and is
    // not dropped, so the result has either no rows or exactly two.
    const LoanCost& cost = *outcome.cost;
    return {{translated(messages::kLabelApr),
             cost.apr ? aprText(*cost.apr, settings) : translated(messages::kNoApr)},
            {translated(messages::kLabelTotalCost), centsFormat(cost.totalCost, settings)}};
}

// See jsonReport.
nlohmann::ordered_json jsonObject(const CalculateOutcome& outcome) {
    // ordered_json keeps its keys in the order they are first assigned, so moving a statement here
    // moves the key in the output.
    nlohmann::ordered_json report;
    nlohmann::ordered_json values;
    for (const auto& [name, field] : kJsonFields) {
        report[name] = outcome.field(field);
        values[name] = optionalNumber(outcome.values[static_cast<std::size_t>(field)]);
    }
    report["values"] = std::move(values);
    report["message"] = optionalText(outcome.message);
    report["error"] = optionalText(outcome.error);
    // The view alone decides whether the schedule keys appear. With a view but no schedule they
    // are written as null; without a view they are left out.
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
        if (outcome.rateChanges) {
            report["rateChanges"] = rateChangesJson(
                *outcome.rateChanges, outcome.schedule ? &*outcome.schedule : nullptr);
        }
    }
    if (outcome.fees) {
        const auto& cost = outcome.cost;
        report["apr"] = cost && cost->apr ? nlohmann::ordered_json(*cost->apr)
                                          : nlohmann::ordered_json(nullptr);
        report["totalCost"] = cost ? nlohmann::ordered_json(jsonMoney(cost->totalCost))
                                   : nlohmann::ordered_json(nullptr);
    }
    return report;
}

}  // namespace

std::string jsonLine(const nlohmann::ordered_json& value) {
    // The -1 keeps the dump on one line and false leaves non-ASCII characters unescaped. With
    // replace, bytes that are not UTF-8 become the replacement character, where the default
    // handler would throw.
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
    const auto costs = costRows(outcome, settings);
    std::size_t width = 0;
    for (const auto& row : rows) {
        width = std::max(width, displayWidth(row.first));
    }
    for (const auto& row : costs) {
        width = std::max(width, displayWidth(row.first));
    }
    std::string text;
    const auto line = [&](const std::string& label, const std::string& value) {
        text += label;
        // The width was taken over both lists, so this unsigned subtraction cannot wrap. With a
        // widest label of 12, a label of 4 gets 12 + 2 - 4 = 10 spaces.
        text.append(width + 2 - displayWidth(label), ' ');
        text += value;
        text += '\n';
    };
    for (const auto& [label, field] : rows) {
        line(label, outcome.field(field));
    }
    for (const auto& [label, value] : costs) {
        line(label, value);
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
        // A bare carriage return would send a terminal back to the start of the line, and the next
        // part would overwrite the first.
        std::replace(message.begin(), message.end(), '\r', '\n');
        text += message + "\n";
    }
    if (outcome.error) {
        text += withArguments(messages::kErrorLine, {*outcome.error}) + "\n";
    }
    return text;
}

}  // namespace plimsa::cli
