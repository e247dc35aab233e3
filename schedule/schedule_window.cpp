#include "schedule/schedule_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "calc/display_formats.h"
#include "calc/limits.h"
#include "calc/plan_text.h"
#include "calc/savings_text.h"
#include "calc/schedule_csv.h"
#include "calc/schedule_progress.h"
#include "calc/unpaid_extras.h"
#include "platform/accessibility.h"
#include "platform/handler_guard.h"
#include "platform/message_box.h"
#include "platform/message_text.h"
#include "schedule/csv_file_name.h"
#include "schedule/extra_payments_panel.h"
#include "schedule/loan_changes_panel.h"
#include "schedule/plan_pane.h"
#include "schedule/print_outcome.h"
#include "schedule/print_paper.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_print.h"
#include "schedule/schedule_summary.h"
#include "schedule/schedule_table.h"
#include "schedule/schedule_text.h"

namespace plimsa {

namespace {

const QDate kNoDate(1, 1, 1);

// The printout's lines of the plan, lump sums' dates as the table writes them; none without
// extras.
QStringList planTextOf(const Schedule& schedule, const FormatSettings& settings) {
    QStringList lines;
    for (const std::string& line :
         planLines(schedule.loan.extras, settings,
                   [](const CivilDate& date) { return dateText(date).toStdString(); })) {
        lines.append(QString::fromStdString(line));
    }
    return lines;
}

// The folder the CSV dialog opens in: the one saved to last while it still exists, else the
// user's documents folder, else home.
QString csvStartFolder(const QString& lastFolder) {
    if (!lastFolder.isEmpty() && QDir(lastFolder).exists()) {
        return lastFolder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// The sentences for the extras that paid nothing, with dates as the table writes them.
UnpaidExtraNotes unpaidNotesOf(const ScheduleOutcome& outcome, const FormatSettings& settings) {
    if (!outcome.schedule) {
        return {};
    }
    return unpaidExtraNotes(*outcome.schedule, settings,
                            [](const CivilDate& date) { return dateText(date).toStdString(); });
}

// Screen readers read a widget's children in the order of its list of them, which follows their
// making and a splitter's own moves: raised one by one in the order of the layout, they read as
// the screen shows them, top to bottom and left to right.
void readInOrder(QWidget& widget) {
    widget.raise();
    if (const auto* splitter = qobject_cast<QSplitter*>(&widget)) {
        for (int part = 0; part < splitter->count(); ++part) {
            readInOrder(*splitter->widget(part));
        }
    }
}

void readInLayoutOrder(const QLayout& layout) {
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem* item = layout.itemAt(index);
        if (QWidget* widget = item->widget()) {
            readInOrder(*widget);
        } else if (const QLayout* inner = item->layout()) {
            readInLayoutOrder(*inner);
        }
    }
}

}  // namespace

ScheduleWindow::ScheduleWindow(const FormatSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings) {
    // The program's name after the window's, as the desktop's programs title their windows.
    setWindowTitle(tr("Payment schedule \u2014 %1").arg(messageText(messages::kApplicationTitle)));
    setObjectName(QStringLiteral("schedulewindow"));
    announceAsWindow(this);
    build();
    connectControls();
    fitColumns();
    // The designed size: a dozen rows of the table with the chart under it, the plan beside.
    resize(sizeHint());
}

void ScheduleWindow::build() {
    model_ = new ScheduleModel(settings_, this);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Wrapped, so that the window's smallest width is the same for any loan.
    summary_->setWordWrap(true);

    outdatedNote_ = new QLabel(messageText(messages::kScheduleOutdated), this);
    outdatedNote_->setObjectName(QStringLiteral("outdatednote"));
    outdatedNote_->setWordWrap(true);
    QFont bold = outdatedNote_->font();
    bold.setBold(true);
    outdatedNote_->setFont(bold);
    outdatedNote_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outdatedNote_);
    layout->addWidget(summary_);
    layout->addLayout(buildChoices());
    layout->addWidget(buildParts(), 1);
    layout->addLayout(buildButtons());
    readInLayoutOrder(*layout);

