#pragma once

// The schedule's table on paper: its columns share the page's width, each at least as wide as
// its widest text, and line up as the window's table lines them up; the header is centred
// and bold, the totals bold under a rule.

#include <QFont>
#include <QStringList>
#include <vector>

class QPaintDevice;
class QPainter;

namespace plimsa {

class ScheduleModel;

class PrintedTable {
  public:
    // `totals` holds a text for every column (empty under those that do not add up).
    PrintedTable(const ScheduleModel& model, QStringList totals, const QFont& font,
                 QPaintDevice& device, int pageWidth);

    int rowHeight() const { return rowHeight_; }
    // The number of lines: every row of the model, then the totals.
    int lineCount() const { return rows_ + 1; }

    void drawHeader(QPainter& painter, int top) const;
    // Line `line` (a row of the model, or the totals after the last) with its top at `top`.
    void drawLine(QPainter& painter, int top, int line) const;

  private:
    void drawCells(QPainter& painter, int top, const QStringList& texts, bool centred) const;

    const ScheduleModel& model_;
    QStringList headers_;
    QStringList totals_;
    QFont font_;
    QFont bold_;
    int rows_ = 0;
    int rowHeight_ = 0;
    int padding_ = 0;
    int width_ = 0;
    std::vector<int> lefts_;
    std::vector<int> widths_;
};

}  // namespace plimsa
