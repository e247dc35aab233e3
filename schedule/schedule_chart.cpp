#include "schedule/schedule_chart.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "calc/display_formats.h"
#include "platform/readable_colour.h"
#include "schedule/schedule_text.h"

namespace plimsa {

namespace {

constexpr int kSeriesCount = 3;

QString seriesName(int series) {
    switch (series) {
        case 0:
            return ScheduleChart::tr("Balance");
        case 1:
            return ScheduleChart::tr("Interest paid");
        default:
            return ScheduleChart::tr("Principal paid");
    }
}

}  // namespace

double niceStep(double span, int parts) {
    if (!(span > 0) || parts < 1) {
        return 1;
    }
    const double rough = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    return 10 * power;
}

ScheduleChart::ScheduleChart(const FormatSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    setMouseTracking(true);
    setAccessibleName(tr("Chart of the balance, the interest and the principal over time"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ScheduleChart::setSchedule(const Schedule* schedule) {
    points_.clear();
    if (schedule != nullptr) {
        period_ = schedule->loan.period;
        points_ = scheduleProgress(*schedule);
    }
    update();
}

QSize ScheduleChart::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 20};
}

QSize ScheduleChart::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 30, fontMetrics().height() * 10};
}

// The plot's frame leaves room for the money labels on the left, the years below and the
// legend above; the scales end on a whole step above the largest value.
ScheduleChart::Axes ScheduleChart::computeAxes() const {
    Axes result;
    Cents largest = 1;
    for (const ScheduleProgress& point : points_) {
        largest =
            std::max({largest, point.sums.balance, point.sums.interest, point.sums.principal});
    }
    result.moneyStep = niceStep(static_cast<double>(largest) / 100, 5);
    result.moneyMax =
        std::ceil(static_cast<double>(largest) / 100 / result.moneyStep) * result.moneyStep;
    const double years = points_.empty() ? 1 : std::max(points_.back().years, 1.0 / 12);
    result.yearsStep = std::max(niceStep(years, 8), 1.0);
    result.yearsMax = std::ceil(years / result.yearsStep) * result.yearsStep;

    const QFontMetrics metrics = fontMetrics();
    const int labelWidth = metrics.horizontalAdvance(wholeMoney(result.moneyMax));
    const double line = metrics.height();
    const double left = labelWidth + line;
    const double top = legendPlaces(left).back().bottom() + line;
    result.plot = QRectF(left, top, width() - left - line, height() - top - line * 2.5);
    return result;
}

QPointF ScheduleChart::at(const Axes& axes, double years, Cents cents) const {
    const double x = axes.plot.left() + axes.plot.width() * years / axes.yearsMax;
    const double units = static_cast<double>(cents) / 100;
    const double y = axes.plot.bottom() - axes.plot.height() * units / axes.moneyMax;
    return {x, y};
}

// The balance in the desktop's highlight colour; interest and principal in an orange and a green
// made readable against the chart's background (lighter on a dark desktop).
QColor ScheduleChart::seriesColour(int series) const {
    const QColor background = palette().color(QPalette::Base);
    switch (series) {
        case 0:
            return readableTextColour(palette().color(QPalette::Highlight), background);
        case 1:
            return readableTextColour(QColor(0xc0, 0x50, 0x00), background);
        default:
            return readableTextColour(QColor(0x00, 0x80, 0x40), background);
    }
}

// A tick's amount in the currency format without the cents it never has.
QString ScheduleChart::wholeMoney(double units) const {
    return QString::fromStdString(wholeCurrencyFormat(std::round(units), settings_));
}

void ScheduleChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Axes axes = computeAxes();
    if (axes.plot.width() < 10 || axes.plot.height() < 10) {
        return;
    }
    drawAxes(painter, axes);
    for (int series = 0; series < kSeriesCount; ++series) {
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(points_.size()));
        for (const ScheduleProgress& point : points_) {
            const Cents value = series == 0   ? point.sums.balance
                                : series == 1 ? point.sums.interest
                                              : point.sums.principal;
            line.append(at(axes, point.years, value));
        }
        // Two device-independent pixels: as thick, to the eye, at every scale.
        painter.setPen(QPen(seriesColour(series), 2));
        painter.drawPolyline(line);
    }
    drawLegend(painter, axes);
}

