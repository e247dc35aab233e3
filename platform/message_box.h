#pragma once

// The program's message box and the application's default error box. Both go through one
// replaceable sink, so that tests can capture them instead of blocking on a modal dialog.

#include <QString>

namespace plimsa {

// The application title: the caption of both boxes. Kept apart from Qt's application display
// name, which the platform would append to every window title.
void setApplicationTitle(const QString& title);
QString applicationTitle();

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // A fault the user can correct: no icon, one OK button answering Enter and Esc.
    virtual void message(const QString& text) = 0;
    // An error no handler caught: error icon, OK; `text` already has the "." rule applied.
    virtual void error(const QString& text) = 0;
};

// Replaces the sink; nullptr restores the real message boxes. Returns the previous sink.
MessageSink* setMessageSink(MessageSink* sink);

// The program's message box: modal for the application, centred, carriage returns shown as
// line breaks.
void showMessage(const QString& text);

// The default error box with the error's message; a "." is appended unless the message is
// empty or ends in "." or a character that sorts before it.
void showDefaultError(const QString& message);

}  // namespace plimsa
