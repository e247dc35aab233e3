#pragma once

// The calculator window.
//
// How an event flows: a control's Qt signal reaches a guarded slot, which calls the handler named
// after the control and the event (calcbuttonClick, amtedChange, loanupdownClick, ...). Handlers
// only route: the arithmetic lives in calc/, which sees this window through the Entries
// interface. Every write into an entry field goes through setText, which replaces the text only
// when it differs; the replacement emits textChanged at once, so the field's change handler runs
// nested inside the writer (the change rule: a changed entry empties the unknown's field). Errors
// escaping a handler end up in the default error box and the window carries on.

#include <QWidget>
#include <memory>

#include "calc/entries.h"
#include "calc/format_settings.h"
#include "platform/updown.h"
#include "ui_mainform.h"

class QKeyEvent;
class QLineEdit;

namespace plimsa {

class ScheduleOpener;
class TAboutForm;

class TForm1 : public QWidget, public Entries {
    Q_OBJECT

  public:
    // Builds the window from its stored layout, hidden, and runs FormCreate.
    explicit TForm1(const FormatSettings& settings, QWidget* parent = nullptr);
    // Runs FormDestroy.
    ~TForm1() override;

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Entries, over the real fields.
    std::string text(Field field) const override;
    void setText(Field field, const std::string& text) override;
    Period period() const override;
    SolveFor solveFor() const override;
    void showMessage(const std::string& text, std::optional<Field> about) override;

    // The handlers, named after their control and event.
    void exitbuttonClick();
    void calcbuttonClick();
    void aboutbuttonClick();
    void rateUpDownClick(TUDBtnType button);
    void yrUpDownClick(TUDBtnType button);
    void payupdownClick(TUDBtnType button);
    void loanupdownClick(TUDBtnType button);
    void weeklyrbClick();
    void fortrbClick();
    void monthlyrbClick();
    void amtedChange();
    void rateedChange();
    void payedChange();
    void yredChange();
    void clearbuttonClick();
    // Empties the unknown's field; does nothing while the window is hidden.
    void clearentry();
    // Enter in one of the four entry fields calculates; returns true when the key was consumed.
    bool payedKeyPress(int key);

    const Ui::TForm1& controls() const { return ui; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void readregistry();
    void writeregistry();

    void connectHandlers();
    void spin(Field field, TUDBtnType button);
    void frequencyChosen(QRadioButton* button, Period chosen);
    void fieldChanged(Field field);
    void updateRadioTabStops();
    void nameFieldsAfterTheirCaptions();
    QLineEdit* edit(Field field) const;
    QRadioButton* periodButton(Period chosen) const;
    QRadioButton* solveForButton(SolveFor chosen) const;
    static int spinnerClicksFor(const QKeyEvent& key);
    TUpDown* spinnerOf(const QObject* field) const;

    Ui::TForm1 ui;
    FormatSettings settings_;
    bool shownOnce_ = false;
    // The payment schedule's ways in (Ctrl+T, context menus); a child of the window.
    ScheduleOpener* schedule_ = nullptr;
    // The About window, where none existed when it was first asked for. A window of its own,
    // not a child: the calculator window must be able to cover it.
    std::unique_ptr<TAboutForm> about_;
};

// The one display scale of both windows: 1.0, 1.25 or 1.5, chosen at creation from the width of
// the primary display.
extern double scalefactor;

// The main window instance, while it exists. The program's design names it, as it names
// AboutForm, though nothing in the program reads it.
extern TForm1* Form1;

}  // namespace plimsa
