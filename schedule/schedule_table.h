#pragma once

// The schedule's table view: the arrows, Page Up/Down and Home/End move within it, Tab leaves it,
// and Ctrl+C asks for the selected rows (the window copies them as its Copy button does).
//
// Its current cell is current only while it has the focus: Qt tells screen readers that the
// current cell has the focus, whichever widget has it. Without the focus the table keeps the
// user's place, and gives it back as the current cell when the focus comes back.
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

    // The rows of the current selection, in order; with none selected, the place's row.
    QList<int> selectedRowNumbers() const;
    // The user's place: the current cell, or while the table is without the focus the cell that
    // will be current when it has it again.
    QModelIndex place() const;

    // The width its window designs it with (its columns' widest, a scroll bar and its frame);
    // its hint is that wide and a little over a dozen rows high.
    void setDesignedWidth(int width);
    QSize sizeHint() const override;
    // The rows its hint is high, below the headings.
    static constexpr int kDesignedRows = 13;

  signals:
    void copyRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Home and End go to the first and last row, as in a list: a row is chosen whole, so the
    // table's own move to the row's first or last cell would show nothing.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    void keepPlace();

    QPersistentModelIndex place_;
    int designedWidth_ = 0;
};

}  // namespace plimsa
