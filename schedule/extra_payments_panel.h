#pragma once

// The schedule window's "Extra payments" part: a button that shows or hides its fields, the
// savings line beside it, and the fields themselves: an amount with every payment from a payment
// on, an amount once a year at a payment of the year, a list of lump sums with Add and Remove,
// and the choice between a shorter term and a lower payment. It holds texts only: every edit
// emits planChanged at once, and the window reads the plan, rebuilds the schedule and tells the
// panel what came of it (a message for a faulty plan, the savings, the extras that paid nothing).
// The lump sums' list works as a spreadsheet's: two columns pasted add a row for each line, the
// Delete key removes the rows selected, and Esc takes back an edit.

#include <QString>
#include <QWidget>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "calc/extra_payments_reading.h"
#include "calc/format_settings.h"
#include "calc/unpaid_extras.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace plimsa {

class ExtraPaymentsPanel : public QWidget {
    Q_OBJECT

  public:
    // `settings` writes the example amount of the lump sums' hint and splits pasted lines.
    explicit ExtraPaymentsPanel(const FormatSettings& settings, QWidget* parent = nullptr);

    ExtraPaymentsText text() const;
    // Fills the fields without a planChanged for each: for a plan kept from an earlier run.
    void setText(const ExtraPaymentsText& text);

    bool isExpanded() const;
    void setExpanded(bool expanded);

    // What is wrong with the plan as typed (nothing: all is read): the first fault in the line
    // under the savings, and each beside its entry or in its lump sum's row. The reading also
    // tells which rows are the plan's lump sums, whose notes follow.
    void showFaults(const ExtraPaymentsReading& reading);
    // What the plan did in the schedule shown: the savings in a sentence (empty: no extras), and
    // beside each extra that paid nothing why. An entry's fault goes before that.
    void showOutcome(const QString& savings, const UnpaidExtraNotes& unpaid);

    // The first and last control in the Tab order, for the window's own order.
    QWidget* firstInTabOrder() const;
    QWidget* lastInTabOrder() const;

  signals:
    void planChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildFields();
    QWidget* buildLumpSums();
    void appendLumpSumRows(int count);
    // Pasted lines as lump sums, with one planChanged for them all.
    void pasteLumpSums(const QString& text);
    QString lumpSumsHint() const;
    void addLumpSum();
    void removeLumpSums();
    void markLumpSums(const std::vector<std::string>& unpaid);
    // The fault of an entry, or of a lump sum's row; empty when it has none.
    QString faultOf(std::initializer_list<ExtraField> fields) const;
    QString faultOfRow(int row) const;

    QPushButton* toggle_ = nullptr;
    QLabel* savings_ = nullptr;
    QWidget* body_ = nullptr;
    QLineEdit* everyPayment_ = nullptr;
    QLineEdit* everyPaymentFrom_ = nullptr;
    QLabel* everyPaymentNote_ = nullptr;
    QLineEdit* everyYear_ = nullptr;
    QLineEdit* everyYearAt_ = nullptr;
    QLabel* everyYearNote_ = nullptr;
    QTableWidget* lumpSums_ = nullptr;
    QPushButton* addLumpSum_ = nullptr;
    QPushButton* removeLumpSum_ = nullptr;
    QLabel* lumpSumsHint_ = nullptr;
    QLabel* pasteNote_ = nullptr;
    QRadioButton* shortenTerm_ = nullptr;
    QRadioButton* lowerPayment_ = nullptr;
    QLabel* problem_ = nullptr;
    std::vector<ExtraFault> faults_;
    std::vector<std::optional<std::size_t>> lumpSumOfRow_;
    FormatSettings settings_;
};

}  // namespace plimsa
