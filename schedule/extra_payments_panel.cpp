/*
 * Collects the typed entries of a plan of extra payments and shows what came of them, leaving the
 * reading of the entries to other code. An edit ends in planChanged; whoever listens takes the
 * entries from text() and answers with showFaults() and then showOutcome(). That order matters:
 * the first stores the faults and the match of rows to lump sums, the second writes them into the
 * notes. Row numbers tie the two directions together, so text() hands the list over row for row.
 */
#include "schedule/extra_payments_panel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "calc/display_formats.h"
#include "calc/messages.h"
#include "calc/strict_number.h"
#include "platform/message_text.h"
#include "schedule/lump_sum_paste.h"
#include "schedule/plan_fields.h"
#include "schedule/schedule_text.h"

namespace plimsa {

namespace {

// Indices in the order of the headers given to planList() in buildLumpSums(). The Note column
// comes after these two and is never read back into the plan.
enum LumpSumColumn { kAtColumn, kAmountColumn };

// A cell without an item counts as empty text, since QTableWidget gives null for it.
QString lumpSumCell(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item == nullptr ? QString() : item->text();
}

// A row just added, or emptied again: no lump sum yet, and no fault of the plan.
bool isEmptyRow(const QTableWidget& table, int row) {
    return lumpSumCell(table, row, kAtColumn).trimmed().isEmpty() &&
           lumpSumCell(table, row, kAmountColumn).trimmed().isEmpty();
}

}  // namespace

ExtraPaymentsPanel::ExtraPaymentsPanel(const FormatSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    setObjectName(QStringLiteral("extrapayments"));
    toggle_ = sectionToggle(tr("E&xtra payments"), "extrasbutton", this);

    savings_ = planNote("savings", this);
    // A stop of the Tab key once there is something to read, so that the keyboard reaches it
    // and can copy it.
    savings_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Qt lets a selectable label take the keyboard only from a click.
    savings_->setFocusPolicy(Qt::StrongFocus);
    // Stays hidden until showOutcome() has a sentence to show; a hidden label is no stop of the
    // Tab key either.
    savings_->hide();
    problem_ = problemLine("extrasproblem", this);

    auto* lines = new QVBoxLayout;
    lines->addWidget(savings_);
    lines->addWidget(problem_);
    auto* header = new QHBoxLayout;
    header->addWidget(toggle_, 0, Qt::AlignTop);
    header->addLayout(lines, 1);

    // The toggle and the savings line must exist by now: buildFields() starts its Tab chain with
    // them. The connections further down need the fields that this call creates.
    body_ = buildFields();
    body_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    layout->addWidget(body_);

    // The button's checked state decides whether the fields show, so a click and setExpanded()
    // take the same path.
    connect(toggle_, &QPushButton::toggled, body_, &QWidget::setVisible);
    // textChanged also fires when code sets the text, not just on typing, which is why setText()
    // has to silence the panel.
    for (QLineEdit* edited : {everyPayment_, everyPaymentFrom_, everyYear_, everyYearAt_}) {
        connect(edited, &QLineEdit::textChanged, this, &ExtraPaymentsPanel::planChanged);
    }
    connectPlanList(*lumpSums_, *removeLumpSum_, [this] { emit planChanged(); });
    connect(addLumpSum_, &QPushButton::clicked, this, &ExtraPaymentsPanel::addLumpSum);
    connect(removeLumpSum_, &QPushButton::clicked, this, &ExtraPaymentsPanel::removeLumpSums);
    // One of the two radio buttons is enough: they exclude each other, so either choice toggles
    // this one. Connecting both would emit planChanged twice for a single change.
    connect(shortenTerm_, &QRadioButton::toggled, this, &ExtraPaymentsPanel::planChanged);
}

// In screen order: the two regular kinds with their notes, the lump sums, the choice.
QWidget* ExtraPaymentsPanel::buildFields() {
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("extrasfields"));
    everyPayment_ = planField("everypaymented", 14, body);
    everyPaymentFrom_ = planField("everypaymentfromed", 7, body);
    // A placeholder is not text: an untouched field still leaves text() as an empty string, so the
    // value shown here has to agree with what the reading takes an empty field to mean.
    everyPaymentFrom_->setPlaceholderText(QStringLiteral("1"));
    everyPaymentNote_ = planNote("everypaymentnote", body);
    everyYear_ = planField("everyyeared", 14, body);
    everyYearAt_ = planField("everyyearated", 7, body);
    everyYearAt_->setPlaceholderText(tr("last"));
    everyYearNote_ = planNote("everyyearnote", body);

    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(captionFor(tr("With every payme&nt:"), everyPayment_,
                               tr("Extra amount with every payment"), body),
                    0, 0);
    grid->addWidget(everyPayment_, 0, 1);
    grid->addWidget(captionFor(tr("fr&om payment:"), everyPaymentFrom_,
                               tr("First payment with the extra amount"), body),
                    0, 2);
    grid->addWidget(everyPaymentFrom_, 0, 3);
    grid->addWidget(everyPaymentNote_, 0, 4);
    grid->addWidget(
        captionFor(tr("Once a yea&r:"), everyYear_, tr("Extra amount once a year"), body), 1, 0);
    grid->addWidget(everyYear_, 1, 1);
    grid->addWidget(captionFor(tr("a&t payment of the year:"), everyYearAt_,
                               tr("Payment of the year with the yearly extra amount"), body),
                    1, 2);
    grid->addWidget(everyYearAt_, 1, 3);
    grid->addWidget(everyYearNote_, 1, 4);
    grid->setColumnStretch(4, 1);
    // The list must be built before the Tab chain below, which uses its table and buttons. Adding
    // the box to this grid also makes it a child of the body, so it hides and shows with the other
    // fields.
    grid->addWidget(buildLumpSums(), 2, 0, 1, 5);

