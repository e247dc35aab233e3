// The printout and the saved file of the payment schedule: read back from the PDF that Qt's
// printer writes (its bytes, and poppler-utils' pdftotext and pdfinfo where installed); what a
// failed or cancelled print says; the folder the CSV dialog opens in.

#include "schedule/schedule_print.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "schedule/csv_file_name.h"
#include "schedule/print_outcome.h"
#include "schedule/print_paper.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_window.h"
#include "schedule/schedule_window_store.h"
#include "tests/support/format_settings.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

using test_support::kUnitedStates;

// $100,000 at 6 % over 30 years, monthly: 359 payments of $599.55, then $600.00.
const Loan kMonthlyLoan{.amountUnits = 100000,
                        .annualRate = 6,
                        .paymentUnits = 599.55,
                        .years = 30,
                        .period = Period::Monthly,
                        .firstPaymentDate = std::nullopt};

int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // Each page object, not the /Pages tree above them.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

// The output of one of poppler-utils' tools, or a null string when it is not installed.
QString popplerOutput(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class SchedulePrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        model.replaceSchedule([this]() noexcept { return &schedule; });
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
    }

    // Prints, noting every progress call; `pagesBeforeCancel` printed, the callback cancels.
    PrintResult print(int pagesBeforeCancel = -1) {
        return printSchedule(printer, {QStringLiteral("The summary")}, model, kUnitedStates,
                             [this, pagesBeforeCancel](int printed, int pages) {
                                 calls.emplace_back(printed, pages);
                                 return printed != pagesBeforeCancel;
                             });
    }

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("schedule.pdf"));
    const Schedule schedule = *buildSchedule(kMonthlyLoan).schedule;
    ScheduleModel model{kUnitedStates};
    QPrinter printer{QPrinter::HighResolution};
    std::vector<std::pair<int, int>> calls;
};

TEST_F(SchedulePrintTest, ReportsEachPageOfACountKnownBeforeTheFirst) {
    ASSERT_EQ(print(), PrintResult::Printed);
    ASSERT_FALSE(calls.empty());
    const int pages = calls.front().second;
    EXPECT_GT(pages, 3) << "360 rows take several pages";
    ASSERT_EQ(calls.size(), static_cast<std::size_t>(pages) + 1);
    for (int printed = 0; printed <= pages; ++printed) {
        EXPECT_EQ(calls[static_cast<std::size_t>(printed)], std::make_pair(printed, pages));
    }
    EXPECT_EQ(pdfPageCount(pdf), pages);
}

TEST_F(SchedulePrintTest, CancelledAfterThePageTwoItStopsWithTwoPagesWritten) {
    EXPECT_EQ(print(2), PrintResult::Cancelled);
    EXPECT_EQ(calls.back().first, 2) << "no page after the cancel";
    EXPECT_EQ(pdfPageCount(pdf), 2);
}

TEST_F(SchedulePrintTest, CancelledBeforeTheFirstPageItWritesNothing) {
    EXPECT_EQ(print(0), PrintResult::Cancelled);
    EXPECT_EQ(calls.size(), 1U);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(SchedulePrintTest, PagesSayTheirNumberOfAllAndTheTableEndsWithItsTotals) {
    ASSERT_EQ(print(), PrintResult::Printed);
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    if (text.isNull()) {
        GTEST_SKIP() << "pdftotext (Debian package poppler-utils) is not installed";
    }
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    const int count = calls.front().second;
    ASSERT_EQ(pages.size(), count);
    EXPECT_TRUE(pages.front().contains(QStringLiteral("Page 1 of %1").arg(count)));
    EXPECT_TRUE(pages.back().contains(QStringLiteral("Page %1 of %1").arg(count)));
    // Every page repeats the header.
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QRegularExpression(R"(No\.\s+Payment\s+Interest)")));
    }
    // 359 x $599.55 + $600.00, after the last payment.
    EXPECT_TRUE(pages.back().contains(
        QRegularExpression(R"(360\s+\$600\.00\s+\$2\.99\s+\$597\.01\s+\$0\.00\s*\n\s*)"
                           R"(Total\s+\$215,838\.45\s+\$115,838\.45\s+\$100,000\.00\s*\n)")))
        << pages.back().toStdString();
}

