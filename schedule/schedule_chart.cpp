#include "schedule/schedule_chart.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "calc/display_formats.h"
#include "calc/messages.h"
#include "calc/rate_text.h"
#include "platform/message_text.h"
#include "platform/readable_colour.h"
#include "schedule/schedule_chart_accessible.h"
#include "schedule/schedule_text.h"

namespace plimsa {

namespace {

// A line by its index: those of kProgressLines, then the balance without extras.
QString lineName(std::size_t line) {
    if (line >= kProgressLines.size()) {
        return ScheduleChart::tr("Balance without extra payments");
    }
    switch (kProgressLines.at(line)) {
        case ProgressLine::Balance:
            return ScheduleChart::tr("Balance");
        case ProgressLine::Interest:
            return ScheduleChart::tr("Interest paid");
        case ProgressLine::Principal:
            break;
    }
    return ScheduleChart::tr("Principal paid");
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
    installScheduleChartAccessibility();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Chart of the balance, the interest and the principal over time"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    choosePens();
}

// The pens follow the palette; choosing them once spares every paint the search for readable
// colours.
void ScheduleChart::choosePens() {
    for (std::size_t line = 0; line < kLines; ++line) {
        pens_.at(line) = designedPen(line);
    }
}

void ScheduleChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        choosePens();
    }
    QWidget::changeEvent(event);
}

void ScheduleChart::setSchedule(const Schedule* schedule) {
    points_.clear();
    std::vector<Cents>& without = values_[kWithoutExtras];
    without.clear();
    rateMarks_.clear();
    if (schedule != nullptr) {
        period_ = schedule->loan.period;
        points_ = scheduleProgress(*schedule);
        if (schedule->rateChanges) {
            const std::vector<RateSpan>& spans = schedule->rateChanges->spans;
            // The first span is the loan's own rate, from payment 1.
            for (std::size_t span = 1; span < spans.size(); ++span) {
                rateMarks_.push_back(
                    {static_cast<std::size_t>(spans[span].fromPayment - 1),
                     QString::fromStdString(rateText(spans[span].annualRate, settings_))});
            }
        }
        if (schedule->extras) {
            without.reserve(schedule->extras->balancesWithout.size() + 1);
            without.push_back(schedule->amountCents);
            without.insert(without.end(), schedule->extras->balancesWithout.begin(),
                           schedule->extras->balancesWithout.end());
        }
    }
    largest_ = 1;
    for (const ProgressLine line : kProgressLines) {
        std::vector<Cents>& values = values_[static_cast<std::size_t>(line)];
        values.resize(points_.size());
        std::transform(points_.begin(), points_.end(), values.begin(),
                       [line](const ScheduleProgress& point) { return lineValue(point, line); });
    }
    for (const std::vector<Cents>& values : values_) {
        if (!values.empty()) {
            largest_ = std::max(largest_, *std::max_element(values.begin(), values.end()));
        }
    }
    keptColumns_.fill(0);
    cursor_ = 0;
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    update();
}

// The three lines, and the balance without extras where the schedule carries them.
std::vector<std::size_t> ScheduleChart::linesShown() const {
    std::vector<std::size_t> lines(values_[kWithoutExtras].empty() ? kWithoutExtras : kLines);
    std::iota(lines.begin(), lines.end(), std::size_t{0});
    return lines;
}

std::size_t ScheduleChart::paymentsWithoutExtras() const {
    const std::size_t points = values_[kWithoutExtras].size();
    return points == 0 ? 0 : points - 1;
}

QSize ScheduleChart::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 16};
}

// Wide enough for the plot's margins and the widest legend entry, four lines of the legend
// included, so that no entry is ever cut; as high as the legend at that width (an entry a row)
// above a few lines of plot.
QSize ScheduleChart::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    double widestEntry = 0;
    for (std::size_t series = 0; series < kLines; ++series) {
        widestEntry = std::max(widestEntry, legendEntryWidth(series));
    }
    const int width = std::max(metrics.averageCharWidth() * 30,
                               qCeil(kLegendLeft * line + widestEntry + line / 2.0) + 1);
    return {width, qCeil(line * (0.25 + 1.25 * kLines + 1 + 5 + 2.5))};
}

