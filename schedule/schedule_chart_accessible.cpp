#include "schedule/schedule_chart_accessible.h"

#include <QAccessibleWidget>

#include "platform/accessible_factory.h"
#include "schedule/schedule_chart.h"

namespace plimsa {

namespace {

// A value interface too, as a slider has: Qt tells screen readers of a changed value only for
// an object with one. Its value is the number of payments made at the cursor.
class AccessibleScheduleChart : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit AccessibleScheduleChart(ScheduleChart* chart)
        : QAccessibleWidget(chart, QAccessible::Chart) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Description:
                return chart()->textAlternative();
            case QAccessible::Value:
                return chart()->cursorValues();
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    QVariant currentValue() const override {
        return static_cast<qulonglong>(chart()->cursorPayments());
    }
    void setCurrentValue(const QVariant& value) override {
        chart()->moveCursorTo(static_cast<std::size_t>(value.toULongLong()));
    }
    QVariant maximumValue() const override {
        return static_cast<qulonglong>(chart()->lastPayment());
    }
    QVariant minimumValue() const override { return qulonglong{0}; }
    QVariant minimumStepSize() const override { return qulonglong{1}; }

  private:
    ScheduleChart* chart() const { return static_cast<ScheduleChart*>(widget()); }
};

}  // namespace

void installScheduleChartAccessibility() {
    installAccessibleFactory<ScheduleChart, AccessibleScheduleChart>();
}

}  // namespace plimsa
