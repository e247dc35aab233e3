#pragma once

// A line chart of a payment schedule over time: the balance still owed, and the interest and the
// principal paid so far; with extra payments also the balance the loan would have without them.
// Drawn with QPainter in the widget's palette, in device-independent units, so it is crisp at any
// scale. Each line has a dash pattern of its own besides its colour, so the lines stay apart for a
// reader who does not tell the colours apart, and in greyscale. A line is drawn from only the
// points its pixel columns need, so a resize costs the same for 100,000 payments as for 300. The
// values under the mouse show as a tooltip; with the keyboard focus, arrow keys move a cursor
// through the payments, its values shown on the chart and given to screen readers as the chart's
// value. Each rate change that took effect is marked where it starts: a dotted vertical line with
// the new rate written at its top.

#include <QPen>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "calc/format_settings.h"
#include "calc/schedule.h"
#include "calc/schedule_progress.h"

namespace plimsa {

class ScheduleChart : public QWidget {
    Q_OBJECT

  public:
    explicit ScheduleChart(const FormatSettings& settings, QWidget* parent = nullptr);

    // Nothing: the chart says that there is no schedule.
    void setSchedule(const Schedule* schedule);

    // The values at a point of the widget: the payment nearest to it in time, or empty outside
    // the plot or without a schedule.
    QString valuesAt(QPoint position) const;
    // For tests, which look at the picture where the lines are drawn: the plot, in the
    // widget's coordinates: from no time on the left to the end of the years' scale on
    // the right.
    QRectF plotArea() const { return computeAxes().plot; }
    // For tests: where `line` is drawn after `payments` payments, in the widget's coordinates.
    QPointF placeOf(ProgressLine line, std::size_t payments) const;
    // For tests: where the balance without extra payments is drawn after `payments` payments of
    // that loan; nothing when the schedule carries no extras or that loan makes fewer payments.
    std::optional<QPointF> placeWithoutExtras(std::size_t payments) const;
    // The payments of the loan without extras; 0 when the schedule carries none.
    std::size_t paymentsWithoutExtras() const;

    // What the chart shows, in a sentence: its text alternative for screen readers.
    QString textAlternative() const;

    // The keyboard cursor: the payments made at its point (0 to lastPayment()), and its values.
    std::size_t cursorPayments() const { return cursor_; }
    std::size_t lastPayment() const { return points_.empty() ? 0 : points_.size() - 1; }
    QString cursorValues() const;
    void moveCursorTo(std::size_t payments);

    // Where the rate changes' labels are drawn, in the widget's coordinates, in the order of the
    // payments they start from; their lines stand at each label's left edge.
    std::vector<QRectF> rateMarkPlaces() const;
    QStringList rateMarkLabels() const;

    // Where the legend's entries and the years' labels are drawn, in the widget's coordinates.
    std::vector<QRectF> legendPlaces() const;
    std::vector<QRectF> yearLabelPlaces() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The plot's place and the scales of its two axes.
    struct Axes {
        QRectF plot;
        double yearsMax = 1;
        double yearsStep = 1;
        double moneyMax = 1;
        double moneyStep = 1;
    };

    Axes computeAxes() const;
    QPointF at(const Axes& axes, double years, Cents cents) const;
    // The three lines of kProgressLines by their index, then the balance without extras.
    static constexpr std::size_t kWithoutExtras = kProgressLines.size();
    static constexpr std::size_t kLines = kWithoutExtras + 1;
    std::vector<std::size_t> linesShown() const;

    QPointF atPayment(const Axes& axes, std::size_t payments, Cents cents) const;
    QPen designedPen(std::size_t line) const;
    void choosePens();
    QString wholeMoney(double units) const;
    QString valuesOf(std::size_t payments) const;
    void drawAxes(QPainter& painter, const Axes& axes) const;
    void drawLines(QPainter& painter, const Axes& axes);
    void drawCursor(QPainter& painter, const Axes& axes) const;
    std::vector<QRectF> rateMarkPlaces(const Axes& axes) const;
    void drawRateMarks(QPainter& painter, const Axes& axes) const;
    void drawEmpty(QPainter& painter) const;
    double legendEntryWidth(std::size_t series) const;
    double yearLabelWidth(double yearsMax) const;
    std::vector<QRectF> yearLabelPlaces(const Axes& axes) const;
    void drawLegend(QPainter& painter) const;
    // Where the legend's rows start, in lines from the left edge: right of the money axis's title.
    static constexpr double kLegendLeft = 1.5;

    FormatSettings settings_;
    std::vector<ScheduleProgress> points_;
    Period period_ = Period::Monthly;
    // Each line's values, payment by payment from none made, and the largest of them all. The
    // balance without extras is empty for a schedule without extras, and may be the longest.
    std::array<std::vector<Cents>, kLines> values_;
    Cents largest_ = 1;
    std::array<QPen, kLines> pens_;
    // The points each line is drawn from at the width they were chosen for.
    std::array<std::size_t, kLines> keptColumns_{};
    std::array<std::vector<std::size_t>, kLines> kept_;
    std::size_t cursor_ = 0;
    // Each rate change that took effect: the payments made before it, and its new rate.
    struct RateMark {
        std::size_t paymentsBefore = 0;
        QString rate;
    };
    std::vector<RateMark> rateMarks_;
};

// A step of 1, 2 or 5 times a power of ten that divides `span` into at most about `parts`.
double niceStep(double span, int parts);

}  // namespace plimsa
