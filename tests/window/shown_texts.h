#pragma once

// What a user reads in a window, taken from its real widgets, and what can go wrong with it in
// another language: a caption cut off by its control, or two captions with the same access key.
//
// A text's place names the window and the way down to its control (the control's object name,
// else its class and its number among its parent's children of that class) and what it is
// ("text", "toolTip", "heading 2", ...), so that the same place can be looked up in the same
// window in another language.

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace plimsa::test_support {

struct ShownText {
    QString place;
    QString text;
};

// Every text the window shows of its own and of its visible controls: the window's title,
// captions, group titles, tool tips, accessible names and descriptions, placeholder texts, a
// spin box's text for its special value and the headings of tables. The values a user types
// or the program fills in (entry fields, table cells) are not among them.
std::vector<ShownText> shownTexts(const QWidget& window);

// Whether a text is data rather than words: it has no letter (a number, an amount, a date), or
// it is a web or e-mail address or a version ("v1.1").
bool isData(const QString& text);

// The visible captions that do not fit their control in its font, each as "place: text (why)":
// a label's text wider or taller than the label (word wrap counted), a label that reaches into a
// neighbouring control, a button's caption wider than the room its style leaves beside the
// indicator or inside the frame, a group box's title wider than the box, a control that reaches
// out of its parent.
QStringList captionsThatDoNotFit(const QWidget& window);

// The access keys ("&x") that more than one visible caption of the window uses, case-blind, each
// as "x: place, place".
QStringList sharedAccessKeys(const QWidget& window);

}  // namespace plimsa::test_support
