/*
 * Gives the calculator a shortcut and context menus that lead to open(), and keeps one schedule
 * window in step with the calculator's fields. calculated() stores the loan and its total paid,
 * and open() shows that loan only if the fields still yield the same one. Field and choice changes
 * run entriesChanged(), which tells the window whether it is outdated. The window is created on
 * first need and then reused. An event filter on it corrects its place after the first paint and
 * stores place and choices when it closes.
 */
#include "schedule/schedule_opener.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

#include "calc/schedule_entries.h"
#include "platform/handler_guard.h"
#include "platform/message_box.h"
#include "platform/message_text.h"
#include "schedule/schedule_placement.h"
#include "schedule/schedule_window.h"
#include "schedule/schedule_window_store.h"

namespace plimsa {

namespace {

// The key that opens the schedule, and that its menu entries show.
QKeySequence openKey() {
    return QKeySequence(Qt::CTRL | Qt::Key_T);
}

}  // namespace

ScheduleOpener::ScheduleOpener(QWidget* calculator, const Entries& entries,
                               const FormatSettings& settings,
                               std::initializer_list<QLineEdit*> resultFields)
    : QObject(calculator), calculator_(calculator), entries_(entries), settings_(settings) {
    setObjectName(QStringLiteral("scheduleopener"));
    connect(new QShortcut(openKey(), calculator), &QShortcut::activated, this,
            guarded([this] { open(); }));
    for (QLineEdit* field : resultFields) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint& position) {
                    // exec() blocks until the menu closes, and the temporary unique_ptr lives to
                    // the end of this statement, so the menu is destroyed only after the chosen
                    // entry has run.
                    resultFieldMenu(field)->exec(field->mapToGlobal(position));
                });
    }
    // Every change of a field or a choice, the change rule's and the Calculate command's too.
    for (QLineEdit* field : calculator->findChildren<QLineEdit*>()) {
        // findChildren sees only the fields that exist now, so the calculator must have built its
        // controls before it creates this object.
        connect(field, &QLineEdit::textChanged, this, guarded([this] { entriesChanged(); }));
    }
    for (QRadioButton* choice : calculator->findChildren<QRadioButton*>()) {
        connect(choice, &QRadioButton::toggled, this, guarded([this] { entriesChanged(); }));
    }
    // Right clicks that no control takes (labels, the frame, the group box) reach the window.
    calculator->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(calculator, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        backgroundMenu()->exec(calculator_->mapToGlobal(position));
    });
}

// The window open when the program ends keeps its place as closing it would.
ScheduleOpener::~ScheduleOpener() {
    // Members are destroyed after this body, so the window can still be read here. One that was
    // closed earlier has been stored by eventFilter.
    if (window_ && window_->isVisible()) {
        keepScheduleWindowPlace(*window_);
        keepScheduleWindowChoices(*window_);
    }
}

bool ScheduleOpener::eventFilter(QObject* watched, QEvent* event) {
    // At its first paint the window manager has framed it: its own frame is known.
    if (watched == window_.get() && event->type() == QEvent::Paint && settling_) {
        // Cleared first so that later paints queue nothing more. The zero timer delays the move
        // and resize until this paint event is over, and by then the window may have been closed,
        // hence the second check.
        settling_ = false;
        QTimer::singleShot(0, this, [this] {
            if (window_ && window_->isVisible()) {
                settleScheduleWindow(*window_);
            }
        });
    }
    if (watched == window_.get() && event->type() == QEvent::Close) {
        keepScheduleWindowPlace(*window_);
        keepScheduleWindowChoices(*window_);
    }
    // The events watched above are only observed; they still go on to the window.
    return QObject::eventFilter(watched, event);
}

std::unique_ptr<QMenu> ScheduleOpener::resultFieldMenu(QLineEdit* field) {
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    menu->addSeparator();
    addScheduleEntry(*menu);
    return menu;
}

std::unique_ptr<QMenu> ScheduleOpener::backgroundMenu() {
    auto menu = std::make_unique<QMenu>(calculator_);
    addScheduleEntry(*menu);
    return menu;
}

void ScheduleOpener::addScheduleEntry(QMenu& menu) {
    QAction* entry = menu.addAction(tr("Payment schedule..."));
    entry->setShortcut(openKey());
    entry->setObjectName(QStringLiteral("scheduleaction"));
    connect(entry, &QAction::triggered, this, guarded([this] { open(); }));
}

void ScheduleOpener::calculated() {
    // Entries that make no loan leave this empty, and open() then refuses.
    calculatedLoan_ = loanFromEntries(entries_, settings_);
    calculatedTotalPaid_ = QString::fromStdString(entries_.text(Field::TotalPaid));
    // A hidden window is not updated here, because open() hands it the stored loan anyway.
    if (calculatedLoan_ && window_ && window_->isVisible()) {
        window_->setLoan(*calculatedLoan_, calculatedTotalPaid_);
    }
}

void ScheduleOpener::entriesChanged() {
    if (!window_ || !window_->loan()) {
        return;
    }
    const std::optional<Loan> held = loanFromEntries(entries_, settings_);
    // Fields that make no loan differ from the window's loan too, so they also count as outdated;
    // typing the old values back clears the mark.
    window_->setOutdated(held != window_->loan());
}

void ScheduleOpener::open() {
    const std::optional<Loan> shown = loanFromEntries(entries_, settings_);
    // Refuses in three cases: nothing calculated yet, fields that make no loan, and fields edited
    // since the last Calculate.
    if (!calculatedLoan_ || !shown || *shown != *calculatedLoan_) {
        showMessage(messageText(messages::kNoLoan));
        return;
    }
    const bool firstOpening = !window_;
    if (firstOpening) {
        window_ = std::make_unique<ScheduleWindow>(settings_);
        window_->installEventFilter(this);
        restoreScheduleWindowChoices(*window_);
    }
    window_->setLoan(*calculatedLoan_, calculatedTotalPaid_);
    if (!window_->outcome().schedule) {
        // The loan makes no schedule (too many payments, never repaid): say why, open nothing.
        showMessage(QString::fromStdString(window_->outcome().message));
        return;
    }
    // A window already on screen stays where the user has it and is only raised. Otherwise it is
    // placed, and settling_ set, before show(), so that the first paint finds the flag.
    if (!window_->isVisible()) {
        placeScheduleWindow(*window_, *calculator_, firstOpening);
        settling_ = true;
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace plimsa
