#pragma once

// A message of the program's own (calc/messages.h) as a window shows it: in the user's language
// where the program has a translation for it (platform/qt_translations.h), in English otherwise.

#include <QCoreApplication>
#include <QString>

#include "calc/messages.h"

namespace plimsa {

inline QString messageText(const Message& message) {
    return QCoreApplication::translate(message.context, message.text);
}

// A window's counted text for `count`, as tr(text, nullptr, count) gives it: a
// translation's form stays as it is; the English text, which marks its plural's ending as
// "(s)", drops it for 1 and spells it "s" otherwise. Its "%1" is still to be filled.
inline QString countForm(const QString& text, int count) {
    return QString::fromStdString(englishCountForm(text.toStdString(), count));
}

}  // namespace plimsa