// The legend's entries, a sample of the line and a name each, placed left to right and wrapped
// onto further rows where the widget is narrow; each row starts right of the money axis's title.
std::vector<QRectF> ScheduleChart::legendPlaces() const {
    const double line = fontMetrics().height();
    const double left = kLegendLeft * line;
    std::vector<QRectF> places;
    double x = left;
    double y = line * 0.25;
    for (const std::size_t series : linesShown()) {
        const double entryWidth = legendEntryWidth(series);
        if (x > left && x + entryWidth > width() - line / 2) {
            x = left;
            y += line * 1.25;
        }
        places.emplace_back(x, y, entryWidth, line);
        x += entryWidth + line * 1.5;
    }
    return places;
}

double ScheduleChart::legendEntryWidth(std::size_t series) const {
    return fontMetrics().height() * 3 + fontMetrics().horizontalAdvance(lineName(series)) + 2;
}

// The plot's frame leaves room for the legend above, the money axis's title and labels on the
// left, half the last year's label on the right and the years below. Each scale ends on a whole
// step above its largest value, with steps far enough apart for their labels: a label's width
// and a gap between two years, a line and a half between two amounts.
ScheduleChart::Axes ScheduleChart::computeAxes() const {
    Axes result;
    const QFontMetrics metrics = fontMetrics();
    const double line = metrics.height();
    const std::vector<QRectF> legend = legendPlaces();
    const double top = (legend.empty() ? 0 : legend.back().bottom()) + line;
    const double plotHeight = height() - top - line * 2.5;

    const double money = static_cast<double>(largest_) / 100;
    const int moneyParts = std::clamp(static_cast<int>(plotHeight / (line * 1.5)), 1, 5);
    result.moneyStep = niceStep(money, moneyParts);
    result.moneyMax = std::ceil(money / result.moneyStep) * result.moneyStep;
    const int labelWidth = metrics.horizontalAdvance(wholeMoney(result.moneyMax));
    const double left = line * 1.25 + labelWidth + line;

    // The loan without extras may run longer than the one shown: the scale holds both.
    const std::size_t payments = std::max(lastPayment(), paymentsWithoutExtras());
    const double years = points_.empty() ? 1 : std::max(yearsAfter(payments, period_), 1.0 / 12);
    for (int parts = 8; parts >= 1; --parts) {
        result.yearsStep = std::max(niceStep(years, parts), 1.0);
        result.yearsMax = std::ceil(years / result.yearsStep) * result.yearsStep;
        const double yearLabel = yearLabelWidth(result.yearsMax);
        const double right = std::max(line, yearLabel / 2 + line / 4);
        result.plot = QRectF(left, top, width() - left - right, plotHeight);
        const double spacing = result.plot.width() * result.yearsStep / result.yearsMax;
        if (spacing >= yearLabel + line / 2) {
            break;
        }
    }
    return result;
}

// The widest year label of a scale up to `yearsMax`: its last, which has the most digits.
double ScheduleChart::yearLabelWidth(double yearsMax) const {
    return fontMetrics().horizontalAdvance(QString::number(yearsMax));
}

std::vector<QRectF> ScheduleChart::yearLabelPlaces() const {
    return yearLabelPlaces(computeAxes());
}

// Each year's label centred under its tick, as wide as its text.
std::vector<QRectF> ScheduleChart::yearLabelPlaces(const Axes& axes) const {
    std::vector<QRectF> places;
    if (points_.empty()) {
        return places;
    }
    const double line = fontMetrics().height();
    for (double years = 0; years <= axes.yearsMax + axes.yearsStep / 2; years += axes.yearsStep) {
        const double x = at(axes, years, 0).x();
        const double textWidth = fontMetrics().horizontalAdvance(QString::number(years));
        places.emplace_back(x - textWidth / 2, axes.plot.bottom() + line / 4, textWidth, line);
    }
    return places;
}

QPointF ScheduleChart::at(const Axes& axes, double years, Cents cents) const {
    const double x = axes.plot.left() + axes.plot.width() * years / axes.yearsMax;
    const double units = static_cast<double>(cents) / 100;
    const double y = axes.plot.bottom() - axes.plot.height() * units / axes.moneyMax;
    return {x, y};
}

// Payments are evenly spaced in time, a payment period each.
QPointF ScheduleChart::atPayment(const Axes& axes, std::size_t payments, Cents cents) const {
    return at(axes, yearsAfter(payments, period_), cents);
}

std::optional<QPointF> ScheduleChart::placeWithoutExtras(std::size_t payments) const {
    const std::vector<Cents>& without = values_[kWithoutExtras];
    if (payments >= without.size()) {
        return std::nullopt;
    }
    return atPayment(computeAxes(), payments, without[payments]);
}

