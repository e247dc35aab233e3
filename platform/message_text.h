#pragma once

// A message of the program's own (calc/messages.h) as a window shows it: in the user's language
// where the program has a translation for it (platform/translations.h), in English otherwise.

#include <QCoreApplication>
#include <QString>

#include "calc/messages.h"

namespace plimsa {

inline QString messageText(const Message& message) {
    return QCoreApplication::translate(message.context, message.text);
}

}  // namespace plimsa
