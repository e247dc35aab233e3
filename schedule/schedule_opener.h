#pragma once

// The calculator window's ways into the payment schedule: Ctrl+T, and an entry "Payment
// schedule..." in the context menus of the two result fields (after Qt's own entries) and of the
// window's background. It remembers the loan of the last successful Calculate; the schedule
// window shows that loan while the fields still hold it, and follows each later successful
// Calculate while it is open; while the fields hold another loan, the window says so. It opens
// beside the calculator, or where the user left it in an earlier run (schedule_placement.h).
// Without such a loan it says so in the program's message box.

#include <QObject>
#include <initializer_list>
#include <memory>
#include <optional>

#include "calc/entries.h"
#include "calc/format_settings.h"
#include "calc/schedule.h"

class QLineEdit;
class QMenu;
class QWidget;

namespace plimsa {

class ScheduleWindow;

class ScheduleOpener : public QObject {
    Q_OBJECT

  public:
    // Owned by `calculator`, which also implements `entries`.
    ScheduleOpener(QWidget* calculator, const Entries& entries, const FormatSettings& settings,
                   std::initializer_list<QLineEdit*> resultFields);
    ~ScheduleOpener() override;

    ScheduleOpener(const ScheduleOpener&) = delete;
    ScheduleOpener& operator=(const ScheduleOpener&) = delete;

    // A Calculate succeeded: its loan is remembered, and shown if the schedule is open.
    void calculated();
    // Shows the schedule of the loan calculated last, or the message why there is none.
    void open();

    // The schedule window once it has been opened; nothing before.
    ScheduleWindow* window() const { return window_.get(); }

    // The context menus as they pop up: a result field's, and the background's.
    std::unique_ptr<QMenu> resultFieldMenu(QLineEdit* field);
    std::unique_ptr<QMenu> backgroundMenu();

  protected:
    // Closing the schedule window keeps its place, size and choices for the next run.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void addScheduleEntry(QMenu& menu);
    // A field or a choice of the calculator changed: does the open window still show its loan?
    void entriesChanged();

    QWidget* calculator_;
    const Entries& entries_;
    const FormatSettings& settings_;
    std::optional<Loan> calculatedLoan_;
    // The calculator's total paid for that loan, as it shows it.
    QString calculatedTotalPaid_;
    std::unique_ptr<ScheduleWindow> window_;
    // Placed, and not yet painted with a frame of its own.
    bool settling_ = false;
};

}  // namespace plimsa