    shortenTerm_ = new QRadioButton(tr("S&horten the term"), body);
    shortenTerm_->setObjectName(QStringLiteral("shortenrb"));
    // Checked before the constructor connects the button, so the default choice emits nothing.
    shortenTerm_->setChecked(true);
    lowerPayment_ = new QRadioButton(tr("Lo&wer the payment"), body);
    lowerPayment_->setObjectName(QStringLiteral("lowerrb"));
    // The group makes the two choices exclude each other, which text() and the single connection
    // in the constructor rely on.
    auto* effects = new QButtonGroup(body);
    effects->addButton(shortenTerm_);
    effects->addButton(lowerPayment_);
    auto* choice = new QHBoxLayout;
    choice->addWidget(shortenTerm_);
    choice->addWidget(lowerPayment_);
    choice->addStretch();
    grid->addLayout(choice, 3, 0, 1, 5);

    // Each call places its second widget right after its first, so the pairs form one chain and
    // must stay in this order. A control added to the panel needs its own link here, and the ends
    // must agree with firstInTabOrder() and lastInTabOrder().
    setTabOrder(toggle_, savings_);
    setTabOrder(savings_, everyPayment_);
    setTabOrder(everyPayment_, everyPaymentFrom_);
    setTabOrder(everyPaymentFrom_, everyYear_);
    setTabOrder(everyYear_, everyYearAt_);
    setTabOrder(everyYearAt_, lumpSums_);
    setTabOrder(lumpSums_, addLumpSum_);
    setTabOrder(addLumpSum_, removeLumpSum_);
    setTabOrder(removeLumpSum_, shortenTerm_);
    setTabOrder(shortenTerm_, lowerPayment_);
    return body;
}

// A small list, a few rows high, with its buttons beside it.
QWidget* ExtraPaymentsPanel::buildLumpSums() {
    auto* box = new QWidget(this);
    lumpSums_ = planList("lumpsumtable", {tr("At payment or date"), tr("Amount"), tr("Note")}, 5,
                         16, this, box);

    auto* caption = captionFor(tr("Lump s&ums:"), lumpSums_, tr("Lump sums"), box);
    addLumpSum_ = new QPushButton(tr("&Add"), box);
    addLumpSum_->setObjectName(QStringLiteral("addlumpbutton"));
    // In a dialog a push button is auto-default unless told otherwise, and Enter typed in a field
    // could then press Add.
    addLumpSum_->setAutoDefault(false);
    removeLumpSum_ = new QPushButton(tr("Remo&ve"), box);
    removeLumpSum_->setObjectName(QStringLiteral("removelumpbutton"));
    removeLumpSum_->setAutoDefault(false);
    removeLumpSum_->setEnabled(false);

    // The accepted forms under the list, also read with it by a screen reader.
    lumpSumsHint_ = planNote("lumpsumhint", box);
    lumpSumsHint_->setText(lumpSumsHint());
    lumpSums_->setAccessibleDescription(lumpSumsHint_->text());
    pasteNote_ = planNote("lumpsumpastenote", box);
    pasteNote_->hide();

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(addLumpSum_);
    buttons->addWidget(removeLumpSum_);
    buttons->addStretch();
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption, 0, 0, Qt::AlignTop);
    layout->addWidget(lumpSums_, 0, 1);
    layout->addLayout(buttons, 0, 2);
    layout->addWidget(lumpSumsHint_, 1, 1);
    layout->addWidget(pasteNote_, 2, 1);
    layout->setColumnStretch(1, 1);
    return box;
}

