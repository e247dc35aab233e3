// The printout and the saved file of the payment schedule: read back from the PDF that Qt's
// printer writes (its bytes, and poppler-utils' pdftotext and pdfinfo where installed).

#include "schedule/schedule_print.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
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
#include <vector>

#include "schedule/csv_file_name.h"
#include "schedule/print_paper.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_window.h"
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
        return printSchedule(printer, QStringLiteral("The summary"), model, kUnitedStates,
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
    EXPECT_EQ(pdfPageCount(pdf), pagesWhenCancelled);
    EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr) << "the dialog outlived the print";
}

TEST_F(PrintFromTheWindowTest, SaveAsCsvAddsTheSuffixToANameTypedWithout) {
    ScheduleWindow window(settings);
    window.setLoan(kMonthlyLoan);
    window.show();
    const QString typed = settingsFolder.filePath(QStringLiteral("loan"));
    QTimer::singleShot(0, &window, [&typed] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(typed);
        // The dialog knows the name with its suffix before it closes, so its question before
        // replacing a file is about the file that will be written.
        EXPECT_EQ(dialog->selectedFiles().value(0), typed + QStringLiteral(".csv"));
        // As the Save button does (QFileDialog::accept, through its public base).
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("savebutton")), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(typed + QStringLiteral(".csv")));
    EXPECT_FALSE(QFile::exists(typed));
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
