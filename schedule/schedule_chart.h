#pragma once

// A line chart of a payment schedule over time: the balance still owed, and the interest and the
// principal paid so far. Drawn with QPainter in the widget's palette, in device-independent
// units, so it is crisp at any scale; the values under the mouse show as a tooltip.

#include <QString>
#include <QWidget>
#include <vector>

#include "calc/format_settings.h"
#include "calc/schedule.h"

namespace plimsa {

class ScheduleChart : public QWidget {
    Q_OBJECT

  public:
    explicit ScheduleChart(const FormatSettings& settings, QWidget* parent = nullptr);

    // Nothing draws empty axes.
    void setSchedule(const Schedule* schedule);

    // The values at a point of the widget: the payment nearest to it in time, or empty outside
    // the plot or without a schedule.
    QString valuesAt(QPoint position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // The sums after payment `number` (0: before the first).
    struct Point {
        int number = 0;
        double years = 0;
        Cents balance = 0;
        Cents interestPaid = 0;
        Cents principalPaid = 0;
    };
    struct Axes {
        QRectF plot;
        double yearsMax = 1;
        double yearsStep = 1;
        double moneyMax = 1;
        double moneyStep = 1;
    };

    Axes axes() const;
    QPointF at(const Axes& axes, double years, Cents cents) const;
    QColor seriesColour(int series) const;
    QString wholeMoney(double units) const;
    void drawAxes(QPainter& painter, const Axes& axes) const;
    std::vector<QRectF> legendPlaces(double left) const;
    void drawLegend(QPainter& painter, const Axes& axes) const;

    FormatSettings settings_;
    std::vector<Point> points_;
    int periodsPerYear_ = 12;
};

// A step of 1, 2 or 5 times a power of ten that divides `span` into at most about `parts`.
double niceStep(double span, int parts);

}  // namespace plimsa
