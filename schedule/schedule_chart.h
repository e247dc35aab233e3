#pragma once

// A line chart of a payment schedule over time: the balance still owed, and the interest and the
// principal paid so far. Drawn with QPainter in the widget's palette, in device-independent
// units, so it is crisp at any scale; the values under the mouse show as a tooltip.

#include <QString>
#include <QWidget>
#include <vector>

#include "calc/format_settings.h"
#include "calc/schedule.h"
#include "calc/schedule_progress.h"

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
    // Where the lines are drawn, in the widget's coordinates: from no time on the left to the
    // end of the years' scale on the right.
    QRectF plotArea() const { return computeAxes().plot; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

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
    QColor seriesColour(int series) const;
    QString wholeMoney(double units) const;
    void drawAxes(QPainter& painter, const Axes& axes) const;
    std::vector<QRectF> legendPlaces(double left) const;
    void drawLegend(QPainter& painter, const Axes& axes) const;

    FormatSettings settings_;
    std::vector<ScheduleProgress> points_;
    Period period_ = Period::Monthly;
};

// A step of 1, 2 or 5 times a power of ten that divides `span` into at most about `parts`.
double niceStep(double span, int parts);

}  // namespace plimsa
