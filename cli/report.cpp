#include "cli/report.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

namespace plimsa::cli {

namespace {

nlohmann::ordered_json optionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

}  // namespace

std::string jsonReport(const Outcome& outcome) {
    nlohmann::ordered_json report;
    report["amount"] = outcome.field(Field::Amount);
    report["rate"] = outcome.field(Field::Rate);
    report["payment"] = outcome.field(Field::Payment);
    report["years"] = outcome.field(Field::Years);
    report["totalPaid"] = outcome.field(Field::TotalPaid);
    report["interestPaid"] = outcome.field(Field::InterestPaid);
    report["message"] = optionalText(outcome.message);
    report["error"] = optionalText(outcome.error);
    // Entry texts come from the command line and need not be valid UTF-8.
    return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string tableReport(const Outcome& outcome) {
    const std::array<std::pair<std::string_view, Field>, 6> rows = {{
        {"Loan Amount", Field::Amount},
        {"Interest Rate", Field::Rate},
        {paymentCaption(outcome.period), Field::Payment},
        {"Number of Years", Field::Years},
        {"Total paid", Field::TotalPaid},
        {"Interest paid", Field::InterestPaid},
    }};
    std::size_t width = 0;
    for (const auto& row : rows) {
        width = std::max(width, row.first.size());
    }
    std::string text;
    for (const auto& [label, field] : rows) {
        text += label;
        text.append(width + 2 - label.size(), ' ');
        text += outcome.field(field);
        text += '\n';
    }
    if (outcome.message) {
        std::string message = *outcome.message;
        std::replace(message.begin(), message.end(), '\r', '\n');
        text += "\n" + message + "\n";
    }
    if (outcome.error) {
        text += "\nError: " + *outcome.error + "\n";
    }
    return text;
}

}  // namespace plimsa::cli
