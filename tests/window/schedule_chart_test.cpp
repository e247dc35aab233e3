// The schedule window's chart: lines that stay apart without their colours, the money axis's
// title, the sentence it shows without a schedule, and its keyboard cursor as the keys and
// screen readers see it.

#include "schedule/schedule_chart.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "calc/messages.h"
#include "schedule/schedule_window.h"
#include "tests/support/format_settings.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

// $100,000 at 6 % over 30 years, monthly: 359 payments of $599.55, then $600.00.
const Loan kLoan{100000, 6, 599.55, 30, Period::Monthly, std::nullopt, {}};

Schedule thirtyYears() {
    return *buildSchedule(kLoan).schedule;
}

// The same loan with $150 extra with every payment: it ends some 11 years sooner.
Schedule thirtyYearsPaidFaster() {
    Loan faster = kLoan;
    faster.extras.everyPayment = 15000;
    return *buildSchedule(faster).schedule;
}

// A light desktop, the same on every machine.
QPalette lightPalette() {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
    return palette;
}

// The chart of `schedule` at `size` on that desktop, drawn into a picture.
QImage drawn(ScheduleChart& chart, const Schedule* schedule, QSize size = {720, 420}) {
    chart.setPalette(lightPalette());
    chart.resize(size);
    chart.setSchedule(schedule);
    QImage image(chart.size(), QImage::Format_RGB32);
    chart.render(&image);
    return image;
}

// How a colour looks to a reader without green or red cones (Machado, Oliveira and Fernandes
// 2009, full severity) or in greyscale: a matrix over linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
struct Vision {
    const char* name;
    Matrix matrix;
};
const Vision kVisions[] = {
    {"full colour", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"greyscale", {{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}}},
};

std::array<double, 3> seen(QRgb pixel, const Matrix& matrix) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const std::array<double, 3> rgb{linear(qRed(pixel)), linear(qGreen(pixel)),
                                    linear(qBlue(pixel))};
    std::array<double, 3> result{};
    for (std::size_t row = 0; row < 3; ++row) {
        const double c = std::clamp(
            matrix[row][0] * rgb[0] + matrix[row][1] * rgb[1] + matrix[row][2] * rgb[2], 0.0, 1.0);
        result[row] = 255 * (c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
    }
    return result;
}

double distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The three lines, then the balance without extras.
constexpr std::size_t kLines = kProgressLines.size() + 1;
// Where each line passes through each pixel column of the chart, between its points; nothing
// where a line is not drawn.
using LineHeights = std::vector<std::array<std::optional<double>, kLines>>;

std::optional<QPointF> placeOfLine(const ScheduleChart& chart, std::size_t line,
                                   std::size_t payments) {
    if (line == kProgressLines.size()) {
        return chart.placeWithoutExtras(payments);
    }
    if (payments > chart.lastPayment()) {
        return std::nullopt;
    }
    return chart.placeOf(kProgressLines.at(line), payments);
}

LineHeights lineHeights(const ScheduleChart& chart, int width) {
    LineHeights heights(static_cast<std::size_t>(width));
    for (std::size_t line = 0; line < kLines; ++line) {
        for (std::size_t payment = 0;; ++payment) {
            const std::optional<QPointF> from = placeOfLine(chart, line, payment);
            const std::optional<QPointF> to = placeOfLine(chart, line, payment + 1);
            if (!from || !to) {
                break;
            }
            for (int x = static_cast<int>(std::ceil(from->x())); x < to->x(); ++x) {
                heights[static_cast<std::size_t>(x)][line] =
                    from->y() + (to->y() - from->y()) * (x - from->x()) / (to->x() - from->x());
            }
        }
    }
    return heights;
}

