#pragma once

// The portable form of the plan's entries, which every plan kept between runs shares (the extra
// payments', the rate changes and fees'): a region's writing ("1.234,50", "15.06.2030", "7,5 %")
// read back under another region would be another number or no date at all. In the portable
// form an amount has a point for its decimals and no grouping, a payment number is digits, a
// rate is digits with a point and no percent sign, and a place is a payment number or a date as
// YYYY-MM-DD. An entry that does not read (a fault the user has yet to mend) is kept as typed,
// marked so that no region's reading turns it into a number.

#include <functional>
#include <string>

#include "calc/civil_date.h"
#include "calc/entry_reading.h"
#include "calc/format_settings.h"

namespace plimsa {

// Writes a date as the front end's user writes it.
using DateWriter = std::function<std::string(const CivilDate&)>;

// Rewrites each kind of entry from one writing to the other: a region's to the portable form,
// or back. An empty entry stays empty.
class EntryRewriter {
  public:
    // From the writing of `settings` and `readDate` to the portable form.
    static EntryRewriter toPortable(const FormatSettings& settings, DateReader readDate);
    // From the portable form to the writing of `settings` and `writeDate`.
    static EntryRewriter toRegional(const FormatSettings& settings, DateWriter writeDate);

    std::string amount(const std::string& text) const;
    std::string wholeNumber(const std::string& text) const;
    // A payment number before it is a date, as the plans' readings take it.
    std::string place(const std::string& text) const;
    std::string rate(const std::string& text) const;

  private:
    using Rewrite = std::function<std::optional<std::string>(const std::string&)>;

    EntryRewriter(FormatSettings from, FormatSettings to, DateReader readDate, DateWriter writeDate,
                  bool portable);
    std::string entry(const std::string& text, const Rewrite& rewrite) const;

    FormatSettings from_;
    FormatSettings to_;
    DateReader readDate_;
    DateWriter writeDate_;
    bool portable_;
};

}  // namespace plimsa
