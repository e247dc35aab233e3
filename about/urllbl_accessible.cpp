/*
 * Gives Qt's accessibility an interface for link labels that reads caption, target and pointer
 * state from the live label at each query, so no copy here can go stale. A press goes back into
 * the label through activate, the same path as a mouse click.
 */
#include "about/urllbl_accessible.h"

#include <QAccessibleWidget>

#include "about/urllbl.h"
#include "platform/accessible_factory.h"

namespace plimsa {

namespace {

class AccessibleURLLabel : public QAccessibleWidget {
  public:
    explicit AccessibleURLLabel(TURLLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                // A name set explicitly on the widget wins over the caption.
                return label()->accessibleName().isEmpty() ? label()->text()
                                                           : label()->accessibleName();
            case QAccessible::Value:
                return label()->target();
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State linkState = QAccessibleWidget::state();
        linkState.linked = true;
        linkState.hotTracked = label()->underMouse();
        return linkState;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            label()->activate();
        } else {
            // Other actions, such as those the base class adds in actionNames, go back to it.
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    // The cast holds because the constructor accepts only a TURLLabel.
    TURLLabel* label() const { return static_cast<TURLLabel*>(widget()); }
};

}  // namespace

void installURLLabelAccessibility() {
    installAccessibleFactory<TURLLabel, AccessibleURLLabel>();
}

}  // namespace plimsa