QPointF ScheduleChart::placeOf(ProgressLine line, std::size_t payments) const {
    if (payments >= points_.size()) {
        return {};
    }
    const ScheduleProgress& point = points_[payments];
    return at(computeAxes(), point.years, lineValue(point, line));
}

// The balance in the desktop's highlight colour, solid; interest and principal in an orange and
// a green made readable against the chart's background (lighter on a dark desktop), the one in
// long dashes, the other in short ones; the balance without extras in a purple, in dashes twice
// as long again, so that no line needs its colour to be told apart. Two device-independent
// pixels: as thick, to the eye, at every scale.
QPen ScheduleChart::designedPen(std::size_t line) const {
    const QColor background = palette().color(QPalette::Base);
    QPen pen;
    pen.setWidthF(2);
    pen.setCapStyle(Qt::FlatCap);
    if (line == kWithoutExtras) {
        pen.setColor(readableTextColour(QColor(0x80, 0x30, 0xa0), background));
        pen.setDashPattern({10, 3});
        return pen;
    }
    switch (kProgressLines.at(line)) {
        case ProgressLine::Balance:
            pen.setColor(readableTextColour(palette().color(QPalette::Highlight), background));
            break;
        case ProgressLine::Interest:
            pen.setColor(readableTextColour(QColor(0xc0, 0x50, 0x00), background));
            pen.setDashPattern({5, 2.5});  // in pen widths: 10 pixels drawn, 5 left out
            break;
        case ProgressLine::Principal:
            pen.setColor(readableTextColour(QColor(0x00, 0x80, 0x40), background));
            pen.setDashPattern({1.5, 1.5});
            break;
    }
    return pen;
}

// A tick's amount in the currency format without the cents it never has.
QString ScheduleChart::wholeMoney(double units) const {
    return QString::fromStdString(wholeCurrencyFormat(std::round(units), settings_));
}

void ScheduleChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
    if (points_.empty()) {
        drawEmpty(painter);
        return;
    }
    drawLegend(painter);
    const Axes axes = computeAxes();
    if (axes.plot.width() < 10 || axes.plot.height() < 10) {
        return;
    }
    drawAxes(painter, axes);
    drawRateMarks(painter, axes);
    drawLines(painter, axes);
    if (hasFocus()) {
        drawCursor(painter, axes);
    }
}

// Each line from the points its columns of pixels need, chosen once for each width.
void ScheduleChart::drawLines(QPainter& painter, const Axes& axes) {
    // A column of four device pixels: a bend within it does not show in a line two pixels
    // wide, and each point fewer is less to stroke.
    const double columnsAcross = axes.plot.width() * painter.device()->devicePixelRatio() / 4;
    for (const std::size_t line : linesShown()) {
        const std::vector<Cents>& values = values_.at(line);
        const double lineYears = yearsAfter(values.size() - 1, period_);
        const auto columns = static_cast<std::size_t>(
            std::max(std::ceil(columnsAcross * lineYears / axes.yearsMax), 0.0) + 1);
        if (columns != keptColumns_.at(line)) {
            kept_.at(line) = pointsForColumns(values, columns);
            keptColumns_.at(line) = columns;
        }
        QPolygonF polyline;
        polyline.reserve(static_cast<qsizetype>(kept_.at(line).size()));
        for (const std::size_t kept : kept_.at(line)) {
            polyline.append(atPayment(axes, kept, values[kept]));
        }
        painter.setPen(pens_.at(line));
        painter.drawPolyline(polyline);
    }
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
        const QRectF label(line * 1.25, left.y() - line / 2, axes.plot.left() - line * 1.75, line);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, wholeMoney(units));
    }
    const std::vector<QRectF> yearLabels = yearLabelPlaces(axes);
    for (std::size_t step = 0; step < yearLabels.size(); ++step) {
        const double years = axes.yearsStep * static_cast<double>(step);
        const QPointF bottom = at(axes, years, 0);
        painter.setPen(QPen(grid, 0));
        painter.drawLine(QPointF(bottom.x(), axes.plot.top()), bottom);
        painter.setPen(text);
        painter.drawText(yearLabels[step], Qt::AlignCenter | Qt::TextDontClip,
                         QString::number(years));
    }
    painter.setPen(QPen(text, 0));
    painter.drawLine(axes.plot.bottomLeft(), axes.plot.bottomRight());
    painter.drawLine(axes.plot.bottomLeft(), axes.plot.topLeft());
    const QRectF title(axes.plot.left(), axes.plot.bottom() + line * 1.25, axes.plot.width(), line);
    painter.drawText(title, Qt::AlignCenter, tr("Years"));

    // The money axis's title, read upwards along it, at the widget's left edge.
    const QString money = messageText(messages::kChartMoneyAxis)
                              .arg(QString::fromStdString(settings_.currencySymbol));
    painter.save();
    painter.translate(0, axes.plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-axes.plot.height() / 2, line / 4, axes.plot.height(), line),
                     Qt::AlignCenter,
                     metrics.elidedText(money, Qt::ElideRight, qRound(axes.plot.height())));
    painter.restore();
}