TEST_F(SchedulePrintTest, TheTableSpansThePageWidthItsAmountsLinedUpOnTheRight) {
    ASSERT_EQ(print(), PrintResult::Printed);
    const QString boxes =
        popplerOutput(QStringLiteral("pdftotext"), {"-bbox", "-f", "2", "-l", "2", pdf, "-"});
    if (boxes.isNull()) {
        GTEST_SKIP() << "pdftotext (Debian package poppler-utils) is not installed";
    }
    const double pageWidth =
        QRegularExpression(R"re(<page width="([\d.]+)")re").match(boxes).captured(1).toDouble();
    ASSERT_GT(pageWidth, 500);
    // The amounts' right edges: the balance's, right-aligned in the last column, is the
    // rightmost.
    static const QRegularExpression amount(
        R"re(<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">\$[\d,]+\.\d\d<)re");
    double rightmost = 0;
    for (const QRegularExpressionMatch& match : amount.globalMatch(boxes)) {
        rightmost = std::max(rightmost, match.captured(1).toDouble());
    }
    // The default margins leave less than a sixth of the width on the right.
    EXPECT_GT(rightmost, pageWidth * 5 / 6) << boxes.left(1500).toStdString();
}

TEST_F(SchedulePrintTest, AnOpeningLongerThanAPageRunsOnToTheNextBeforeTheTable) {
    PrintedIntroduction introduction{QStringLiteral("The summary")};
    for (int line = 1; line <= 150; ++line) {
        introduction.plan.append(QStringLiteral("Plan line %1.").arg(line));
    }
    introduction.savings = QStringLiteral("The savings.");
    ASSERT_EQ(printSchedule(printer, introduction, model, kUnitedStates,
                            [this](int printed, int pages) {
                                calls.emplace_back(printed, pages);
                                return true;
                            }),
              PrintResult::Printed);
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (text.isNull()) {
        GTEST_SKIP() << "pdftotext (Debian package poppler-utils) is not installed";
    }
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    const int count = calls.front().second;
    ASSERT_EQ(pages.size(), count);
    EXPECT_EQ(pdfPageCount(pdf), count);
    // Every line once, in order, the first page without the table; the savings and then the
    // table's header on the page where the plan ends.
    const QString all = pages.join(QLatin1Char('\n')).simplified();
    qsizetype after = 0;
    for (int line = 1; line <= 150; ++line) {
        const QString planLine = QStringLiteral("Plan line %1.").arg(line);
        const qsizetype at = all.indexOf(planLine, after);
        ASSERT_GE(at, after) << planLine.toStdString();
        EXPECT_EQ(all.count(planLine + QLatin1Char(' ')), 1) << planLine.toStdString();
        after = at;
    }
    EXPECT_FALSE(pages.front().contains(QStringLiteral("Balance")));
    const auto planEnds = std::find_if(pages.begin(), pages.end(), [](const QString& page) {
        return page.contains(QStringLiteral("Plan line 150."));
    });
    ASSERT_NE(planEnds, pages.end());
    EXPECT_NE(planEnds, pages.begin());
    const QString page = planEnds->simplified();
    EXPECT_LT(page.indexOf(QStringLiteral("Plan line 150.")),
              page.indexOf(QStringLiteral("The savings.")));
    for (int number = 1; number <= count; ++number) {
        EXPECT_TRUE(
            pages.at(number - 1).contains(QStringLiteral("Page %1 of %2").arg(number).arg(count)));
    }
    // The table is whole: its totals on the last page.
    EXPECT_TRUE(pages.back().contains(QStringLiteral("Total")));
}

TEST_F(SchedulePrintTest, ThePdfIsTitledAfterTheSchedule) {
    ASSERT_EQ(print(), PrintResult::Printed);
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {pdf});
    if (info.isNull()) {
        GTEST_SKIP() << "pdfinfo (Debian package poppler-utils) is not installed";
    }
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Title:\s+Payment schedule\n)")))
        << info.toStdString();
}

using PrintFromTheWindowTest = test_support::WindowTest;

