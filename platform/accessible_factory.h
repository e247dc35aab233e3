#pragma once

// Gives Qt's accessibility an interface of our own for one kind of widget. Qt asks every
// installed factory for an object's interface by the object's class name, and keeps what it gets
// in its cache, which deletes it with the object.

#include <QAccessible>
#include <QString>

namespace plimsa {

template <typename Widget, typename Accessible>
QAccessibleInterface* accessibleInterfaceFor(const QString& className, QObject* object) {
    if (className != QLatin1String(Widget::staticMetaObject.className())) {
        return nullptr;
    }
    auto* widget = qobject_cast<Widget*>(object);
    return widget != nullptr ? new Accessible(widget) : nullptr;
}

// Installs the factory on the first call; later calls do nothing.
template <typename Widget, typename Accessible>
void installAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleInterfaceFor<Widget, Accessible>);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace plimsa
