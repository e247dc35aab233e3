#include "platform/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QToolButton>
#include <QWidget>

#include "platform/updown.h"

namespace plimsa {

QString withoutAccessKeys(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            ++i;  // the marker goes; the character after it stays, also a second "&"
            if (i == caption.size()) {
                break;
            }
        }
        text.append(caption[i]);
    }
    return text;
}

namespace {

// Marks the widgets announceAsWindow was called for.
constexpr char kAnnouncedAsWindow[] = "plimsaAnnouncedAsWindow";

// Asked for each class of an object from the most derived up, before Qt's own for QWidget: the
// marked window's answer comes at its own class.
QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType() ||
        !object->property(kAnnouncedAsWindow).toBool() ||
        className != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    // Qt's accessibility cache owns it.
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void announceAsWindow(QWidget* window) {
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    (void)installed;
    window->setProperty(kAnnouncedAsWindow, true);
}

void nameAfterCaption(QWidget* field, const QString& caption) {
    field->setAccessibleName(withoutAccessKeys(caption));
}

void describeSpinner(TUpDown* spinner, const QString& quantity) {
    spinner->setAccessibleName(
        QCoreApplication::translate("plimsa::TUpDown", "Change %1").arg(quantity));
    spinner->setAccessibleDescription(
        QCoreApplication::translate("plimsa::TUpDown", "Steps the %1 up or down").arg(quantity));
    spinner->upButton()->setAccessibleName(
        QCoreApplication::translate("plimsa::TUpDown", "Increase %1").arg(quantity));
    spinner->upButton()->setAccessibleDescription(
        QCoreApplication::translate("plimsa::TUpDown", "Makes the %1 one step bigger")
            .arg(quantity));
    spinner->downButton()->setAccessibleName(
        QCoreApplication::translate("plimsa::TUpDown", "Decrease %1").arg(quantity));
    spinner->downButton()->setAccessibleDescription(
        QCoreApplication::translate("plimsa::TUpDown", "Makes the %1 one step smaller")
            .arg(quantity));
}

}  // namespace plimsa