TEST_F(PrintFromTheWindowTest, ShowsAWindowModalProgressWhoseCancelStopsThePrint) {
    ScheduleWindow window(settings);
    window.setLoan(kMonthlyLoan);
    window.show();
    const QString pdf = settingsFolder.filePath(QStringLiteral("schedule.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    // Cancel as a user would, once the dialog shows a page printed.
    int pagesWhenCancelled = 0;
    int pageCount = 0;
    bool windowModal = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, &window, [&] {
        auto* progress = window.findChild<QProgressDialog*>();
        if (progress == nullptr || !progress->isVisible() || progress->value() < 1) {
            return;
        }
        user.stop();
        windowModal = progress->windowModality() == Qt::WindowModal;
        pagesWhenCancelled = progress->value();
        pageCount = progress->maximum();
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    user.start(0);
    window.print(printer);

    EXPECT_TRUE(windowModal);
    ASSERT_GE(pagesWhenCancelled, 1) << "the dialog did not show while printing";
    EXPECT_LT(pagesWhenCancelled, pageCount);
    EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr) << "the dialog outlived the print";
    // The pages written before the cancel made a file of part of the schedule: it is gone, and
    // with it nothing is left to say.
    EXPECT_FALSE(QFile::exists(pdf)) << "a partial printout was left";
    EXPECT_EQ(captured.messages(), QStringList());
}

// Prints the window to a PDF file and gives the text of its pages, each with its white space
// simplified; nothing where pdftotext is not installed.
std::optional<QStringList> printedPages(ScheduleWindow& window, const QString& pdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    window.print(printer);
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (text.isNull()) {
        return std::nullopt;
    }
    QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    for (QString& page : pages) {
        page = page.simplified();
    }
    return pages;
}

TEST_F(PrintFromTheWindowTest, TheFirstPageSaysThePlanAndItsSavingsBetweenSummaryAndTable) {
    ScheduleWindow window(settings);
    window.setLoan(kMonthlyLoan);
    ExtraPaymentsText extras;
    extras.everyPayment = "100";
    extras.everyPaymentFrom = "12";
    extras.everyYear = "2,000";
    extras.everyYearAt = "6";
    extras.lumpSums = {{"24", "5000"}, {"30", "0"}};
    window.setExtraPaymentsText(extras);
    const QString savings = window.findChild<QLabel*>(QStringLiteral("savings"))->text();
    ASSERT_TRUE(savings.startsWith(QStringLiteral("Paying $48,100.00 extra in all saves")))
        << savings.toStdString();

    const auto pages = printedPages(window, settingsFolder.filePath(QStringLiteral("plan.pdf")));
    if (!pages) {
        GTEST_SKIP() << "pdftotext (Debian package poppler-utils) is not installed";
    }
    ASSERT_GT(pages->size(), 1);
    const QString& first = pages->front();
    // In this order, the table's header after them.
    const QStringList expected = {
        window.summary().simplified(),
        QStringLiteral("$100.00 extra with every payment from payment 12 on"),
        QStringLiteral("$2,000.00 extra once a year, with payment 6 of each year"),
        QStringLiteral("Lump sum of $5,000.00 with payment 24"),
        QStringLiteral(
            "The extra payments shorten the term: the payment stays and the loan ends sooner."),
        savings.simplified(),
        QStringLiteral("No. Payment Extra Interest"),
    };
    qsizetype after = 0;
    for (const QString& text : expected) {
        const qsizetype at = first.indexOf(text, after);
        EXPECT_GE(at, after) << text.toStdString() << "\n in: " << first.toStdString();
        after = std::max(after, at);
    }
    EXPECT_FALSE(first.contains(QStringLiteral("$0.00 with payment 30"))) << "a lump sum of zero";
    for (const QString& page : pages->mid(1)) {
        EXPECT_FALSE(page.contains(QStringLiteral("Paying extra saves"))) << "the opening twice";
    }

    // Without extras the summary goes straight on to the chart and the table.
    window.setExtraPaymentsText({});
    const auto plain = printedPages(window, settingsFolder.filePath(QStringLiteral("plain.pdf")));
    ASSERT_TRUE(plain && !plain->isEmpty());
    EXPECT_FALSE(plain->front().contains(QStringLiteral("extra"), Qt::CaseInsensitive))
        << plain->front().toStdString();
}

// The printout opens with the summary, what the rate change did and the cost with the fees
// among it, and its table carries the Rate column the window's has.
TEST_F(PrintFromTheWindowTest, ThePrintoutSaysTheRateChangesAndFeesAndShowsTheRateColumn) {
    ScheduleWindow window(settings);
    window.setLoan(kMonthlyLoan);
    LoanChangesText changes;
    changes.rateChanges = {{"61", "7.5"}};
    changes.paymentFee = "5";
    window.setLoanChangesText(changes);
    ASSERT_TRUE(window.summary().contains(QStringLiteral("From payment 61: 7.5%, payment")))
        << window.summary().toStdString();

    const auto pages = printedPages(window, settingsFolder.filePath(QStringLiteral("rate.pdf")));
    if (!pages) {
        GTEST_SKIP() << "pdftotext (Debian package poppler-utils) is not installed";
    }
    ASSERT_GT(pages->size(), 1);
    const QString& first = pages->front();
    EXPECT_TRUE(first.contains(window.summary().simplified())) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("APR "))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("No. Rate Payment Interest"))) << first.toStdString();
    const QString rows = pages->join(QLatin1Char(' '));
    EXPECT_TRUE(rows.contains(QStringLiteral(" 60 6% $599.55 ")));
    EXPECT_TRUE(
        rows.contains(QRegularExpression(QStringLiteral(" 61 7\\.5% \\$6\\d\\d\\.\\d\\d "))));
}

