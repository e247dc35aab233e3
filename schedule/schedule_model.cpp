/*
 * Serves a payment schedule to Qt's views as a read-only table, and as plain strings for
 * tab-separated text and for measuring column widths. The schedule and the chosen view together
 * determine the column descriptions in `columns_`, and headings, alignment and cell texts are all
 * derived from those. Cell texts are made on request through one function, so the table and the
 * tab-separated text agree. Whatever changes the view must rebuild the columns within a model
 * reset.
 */
#include "schedule/schedule_model.h"

#include <algorithm>
#include <numeric>
#include <variant>

#include "platform/message_text.h"
#include "schedule/schedule_text.h"

namespace plimsa {

ScheduleModel::ScheduleModel(const FormatSettings& settings, QObject* parent)
    : QAbstractTableModel(parent), settings_(settings) {
    resetColumns();
}

void ScheduleModel::setView(ScheduleView view) {
    if (view == view_) {
        return;
    }
    // The view decides both the columns and the number of rows, so attached views must drop their
    // indexes before either changes.
    beginResetModel();
    view_ = view;
    resetColumns();
    endResetModel();
}

// Without a schedule, the headers of an undated one.
void ScheduleModel::resetColumns() {
    columns_ = scheduleColumns(schedule_ != nullptr ? *schedule_ : Schedule{}, view_);
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, hence 0 under a valid parent. The 0 without a schedule
    // also keeps `data()` from reaching `text()`, which dereferences `schedule_` unchecked.
    if (parent.isValid() || schedule_ == nullptr) {
        return 0;
    }
    return static_cast<int>(scheduleLineCount(*schedule_, view_));
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return text(index.row(), index.column());
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(alignment(index.column()));
    }
    return {};
}

Qt::Alignment ScheduleModel::alignment(int column) const {
    const bool text = alignsLeft(columns_[static_cast<std::size_t>(column)]);
    return Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight);
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and other roles get Qt's defaults, which number the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return headerText(section);
}

QString ScheduleModel::headerText(int column) const {
    return messageText(columns_[static_cast<std::size_t>(column)].heading);
}

// Needs a schedule and a row and column within range; callers check these first.
QString ScheduleModel::text(int row, int column) const {
    return scheduleCellText(columns_[static_cast<std::size_t>(column)], *schedule_,
                            static_cast<std::size_t>(row), settings_);
}

QStringList ScheduleModel::headers() const {
    QStringList texts;
    for (int column = 0; column < columnCount(); ++column) {
        texts.append(headerText(column));
    }
    return texts;
}

QStringList ScheduleModel::rowTexts(int row) const {
    QStringList texts;
    for (int column = 0; column < columnCount(); ++column) {
        texts.append(text(row, column));
    }
    return texts;
}

// Puts the headings first, then the rows in the order given, each line ended by a newline; an
// empty list gives the headings alone.
QString ScheduleModel::tabSeparatedText(const QList<int>& rows) const {
    QStringList lines{headers().join(QLatin1Char('\t'))};
    for (const int row : rows) {
        lines.append(rowTexts(row).join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString ScheduleModel::tabSeparatedText() const {
    QList<int> rows(rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    return tabSeparatedText(rows);
}

QStringList ScheduleModel::widthCandidates(int column) const {
    QStringList texts{headerText(column)};
    const int rows = rowCount();
    if (alignsLeft(columns_[static_cast<std::size_t>(column)])) {
        // Samples long columns evenly: 100,000 rows give a stride of 50 and 2,000 texts, while
        // 3,999 rows give 1 and are all read. Below 2,000 rows the division gives 0, which would
        // loop forever without the `max`.
        const int stride = std::max(1, rows / 2000);
        for (int row = 0; row < rows; row += stride) {
            texts.append(text(row, column));
        }
    }
    // With few rows these overlap or fall outside: a single row gives 0, 1, -1, 0, so its text is
    // added twice and the rest are skipped.
    for (const int row : {0, 1, rows - 2, rows - 1}) {
        if (row >= 0 && row < rows) {
            texts.append(text(row, column));
        }
    }
    // An amount's widest text is its largest or its most negative value, wherever it stands (an
    // extra payment is as large in any row): the values are compared as cents, which costs
    // little for every row.
    const ScheduleColumn& described = columns_[static_cast<std::size_t>(column)];
    // Without rows, the `text()` calls below would ask for a row 0 that does not exist.
    if (described.kind == ScheduleColumnKind::Amount && rows > 0) {
        int largest = 0;
        int smallest = 0;
        // Starting from zero, a column with no negative amount leaves `smallest` at row 0, which
        // only repeats a candidate. For 500, -20, 900 the rows picked are 2 and 1.
        Cents largestCents = 0;
        Cents smallestCents = 0;
        for (int row = 0; row < rows; ++row) {
            const ScheduleValue value =
                described.first.valueAt(*schedule_, static_cast<std::size_t>(row));
            const auto* cents = std::get_if<Cents>(&value);
            if (cents == nullptr) {
                continue;
            }
            if (*cents > largestCents) {
                largestCents = *cents;
                largest = row;
            }
            if (*cents < smallestCents) {
                smallestCents = *cents;
                smallest = row;
            }
        }
        texts.append(text(largest, column));
        texts.append(text(smallest, column));
    }
    return texts;
}

}  // namespace plimsa
