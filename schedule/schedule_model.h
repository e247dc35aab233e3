#pragma once

// The rows of a payment schedule for a table view: every payment, or one line per year, each
// amount in the user's currency format. The same texts go to the clipboard and to paper.

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "calc/format_settings.h"
#include "calc/schedule.h"

namespace plimsa {

class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit ScheduleModel(const FormatSettings& settings, QObject* parent = nullptr);

    // Shows the schedule, which its owner keeps alive while it is shown; null shows no rows.
    void setSchedule(const Schedule* schedule);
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
    // The whole table as tab-separated lines, the headers first.
    QString tabSeparatedText() const;
    // Texts of a column among which is its widest, without reading every row of a long
    // schedule: the header and the amounts at both ends (balances and interest fall, principal
    // grows), and for the dates and payment ranges up to 2,000 rows spread over the table.
    QStringList widthCandidates(int column) const;

  private:
    enum class Column { Number, Payments, Date, Paid, Interest, Principal, Balance };

    // The four amounts of a payment or of a year.
    struct Amounts {
        Cents paid = 0;
        Cents interest = 0;
        Cents principal = 0;
        Cents balance = 0;
    };

    void resetColumns();
    QString cellText(int row, Column column) const;
    QString amountText(Column column, const Amounts& amounts) const;
    QString headerText(Column column) const;
    QString money(Cents cents) const;

    FormatSettings settings_;
    const Schedule* schedule_ = nullptr;
    ScheduleView view_ = ScheduleView::Payments;
    std::vector<Column> columns_;
};

// The user's short date format, with the year in full.
QString shortDateFormat();
// A payment date in that format.
QString dateText(const CivilDate& date);

}  // namespace plimsa
