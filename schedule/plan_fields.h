#pragma once

// What the plan's sections share to build their fields: a caption with its field's name for
// screen readers, a field sized for its values, a note, and the list cells' editing.

#include <QString>
#include <QStyledItemDelegate>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace plimsa {

// The captions are short, read beside each other; a screen reader reads a field alone, by a
// name that says it all.
QLabel* captionFor(const QString& caption, QWidget* field, const QString& name, QWidget* parent);
// A field as wide as `characters` of its font.
QLineEdit* planField(const char* name, int characters, QWidget* parent);
// A line of text that wraps, empty at first.
QLabel* planNote(const char* name, QWidget* parent);

// A cell's edit reaches the list with each key, as the fields' do, not only when it ends: the
// schedule follows the user's typing in the list too. Esc puts back the text from before the
// edit, which the list already lost to the keys. Each editor's keys pass `keys` first, for a
// paste of many lines.
class LiveEditDelegate : public QStyledItemDelegate {
  public:
    LiveEditDelegate(QTableWidget* table, QObject* keys);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

  private:
    QTableWidget* table_;
    QObject* keys_;
};

// Removes the rows selected in `table`, and leaves selected the row now in the first one's
// place, so that Remove and Delete go on from there; false when none was selected.
bool removeSelectedRows(QTableWidget& table);

}  // namespace plimsa