// The date and the amount are written by the formatting functions, not fixed in the translated
// sentence, so that the examples follow the formats in use. The arg() with several values fills
// the places in one pass, so a percent sign inside an example cannot be taken for a place.
QString ExtraPaymentsPanel::lumpSumsHint() const {
    return tr("A payment number (%1) or a date (%2); an amount such as %3. Paste two columns to "
              "add many.")
        .arg(QStringLiteral("12"), dateText(CivilDate{2030, 6, 15}),
             QString::fromStdString(amountExample(settings_)));
}

// New rows at the list's end, their notes not for typing in.
void ExtraPaymentsPanel::appendLumpSumRows(int count) {
    appendPlanRows(*lumpSums_, count);
    // Add goes off when the list reaches its limit. Callers keep the count within the limit
    // themselves; nothing is cut off here.
    addLumpSum_->setEnabled(lumpSums_->rowCount() < kMaxLumpSums);
}

// Each line a row: the current one first while it is empty, then new rows at the end as far as
// the list's limit; what is left over is said under the list. A single value goes into the
// current cell, as a spreadsheet's paste does.
void ExtraPaymentsPanel::pasteLumpSums(const QString& text) {
    // Nothing usable in the text leaves the list, the note and the plan as they were, without a
    // signal.
    const std::vector<PastedLine> lines = pastedLines(text, settings_);
    if (lines.empty()) {
        return;
    }
    QString left;
    {
        // Keeps the table from signalling each cell filled below, so that the plan is rebuilt
        // once, by the planChanged at the end. The panel's own signals are not blocked.
        const QSignalBlocker quiet(lumpSums_);
        const int current = lumpSums_->currentRow();
        // With the cursor in the Note column, or no current cell at all, values go into the place
        // column.
        const int column = lumpSums_->currentColumn() == kAmountColumn ? kAmountColumn : kAtColumn;
        // This replaces what the cell holds, even in a row already filled. A line that came apart
        // into two values does not qualify, as it needs both cells of a row.
        if (lines.size() == 1 && !lines.front().apart && current >= 0) {
            lumpSums_->item(current, column)->setText(lines.front().at);
        } else {
            std::vector<int> rows;
            // A current row with anything typed in it is left alone; the pasted lines then go to
            // new rows only.
            if (current >= 0 && isEmptyRow(*lumpSums_, current)) {
                rows.push_back(current);
            }
            // Example: five lines, an empty current row and room for two more rows. One row is at
            // hand, so wanted is 4, added is 2 and two lines are left out; the first three lines
            // fill the current row and the two new ones.
            const int wanted = static_cast<int>(lines.size() - rows.size());
            const int added = std::min(wanted, kMaxLumpSums - lumpSums_->rowCount());
            // Taken before the append, since the row count changes with it: the new rows run from
            // here for as many as were added.
            const int first = lumpSums_->rowCount();
            appendLumpSumRows(added);
            for (int row = first; row < first + added; ++row) {
                rows.push_back(row);
            }
            // rows is never longer than lines, so the shared index holds for both; lines past its
            // end are the ones left out.
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const PastedLine& line = lines[i];
                // A line with a single value goes into the cursor's column, so a column of amounts
                // copied alone can be pasted under Amount.
                lumpSums_->item(rows[i], line.apart ? kAtColumn : column)->setText(line.at);
                if (line.apart) {
                    lumpSums_->item(rows[i], kAmountColumn)->setText(line.amount);
                }
            }
            if (added < wanted) {
                left = tr("The list holds at most %1 lump sums; pasted lines left out: %2.")
                           .arg(QString::fromStdString(countFormat(kMaxLumpSums, settings_)),
                                QString::fromStdString(countFormat(wanted - added, settings_)));
            }
            lumpSums_->scrollToItem(lumpSums_->item(rows.back(), kAtColumn));
        }
    }
    // Set after each paste that brought lines, so a note from an earlier one goes away when this
    // one fits.
    pasteNote_->setText(left);
    pasteNote_->setVisible(!left.isEmpty());
    emit planChanged();
}

