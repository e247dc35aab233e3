#pragma once

// A message of the program's own (calc/messages.h) as a window shows it. This is where the
// windows would look up its translation, with QCoreApplication::translate(context, text), once
// the program ships translations of its own.

#include <QString>

#include "calc/messages.h"

namespace plimsa {

inline QString messageText(const Message& message) {
    return QString::fromUtf8(message.text);
}

}  // namespace plimsa
