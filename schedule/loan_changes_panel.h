#pragma once

// The schedule window's "Rate changes and fees" part, under the extra payments: a button that
// shows or hides its fields, the line that names a faulty entry, and the fields themselves: a
// list of rate changes (from a payment or a date, a new yearly rate) with Add and Remove, the
// choice between recomputing the payment at each change and keeping it, and the two fees. Like
// the extra payments' part it holds texts only: every edit emits planChanged at once, and the
// window reads the changes, rebuilds the schedule and tells the panel what came of it (the
// faults, and why a change took no effect). The list works as the lump sums' does: the Delete
// key removes the rows selected, and Esc takes back an edit.

#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/format_settings.h"
#include "calc/loan_changes_reading.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace plimsa {

class LoanChangesPanel : public QWidget {
    Q_OBJECT

  public:
    // `settings` writes the examples of the list's hint.
    explicit LoanChangesPanel(const FormatSettings& settings, QWidget* parent = nullptr);

    LoanChangesText text() const;
    // Fills the fields without a planChanged for each: for changes kept from an earlier run.
    void setText(const LoanChangesText& text);

    bool isExpanded() const;
    void setExpanded(bool expanded);

    // What is wrong with the changes as typed (nothing: all is read): the first fault in the
    // line beside the button, and each beside its fee or in its rate change's row. The reading
    // also tells which rows are the plan's changes, whose notes follow.
    void showFaults(const LoanChangesReading& reading);
    // Beside each change of the plan that took no effect, why (empty for one that did), in the
    // plan's order. An entry's fault goes before that.
    void showOutcome(const std::vector<std::string>& noEffect);

    // The first and last control in the Tab order, for the window's own order.
    QWidget* firstInTabOrder() const;
    QWidget* lastInTabOrder() const;

  signals:
    void planChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildFields();
    QWidget* buildRateChanges();
    void appendRow();
    void addRateChange();
    void removeRateChanges();
    QString faultOf(LoanChangeField field) const;
    QString faultOfRow(int row) const;

    QPushButton* toggle_ = nullptr;
    QLabel* problem_ = nullptr;
    QWidget* body_ = nullptr;
    QTableWidget* rateChanges_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QLabel* hint_ = nullptr;
    QRadioButton* recompute_ = nullptr;
    QRadioButton* keep_ = nullptr;
    QLineEdit* startFee_ = nullptr;
    QLabel* startFeeNote_ = nullptr;
    QLineEdit* paymentFee_ = nullptr;
    QLabel* paymentFeeNote_ = nullptr;
    std::vector<LoanChangeFault> faults_;
    std::vector<std::optional<std::size_t>> changeOfRow_;
    FormatSettings settings_;
};

}  // namespace plimsa