void ScheduleChart::drawAxes(QPainter& painter, const Axes& axes) const {
    const QColor text = palette().color(QPalette::Text);
    QColor grid = palette().color(QPalette::Mid);
    grid.setAlphaF(0.5);
    const QFontMetrics metrics = fontMetrics();
    const double line = metrics.height();

    for (double units = 0; units <= axes.moneyMax + axes.moneyStep / 2; units += axes.moneyStep) {
        const QPointF left = at(axes, 0, static_cast<Cents>(std::llround(units * 100)));
        painter.setPen(QPen(grid, 0));
        painter.drawLine(QPointF(axes.plot.left(), left.y()), QPointF(axes.plot.right(), left.y()));
        painter.setPen(text);
        const QRectF label(0, left.y() - line / 2, axes.plot.left() - line / 2, line);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, wholeMoney(units));
    }
    for (double years = 0; years <= axes.yearsMax + axes.yearsStep / 2; years += axes.yearsStep) {
        const QPointF bottom = at(axes, years, 0);
        painter.setPen(QPen(grid, 0));
        painter.drawLine(QPointF(bottom.x(), axes.plot.top()), bottom);
        painter.setPen(text);
        const QRectF label(bottom.x() - line * 2, axes.plot.bottom() + line / 4, line * 4, line);
        painter.drawText(label, Qt::AlignCenter, QString::number(years));
    }
    painter.setPen(QPen(text, 0));
    painter.drawLine(axes.plot.bottomLeft(), axes.plot.bottomRight());
    painter.drawLine(axes.plot.bottomLeft(), axes.plot.topLeft());
    const QRectF title(axes.plot.left(), axes.plot.bottom() + line * 1.25, axes.plot.width(), line);
    painter.drawText(title, Qt::AlignCenter, tr("Years"));
}

// The legend's entries, a line of colour and a name each, placed left to right from the plot's
// left edge and wrapped onto further rows where the widget is narrow.
std::vector<QRectF> ScheduleChart::legendPlaces(double left) const {
    const QFontMetrics metrics = fontMetrics();
    const double line = metrics.height();
    std::vector<QRectF> places;
    double x = left;
    double y = line * 0.25;
    for (int series = 0; series < kSeriesCount; ++series) {
        const double entryWidth = line * 2 + metrics.horizontalAdvance(seriesName(series)) + 2;
        if (x > left && x + entryWidth > width()) {
            x = left;
            y += line * 1.25;
        }
        places.emplace_back(x, y, entryWidth, line);
        x += entryWidth + line * 1.5;
    }
    return places;
}

void ScheduleChart::drawLegend(QPainter& painter, const Axes& axes) const {
    const std::vector<QRectF> places = legendPlaces(axes.plot.left());
    const double line = fontMetrics().height();
    for (int series = 0; series < kSeriesCount; ++series) {
        const QRectF& place = places[static_cast<std::size_t>(series)];
        painter.setPen(QPen(seriesColour(series), 2));
        const double middle = place.center().y();
        painter.drawLine(QPointF(place.left(), middle), QPointF(place.left() + line * 1.5, middle));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(place.adjusted(line * 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         seriesName(series));
    }
}

QString ScheduleChart::valuesAt(QPoint position) const {
    if (points_.size() < 2) {
        return {};
    }
    const Axes axes = computeAxes();
    if (!axes.plot.adjusted(-2, -2, 2, 2).contains(position)) {
        return {};
    }
    const double years = (position.x() - axes.plot.left()) / axes.plot.width() * axes.yearsMax;
    const ScheduleProgress& point = points_[paymentsNearest(years, period_, points_.size() - 1)];
    const auto money = [this](Cents cents) { return currencyText(cents, settings_); };
    const QString when = point.payments == 0
                             ? tr("Before the first payment")
                             : tr("After payment %1 (year %2)").arg(point.payments).arg(point.year);
    return tr("%1\nBalance: %2\nInterest paid: %3\nPrincipal paid: %4")
        .arg(when, money(point.sums.balance), money(point.sums.interest),
             money(point.sums.principal));
}

bool ScheduleChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = valuesAt(help->pos());
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

}  // namespace plimsa
