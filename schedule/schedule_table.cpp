#include "schedule/schedule_table.h"

#include <QFocusEvent>
#include <QHeaderView>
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
    if (rows.isEmpty() && place().isValid()) {
        rows.append(place().row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QModelIndex ScheduleTable::place() const {
    return currentIndex().isValid() ? currentIndex() : QModelIndex(place_);
}

// The current cell becomes the place kept, and no cell is current.
void ScheduleTable::keepPlace() {
    if (currentIndex().isValid()) {
        place_ = currentIndex();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void ScheduleTable::focusInEvent(QFocusEvent* event) {
    if (!currentIndex().isValid() && place_.isValid()) {
        selectionModel()->setCurrentIndex(place_, QItemSelectionModel::NoUpdate);
    }
    QTableView::focusInEvent(event);
}

void ScheduleTable::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    keepPlace();
}

// A cell made current while the table is without the focus (a view switched, a row chosen by
// the window) is the place kept.
void ScheduleTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid() && !hasFocus()) {
        keepPlace();
    }
}

void ScheduleTable::setDesignedWidth(int width) {
    if (width != designedWidth_) {
        designedWidth_ = width;
        updateGeometry();
    }
}

QSize ScheduleTable::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {std::max(designedWidth_, QTableView::sizeHint().width()),
            horizontalHeader()->sizeHint().height() +
                verticalHeader()->defaultSectionSize() * kDesignedRows + frame};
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
