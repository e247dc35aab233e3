#pragma once

// Captures the program's message boxes for the lifetime of one object, so that a test reads
// what would have been shown instead of blocking on a modal dialog. Installs itself when
// constructed and puts back the sink it replaced when destroyed; objects nest.
//
// Reading the messages or the errors takes the boxes shown so far; untaken() lists those the
// test never looked at, which the window fixture reports as unexpected.

#include <QString>
#include <QStringList>
#include <ostream>

#include "platform/message_box.h"

namespace plimsa::test_support {

class CapturedMessages : public MessageSink {
  public:
    CapturedMessages() : previous_(setMessageSink(this)) {}
    ~CapturedMessages() override { setMessageSink(previous_); }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    void message(const QString& text) override { messages_.append(text); }
    void error(const QString& text) override { errors_.append(text); }

    // The texts in the order they were shown: messages as given, errors with the "." rule
    // applied.
    const QStringList& messages() const {
        messagesTaken_ = messages_.size();
        return messages_;
    }
    const QStringList& errors() const {
        errorsTaken_ = errors_.size();
        return errors_;
    }
    bool empty() const { return messages().isEmpty() && errors().isEmpty(); }
    void clear() {
        messages_.clear();
        errors_.clear();
        messagesTaken_ = 0;
        errorsTaken_ = 0;
    }
    // The boxes shown since the test last read them.
    QStringList untaken() const {
        return messages_.mid(messagesTaken_) + errors_.mid(errorsTaken_);
    }

  private:
    MessageSink* previous_;
    QStringList messages_;
    QStringList errors_;
    mutable qsizetype messagesTaken_ = 0;
    mutable qsizetype errorsTaken_ = 0;
};

// Lets the real message boxes show for the lifetime of one object, inside a test that otherwise
// captures them; puts the capturing sink back when destroyed.
class RealMessageBoxes {
  public:
    RealMessageBoxes() : previous_(setMessageSink(nullptr)) {}
    ~RealMessageBoxes() { setMessageSink(previous_); }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

  private:
    MessageSink* previous_;
};

}  // namespace plimsa::test_support

// GoogleTest prints texts in failure messages as text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
