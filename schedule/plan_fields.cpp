/*
 * Builds the widgets that the plan's sections have in common and handles the rows of their lists.
 * A list from planList starts without rows, and appendPlanRows gives each new row the three items
 * that the other functions then expect. The list's delegate writes every typed key to the model,
 * so itemChanged fires during typing and connectPlanList passes it on to the section. markRows
 * writes the notes back with the table's signals blocked, so that its answer to an edit does not
 * count as another edit.
 */
#include "schedule/plan_fields.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

namespace plimsa {

QLabel* captionFor(const QString& caption, QWidget* field, const QString& name, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    // As the label's buddy, the field takes the focus when the caption's mnemonic is pressed.
    label->setBuddy(field);
    field->setAccessibleName(name);
    return label;
}

QLineEdit* planField(const char* name, int characters, QWidget* parent) {
    auto* created = new QLineEdit(parent);
    created->setObjectName(QLatin1String(name));
    // The font's height is added as room for the frame and margins: 10 characters of 7 pixels in a
    // font 16 high give 86.
    created->setMaximumWidth(created->fontMetrics().averageCharWidth() * characters +
                             created->fontMetrics().height());
    return created;
}

QLabel* planNote(const char* name, QWidget* parent) {
    auto* created = new QLabel(parent);
    created->setObjectName(QLatin1String(name));
    created->setWordWrap(true);
    return created;
}

QPushButton* sectionToggle(const QString& caption, const char* name, QWidget* parent) {
    auto* toggle = new QPushButton(caption, parent);
    toggle->setObjectName(QLatin1String(name));
    toggle->setCheckable(true);
    // In a dialog a push button is auto-default, and Enter in a field could press it.
    toggle->setAutoDefault(false);
    return toggle;
}

QLabel* problemLine(const char* name, QWidget* parent) {
    QLabel* line = planNote(name, parent);
    QFont bold = line->font();
    bold.setBold(true);
    line->setFont(bold);
    line->hide();
    return line;
}

// The table is the delegate's parent and deletes it, so table_ stays valid; keys_ is not owned and
// must be alive whenever an editor opens.
LiveEditDelegate::LiveEditDelegate(QTableWidget* table, QObject* keys)
    : QStyledItemDelegate(table), table_(table), keys_(keys) {}

QWidget* LiveEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // A persistent index follows its cell when rows above come or go, and turns invalid when
        // its own row is removed.
        const QPersistentModelIndex cell(index);
        // textEdited comes from the user's typing and not from setText, so text the view loads
        // into the editor is not written back.
        connect(line, &QLineEdit::textEdited, line, [table = table_, cell](const QString& typed) {
            table->model()->setData(cell, typed);
        });
        // The signal is the delegate's, one for all its editors, hence the test for this one.
        // `before` is read now, ahead of the first key: with 100 in the cell and 250 typed, the
        // model holds 250 until Esc restores 100.
        connect(this, &QAbstractItemDelegate::closeEditor, line,
                [table = table_, line, cell, before = index.data(Qt::EditRole)](
                    const QWidget* closed, QAbstractItemDelegate::EndEditHint hint) {
                    if (closed == line && hint == QAbstractItemDelegate::RevertModelCache &&
                        cell.isValid()) {
                        table->model()->setData(cell, before);
                    }
                });
        line->installEventFilter(keys_);
    }
    return editor;
}

namespace {

// The last name counts those before it, here 3, so a new column goes ahead of it.
enum PlanListColumn { kFirstColumn, kSecondColumn, kNoteColumn, kPlanListColumns };

}  // namespace

QTableWidget* planList(const char* name, const QStringList& headings, int rows, int characters,
                       QObject* keys, QWidget* parent) {
    auto* list = new QTableWidget(0, kPlanListColumns, parent);
    list->setObjectName(QLatin1String(name));
    list->setHorizontalHeaderLabels(headings);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(kNoteColumn, QHeaderView::Stretch);
    list->setItemDelegate(new LiveEditDelegate(list, keys));
    list->installEventFilter(keys);
    list->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    list->setTabKeyNavigation(false);
    const QFontMetrics metrics = parent->fontMetrics();
    const int rowHeight = metrics.height() + 6;
    list->verticalHeader()->setDefaultSectionSize(rowHeight);
    // The heading and the frame share this height: a font 16 high and 6 rows give 22 * 6 = 132
    // pixels, which show fewer than six rows of entries.
    list->setFixedHeight(rowHeight * rows);
    const QFontMetrics headingMetrics = list->horizontalHeader()->fontMetrics();
    for (const int column : {kFirstColumn, kSecondColumn}) {
        const int heading = headingMetrics.horizontalAdvance(headings.value(column));
        // For 10 characters of 7 pixels and a heading of 60, the column gets max(70, 60 + 21) =
        // 81.
        list->setColumnWidth(column, std::max(metrics.averageCharWidth() * characters,
                                              heading + headingMetrics.averageCharWidth() * 3));
    }
    const int noteLeast = metrics.averageCharWidth() * 16;
    // The scroll bar's width is counted even while it is hidden, so that its coming does not
    // squeeze the note.
    list->setMinimumWidth(list->columnWidth(kFirstColumn) + list->columnWidth(kSecondColumn) +
                          noteLeast + list->verticalScrollBar()->sizeHint().width() +
                          2 * list->frameWidth());
    return list;
}