    setTabOrder(everyPayment_, yearly_);
    setTabOrder(yearly_, dated_);
    setTabOrder(dated_, firstDate_);
    // Screen order: the choices, the table and the chart under it, the plan beside or under
    // them, the buttons.
    setTabOrder(firstDate_, table_);
    setTabOrder(table_, chart_);
    setTabOrder(chart_, extras_->firstInTabOrder());
    setTabOrder(extras_->lastInTabOrder(), changes_->firstInTabOrder());
    setTabOrder(changes_->lastInTabOrder(), copyButton_);
    setTabOrder(copyButton_, saveButton_);
    setTabOrder(saveButton_, printButton_);
    setTabOrder(printButton_, closeButton_);
}

// The view switch and the first payment date.
QLayout* ScheduleWindow::buildChoices() {
    everyPayment_ = new QRadioButton(tr("&Every payment"), this);
    everyPayment_->setObjectName(QStringLiteral("everypaymentrb"));
    everyPayment_->setChecked(true);
    yearly_ = new QRadioButton(tr("&Yearly summary"), this);
    yearly_->setObjectName(QStringLiteral("yearlyrb"));
    auto* views = new QButtonGroup(this);
    views->addButton(everyPayment_);
    views->addButton(yearly_);

    dated_ = new QCheckBox(tr("&First payment date:"), this);
    dated_->setObjectName(QStringLiteral("datedcb"));
    firstDate_ = new QDateEdit(this);
    firstDate_->setObjectName(QStringLiteral("firstdateed"));
    firstDate_->setCalendarPopup(true);
    firstDate_->setDisplayFormat(shortDateFormat());
    // The range's first day stands for no date, and shows as such.
    firstDate_->setDateRange(kNoDate, QDate(kLastYear, 12, 31));
    firstDate_->setSpecialValueText(tr("No date"));
    firstDate_->setDate(kNoDate);
    firstDate_->setEnabled(false);
    firstDate_->setAccessibleName(tr("First payment date"));

    auto* choices = new QHBoxLayout;
    choices->addWidget(everyPayment_);
    choices->addWidget(yearly_);
    choices->addStretch();
    choices->addWidget(dated_);
    choices->addWidget(firstDate_);
    return choices;
}

// The figures, the table over the chart at the window's full width, and the plan in a pane of
// its own beside them (under them in a narrow window), a section for each of its parts.
QWidget* ScheduleWindow::buildParts() {
    table_ = new ScheduleTable(this);
    table_->setObjectName(QStringLiteral("scheduletable"));
    table_->setAccessibleName(tr("Payment schedule table"));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    chart_ = new ScheduleChart(settings_, this);
    chart_->setObjectName(QStringLiteral("schedulechart"));

    figures_ = new QSplitter(Qt::Vertical, this);
    figures_->setObjectName(QStringLiteral("figures"));
    figures_->addWidget(table_);
    figures_->addWidget(chart_);
    figures_->setChildrenCollapsible(false);
    figures_->setStretchFactor(0, 1);
    figures_->setStretchFactor(1, 1);

    planPane_ = new PlanPane(this);
    extras_ = new ExtraPaymentsPanel(settings_, this);
    planPane_->addSection(extras_);
    changes_ = new LoanChangesPanel(settings_, this);
    planPane_->addSection(changes_);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("partssplitter"));
    splitter_->addWidget(figures_);
    splitter_->addWidget(planPane_);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    return splitter_;
}

