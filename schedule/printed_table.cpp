/*
 * Measures the table's columns once, for the device it is printed on, and then draws its lines
 * wherever the caller puts them. The constructor fixes the fonts, the row height and each column's
 * place, which the drawing methods share and do not change. The model is held by reference and its
 * rows are read at drawing, but the row count is taken at the start: the model must outlive the
 * table and keep its rows meanwhile.
 */
#include "schedule/printed_table.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <numeric>

#include "schedule/schedule_model.h"

namespace plimsa {

PrintedTable::PrintedTable(const ScheduleModel& model, QStringList totals, const QFont& font,
                           QPaintDevice& device, int pageWidth)
    : model_(model),
      headers_(model.headers()),
      totals_(std::move(totals)),
      font_(font, &device),
      bold_(font_),
      rows_(model.rowCount()),
      width_(pageWidth) {
    bold_.setBold(true);
    const QFontMetrics cells(font_, &device);
    const QFontMetrics strong(bold_, &device);
    rowHeight_ = cells.height() * 4 / 3;
    padding_ = cells.averageCharWidth() * 2;

    std::vector<int> widest;
    for (int column = 0; column < model.columnCount(); ++column) {
        // The first candidate is measured in bold, the others in the plain font, so the list must
        // not be empty.
        const QStringList texts = model.widthCandidates(column);
        int width = std::max(strong.horizontalAdvance(texts.front()),
                             strong.horizontalAdvance(totals_.value(column)));
        for (const QString& text : texts.mid(1)) {
            width = std::max(width, cells.horizontalAdvance(text));
        }
        widest.push_back(width + padding_);
    }
    // What the widest texts leave of the page is shared out evenly, so that the table spans the
    // page and the columns keep their proportions' order.
    const int spare = std::max(0, pageWidth - std::accumulate(widest.begin(), widest.end(), 0));
    const int columns = static_cast<int>(widest.size());
    int left = 0;
    for (int column = 0; column < columns; ++column) {
        // The division's remainder goes one unit each to the first columns: 11 spare over 4
        // columns adds 3, 3, 3 and 2.
        const int width = widest[static_cast<std::size_t>(column)] + spare / columns +
                          (column < spare % columns ? 1 : 0);
        lefts_.push_back(left);
        widths_.push_back(width);
        left += width;
    }
}

void PrintedTable::drawHeader(QPainter& painter, int top) const {
    painter.setFont(bold_);
    drawCells(painter, top, headers_, true);
    painter.drawLine(0, top + rowHeight_, width_, top + rowHeight_);
}

void PrintedTable::drawLine(QPainter& painter, int top, int line) const {
    if (line < rows_) {
        painter.setFont(font_);
        drawCells(painter, top, model_.rowTexts(line), false);
        return;
    }
    painter.setFont(bold_);
    painter.drawLine(0, top, width_, top);
    drawCells(painter, top, totals_, false);
}

void PrintedTable::drawCells(QPainter& painter, int top, const QStringList& texts,
                             bool centred) const {
    for (int column = 0; column < static_cast<int>(widths_.size()); ++column) {
        const auto index = static_cast<std::size_t>(column);
        // Half the padding stays free on each side, which keeps neighbouring texts apart.
        const QRect cell(lefts_[index] + padding_ / 2, top, widths_[index] - padding_, rowHeight_);
        const Qt::Alignment alignment =
            centred ? Qt::AlignCenter : model_.alignment(column) | Qt::AlignVCenter;
        painter.drawText(cell, static_cast<int>(alignment), texts.value(column));
    }
}

}  // namespace plimsa
