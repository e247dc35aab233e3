#include "schedule/plan_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QTableWidget>
#include <algorithm>

namespace plimsa {

QLabel* captionFor(const QString& caption, QWidget* field, const QString& name, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    field->setAccessibleName(name);
    return label;
}

QLineEdit* planField(const char* name, int characters, QWidget* parent) {
    auto* created = new QLineEdit(parent);
    created->setObjectName(QLatin1String(name));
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

LiveEditDelegate::LiveEditDelegate(QTableWidget* table, QObject* keys)
    : QStyledItemDelegate(table), table_(table), keys_(keys) {}

QWidget* LiveEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        const QPersistentModelIndex cell(index);
        connect(line, &QLineEdit::textEdited, line, [table = table_, cell](const QString& typed) {
            table->model()->setData(cell, typed);
        });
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

bool removeSelectedRows(QTableWidget& table) {
    QList<int> rows;
    for (const QTableWidgetItem* item : table.selectedItems()) {
        rows.append(item->row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty()) {
        return false;
    }
    std::for_each(rows.rbegin(), rows.rend(), [&table](int row) { table.removeRow(row); });
    if (const int next = std::min(rows.front(), table.rowCount() - 1); next >= 0) {
        table.setCurrentCell(next, 0);
        table.selectRow(next);
    }
    return true;
}

}  // namespace plimsa
