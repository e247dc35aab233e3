#pragma once

// The schedule's table view: the arrows, Page Up/Down and Home/End move within it, Tab leaves it,
// and Ctrl+C asks for the selected rows (the window copies them as its Copy button does).
//
// It has no type-ahead search: every figure is a number, and QAbstractItemView's search reads
// every row's text on each key, which stalls the window on a schedule of 100,000 rows.

#include <QTableView>

namespace plimsa {

class ScheduleTable : public QTableView {
    Q_OBJECT

  public:
    explicit ScheduleTable(QWidget* parent = nullptr);

    void keyboardSearch(const QString& search) override;

    // The rows of the current selection, in order; with none selected, the current row.
    QList<int> selectedRowNumbers() const;

  signals:
    void copyRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Home and End go to the first and last row, as in a list: a row is chosen whole, so the
    // table's own move to the row's first or last cell would show nothing.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

}  // namespace plimsa