// A vertical line at the cursor's payment, a ring on each line where it crosses, and the
// payment's values in a box on the side of the plot away from it.
void ScheduleChart::drawCursor(QPainter& painter, const Axes& axes) const {
    const ScheduleProgress& point = points_[cursor_];
    const QColor text = palette().color(QPalette::Text);
    const double x = at(axes, point.years, 0).x();
    painter.setPen(QPen(text, 1, Qt::DashLine));
    painter.drawLine(QPointF(x, axes.plot.top()), QPointF(x, axes.plot.bottom()));
    for (const std::size_t line : linesShown()) {
        if (cursor_ < values_.at(line).size()) {
            painter.setPen(QPen(pens_.at(line).color(), 2));
            painter.setBrush(palette().color(QPalette::Base));
            painter.drawEllipse(atPayment(axes, cursor_, values_.at(line)[cursor_]), 4, 4);
        }
    }
    const double line = fontMetrics().height();
    const QString values = valuesOf(cursor_);
    QRectF box = fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), 0, values);
    box.adjust(-line / 2, -line / 4, line / 2, line / 4);
    const bool cursorOnTheLeft = x < axes.plot.center().x();
    box.moveTopLeft(QPointF(
        cursorOnTheLeft ? axes.plot.right() - box.width() - line / 2 : axes.plot.left() + line / 2,
        axes.plot.top() + line / 2));
    painter.setPen(QPen(text, 1));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, values);
    painter.setBrush(Qt::NoBrush);
}

void ScheduleChart::drawEmpty(QPainter& painter) const {
    painter.setPen(palette().color(QPalette::Text));
    const double line = fontMetrics().height();
    painter.drawText(QRectF(rect()).adjusted(line, line, -line, -line),
                     Qt::AlignCenter | Qt::TextWordWrap, messageText(messages::kChartNoSchedule));
}

// Each label just right of its change's line, at the plot's top; a label that would run past the
// plot's right edge stands left of its line instead, and one that would cover an earlier label
// a line lower.
std::vector<QRectF> ScheduleChart::rateMarkPlaces(const Axes& axes) const {
    std::vector<QRectF> places;
    const double line = fontMetrics().height();
    for (const RateMark& mark : rateMarks_) {
        const double x = at(axes, yearsAfter(mark.paymentsBefore, period_), 0).x();
        const double width = fontMetrics().horizontalAdvance(mark.rate) + line / 4;
        const double left = x + width > axes.plot.right() ? x - width : x;
        QRectF place(left, axes.plot.top(), width, line);
        while (std::any_of(places.begin(), places.end(),
                           [&place](const QRectF& earlier) { return earlier.intersects(place); })) {
            place.translate(0, line);
        }
        places.push_back(place);
    }
    return places;
}

std::vector<QRectF> ScheduleChart::rateMarkPlaces() const {
    return rateMarkPlaces(computeAxes());
}

QStringList ScheduleChart::rateMarkLabels() const {
    QStringList labels;
    for (const RateMark& mark : rateMarks_) {
        labels.append(mark.rate);
    }
    return labels;
}

// A dotted line in the text's colour across the plot, not told by colour from the four lines,
// and the new rate beside it.
void ScheduleChart::drawRateMarks(QPainter& painter, const Axes& axes) const {
    const std::vector<QRectF> places = rateMarkPlaces(axes);
    const QColor text = palette().color(QPalette::Text);
    for (std::size_t mark = 0; mark < rateMarks_.size(); ++mark) {
        const double x = at(axes, yearsAfter(rateMarks_[mark].paymentsBefore, period_), 0).x();
        painter.setPen(QPen(text, 1, Qt::DotLine));
        painter.drawLine(QPointF(x, axes.plot.top()), QPointF(x, axes.plot.bottom()));
        painter.setPen(text);
        painter.drawText(places[mark], Qt::AlignCenter, rateMarks_[mark].rate);
    }
}

