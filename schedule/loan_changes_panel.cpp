/*
 * Holds the typed rate changes, the two fees and the choice of what a new rate does to the
 * payment, and shows the faults and results it is given. Edits are announced by planChanged; the
 * listener fetches the entries with text() and reports back through showFaults() first and
 * showOutcome() second. The fees' notes are written at the first of these calls, but the rows'
 * notes only at the second, from the faults and row match stored by the first. Both sides count
 * rows as the list does.
 */
#include "schedule/loan_changes_panel.h"

#include <QApplication>
#include <QButtonGroup>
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

#include "calc/civil_date.h"
#include "calc/loan_changes.h"
#include "calc/rate_text.h"
#include "schedule/plan_fields.h"
#include "schedule/schedule_text.h"

namespace plimsa {

namespace {

// The order of the headers in buildRateChanges(). The Note column after them is left out of
// text().
enum RateChangeColumn { kAtColumn, kRateColumn };

// Null, for a cell that has no item, reads as empty text.
QString cellText(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item == nullptr ? QString() : item->text();
}

}  // namespace

LoanChangesPanel::LoanChangesPanel(const FormatSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    setObjectName(QStringLiteral("loanchanges"));
    toggle_ = sectionToggle(tr("Rate chan&ges and fees"), "changesbutton", this);
    problem_ = problemLine("changesproblem", this);

    auto* header = new QHBoxLayout;
    header->addWidget(toggle_, 0, Qt::AlignTop);
    header->addWidget(problem_, 1);

    // Comes after the toggle, the first link of the Tab chain in buildFields(), and before the
    // connections, which need the list, buttons and fields made there.
    body_ = buildFields();
    body_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    layout->addWidget(body_);

    connect(toggle_, &QPushButton::toggled, body_, &QWidget::setVisible);
    connectPlanList(*rateChanges_, *remove_, [this] { emit planChanged(); });
    connect(add_, &QPushButton::clicked, this, &LoanChangesPanel::addRateChange);
    connect(remove_, &QPushButton::clicked, this, &LoanChangesPanel::removeRateChanges);
    // keep_ needs no connection: choosing it unchecks recompute_, whose toggled signal then
    // reports the change once.
    connect(recompute_, &QRadioButton::toggled, this, &LoanChangesPanel::planChanged);
    for (QLineEdit* edited : {startFee_, paymentFee_}) {
        connect(edited, &QLineEdit::textChanged, this, &LoanChangesPanel::planChanged);
    }
}

// In screen order: the rate changes with their buttons, the choice, the fees with their notes.
QWidget* LoanChangesPanel::buildFields() {
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("changesfields"));
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    // Also moves the list's box under the body, so that it is hidden with the rest. The Tab chain
    // below needs the table and the buttons this call creates.
    grid->addWidget(buildRateChanges(), 0, 0, 1, 3);

    recompute_ = new QRadioButton(tr("Ad&just the payment"), body);
    recompute_->setObjectName(QStringLiteral("recomputerb"));
    // The default is set while nothing is connected yet, so it is not reported as an edit.
    recompute_->setChecked(true);
    keep_ = new QRadioButton(tr("&Keep the payment"), body);
    keep_->setObjectName(QStringLiteral("keeprb"));
    auto* effects = new QButtonGroup(body);
    effects->addButton(recompute_);
    effects->addButton(keep_);
    auto* choice = new QHBoxLayout;
    choice->addWidget(recompute_);
    choice->addWidget(keep_);
    choice->addStretch();
    grid->addLayout(choice, 1, 0, 1, 3);

    startFee_ = planField("startfeeed", 14, body);
    startFeeNote_ = planNote("startfeenote", body);
    paymentFee_ = planField("paymentfeeed", 14, body);
    paymentFeeNote_ = planNote("paymentfeenote", body);
    grid->addWidget(
        captionFor(tr("Fee at the &beginning:"), startFee_, tr("Fee at the start"), body), 2, 0);
    grid->addWidget(startFee_, 2, 1);
    grid->addWidget(startFeeNote_, 2, 2);
    grid->addWidget(
        captionFor(tr("Fee w&ith every payment:"), paymentFee_, tr("Fee with every payment"), body),
        3, 0);
    grid->addWidget(paymentFee_, 3, 1);
    grid->addWidget(paymentFeeNote_, 3, 2);
    grid->setColumnStretch(2, 1);

