/*
 * Measures a schedule window's chart and table as they stand and turns each misfit into a
 * sentence. The entry function finds both widgets by type and object name, then passes one shared
 * list first through the chart checks and then through the table checks, which only append to it.
 * Sizes are read without forcing a layout, so a caller that has just resized or filled the window
 * must deliver posted events first. An empty list means that no check failed.
 */
#include "tests/window/schedule_layout_faults.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <vector>

#include "schedule/schedule_chart.h"
#include "schedule/schedule_table.h"
#include "schedule/schedule_window.h"

namespace plimsa::test_support {

namespace {

QString shown(const QRectF& rect) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

void addChartFaults(const ScheduleChart& chart, QStringList& faults) {
    const QRectF area(chart.rect());
    const std::vector<QRectF> legend = chart.legendPlaces();
    for (std::size_t entry = 0; entry < legend.size(); ++entry) {
        // A rectangle that touches the chart's edge still counts as inside; one with neither width
        // nor height does not, so it is reported too.
        if (!area.contains(legend[entry])) {
            // The smallest-window test picks out chart faults by the opening words "legend" and
            // "year", so rewording these messages changes what it catches.
            faults << QStringLiteral("legend entry %1 at %2 is cut by the chart's edge %3")
                          .arg(entry)
                          .arg(shown(legend[entry]), shown(area));
        }
        // Looking only at earlier entries tests each pair once: entry 2 is held against 0 and 1.
        // Entries that merely share an edge do not intersect.
        for (std::size_t other = 0; other < entry; ++other) {
            if (legend[entry].intersects(legend[other])) {
                faults << QStringLiteral("legend entries %1 and %2 overlap").arg(other).arg(entry);
            }
        }
    }
    const std::vector<QRectF> years = chart.yearLabelPlaces();
    if (years.size() < 2) {
        faults << QStringLiteral("the years' axis has fewer than two labels");
    }
    // The gap check expects the labels from left to right. With an average character of 6 px and a
    // label ending at 100, the next may start at 106 but not at 105; overlapping labels give a
    // negative gap and fail as well.
    for (std::size_t label = 0; label < years.size(); ++label) {
        if (!area.contains(years[label])) {
            faults << QStringLiteral("year label %1 at %2 is cut by the chart's edge %3")
                          .arg(label)
                          .arg(shown(years[label]), shown(area));
        }
        // A space's width at least between two labels.
        if (label > 0 && years[label].left() - years[label - 1].right() <
                             chart.fontMetrics().averageCharWidth()) {
            faults << QStringLiteral("year labels %1 and %2 run together: %3 %4")
                          .arg(label - 1)
                          .arg(label)
                          .arg(shown(years[label - 1]), shown(years[label]));
        }
    }
}

void addTableFaults(const ScheduleTable& table, QStringList& faults) {
    const int rowHeight = table.verticalHeader()->defaultSectionSize();
    // Integer division drops a partly visible row: 299 px at 30 px a row gives 9, which is a
    // fault, and 300 gives 10.
    const int rowsShown = table.viewport()->height() / rowHeight;
    if (rowsShown < 10) {
        faults << QStringLiteral("%1 rows of the table in view").arg(rowsShown);
    }
    if (table.horizontalHeader()->length() > table.viewport()->width() ||
        table.horizontalScrollBar()->isVisible()) {
        faults << QStringLiteral("columns %1 px wide behind a scroll bar in a view %2 px wide")
                      .arg(table.horizontalHeader()->length())
                      .arg(table.viewport()->width());
    }
    // What the table's own delegate needs for each cell of every row, against its column.
    const QAbstractItemModel& model = *table.model();
    QStyleOptionViewItem option;
    option.initFrom(&table);
    // initFrom does not fill in the item's font, so it is set here for the delegate to measure
    // text as the table shows it.
    option.font = table.font();
    option.fontMetrics = table.fontMetrics();
    for (int column = 0; column < model.columnCount(); ++column) {
        const int width = table.columnWidth(column);
        const QString heading = model.headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex cell = model.index(row, column);
            const int needed = table.itemDelegate()->sizeHint(option, cell).width();
            if (needed > width) {
                faults << QStringLiteral("%1 in row %2 needs %3 px, its column has %4")
                              .arg(cell.data().toString())
                              .arg(row + 1)
                              .arg(needed)
                              .arg(width);
                // One cell is enough to report a column, which keeps the list short; the heading
                // is still checked afterwards.
                break;
            }
        }
        const QHeaderView& header = *table.horizontalHeader();
        // The margin counts on both sides: a 60 px text with a 4 px margin needs 68 px.
        const int headingNeeds =
            header.fontMetrics().horizontalAdvance(heading) +
            2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        if (headingNeeds > width) {
            faults << QStringLiteral("the heading %1 needs %2 px, its column has %3")
                          .arg(heading)
                          .arg(headingNeeds)
                          .arg(width);
        }
    }
}

}  // namespace

QStringList scheduleLayoutFaults(const ScheduleWindow& window) {
    QStringList faults;
    const auto* chart = window.findChild<ScheduleChart*>(QStringLiteral("schedulechart"));
    const auto* table = window.findChild<ScheduleTable*>(QStringLiteral("scheduletable"));
    // With either widget absent, this single fault replaces all measuring, as both are
    // dereferenced below.
    if (chart == nullptr || table == nullptr) {
        return {QStringLiteral("the window has no table or no chart")};
    }
    addChartFaults(*chart, faults);
    addTableFaults(*table, faults);
    return faults;
}

}  // namespace plimsa::test_support
