#include "schedule/schedule_model.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

#include "calc/display_formats.h"

namespace plimsa {

ScheduleModel::ScheduleModel(const FormatSettings& settings, QObject* parent)
    : QAbstractTableModel(parent), settings_(settings) {
    resetColumns();
}

void ScheduleModel::setSchedule(const Schedule* schedule) {
    beginResetModel();
    schedule_ = schedule;
    resetColumns();
    endResetModel();
}

void ScheduleModel::setView(ScheduleView view) {
    if (view == view_) {
        return;
    }
    beginResetModel();
    view_ = view;
    resetColumns();
    endResetModel();
}

// The date column only for a dated schedule; the yearly summary names the payments it sums.
void ScheduleModel::resetColumns() {
    const bool dated = schedule_ != nullptr && schedule_->loan.firstPaymentDate.has_value();
    columns_ = {Column::Number};
    if (view_ == ScheduleView::Yearly) {
        columns_.push_back(Column::Payments);
    }
    if (dated) {
        columns_.push_back(Column::Date);
    }
    columns_.insert(columns_.end(),
                    {Column::Paid, Column::Interest, Column::Principal, Column::Balance});
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || schedule_ == nullptr) {
        return 0;
    }
    const std::size_t count =
        view_ == ScheduleView::Yearly ? schedule_->years.size() : schedule_->rows.size();
    return static_cast<int>(count);
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const Column column = columns_[static_cast<std::size_t>(index.column())];
    if (role == Qt::DisplayRole) {
        return cellText(index.row(), column);
    }
    if (role == Qt::TextAlignmentRole) {
        const bool text = column == Column::Date || column == Column::Payments;
        return QVariant::fromValue(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
    }
    return {};
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return headerText(columns_[static_cast<std::size_t>(section)]);
}

QString ScheduleModel::headerText(Column column) const {
    const bool yearly = view_ == ScheduleView::Yearly;
    switch (column) {
        case Column::Number:
            return yearly ? tr("Year") : tr("No.");
        case Column::Payments:
            return tr("Payments");
        case Column::Date:
            return yearly ? tr("Dates") : tr("Date");
        case Column::Paid:
            return yearly ? tr("Paid") : tr("Payment");
        case Column::Interest:
            return tr("Interest");
        case Column::Principal:
            return tr("Principal");
        case Column::Balance:
            break;
    }
    return tr("Balance");
}

QString ScheduleModel::cellText(int row, Column column) const {
    const auto at = static_cast<std::size_t>(row);
    if (view_ == ScheduleView::Yearly) {
        const ScheduleYear& year = schedule_->years[at];
        switch (column) {
            case Column::Number:
                return QString::number(year.year);
            case Column::Payments:
                return QStringLiteral("%1\u2013%2").arg(year.firstPayment).arg(year.lastPayment);
            case Column::Date:
                return year.firstDate && year.lastDate
                           ? QStringLiteral("%1 \u2013 %2")
                                 .arg(dateText(*year.firstDate), dateText(*year.lastDate))
                           : QString();
            default:
                return amountText(column, {year.paid, year.interest, year.principal, year.balance});
        }
    }
    const ScheduleRow& payment = schedule_->rows[at];
    switch (column) {
        case Column::Number:
            return QString::number(payment.number);
        case Column::Date:
            return payment.date ? dateText(*payment.date) : QString();
        default:
            return amountText(
                column, {payment.payment, payment.interest, payment.principal, payment.balance});
    }
}

QString ScheduleModel::amountText(Column column, const Amounts& amounts) const {
    switch (column) {
        case Column::Paid:
            return money(amounts.paid);
        case Column::Interest:
            return money(amounts.interest);
        case Column::Principal:
            return money(amounts.principal);
        case Column::Balance:
            return money(amounts.balance);
        default:
            return QString();
    }
}

QString ScheduleModel::money(Cents cents) const {
    return QString::fromStdString(centsFormat(cents, settings_));
}

QStringList ScheduleModel::headers() const {
    QStringList texts;
    for (const Column column : columns_) {
        texts.append(headerText(column));
    }
    return texts;
}

QStringList ScheduleModel::rowTexts(int row) const {
    QStringList texts;
    for (const Column column : columns_) {
        texts.append(cellText(row, column));
    }
    return texts;
}

QString ScheduleModel::tabSeparatedText() const {
    QStringList lines{headers().join(QLatin1Char('\t'))};
    for (int row = 0; row < rowCount(); ++row) {
        lines.append(rowTexts(row).join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString shortDateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return format;
}

QStringList ScheduleModel::widthCandidates(int column) const {
    QStringList texts{headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()};
    const int rows = rowCount();
    const Column kind = columns_[static_cast<std::size_t>(column)];
    if (kind == Column::Date || kind == Column::Payments) {
        const int stride = std::max(1, rows / 2000);
        for (int row = 0; row < rows; row += stride) {
            texts.append(cellText(row, kind));
        }
    }
    for (const int row : {0, 1, rows - 2, rows - 1}) {
        if (row >= 0 && row < rows) {
            texts.append(cellText(row, kind));
        }
    }
    return texts;
}

QString dateText(const CivilDate& date) {
    return QLocale().toString(QDate(date.year, date.month, date.day), shortDateFormat());
}

}  // namespace plimsa