// The columns of the plot where the lines drawn lie well apart, and away from its edges.
std::vector<bool> linesApart(const LineHeights& heights, const QRectF& plot, std::size_t lines) {
    std::vector<bool> apart(heights.size());
    for (int x = qCeil(plot.left()) + 2; x < qFloor(plot.right()); ++x) {
        const auto& y = heights[static_cast<std::size_t>(x)];
        bool clear = true;
        for (std::size_t a = 0; a < lines && clear; ++a) {
            clear = y.at(a) && *y.at(a) > plot.top() + 6 && *y.at(a) < plot.bottom() - 6;
            for (std::size_t b = 0; b < a && clear; ++b) {
                clear = std::abs(*y.at(a) - *y.at(b)) > 10;
            }
        }
        apart[static_cast<std::size_t>(x)] = clear;
    }
    return apart;
}

// A line followed through the columns where the lines lie apart: how many there are, in how
// many its pixels stand out from the background as the reader sees them, and the runs of such
// columns one after the other.
struct LineTrace {
    int sampled = 0;
    int drawn = 0;
    std::vector<int> runs;
};

LineTrace traceLine(const QImage& image, const LineHeights& heights, const std::vector<bool>& apart,
                    std::size_t line, const Matrix& vision) {
    const std::array<double, 3> background = seen(qRgb(255, 255, 255), vision);
    LineTrace trace;
    int run = 0;
    for (std::size_t x = 0; x < apart.size(); ++x) {
        bool on = false;
        if (apart[x]) {
            const int y = qRound(*heights[x][line]);
            for (int dy = -3; dy <= 3 && !on; ++dy) {
                on = distance(seen(image.pixel(static_cast<int>(x), y + dy), vision), background) >
                     120;
            }
            ++trace.sampled;
            trace.drawn += on ? 1 : 0;
        }
        if (on) {
            ++run;
        } else if (run > 0) {
            trace.runs.push_back(run);
            run = 0;
        }
    }
    if (run > 0) {
        trace.runs.push_back(run);
    }
    return trace;
}

// A line's signature is its typical run of drawn columns: the whole stretch for a solid line, a
// dash's length for a dashed one. Each pair of lines must differ in it by half at least, as
// seen in full colour, without green or red cones, and in greyscale: the three lines of a
// schedule, and the four of one with extra payments.
TEST(ScheduleChartPicture, TheLinesStayApartWithoutTheirColours) {
    const struct {
        const char* name;
        Schedule schedule;
        std::size_t lines;
        QSize size;
    } charts[] = {
        {"without extras", thirtyYears(), kProgressLines.size(), {720, 420}},
        // Larger: the four lines then lie apart over long stretches.
        {"with extras", thirtyYearsPaidFaster(), kLines, {1200, 700}},
    };
    for (const auto& shown : charts) {
        SCOPED_TRACE(shown.name);
        ScheduleChart chart(test_support::kDollar);
        const QImage image = drawn(chart, &shown.schedule, shown.size);
        const LineHeights heights = lineHeights(chart, image.width());
        const std::vector<bool> apart = linesApart(heights, chart.plotArea(), shown.lines);

        for (const Vision& vision : kVisions) {
            SCOPED_TRACE(vision.name);
            std::array<double, kLines> typicalRun{};
            for (std::size_t line = 0; line < shown.lines; ++line) {
                SCOPED_TRACE(line);
                LineTrace trace = traceLine(image, heights, apart, line, vision.matrix);
                ASSERT_GT(trace.sampled, 100) << "columns where the lines lie apart";
                EXPECT_GT(trace.drawn, trace.sampled / 3)
                    << "the line stands out from the background";
                ASSERT_FALSE(trace.runs.empty());
                std::sort(trace.runs.begin(), trace.runs.end());
                typicalRun.at(line) = trace.runs[trace.runs.size() / 2];
            }
            for (std::size_t a = 0; a < shown.lines; ++a) {
                for (std::size_t b = a + 1; b < shown.lines; ++b) {
                    const double ratio = std::max(typicalRun.at(a), typicalRun.at(b)) /
                                         std::min(typicalRun.at(a), typicalRun.at(b));
                    EXPECT_GE(ratio, 1.5)
                        << "lines " << a << " and " << b << ": runs of " << typicalRun.at(a)
                        << " and " << typicalRun.at(b) << " columns";
                }
            }
        }
    }
}

