#pragma once

// The name a schedule is saved under as CSV.

#include <QString>

namespace plimsa {

// The name as typed, with ".csv" added when it has no suffix: a user who types "loan" expects
// "loan.csv" (and a spreadsheet that opens it), while "loan.txt" is a choice to respect.
QString csvFileName(const QString& typed);

}  // namespace plimsa