    // Each link starts where the one before it ended. Keep the calls in this order, and keep the
    // last field the same as in lastInTabOrder().
    setTabOrder(toggle_, rateChanges_);
    setTabOrder(rateChanges_, add_);
    setTabOrder(add_, remove_);
    setTabOrder(remove_, recompute_);
    setTabOrder(recompute_, keep_);
    setTabOrder(keep_, startFee_);
    setTabOrder(startFee_, paymentFee_);
    return body;
}

// A small list, a few rows high, with its buttons beside it and the forms it reads under it.
QWidget* LoanChangesPanel::buildRateChanges() {
    auto* box = new QWidget(this);
    rateChanges_ =
        planList("ratechangetable", {tr("From payment or date"), tr("New rate"), tr("Note")}, 4, 12,
                 this, box);
    rateChanges_->setAccessibleName(tr("Rate changes"));

    add_ = new QPushButton(tr("A&dd"), box);
    add_->setObjectName(QStringLiteral("addratebutton"));
    // Keeps Enter in a field from pressing Add where the window is a dialog, in which push buttons
    // are auto-default unless told otherwise.
    add_->setAutoDefault(false);
    add_->setAccessibleName(tr("Add a rate change"));
    remove_ = new QPushButton(tr("Re&move"), box);
    remove_->setObjectName(QStringLiteral("removeratebutton"));
    remove_->setAutoDefault(false);
    remove_->setAccessibleName(tr("Remove the selected rate changes"));
    remove_->setEnabled(false);

    // The accepted forms under the list, also read with it by a screen reader.
    hint_ = planNote("ratechangehint", box);
    // The date and the rate come from the formatting functions, so that the examples look the way
    // such values are written elsewhere.
    hint_->setText(tr("A payment number from 2 (%1) or a date (%2); a yearly rate such as %3.")
                       .arg(QStringLiteral("61"), dateText(CivilDate{2030, 6, 15}),
                            QString::fromStdString(rateText(7.5, settings_))));
    rateChanges_->setAccessibleDescription(hint_->text());

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addStretch();
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rateChanges_, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->addWidget(hint_, 1, 0);
    layout->setColumnStretch(0, 1);
    return box;
}

// Adds one row and switches Add off once the limit is reached. It does not check for room, so
// addRateChange() and setText() both do so before calling it.
void LoanChangesPanel::appendRow() {
    appendPlanRows(*rateChanges_, 1);
    add_->setEnabled(rateChanges_->rowCount() < kMaxRateChanges);
}

// The new row's place cell opens for typing; an empty row is no change yet.
void LoanChangesPanel::addRateChange() {
    if (rateChanges_->rowCount() >= kMaxRateChanges) {
        return;
    }
    appendRow();
    editLastRow(*rateChanges_);
}

// Without a removed row there is no signal. After a removal the list is below its limit, so Add
// can be enabled without counting.
void LoanChangesPanel::removeRateChanges() {
    if (!removeSelectedRows(*rateChanges_)) {
        return;
    }
    add_->setEnabled(true);
    emit planChanged();
}