// The ink of a picture on a white background: the rows of a strip of columns that hold any.
std::vector<bool> inkedRows(const QImage& image, int fromX, int toX) {
    std::vector<bool> rows(static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            rows[static_cast<std::size_t>(y)] =
                rows[static_cast<std::size_t>(y)] || qGray(image.pixel(x, y)) < 160;
        }
    }
    return rows;
}

// The title is written upwards along the axis, left of the amounts: one unbroken stretch of ink
// as long as the text, where the amounts leave short ones, a line of text apart.
TEST(ScheduleChartPicture, TheMoneyAxisHasATitleWithTheCurrencySymbol) {
    FormatSettings francs = test_support::kDollar;
    francs.currencySymbol = "SFr.";
    ScheduleChart chart(francs);
    const Schedule schedule = thirtyYears();
    const QImage image = drawn(chart, &schedule);
    const QFontMetrics metrics = chart.fontMetrics();

    const std::vector<bool> rows = inkedRows(image, 0, metrics.height());
    int longest = 0;
    int stretch = 0;
    int blank = 0;
    for (const bool inked : rows) {
        if (inked) {
            stretch += blank + 1;
            blank = 0;
        } else if (stretch > 0 && ++blank > 8) {  // more than a space between two words
            stretch = 0;
            blank = 0;
        }
        longest = std::max(longest, stretch);
    }
    const int titleLength = metrics.horizontalAdvance(QStringLiteral("Amount (SFr.)"));
    EXPECT_GT(longest, titleLength * 0.8);
    EXPECT_LT(longest, titleLength * 1.2);
}

// Without a schedule nothing but one sentence in the middle: no axes, no ticks of "$0".
TEST(ScheduleChartPicture, WithoutAScheduleItSaysSoInOneSentence) {
    ScheduleChart chart(test_support::kDollar);
    const QImage image = drawn(chart, nullptr, {600, 400});
    const std::vector<bool> rows = inkedRows(image, 0, image.width());
    const auto first = std::find(rows.begin(), rows.end(), true);
    ASSERT_NE(first, rows.end()) << "something is drawn";
    const auto last = std::find(rows.rbegin(), rows.rend(), true);
    const int top = static_cast<int>(first - rows.begin());
    const int bottom = static_cast<int>(rows.rend() - last) - 1;
    EXPECT_LE(bottom - top, chart.fontMetrics().height()) << "one line of text";
    EXPECT_NEAR((top + bottom) / 2.0, image.height() / 2.0, 4) << "in the middle";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&chart)->text(QAccessible::Description),
              messages::kChartNoSchedule.text);
}

// At the size it is printed at and smaller, the legend's four entries lie whole within the chart
// and apart, and the years' labels apart and within it, the last one too, for a short loan and
// for one of some 1,900 years of weekly payments.
TEST(ScheduleChartPicture, TheLegendAndTheYearsShowWholeAtPrintAndSmallSizes) {
    Loan centuries{100000, 0.01, 1.25, 1900, Period::Weekly, std::nullopt, {}};
    centuries.extras.everyPayment = 1;
    const ScheduleOutcome longest = buildSchedule(centuries);
    ASSERT_TRUE(longest.schedule.has_value()) << longest.message;
    const Schedule schedules[] = {thirtyYearsPaidFaster(), *longest.schedule};
    for (const Schedule& schedule : schedules) {
        for (const QSize size : {QSize(480, 300), QSize(300, 260)}) {
            SCOPED_TRACE(testing::Message() << schedule.rows.size() << " payments at "
                                            << size.width() << "x" << size.height());
            ScheduleChart chart(test_support::kDollar);
            chart.resize(size.expandedTo(chart.minimumSizeHint()));
            chart.setSchedule(&schedule);
            const QRectF area(chart.rect());
            const std::vector<QRectF> legend = chart.legendPlaces();
            ASSERT_EQ(legend.size(), 4U);
            for (std::size_t entry = 0; entry < legend.size(); ++entry) {
                EXPECT_TRUE(area.contains(legend[entry])) << "legend entry " << entry;
                for (std::size_t other = 0; other < entry; ++other) {
                    EXPECT_FALSE(legend[entry].intersects(legend[other]));
                }
            }
            const std::vector<QRectF> years = chart.yearLabelPlaces();
            ASSERT_GE(years.size(), 2U);
            for (std::size_t label = 0; label < years.size(); ++label) {
                EXPECT_TRUE(area.contains(years[label])) << "year label " << label;
                if (label > 0) {
                    EXPECT_GT(years[label].left(), years[label - 1].right()) << label;
                }
            }
        }
    }
}