TEST_F(PrintFromTheWindowTest, APrintToAFileThatCannotBeWrittenIsReportedNamingTheFile) {
    ScheduleWindow window(settings);
    window.setLoan(kMonthlyLoan);
    window.show();
    // A folder that does not exist: the PDF file cannot be created.
    const QString pdf = settingsFolder.filePath(QStringLiteral("missing/schedule.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    window.print(printer);
    EXPECT_EQ(
        captured.messages(),
        QStringList(QStringLiteral("The payment schedule could not be printed to %1.").arg(pdf)));
    EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr);
}

// How a print that ended otherwise than printed is told, for each place it went to.
TEST_F(PrintFromTheWindowTest, AnUnfinishedPrintSaysWhatIsLeftOfIt) {
    // A folder stands where the file is: it cannot be removed as a file.
    const QString unremovable = settingsFolder.filePath(QStringLiteral("printout.pdf"));
    ASSERT_TRUE(QDir().mkpath(unremovable));
    const QString written = settingsFolder.filePath(QStringLiteral("written.pdf"));
    const struct {
        const char* name;
        PrintResult result;
        PrintDestination destination;
        int pagesDrawn;
        QString message;  // empty: none
    } cases[] = {
        {"printed on a printer", PrintResult::Printed, {.printer = "Office"}, 3, {}},
        {"failed on a printer",
         PrintResult::Failed,
         {.printer = "Office"},
         0,
         "The payment schedule could not be printed on Office."},
        {"cancelled on a printer after pages",
         PrintResult::Cancelled,
         {.printer = "Office"},
         2,
         "The print was cancelled; the pages already sent to Office may still print."},
        {"cancelled on a printer before its first page",
         PrintResult::Cancelled,
         {.printer = "Office"},
         0,
         {}},
        {"cancelled to a file that is removed", PrintResult::Cancelled, {.file = written}, 2, {}},
        {"cancelled to a file that cannot be removed",
         PrintResult::Cancelled,
         {.file = unremovable},
         2,
         QStringLiteral("The print was cancelled, and its file %1 could not be removed: it holds "
                        "only the pages printed before.")
             .arg(unremovable)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        concludePrint(row.result, row.destination, row.pagesDrawn);
        EXPECT_EQ(captured.messages(),
                  row.message.isEmpty() ? QStringList() : QStringList(row.message));
        captured.clear();
        // Only the cancelled print's own file is taken away.
        EXPECT_EQ(QFile::exists(written), row.destination.file != written);
    }
}

// The CSV dialog's folder, under a home folder of the test's own with its documents folder.
// Only where the documents folder follows HOME: Windows asks the shell, and the test must not
// move the user's own.
class CsvFolderTest : public test_support::WindowTest {
  protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "the documents folder follows HOME only on Linux";
#endif
        WindowTest::SetUp();
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        previousHome_ = qgetenv("HOME");
        previousConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // The documents folder as the desktop names it (~/.config/user-dirs.dirs): none here.
        qunsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        if (IsSkipped()) {
            return;
        }
        qputenv("HOME", previousHome_);
        if (previousConfigHome_.isNull()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", previousConfigHome_);
        }
        WindowTest::TearDown();
    }

    // A schedule window as the opener makes one: its choices restored, then a loan given.
    std::unique_ptr<ScheduleWindow> openWindow() {
        auto window = std::make_unique<ScheduleWindow>(settings);
        restoreScheduleWindowChoices(*window);
        window->setLoan(kMonthlyLoan);
        window->show();
        return window;
    }

    // Presses Save as CSV and gives the folder its dialog opens in; saves as `file`, or without
    // one cancels.
    static QString dialogFolder(ScheduleWindow& window, const QString& file = {}) {
        QString opened;
        QTimer::singleShot(0, &window, [&opened, &file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = dialog->directory().absolutePath();
            if (file.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(file);
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("savebutton")),
                          Qt::LeftButton);
        return opened;
    }

    QTemporaryDir home;
    const QString documents = home.filePath(QStringLiteral("Documents"));

  private:
    QByteArray previousHome_;
    QByteArray previousConfigHome_;
};

TEST_F(CsvFolderTest, OpensInDocumentsThenWhereTheLastFileWasSavedAcrossARestart) {
    const QString chosen = home.filePath(QStringLiteral("loans"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    {
        const auto window = openWindow();
        EXPECT_EQ(dialogFolder(*window, chosen + QStringLiteral("/house.csv")), documents);
        ASSERT_TRUE(QFile::exists(chosen + QStringLiteral("/house.csv")));
        EXPECT_EQ(dialogFolder(*window), chosen) << "the folder saved to last, in the same run";
        keepScheduleWindowChoices(*window);
    }
    {
        const auto window = openWindow();
        EXPECT_EQ(dialogFolder(*window), chosen) << "the folder saved to last, in the next run";
        keepScheduleWindowChoices(*window);
    }
    // The folder is gone by the next run.
    ASSERT_TRUE(QDir(chosen).removeRecursively());
    {
        const auto window = openWindow();
        EXPECT_EQ(dialogFolder(*window), documents);
    }
    // And where there is no documents folder either, home.
    ASSERT_TRUE(QDir(documents).removeRecursively());
    {
        const auto window = openWindow();
        EXPECT_EQ(dialogFolder(*window), home.path());
    }
}

TEST(PrintPaper, FollowsTheLocalesMeasurementOnAPdfPrinter) {
    const struct {
        const char* locale;
        QPageSize::PageSizeId paper;
    } cases[] = {{"en_US", QPageSize::Letter}, {"de_DE", QPageSize::A4}, {"en_GB", QPageSize::A4}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.locale);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Not the paper expected, so that the call has to change it.
        printer.setPageSize(
            QPageSize(row.paper == QPageSize::A4 ? QPageSize::Letter : QPageSize::A4));
        useLocalePaper(printer, QLocale(QLatin1String(row.locale)));
        EXPECT_EQ(printer.pageLayout().pageSize().id(), row.paper);
    }
}

TEST(CsvFileName, AddsTheSuffixOnlyToANameWithout) {
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"/home/u/loan", "/home/u/loan.csv"},
        {"/home/u/loan.csv", "/home/u/loan.csv"},
        {"/home/u/loan.CSV", "/home/u/loan.CSV"},
        {"/home/u/loan.txt", "/home/u/loan.txt"},
        {"/home/u/loan.", "/home/u/loan.csv"},
        {"/home/u/v1.2/loan", "/home/u/v1.2/loan.csv"},  // the folder's dot is no suffix
        {"", ""},                                        // the dialog cancelled
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(csvFileName(QString::fromUtf8(row.typed)), QString::fromUtf8(row.saved));
    }
}

}  // namespace
}  // namespace plimsa