void connectPlanList(QTableWidget& list, QPushButton& remove,
                     const std::function<void()>& changed) {
    QObject::connect(&list, &QTableWidget::itemChanged, &list,
                     [changed](const QTableWidgetItem* item) {
                         // setRowNote does not block signals itself; this test keeps a note from
                         // counting as an edit.
                         if (item->column() != kNoteColumn) {
                             changed();
                         }
                     });
    QObject::connect(&list, &QTableWidget::itemSelectionChanged, &remove,
                     [&list, &remove] { remove.setEnabled(!list.selectedItems().isEmpty()); });
}

void appendPlanRows(QTableWidget& table, int count) {
    // This silences the table's own signals, not its model's, so the view still learns of the new
    // rows.
    const QSignalBlocker quiet(table);
    const int first = table.rowCount();
    table.setRowCount(first + count);
    for (int row = first; row < first + count; ++row) {
        for (int column = 0; column < kPlanListColumns; ++column) {
            // A cell without an item gives a null pointer from item(), which setRowNote and
            // editLastRow do not test for.
            auto* item = new QTableWidgetItem;
            if (column == kNoteColumn) {
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            }
            table.setItem(row, column, item);
        }
    }
}

// The list must have a row, so this comes after appendPlanRows. The table takes the focus before
// the editor opens, which leaves the cursor in the cell.
void editLastRow(QTableWidget& table) {
    const int row = table.rowCount() - 1;
    table.setCurrentCell(row, kFirstColumn);
    table.setFocus();
    table.editItem(table.item(row, kFirstColumn));
}

void setRowNote(QTableWidget& table, int row, const QString& note) {
    QTableWidgetItem* item = table.item(row, kNoteColumn);
    item->setText(note);
    item->setToolTip(note);
}

void markRows(QTableWidget& table, const std::function<QString(int row)>& faultOfRow,
              const std::vector<std::optional<std::size_t>>& entryOfRow,
              const std::vector<std::string>& notes) {
    const QSignalBlocker quiet(table);
    for (int row = 0; row < table.rowCount(); ++row) {
        QString why = faultOfRow(row);
        const auto at = static_cast<std::size_t>(row);
        // A row past the end of `entryOfRow` has no entry. With entries {0, none, 1}, row 2 shows
        // notes[1], and row 1 its fault or nothing.
        if (const std::optional<std::size_t> entry =
                at < entryOfRow.size() ? entryOfRow[at] : std::nullopt;
            why.isEmpty() && entry && *entry < notes.size()) {
            why = QString::fromStdString(notes[*entry]);
        }
        // An empty text is written too, which clears the note of a fault since mended.
        setRowNote(table, row, why);
    }
}

bool removeSelectedRows(QTableWidget& table) {
    QList<int> rows;
    // The selection lists cells, so a row comes up once for each: rows 2 and 4 selected whole give
    // six numbers, cut below to {2, 4}.
    for (const QTableWidgetItem* item : table.selectedItems()) {
        rows.append(item->row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty()) {
        return false;
    }
    // From the last row up, since removing row 2 first would turn row 4 into row 3. No itemChanged
    // comes of it, so the caller learns of the change from the result.
    std::for_each(rows.rbegin(), rows.rend(), [&table](int row) { table.removeRow(row); });
    // Of 5 rows without 2 and 4, three stay and row min(2, 2) is selected; an emptied list gives
    // -1 and selects none.
    if (const int next = std::min(rows.front(), table.rowCount() - 1); next >= 0) {
        table.setCurrentCell(next, 0);
        table.selectRow(next);
    }
    return true;
}

}  // namespace plimsa
