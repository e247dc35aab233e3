#include "platform/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "calc/error_text.h"

namespace plimsa {

namespace {

QString& titleStore() {
    static QString title;
    return title;
}

MessageSink*& currentSink() {
    static MessageSink* sink = nullptr;
    return sink;
}

// The box draws plain text, where only a line feed breaks a line; a lone carriage return, as the
// program's own texts use, would run the lines together.
QString withLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A box shows no more than a screenful, and laying out a text of a million characters (a pasted
// text in a conversion error) takes many seconds: a longer text keeps its start and its end,
// where the sentence is, around an ellipsis.
constexpr qsizetype kMostShown = 2000;

QString shortened(const QString& text) {
    if (text.size() <= kMostShown) {
        return text;
    }
    qsizetype head = kMostShown / 2;
    qsizetype tail = kMostShown / 2;
    // Never half a surrogate pair at either cut.
    if (text.at(head - 1).isHighSurrogate()) {
        --head;
    }
    if (text.at(text.size() - tail).isLowSurrogate()) {
        --tail;
    }
    return text.left(head) + QChar(0x2026) + text.right(tail);
}

void showBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, applicationTitle(), withLineBreaks(shortened(text)), QMessageBox::Ok);
    // The text may hold what the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace

void setApplicationTitle(const QString& title) {
    titleStore() = title;
}

QString applicationTitle() {
    // Until the program names itself, the title is the executable's name.
    return titleStore().isEmpty() ? QCoreApplication::applicationName() : titleStore();
}

MessageSink* setMessageSink(MessageSink* sink) {
    MessageSink* previous = currentSink();
    currentSink() = sink;
    return previous;
}

void showMessage(const QString& text) {
    if (MessageSink* sink = currentSink()) {
        sink->message(text);
        return;
    }
    showBox(QMessageBox::NoIcon, text);
}

void showDefaultError(const QString& message) {
    const QString text = QString::fromStdString(defaultErrorText(message.toStdString()));
    if (MessageSink* sink = currentSink()) {
        sink->error(text);
        return;
    }
    showBox(QMessageBox::Critical, text);
}

}  // namespace plimsa
