#pragma once

// The calculator's fields held in memory, with the window's change rule: while "shown", a
// change of an entry field empties the unknown's field, nested inside the write.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/entries.h"

namespace plimsa {

class MemoryEntries final : public Entries {
  public:
    // The fields as at start-up: everything empty but the years, "30"; monthly; no choice.
    MemoryEntries();

    std::string text(Field field) const override;
    void setText(Field field, const std::string& text) override;
    Period period() const override { return period_; }
    SolveFor solveFor() const override { return solveFor_; }
    void showMessage(const std::string& text, std::optional<Field> about) override {
        messages_.push_back(text);
        messageFields_.push_back(about);
    }

    void setPeriod(Period period) { period_ = period; }
    void setSolveFor(SolveFor solveFor) { solveFor_ = solveFor; }
    // Hidden, as during start-up, the change rule empties nothing.
    void setShown(bool shown) { shown_ = shown; }

    const std::vector<std::string>& messages() const { return messages_; }
    // The field each message was about, if any.
    const std::vector<std::optional<Field>>& messageFields() const { return messageFields_; }

  private:
    void clearentry();

    std::array<std::string, 6> texts_;
    Period period_ = Period::Monthly;
    SolveFor solveFor_ = SolveFor::None;
    bool shown_ = false;
    std::vector<std::string> messages_;
    std::vector<std::optional<Field>> messageFields_;
};

}  // namespace plimsa