// Each sample as long as two of the long dashes, so that its pattern shows.
void ScheduleChart::drawLegend(QPainter& painter) const {
    const std::vector<QRectF> places = legendPlaces();
    const double line = fontMetrics().height();
    for (const std::size_t series : linesShown()) {
        const QRectF& place = places.at(series);
        painter.setPen(pens_.at(series));
        const double middle = place.center().y();
        painter.drawLine(QPointF(place.left(), middle), QPointF(place.left() + line * 2.5, middle));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(place.adjusted(line * 3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         lineName(series));
    }
}

QString ScheduleChart::valuesOf(std::size_t payments) const {
    const ScheduleProgress& point = points_[payments];
    const auto money = [this](Cents cents) { return currencyText(cents, settings_); };
    const QString when = point.payments == 0
                             ? tr("Before the first payment")
                             : tr("After payment %1 (year %2)").arg(point.payments).arg(point.year);
    QString values = tr("%1\nBalance: %2\nInterest paid: %3\nPrincipal paid: %4")
                         .arg(when, money(point.sums.balance), money(point.sums.interest),
                              money(point.sums.principal));
    if (payments < values_[kWithoutExtras].size()) {
        values += tr("\nBalance without extra payments: %1")
                      .arg(money(values_[kWithoutExtras][payments]));
    }
    return values;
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
    return valuesOf(paymentsNearest(years, period_, points_.size() - 1));
}

QString ScheduleChart::textAlternative() const {
    if (points_.empty()) {
        return messageText(messages::kChartNoSchedule);
    }
    const auto money = [this](Cents cents) { return currencyText(cents, settings_); };
    const auto counted = [this](const Message& message, std::size_t payments,
                                std::initializer_list<std::string_view> arguments) {
        return QString::fromStdString(
            withCount(message, static_cast<int>(payments), settings_, arguments));
    };
    QString text = counted(messages::kChartSummary, lastPayment(),
                           {money(points_.front().sums.balance).toStdString(),
                            money(points_.back().sums.balance).toStdString(),
                            money(points_.back().sums.interest).toStdString()});
    if (paymentsWithoutExtras() > 0) {
        text +=
            QLatin1Char(' ') + counted(messages::kChartWithoutExtras, paymentsWithoutExtras(), {});
    }
    if (!rateMarks_.empty()) {
        QStringList changes;
        for (const RateMark& mark : rateMarks_) {
            changes.append(tr("%1 from payment %2")
                               .arg(mark.rate, QString::fromStdString(countFormat(
                                                   static_cast<Extended>(mark.paymentsBefore + 1),
                                                   settings_))));
        }
        text += QLatin1Char(' ') + tr("Dotted vertical lines mark the rate changes: %1.")
                                       .arg(changes.join(QStringLiteral("; ")));
    }
    return text;
}

// One line each, as a screen reader reads them.
QString ScheduleChart::cursorValues() const {
    if (points_.empty()) {
        return {};
    }
    return valuesOf(cursor_).replace(QLatin1Char('\n'), QLatin1String("; "));
}

void ScheduleChart::moveCursorTo(std::size_t payments) {
    payments = std::min(payments, lastPayment());
    if (payments == cursor_) {
        return;
    }
    cursor_ = payments;
    update();
    QAccessibleValueChangeEvent moved(this, static_cast<qulonglong>(cursor_));
    QAccessible::updateAccessibility(&moved);
}

void ScheduleChart::keyPressEvent(QKeyEvent* event) {
    const auto step = [event]() -> std::optional<CursorStep> {
        switch (event->key()) {
            case Qt::Key_Left:
                return CursorStep::PreviousPayment;
            case Qt::Key_Right:
                return CursorStep::NextPayment;
            case Qt::Key_PageUp:
                return CursorStep::PreviousYear;
            case Qt::Key_PageDown:
                return CursorStep::NextYear;
            case Qt::Key_Home:
                return CursorStep::First;
            case Qt::Key_End:
                return CursorStep::Last;
            default:
                return std::nullopt;
        }
    }();
    if (!step || points_.empty() ||
        event->modifiers().testAnyFlags(~Qt::KeyboardModifiers(Qt::KeypadModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    moveCursorTo(paymentsAfterStep(cursor_, *step, period_, lastPayment()));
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
