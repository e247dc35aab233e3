#include "platform/accessibility.h"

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

void nameAfterCaption(QWidget* field, const QString& caption) {
    field->setAccessibleName(withoutAccessKeys(caption));
}

void describeSpinner(TUpDown* spinner, const QString& quantity) {
    spinner->setAccessibleName(QStringLiteral("Change %1").arg(quantity));
    spinner->setAccessibleDescription(QStringLiteral("Steps the %1 up or down").arg(quantity));
    spinner->upButton()->setAccessibleName(QStringLiteral("Increase %1").arg(quantity));
    spinner->upButton()->setAccessibleDescription(
        QStringLiteral("Makes the %1 one step bigger").arg(quantity));
    spinner->downButton()->setAccessibleName(QStringLiteral("Decrease %1").arg(quantity));
    spinner->downButton()->setAccessibleDescription(
        QStringLiteral("Makes the %1 one step smaller").arg(quantity));
}

}  // namespace plimsa
