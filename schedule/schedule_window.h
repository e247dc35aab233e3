#pragma once

// The "Payment schedule" window: the schedule of the loan last calculated in the calculator
// window, as a table (every payment or one line per year) and a chart, with an optional first
// payment date, extra payments, rate changes and fees, and the table to the clipboard, to a CSV
// file or to a printer. An ordinary, resizable top-level window laid out by Qt, in the desktop's
// scale and palette. Each edit of the extra payments, or of the rate changes and fees, reads that
// part: a faulty one is named in its part, every faulty entry marked, and the schedule shows the
// loan without that part until it is mended; a sound one rebuilds the schedule, which the table,
// the chart, the summary and the savings line follow.

#include <QDate>
#include <QWidget>
#include <optional>

#include "calc/extra_payments_reading.h"
#include "calc/format_settings.h"
#include "calc/loan_changes_reading.h"
#include "calc/schedule.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLayout;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSplitter;

namespace plimsa {

class ExtraPaymentsPanel;
class LoanChangesPanel;
class PlanPane;
class ScheduleChart;
class ScheduleModel;
class ScheduleTable;

class ScheduleWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ScheduleWindow(const FormatSettings& settings, QWidget* parent = nullptr);

    // Shows the schedule of `loan` (its first payment date is the window's own). A loan that
    // makes no schedule shows why, in place of the rows. `calculatorsTotalPaid` is the total
    // the calculator shows for it, which the summary explains where it differs from the
    // schedule's.
    void setLoan(const Loan& loan, const QString& calculatorsTotalPaid = {});
    // The loan shown, without the window's first payment date.
    const std::optional<Loan>& loan() const { return loan_; }
    // Marks the schedule as one of a loan the calculator's fields no longer hold; the next
    // setLoan takes the mark away.
    void setOutdated(bool outdated);
    // The schedule the window shows, or the message that says why it shows none.
    const ScheduleOutcome& outcome() const { return outcome_; }

    void setView(ScheduleView view);
    // Nothing: no dates.
    void setFirstPaymentDate(std::optional<CivilDate> date);
    std::optional<CivilDate> firstPaymentDate() const { return chosenDate(); }

    // The extra payments as typed; setting them shows the plan's schedule as editing would.
    ExtraPaymentsText extraPaymentsText() const;
    void setExtraPaymentsText(const ExtraPaymentsText& text);
    // Whether the extra payments' fields are shown.
    bool extraPaymentsShown() const;
    void showExtraPayments(bool shown);
    // The rate changes and fees as typed; setting them shows their schedule as editing would.
    LoanChangesText loanChangesText() const;
    void setLoanChangesText(const LoanChangesText& text);
    // Whether the rate changes' and fees' fields are shown.
    bool loanChangesShown() const;
    void showLoanChanges(bool shown);

    // The routes of the buttons, without their dialogs. Copy puts the whole table on the
    // clipboard; Ctrl+C in the table the rows selected there, in the same form.
    void copyTable() const;
    void copySelectedRows() const;
    // The shown view as CSV; false when the file cannot be written.
    bool saveCsv(const QString& path) const;
    // The folder a CSV was last saved to from the dialog, where the dialog opens next (while
    // it exists; else in the documents folder); empty for none.
    QString csvFolder() const { return csvFolder_; }
    void setCsvFolder(const QString& folder) { csvFolder_ = folder; }
    // With a window-modal progress dialog whose Cancel stops the print between pages. The
    // printout opens with the summary (the rate changes and fees said in it), the plan of extra
    // payments and their savings. A failed print is reported, naming its file or printer; a
    // cancelled one takes its partial file away or, on a printer, warns of the pages already
    // sent.
    void print(QPrinter& printer);

    const ScheduleModel& model() const { return *model_; }
    // The region's writing of the window's amounts, and of the extra payments typed into it.
    const FormatSettings& formatSettings() const { return settings_; }
    QString summary() const;

    QSize sizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void build();
    QLayout* buildChoices();
    QWidget* buildParts();
    QLayout* buildButtons();
    void connectControls();
    void refresh();
    bool readPlan();
    void fitColumns();
    int columnWidth(const QString& heading, const QStringList& texts) const;
    int tableChromeWidth() const;
    int widestTableWidth() const;
    void arrangeParts();
    void saveCsvAs();
    void printWithDialog();
    void showDateField();
    std::optional<int> placeAfterSwitchingTo(ScheduleView view);
    std::optional<CivilDate> chosenDate() const;

    FormatSettings settings_;
    std::optional<Loan> loan_;
    QString calculatorsTotalPaid_;
    // The payment current before the yearly view was shown: current again on the way back if
    // still in the year then current.
    std::optional<int> paymentRowBeforeYearly_;
    ScheduleOutcome outcome_;
    QDate lastChosenDate_;
    // The extra payments, and the rate changes and fees, as read; none while an entry of their
    // part cannot be read.
    ExtraPayments plan_;
    RateChanges rateChanges_;
    Fees fees_;
    QString csvFolder_;

    ScheduleModel* model_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* outdatedNote_ = nullptr;
    QRadioButton* everyPayment_ = nullptr;
    QRadioButton* yearly_ = nullptr;
    QCheckBox* dated_ = nullptr;
    QDateEdit* firstDate_ = nullptr;
    ExtraPaymentsPanel* extras_ = nullptr;
    LoanChangesPanel* changes_ = nullptr;
    ScheduleTable* table_ = nullptr;
    ScheduleChart* chart_ = nullptr;
    // The figures (the table over the chart) and the plan, side by side or one over the other.
    QSplitter* splitter_ = nullptr;
    QSplitter* figures_ = nullptr;
    PlanPane* planPane_ = nullptr;
    // The width the table's columns take as they are, its frame and scroll bar included.
    int tableColumnsWidth_ = 0;
    QPushButton* copyButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace plimsa
