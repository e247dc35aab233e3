#pragma once

// What the plan's sections share to build their fields: a caption with its field's name for
// screen readers, a field sized for its values, a note, and the list cells' editing.

#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace plimsa {

// The captions are short, read beside each other; a screen reader reads a field alone, by a
// name that says it all.
QLabel* captionFor(const QString& caption, QWidget* field, const QString& name, QWidget* parent);
// A field as wide as `characters` of its font.
QLineEdit* planField(const char* name, int characters, QWidget* parent);
// A line of text that wraps, empty at first.
QLabel* planNote(const char* name, QWidget* parent);

// A section's button, which shows or hides its fields, and the bold line that names the first
// faulty entry, hidden while there is none.
QPushButton* sectionToggle(const QString& caption, const char* name, QWidget* parent);
QLabel* problemLine(const char* name, QWidget* parent);

// Wires a list of the plan to its part: an edit of a typed cell (not a note) emits `changed`,
// and `remove` is on while a row is selected.
void connectPlanList(QTableWidget& list, QPushButton& remove, const std::function<void()>& changed);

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

// A list of the plan's rows (its two columns typed into, then a note), `rows` rows high: each
// cell's edit reaches the list with each key (LiveEditDelegate, `keys` seeing the editors' keys
// first), typing into a cell starts editing it, and Tab leaves the list. The two columns are as
// wide as `characters` or their headings; the note takes the rest, and the list is never too
// narrow for a few words of it, so that it never scrolls sideways.
QTableWidget* planList(const char* name, const QStringList& headings, int rows, int characters,
                       QObject* keys, QWidget* parent);
// New rows at the list's end, their notes not for typing in; no signal for them.
void appendPlanRows(QTableWidget& table, int count);
// The last row's first cell opened for typing.
void editLastRow(QTableWidget& table);
// A row's note, also its tooltip where the column is too narrow for it.
void setRowNote(QTableWidget& table, int row, const QString& note);

// Each row's note, without a signal: its fault (`faultOfRow`), or where it has none the note of
// the plan's entry it became (`entryOfRow`, which the reading tells; `notes` in the plan's order,
// empty for an entry without one).
void markRows(QTableWidget& table, const std::function<QString(int row)>& faultOfRow,
              const std::vector<std::optional<std::size_t>>& entryOfRow,
              const std::vector<std::string>& notes);

// Removes the rows selected in `table`, and leaves selected the row now in the first one's
// place, so that Remove and Delete go on from there; false when none was selected.
bool removeSelectedRows(QTableWidget& table);

}  // namespace plimsa
