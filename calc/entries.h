#pragma once

// The calculator window as the Calculate command sees it: six text fields, the two choices and
// the message box. The window implements it over its real widgets; plimsa-calc and the tests
// implement it in memory (MemoryEntries). Both apply the same change rule.

#include <optional>
#include <string>
#include <string_view>

#include "calc/messages.h"
#include "calc/period.h"

namespace plimsa {

enum class Field { Amount, Rate, Payment, Years, TotalPaid, InterestPaid };

// The quantity to solve for. None: no choice is checked, which counts as years wherever the
// program decides by it.
enum class SolveFor { None, Amount, Rate, Payment, Years };

class Entries {
  public:
    virtual ~Entries() = default;

    virtual std::string text(Field field) const = 0;
    // Replaces the text only when it differs, and runs that field's change handler before it
    // returns.
    virtual void setText(Field field, const std::string& text) = 0;
    virtual Period period() const = 0;
    virtual SolveFor solveFor() const = 0;
    // The program's message box: one fixed sentence for a fault the user can correct; `about` is
    // the one field the fault is in, if there is one, where the window puts the keyboard focus.
    virtual void showMessage(const std::string& text, std::optional<Field> about) = 0;
};

// The change rule. The entry field that belongs to the unknown: amount, rate or payment when
// chosen, the years field otherwise (no choice included).
Field unknownField(SolveFor solveFor);

// Whether a change of `changed` empties the unknown's field: a change of one of the four entry
// fields does, unless that field's own solve-for choice is checked.
bool changeEmptiesUnknown(Field changed, SolveFor solveFor);

}  // namespace plimsa