class ScheduleChartKeyboardTest : public test_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window.setLoan(kLoan);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        chart = window.findChild<ScheduleChart*>(QStringLiteral("schedulechart"));
        ASSERT_NE(chart, nullptr);
    }
    ScheduleWindow window{test_support::kDollar};
    ScheduleChart* chart = nullptr;
};

TEST_F(ScheduleChartKeyboardTest, TabReachesTheChartAndTheKeysMoveItsCursorThroughThePayments) {
    auto* copy = window.findChild<QPushButton*>(QStringLiteral("copybutton"));
    copy->setFocus();
    for (int presses = 0; presses < 12 && !chart->hasFocus(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_TRUE(chart->hasFocus());

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(chart);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Chart);
    EXPECT_FALSE(face->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(face->text(QAccessible::Description),
              "Balance falls from $100,000.00 to $0.00 over 360 payments; interest paid "
              "$115,838.45 in all.");
    EXPECT_EQ(face->text(QAccessible::Value),
              "Before the first payment; Balance: $100,000.00; Interest paid: $0.00; "
              "Principal paid: $0.00");

    struct Step {
        Qt::Key key;
        std::size_t payments;
    };
    const Step steps[] = {{Qt::Key_Right, 1},   {Qt::Key_Right, 2}, {Qt::Key_PageDown, 14},
                          {Qt::Key_PageUp, 2},  {Qt::Key_Left, 1},  {Qt::Key_End, 360},
                          {Qt::Key_Right, 360}, {Qt::Key_Home, 0},  {Qt::Key_Left, 0}};
    ASSERT_NE(face->valueInterface(), nullptr);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message()
                     << QKeySequence(step.key).toString().toStdString() << " to " << step.payments);
        QTest::keyClick(chart, step.key);
        EXPECT_EQ(chart->cursorPayments(), step.payments);
        EXPECT_TRUE(chart->hasFocus()) << "the keys stay with the chart";
        EXPECT_EQ(face->valueInterface()->currentValue().toULongLong(), step.payments);
        EXPECT_TRUE(face->text(QAccessible::Value)
                        .startsWith(step.payments == 0
                                        ? QStringLiteral("Before the first payment;")
                                        : QStringLiteral("After payment %1 (").arg(step.payments)));
    }
    // 120 payments of $599.55 leave $83,685.79 owed.
    for (int year = 0; year < 10; ++year) {
        QTest::keyClick(chart, Qt::Key_PageDown);
    }
    EXPECT_EQ(face->text(QAccessible::Value),
              "After payment 120 (year 10); Balance: $83,685.79; Interest paid: $55,631.79; "
              "Principal paid: $16,314.21");
    EXPECT_EQ(face->valueInterface()->maximumValue().toULongLong(), 360U);
}

// The cursor is drawn where the keys put it: the picture changes as it moves, and the chart
// without the focus shows none.
TEST_F(ScheduleChartKeyboardTest, TheCursorShowsOnTheChartWhileItHasTheFocus) {
    chart->setFocus();
    const QImage atStart = chart->grab().toImage();
    QTest::keyClick(chart, Qt::Key_End);
    const QImage atEnd = chart->grab().toImage();
    EXPECT_NE(atStart, atEnd);
    window.findChild<QPushButton*>(QStringLiteral("closebutton"))->setFocus();
    ASSERT_FALSE(chart->hasFocus());
    const QImage unfocused = chart->grab().toImage();
    EXPECT_NE(unfocused, atEnd);
    EXPECT_NE(unfocused, atStart);
}

}  // namespace
}  // namespace plimsa