// Sees keys before the list or a cell's editor does. Returning true keeps the key from them;
// without that a paste or Delete handled here would be acted on a second time.
bool ExtraPaymentsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Matches the platform's paste shortcuts, which may be more than one key combination.
    const bool paste = key->matches(QKeySequence::Paste);
    // The list has the focus only while no editor is open in it.
    if (watched == lumpSums_ && QApplication::focusWidget() == lumpSums_) {
        if (paste) {
            pasteLumpSums(QApplication::clipboard()->text());
            return true;
        }
        // Delete pressed with a modifier is left to the table.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            removeLumpSums();
            return true;
        }
    }
    // In a cell being edited a paste of many lines is the list's, and ends the edit first.
    if (auto* editor = qobject_cast<QLineEdit*>(watched); editor != nullptr && paste) {
        const QString text = QApplication::clipboard()->text();
        if (isListPaste(text)) {
            // The order counts. Committing first puts the half-typed text into its cell, so that
            // pasteLumpSums() sees that row as filled and does not write over it as an empty one;
            // closing comes next, so that no open editor covers the cells being filled.
            QAbstractItemDelegate* delegate = lumpSums_->itemDelegate();
            emit delegate->commitData(editor);
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
            pasteLumpSums(text);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The new row's place cell opens for typing; an empty row is no lump sum yet.
void ExtraPaymentsPanel::addLumpSum() {
    if (lumpSums_->rowCount() >= kMaxLumpSums) {
        return;
    }
    appendLumpSumRows(1);
    editLastRow(*lumpSums_);
}

// When no row was removed, nothing is signalled and the paste note stays.
void ExtraPaymentsPanel::removeLumpSums() {
    if (!removeSelectedRows(*lumpSums_)) {
        return;
    }
    // A removal always leaves room below the limit, so Add comes back without a count, and the
    // note on lines left out no longer describes the list.
    addLumpSum_->setEnabled(true);
    pasteNote_->hide();
    emit planChanged();
}

ExtraPaymentsText ExtraPaymentsPanel::text() const {
    ExtraPaymentsText text;
    text.everyPayment = everyPayment_->text().toStdString();
    text.everyPaymentFrom = everyPaymentFrom_->text().toStdString();
    text.everyYear = everyYear_->text().toStdString();
    text.everyYearAt = everyYearAt_->text().toStdString();
    // Every row, the empty ones too, so that a fault's row is the list's.
    for (int row = 0; row < lumpSums_->rowCount(); ++row) {
        text.lumpSums.push_back({lumpSumCell(*lumpSums_, row, kAtColumn).toStdString(),
                                 lumpSumCell(*lumpSums_, row, kAmountColumn).toStdString()});
    }
    text.effect = lowerPayment_->isChecked() ? ExtraEffect::LowerPayment : ExtraEffect::ShortenTerm;
    return text;
}

// Blocks the panel's own signal, not those of the fields, so whoever calls this must read the plan
// afterwards. The old rows are dropped first, and lump sums beyond the list's limit are not taken
// over.
void ExtraPaymentsPanel::setText(const ExtraPaymentsText& text) {
    const QSignalBlocker quiet(this);
    everyPayment_->setText(QString::fromStdString(text.everyPayment));
    everyPaymentFrom_->setText(QString::fromStdString(text.everyPaymentFrom));
    everyYear_->setText(QString::fromStdString(text.everyYear));
    everyYearAt_->setText(QString::fromStdString(text.everyYearAt));
    lumpSums_->setRowCount(0);
    for (const LumpSumText& lumpSum : text.lumpSums) {
        if (lumpSums_->rowCount() >= kMaxLumpSums) {
            break;
        }
        appendLumpSumRows(1);
        const int row = lumpSums_->rowCount() - 1;
        // The cells can be written at once because appendLumpSumRows() has given the new row its
        // items.
        lumpSums_->item(row, kAtColumn)->setText(QString::fromStdString(lumpSum.at));
        lumpSums_->item(row, kAmountColumn)->setText(QString::fromStdString(lumpSum.amount));
    }
    (text.effect == ExtraEffect::LowerPayment ? lowerPayment_ : shortenTerm_)->setChecked(true);
}

bool ExtraPaymentsPanel::isExpanded() const {
    return toggle_->isChecked();
}

// Goes through the button, whose toggled signal shows or hides the fields; setting the state it
// already has does nothing.
void ExtraPaymentsPanel::setExpanded(bool expanded) {
    toggle_->setChecked(expanded);
}

// Writes only the problem line. The faults and the row match are stored for showOutcome(), which
// has to follow for the notes beside the entries to change.
void ExtraPaymentsPanel::showFaults(const ExtraPaymentsReading& reading) {
    const std::vector<ExtraFault>& faults = reading.faults;
    faults_ = faults;
    lumpSumOfRow_ = reading.lumpSumOfRow;
    QString problem;
    if (!faults.empty()) {
        problem = QString::fromStdString(faults.front().message) + QLatin1Char('\n') +
                  messageText(messages::kPlanNotFollowed);
    }
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
}

// Gives the first stored fault that belongs to one of the fields. An amount and its payment number
// share one note, so when both are faulty only the earlier fault is shown.
QString ExtraPaymentsPanel::faultOf(std::initializer_list<ExtraField> fields) const {
    for (const ExtraFault& fault : faults_) {
        if (std::find(fields.begin(), fields.end(), fault.field) != fields.end()) {
            return QString::fromStdString(fault.reason);
        }
    }
    return {};
}

// The field is checked before the index, so that a fault of the regular extras cannot be taken for
// one of a row. The index is the list's row because text() also passes empty rows.
QString ExtraPaymentsPanel::faultOfRow(int row) const {
    for (const ExtraFault& fault : faults_) {
        const bool lumpSum =
            fault.field == ExtraField::LumpSumAt || fault.field == ExtraField::LumpSumAmount;
        if (lumpSum && fault.lumpSum == static_cast<std::size_t>(row)) {
            return QString::fromStdString(fault.reason);
        }
    }
    return {};
}

void ExtraPaymentsPanel::showOutcome(const QString& savings, const UnpaidExtraNotes& unpaid) {
    // Edits lead back here again and again; leaving an unchanged sentence alone keeps a screen
    // reader from being told of it each time.
    if (savings_->text() != savings) {
        savings_->setText(savings);
        // Read whole by its text; setting the name tells screen readers of each change, as a
        // status line's.
        savings_->setAccessibleName(savings);
        savings_->setAccessibleDescription(savings);
    }
    savings_->setVisible(!savings.isEmpty());
    // The note also describes its field, where a screen reader finds it with the field's name.
    const auto note = [](QLabel* label, QLineEdit* amount, const QString& fault,
                         const std::string& why) {
        // The fault wins over the reason for paying nothing. With neither, both the note and the
        // field's description become empty, which clears what an earlier plan left there.
        label->setText(fault.isEmpty() ? QString::fromStdString(why) : fault);
        amount->setAccessibleDescription(label->text());
    };
    note(everyPaymentNote_, everyPayment_,
         faultOf({ExtraField::EveryPayment, ExtraField::EveryPaymentFrom}), unpaid.everyPayment);
    note(everyYearNote_, everyYear_, faultOf({ExtraField::EveryYear, ExtraField::EveryYearAt}),
         unpaid.everyYear);
    markLumpSums(unpaid.lumpSums);
}

// A lump sum that cannot be read, or that paid nothing, says why in its row's note, also its
// tooltip where the column is too narrow for it. Which row became which of the plan's lump sums
// is the reading's to say.
void ExtraPaymentsPanel::markLumpSums(const std::vector<std::string>& unpaid) {
    // The reasons are in the plan's order, not the list's. If three rows have the matches 0, none
    // and 1, the second reason belongs to the third row, and the middle row gets none.
    markRows(
        *lumpSums_, [this](int row) { return faultOfRow(row); }, lumpSumOfRow_, unpaid);
}

QWidget* ExtraPaymentsPanel::firstInTabOrder() const {
    return toggle_;
}

// Stays the end of the chain while the fields are hidden as well, as Tab passes over hidden
// widgets; the window need not change its order when the part is opened.
QWidget* ExtraPaymentsPanel::lastInTabOrder() const {
    return lowerPayment_;
}

}  // namespace plimsa
