#include "platform/radio_groups.h"

#include <QButtonGroup>
#include <QHash>
#include <QRadioButton>
#include <QWidget>

namespace plimsa {

void groupRadioButtonsByParent(QWidget* window) {
    QHash<QWidget*, QButtonGroup*> groups;
    for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
        QWidget* parent = button->parentWidget();
        QButtonGroup*& group = groups[parent];
        if (group == nullptr) {
            // Owned by the parent, so the group lives exactly as long as its buttons' container.
            group = new QButtonGroup(parent);
            group->setExclusive(true);
        }
        group->addButton(button);
    }
}

}  // namespace plimsa