// Takes the Delete key for whole rows. With a cell's editor open the focus is the editor's, so
// Delete there still removes a character. Other keys, paste among them, go on unchanged.
bool LoanChangesPanel::eventFilter(QObject* watched, QEvent* event) {
    // The list has the focus only while no editor is open in it.
    if (event->type() == QEvent::KeyPress && watched == rateChanges_ &&
        QApplication::focusWidget() == rateChanges_) {
        // The cast holds because the event's type was checked in the condition above.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            removeRateChanges();
            // Ends the key's way here, so that the table does not handle it too.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

LoanChangesText LoanChangesPanel::text() const {
    LoanChangesText text;
    // Every row, the empty ones too, so that a fault's row is the list's.
    for (int row = 0; row < rateChanges_->rowCount(); ++row) {
        text.rateChanges.push_back({cellText(*rateChanges_, row, kAtColumn).toStdString(),
                                    cellText(*rateChanges_, row, kRateColumn).toStdString()});
    }
    // Recomputing is the result unless keep_ is checked, in line with the button checked at the
    // start.
    text.effect =
        keep_->isChecked() ? RateChangeEffect::KeepPayment : RateChangeEffect::RecomputePayment;
    text.startFee = startFee_->text().toStdString();
    text.paymentFee = paymentFee_->text().toStdString();
    return text;
}

void LoanChangesPanel::setText(const LoanChangesText& text) {
    // The fields still signal, but the panel's planChanged does not get out, so the caller has to
    // read the changes itself once this returns.
    const QSignalBlocker quiet(this);
    rateChanges_->setRowCount(0);
    for (const RateChangeText& change : text.rateChanges) {
        // Changes beyond the limit are dropped; the first ones are kept in their order.
        if (rateChanges_->rowCount() >= kMaxRateChanges) {
            break;
        }
        // The row has to be appended before its cells are written: item() gives null for a row
        // that is not there.
        appendRow();
        const int row = rateChanges_->rowCount() - 1;
        rateChanges_->item(row, kAtColumn)->setText(QString::fromStdString(change.at));
        rateChanges_->item(row, kRateColumn)->setText(QString::fromStdString(change.rate));
    }
    (text.effect == RateChangeEffect::KeepPayment ? keep_ : recompute_)->setChecked(true);
    startFee_->setText(QString::fromStdString(text.startFee));
    paymentFee_->setText(QString::fromStdString(text.paymentFee));
}

bool LoanChangesPanel::isExpanded() const {
    return toggle_->isChecked();
}

void LoanChangesPanel::setExpanded(bool expanded) {
    toggle_->setChecked(expanded);
}

// Keeps the faults and the row match for later calls. The rows' notes still show the former state
// until showOutcome() runs, so call that next with the results of the same reading.
void LoanChangesPanel::showFaults(const LoanChangesReading& reading) {
    faults_ = reading.faults;
    changeOfRow_ = reading.rateChangeOfRow;
    QString problem;
    if (!faults_.empty()) {
        // The line under the first fault tells the user that the schedule shown leaves out the
        // whole set of changes, not just the faulty entry.
        problem = QString::fromStdString(faults_.front().message) + QLatin1Char('\n') +
                  tr("Until this is corrected, the table and the chart show the loan without the "
                     "rate changes and fees.");
    }
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
    // The notes also describe their fields, where a screen reader finds them with the field.
    for (const auto& [label, fee, field] :
         {std::tuple{startFeeNote_, startFee_, LoanChangeField::StartFee},
          std::tuple{paymentFeeNote_, paymentFee_, LoanChangeField::PaymentFee}}) {
        // Written for both fees each time, so the note and description of a corrected fee become
        // empty again.
        label->setText(faultOf(field));
        fee->setAccessibleDescription(label->text());
    }
}

// Each fee has a note of its own, so one field is looked up at a time; the first fault stored for
// it is the one shown.
QString LoanChangesPanel::faultOf(LoanChangeField field) const {
    const auto fault = std::find_if(faults_.begin(), faults_.end(),
                                    [field](const LoanChangeFault& f) { return f.field == field; });
    return fault == faults_.end() ? QString() : QString::fromStdString(fault->reason);
}

// Looks at faults of a change's place or rate and passes over those of the fees, whatever index
// they carry. When both cells of a row are faulty, the earlier fault is shown.
QString LoanChangesPanel::faultOfRow(int row) const {
    for (const LoanChangeFault& fault : faults_) {
        const bool rateChange = fault.field == LoanChangeField::RateChangeAt ||
                                fault.field == LoanChangeField::RateChangeRate;
        if (rateChange && fault.rateChange == static_cast<std::size_t>(row)) {
            return QString::fromStdString(fault.reason);
        }
    }
    return {};
}

// A row that cannot be read, or whose change took no effect, says why in its note.
void LoanChangesPanel::showOutcome(const std::vector<std::string>& noEffect) {
    // noEffect counts the plan's changes, and changeOfRow_ leads from a row to its change. With an
    // empty first row and a change in the second, the matches are none and 0, so the first reason
    // goes to the second row.
    markRows(
        *rateChanges_, [this](int row) { return faultOfRow(row); }, changeOfRow_, noEffect);
}

QWidget* LoanChangesPanel::firstInTabOrder() const {
    return toggle_;
}

// Holds with the fields hidden too: Tab skips them, so the window can link its next control here
// whether the part is open or not.
QWidget* LoanChangesPanel::lastInTabOrder() const {
    return paymentFee_;
}

}  // namespace plimsa