QLayout* ScheduleWindow::buildButtons() {
    const auto button = [this](const QString& text, const char* name) {
        auto* created = new QPushButton(text, this);
        created->setObjectName(QLatin1String(name));
        created->setAutoDefault(false);
        return created;
    };
    copyButton_ = button(tr("&Copy"), "copybutton");
    saveButton_ = button(tr("&Save as CSV..."), "savebutton");
    printButton_ = button(tr("&Print..."), "printbutton");
    closeButton_ = button(tr("C&lose"), "closebutton");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(printButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    return buttons;
}

void ScheduleWindow::connectControls() {
    connect(everyPayment_, &QRadioButton::toggled, this, guarded([this] {
                setView(yearly_->isChecked() ? ScheduleView::Yearly : ScheduleView::Payments);
            }));
    connect(dated_, &QCheckBox::toggled, this, guarded([this] {
                showDateField();
                refresh();
            }));
    connect(firstDate_, &QDateEdit::dateChanged, this, guarded([this] {
                if (dated_->isChecked()) {
                    refresh();
                }
            }));
    const auto planChanged = [this] {
        if (readPlan()) {
            refresh();
        }
    };
    connect(extras_, &ExtraPaymentsPanel::planChanged, this, guarded(planChanged));
    connect(changes_, &LoanChangesPanel::planChanged, this, guarded(planChanged));
    connect(copyButton_, &QPushButton::clicked, this, guarded([this] { copyTable(); }));
    connect(table_, &ScheduleTable::copyRequested, this, guarded([this] { copySelectedRows(); }));
    connect(saveButton_, &QPushButton::clicked, this, guarded([this] { saveCsvAs(); }));
    connect(printButton_, &QPushButton::clicked, this, guarded([this] { printWithDialog(); }));
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

void ScheduleWindow::setLoan(const Loan& loan, const QString& calculatorsTotalPaid) {
    loan_ = loan;
    calculatorsTotalPaid_ = calculatorsTotalPaid;
    paymentRowBeforeYearly_.reset();
    setOutdated(false);
    // The plan's yearly payment is read against the new loan's payments a year.
    readPlan();
    refresh();
}

void ScheduleWindow::setOutdated(bool outdated) {
    outdatedNote_->setVisible(outdated);
}

// The switch keeps the user's place: the current payment's year, and back from a year its first
// payment, or the payment current before if it is in that year.
void ScheduleWindow::setView(ScheduleView view) {
    if (model_->view() != view) {
        const std::optional<int> place = placeAfterSwitchingTo(view);
        model_->setView(view);
        fitColumns();
        if (place) {
            const QModelIndex current = model_->index(*place, 0);
            table_->selectionModel()->setCurrentIndex(
                current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            table_->scrollTo(current, QAbstractItemView::PositionAtCenter);
        }
    }
    // Checking the button calls back here, when the view is already the one asked for.
    (view == ScheduleView::Yearly ? yearly_ : everyPayment_)->setChecked(true);
}

// The row of `view`, the view not yet shown, that holds the current row of the one shown.
std::optional<int> ScheduleWindow::placeAfterSwitchingTo(ScheduleView view) {
    const QModelIndex current = table_->place();
    if (!outcome_.schedule || !current.isValid()) {
        return std::nullopt;
    }
    const Schedule& schedule = *outcome_.schedule;
    const auto row = static_cast<std::size_t>(current.row());
    if (view == ScheduleView::Yearly) {
        paymentRowBeforeYearly_ = current.row();
        const std::optional<std::size_t> year = yearRowOf(schedule, row);
        return year ? std::optional<int>(static_cast<int>(*year)) : std::nullopt;
    }
    const std::optional<int> before = std::exchange(paymentRowBeforeYearly_, std::nullopt);
    return static_cast<int>(
        paymentRowOf(schedule, row, before ? std::optional<std::size_t>(*before) : std::nullopt));
}

// Each column as wide as its widest text, of any row. The table's hint is the width of its
// widest form for the loan, so that the window's designed size has room for the extras' and the
// dates' columns before they are shown.
void ScheduleWindow::fitColumns() {
    int total = 0;
    for (int column = 0; column < model_->columnCount(); ++column) {
        const QStringList texts = model_->widthCandidates(column);
        const int width = columnWidth(texts.front(), texts.mid(1));
        table_->setColumnWidth(column, width);
        total += width;
    }
    tableColumnsWidth_ = total + tableChromeWidth();
    table_->setDesignedWidth(std::max(tableColumnsWidth_, widestTableWidth()));
    arrangeParts();
}

// A column's width for its heading and its cells' texts.
int ScheduleWindow::columnWidth(const QString& heading, const QStringList& texts) const {
    const QFontMetrics cells = table_->fontMetrics();
    int widest = table_->horizontalHeader()->fontMetrics().horizontalAdvance(heading);
    for (const QString& text : texts) {
        widest = std::max(widest, cells.horizontalAdvance(text));
    }
    return widest + cells.averageCharWidth() * 3;
}

// The table's frame and its scroll bar beside the columns.
int ScheduleWindow::tableChromeWidth() const {
    return table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth();
}

// The table of this loan at its widest: every column either view can show, the dates' and the
// extras' too, each amount as large as the loan (or a year of its payments), a date, the
// payments' count.
int ScheduleWindow::widestTableWidth() const {
    Cents amount = 100'000'00;
    std::size_t payments = 360;
    if (outcome_.schedule) {
        const Schedule& schedule = *outcome_.schedule;
        amount = std::max(schedule.amountCents,
                          schedule.scheduledPaymentCents *
                              static_cast<Cents>(periodsPerYear(schedule.loan.period)));
        payments = schedule.rows.size();
    }
    Schedule widest;
    widest.loan.firstPaymentDate = CivilDate{2000, 12, 28};
    widest.extras = ExtraOutcome{};
    const QString date = dateText(*widest.loan.firstPaymentDate);
    int width = 0;
    for (const ScheduleView view : {ScheduleView::Payments, ScheduleView::Yearly}) {
        int total = 0;
        for (const ScheduleColumn& column : scheduleColumns(widest, view)) {
            QString sample;
            switch (column.kind) {
                case ScheduleColumnKind::Count:
                    sample = QString::number(payments);
                    break;
                case ScheduleColumnKind::Date:
                    sample = date;
                    break;
                case ScheduleColumnKind::Amount:
                    sample = currencyText(amount, settings_);
                    break;
                case ScheduleColumnKind::Rate:
                    sample = QStringLiteral("99.999%");  // as wide as most rates typed
                    break;
            }
            if (column.last) {
                sample += QString::fromUtf8(column.rangeSign.data(),
                                            static_cast<qsizetype>(column.rangeSign.size())) +
                          sample;
            }
            total += columnWidth(messageText(column.heading), {sample});
        }
        width = std::max(width, total);
    }
    return width + tableChromeWidth();
}

// The plan beside the figures where the table's columns have room beside it, as wide as its
// sections; under them, what the figures' designed height leaves (a quarter at least), where
// they have not.
void ScheduleWindow::arrangeParts() {
    const int planWidth = planPane_->sizeHint().width();
    // The window's width, which a resize gives before the layout has passed it on.
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    const bool beside = room >= tableColumnsWidth_ + splitter_->handleWidth() + planWidth;
    splitter_->setOrientation(beside ? Qt::Horizontal : Qt::Vertical);
    const int length = beside ? room : splitter_->height();
    const int planLength = beside ? planWidth
                                  : std::max(length / 4, length - splitter_->handleWidth() -
                                                             figures_->sizeHint().height());
    splitter_->setSizes({length - splitter_->handleWidth() - planLength, planLength});
    // The table its rows, the chart the rest.
    const int figuresLength =
        std::max(beside ? splitter_->height() : length - planLength, 0) - figures_->handleWidth();
    const int tableHeight = std::clamp(figuresLength - chart_->minimumSizeHint().height(), 0,
                                       table_->sizeHint().height());
    if (figuresLength > 0) {
        figures_->setSizes({tableHeight, figuresLength - tableHeight});
    }
}

// The designed size: each line of the layout at its hint, the figures and the plan side by side
// whichever way they stand now, and the summary's lines at that width; as high as the figures
// with the plan under them, for a window that the screen makes too narrow for the plan beside.
QSize ScheduleWindow::sizeHint() const {
    const QMargins margins = layout()->contentsMargins();
    const QSize figures = figures_->sizeHint();
    const QSize plan = planPane_->sizeHint();
    const QSize beside(figures.width() + splitter_->handleWidth() + plan.width(),
                       figures.height() + splitter_->handleWidth() + plan.height());
    int width = beside.width();
    for (int index = 0; index < layout()->count(); ++index) {
        width = std::max(width, layout()->itemAt(index)->minimumSize().width());
    }
    int height = 0;
    int lines = 0;
    for (int index = 0; index < layout()->count(); ++index) {
        QLayoutItem* item = layout()->itemAt(index);
        if (item->isEmpty()) {
            continue;
        }
        ++lines;
        if (item->widget() == splitter_) {
            height += beside.height();
        } else if (item->widget() == summary_) {
            height += summary_->heightForWidth(width);
        } else {
            height += item->sizeHint().height();
        }
    }
    height += layout()->spacing() * std::max(lines - 1, 0);
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void ScheduleWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeParts();
}

void ScheduleWindow::setFirstPaymentDate(std::optional<CivilDate> date) {
    dated_->setChecked(date.has_value());
    if (date) {
        firstDate_->setDate(QDate(date->year, date->month, date->day));
    }
    refresh();
}

// Off, the date field is empty and keeps the date last chosen for when it is switched on again
// (today at first).
void ScheduleWindow::showDateField() {
    const QSignalBlocker quiet(firstDate_);
    if (dated_->isChecked()) {
        firstDate_->setDate(lastChosenDate_.isValid() ? lastChosenDate_ : QDate::currentDate());
    } else {
        if (firstDate_->date() != kNoDate) {
            lastChosenDate_ = firstDate_->date();
        }
        firstDate_->setDate(kNoDate);
    }
    firstDate_->setEnabled(dated_->isChecked());
}

ExtraPaymentsText ScheduleWindow::extraPaymentsText() const {
    return extras_->text();
}

void ScheduleWindow::setExtraPaymentsText(const ExtraPaymentsText& text) {
    extras_->setText(text);
    if (readPlan()) {
        refresh();
    }
}

bool ScheduleWindow::extraPaymentsShown() const {
    return extras_->isExpanded();
}

void ScheduleWindow::showExtraPayments(bool shown) {
    extras_->setExpanded(shown);
}

LoanChangesText ScheduleWindow::loanChangesText() const {
    return changes_->text();
}

void ScheduleWindow::setLoanChangesText(const LoanChangesText& text) {
    changes_->setText(text);
    if (readPlan()) {
        refresh();
    }
}

bool ScheduleWindow::loanChangesShown() const {
    return changes_->isExpanded();
}

void ScheduleWindow::showLoanChanges(bool shown) {
    changes_->setExpanded(shown);
}

// The plan as typed becomes the one the schedule is built with. While an entry of a part cannot
// be read, the schedule is the loan's without that part (the extras, or the rate changes and
// fees), and the part says so: no figure ever follows from a value the fields do not hold. Without
// a loan there is no period to read a yearly payment against: the texts wait for one.
bool ScheduleWindow::readPlan() {
    if (!loan_) {
        return false;
    }
    ExtraPaymentsReading reading =
        readExtraPayments(extras_->text(), loan_->period, settings_, readDateText);
    extras_->showFaults(reading);
    plan_ = std::move(reading.extras).value_or(ExtraPayments{});
    LoanChangesReading changes = readLoanChanges(changes_->text(), settings_, readDateText);
    changes_->showFaults(changes);
    rateChanges_ = std::move(changes.rateChanges).value_or(RateChanges{});
    fees_ = changes.fees.value_or(Fees{});
    return true;
}

std::optional<CivilDate> ScheduleWindow::chosenDate() const {
    const QDate date = firstDate_->date();
    if (!dated_->isChecked() || date == kNoDate) {
        return std::nullopt;
    }
    return CivilDate{date.year(), date.month(), date.day()};
}

// The schedule is built afresh from the loan and the date; the table, the chart, the summary and
// the buttons that need rows follow it.
void ScheduleWindow::refresh() {
    if (!loan_) {
        return;
    }
    Loan dated = *loan_;
    dated.firstPaymentDate = chosenDate();
    dated.extras = plan_;
    dated.rateChanges = rateChanges_;
    dated.fees = fees_;
    // Built before the model's reset begins, which leaves the reset only a move to make.
    ScheduleOutcome built = buildSchedule(dated, settings_);
    model_->replaceSchedule([this, &built]() noexcept {
        outcome_ = std::move(built);
        return outcome_.schedule ? &*outcome_.schedule : nullptr;
    });
    fitColumns();
    chart_->setSchedule(outcome_.schedule ? &*outcome_.schedule : nullptr);
    summary_->setText(summary());
    extras_->showOutcome(savingsText(outcome_, settings_), unpaidNotesOf(outcome_, settings_));
    changes_->showOutcome(rateChangesWithoutEffect(outcome_, settings_));
    for (QPushButton* needsRows : {copyButton_, saveButton_, printButton_}) {
        needsRows->setEnabled(outcome_.schedule.has_value());
    }
}

// The terms and totals, and under them what each rate change did and the cost with the fees.
QString ScheduleWindow::summary() const {
    const QString summary = scheduleSummary(outcome_, settings_, calculatorsTotalPaid_);
    const QString changes = loanChangesSummary(outcome_, settings_);
    return changes.isEmpty() ? summary : summary + QLatin1Char('\n') + changes;
}

void ScheduleWindow::copyTable() const {
    QApplication::clipboard()->setText(model_->tabSeparatedText());
}

void ScheduleWindow::copySelectedRows() const {
    const QList<int> rows = table_->selectedRowNumbers();
    if (!rows.isEmpty()) {
        QApplication::clipboard()->setText(model_->tabSeparatedText(rows));
    }
}

bool ScheduleWindow::saveCsv(const QString& path) const {
    if (!outcome_.schedule) {
        return false;
    }
    const std::string csv = scheduleCsv(*outcome_.schedule, model_->view());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(csv.data(), static_cast<qint64>(csv.size())) ==
               static_cast<qint64>(csv.size()) &&
           file.commit();
}

void ScheduleWindow::saveCsvAs() {
    QFileDialog dialog(this, messageText(messages::kSaveScheduleCaption),
                       QDir(csvStartFolder(csvFolder_)).filePath(tr("payment-schedule.csv")),
                       tr("CSV files (*.csv);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the suffix itself, so that its question before replacing a file is asked
    // of the file that will be written.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = csvFileName(dialog.selectedFiles().constFirst());
    if (path.isEmpty()) {
        return;
    }
    if (!saveCsv(path)) {
        showMessage(messageText(messages::kScheduleNotSaved).arg(path));
        return;
    }
    csvFolder_ = QFileInfo(path).absolutePath();
}

void ScheduleWindow::print(QPrinter& printer) {
    if (!outcome_.schedule) {
        return;
    }
    // Between pages the events go on, and the calculator may give this window another loan
    // meanwhile: the printout reads a schedule of its own.
    const Schedule printed = *outcome_.schedule;
    ScheduleModel model(settings_);
    model.replaceSchedule([&printed]() noexcept { return &printed; });
    model.setView(model_->view());
    const PrintedIntroduction introduction{summary(), planTextOf(printed, settings_),
                                           savingsText(outcome_, settings_)};

    int pagesDrawn = 0;
    PrintResult result = PrintResult::Printed;
    {
        QProgressDialog progress(this);
        progress.setWindowTitle(messageText(messages::kPrintScheduleCaption));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        progress.setAutoReset(false);
        result = printSchedule(
            printer, introduction, model, settings_,
            [&progress, &pagesDrawn](int pagesPrinted, int pages) {
                pagesDrawn = pagesPrinted;
                progress.setMaximum(pages);
                progress.setLabelText(
                    tr("Printing page %1 of %2").arg(std::min(pagesPrinted + 1, pages)).arg(pages));
                progress.setValue(pagesPrinted);
                // The window repaints and Cancel is heard between pages.
                QCoreApplication::processEvents();
                return !progress.wasCanceled();
            });
    }
    // Said once the progress dialog has gone.
    concludePrint(result, printDestination(printer), pagesDrawn);
}

void ScheduleWindow::printWithDialog() {
    QPrinter printer(QPrinter::HighResolution);
    useLocalePaper(printer, QLocale::system());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(messageText(messages::kPrintScheduleCaption));
    if (dialog.exec() == QDialog::Accepted) {
        print(printer);
    }
}

}  // namespace plimsa
