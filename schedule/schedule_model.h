#pragma once

// The rows of a payment schedule for a table view: every payment, or one line per year, in the
// columns the engine describes (calc/schedule_columns.h), each amount in the user's currency
// format. The same texts go to the clipboard and to paper.
//
// The model shows a schedule it does not own. Its owner keeps that schedule alive and unchanged
// while it is shown, and changes or destroys it only inside replaceSchedule, so that the views
// forget what they read of it (beginResetModel) before it changes and read it afresh
// (endResetModel) once the new one is in place.

#include <QAbstractTableModel>
#include <type_traits>
#include <vector>

#include "calc/format_settings.h"
#include "calc/schedule.h"
#include "calc/schedule_columns.h"

namespace plimsa {

class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit ScheduleModel(const FormatSettings& settings, QObject* parent = nullptr);

    // Runs `change`, which replaces the schedule shown and returns the new one (null: no rows),
    // between the reset's begin and end. It must not throw, or the views would wait for an end
    // that never comes.
    template <typename Change>
    void replaceSchedule(Change&& change) {
        static_assert(std::is_nothrow_invocable_r_v<const Schedule*, Change>,
                      "the change runs inside a model reset and must not throw");
        beginResetModel();
        schedule_ = std::forward<Change>(change)();
        resetColumns();
        endResetModel();
    }
    const Schedule* schedule() const { return schedule_; }

    void setView(ScheduleView view);
    ScheduleView view() const { return view_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The column headers, then every row, as the table shows them.
    QStringList headers() const;
    QStringList rowTexts(int row) const;
    // How a column's cells line up, in the table and on paper.
    Qt::Alignment alignment(int column) const;
    // The given rows as tab-separated lines, the headers first (the clipboard's text); without
    // the rows, every row.
    QString tabSeparatedText(const QList<int>& rows) const;
    QString tabSeparatedText() const;
    // Texts of a column among which is its widest, without formatting every row of a long
    // schedule: the header, the values at both ends (numbers grow), an amount's largest and
    // smallest value over all rows, and for the dates and ranges up to 2,000 rows spread over
    // the table.
    QStringList widthCandidates(int column) const;

  private:
    void resetColumns();
    QString text(int row, int column) const;
    QString headerText(int column) const;

    FormatSettings settings_;
    const Schedule* schedule_ = nullptr;
    ScheduleView view_ = ScheduleView::Payments;
    std::vector<ScheduleColumn> columns_;
};

}  // namespace plimsa
