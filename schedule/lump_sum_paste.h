#pragma once

// Lines pasted into the lump sums' list, as a spreadsheet's two columns give them: each line a
// place and an amount, apart by a tab, or by a semicolon, or by a comma where the region's
// decimals are not written with one.

#include <QString>
#include <vector>

#include "calc/format_settings.h"

namespace plimsa {

struct PastedLine {
    QString at;
    QString amount;
    bool apart = false;  // false: a single value, without a separator
};

// The lines that are not blank, in their order; a line's third and later columns are left out.
std::vector<PastedLine> pastedLines(const QString& text, const FormatSettings& settings);

// Whether a paste into a cell being edited is for the list: a tab, or more than one line.
// Anything else stays the cell's own text.
bool isListPaste(const QString& text);

}  // namespace plimsa
