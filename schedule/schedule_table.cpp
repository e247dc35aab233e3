#include "schedule/schedule_table.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <algorithm>

namespace plimsa {

ScheduleTable::ScheduleTable(QWidget* parent) : QTableView(parent) {
    setTabKeyNavigation(false);
}

void ScheduleTable::keyboardSearch(const QString& /*search*/) {}

QList<int> ScheduleTable::selectedRowNumbers() const {
    QList<int> rows;
    // By ranges, not by cells: a selection of every row of a long schedule is a single range.
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.append(row);
        }
    }
    if (rows.isEmpty() && currentIndex().isValid()) {
        rows.append(currentIndex().row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Qt's own Ctrl+C copies the current cell alone, while the whole row shows selected.
void ScheduleTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex ScheduleTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action == MoveHome || action == MoveEnd) {
        modifiers |= Qt::ControlModifier;
    }
    return QTableView::moveCursor(action, modifiers);
}

}  // namespace plimsa
