#pragma once

// The link label: a label that behaves as a hyperlink. It shows the hand cursor; while the pointer
// is over it its text is underlined and, unless ColorChange is off, drawn in HighlightFontColor;
// a click starts a new e-mail message or opens a web address through the desktop (shellOpen).
//
// What a click opens, in this order:
//   1. EmailAddress, when it holds an "@" and a "." that are not its first character:
//      "mailto:" + EmailAddress, plus "?subject=" + EmailSubject when there is a subject;
//   2. otherwise URL, when it is not empty: as "mailto:" (with the subject part) when it too
//      holds an "@" and a "." after its first character, else as a web address;
//   3. otherwise nothing.
// Each test looks at the first "@" and the first "." on their own. The subject is passed as it
// is, not escaped.
//
// The label has a font of its own (Tahoma 8 pt in the link colour) and never takes its parent's.
// On a dark window its colours are drawn in lighter shades that stay readable (ReadableTextColour).
// The user's OnMouseEnter, OnMouseLeave and OnClick run before the label's own handling.
// Screen readers see it as a link whose value is the address a click opens.

#include <QColor>
#include <QLabel>
#include <QString>
#include <functional>

namespace plimsa {

class ReadableTextColour;

class TURLLabel : public QLabel {
    Q_OBJECT
    // Settable by name from a .ui file. There the caption ("text") is written before URL, so a
    // caption typed by hand survives the reading of the URL.
    Q_PROPERTY(bool ColorChange READ ColorChange WRITE setColorChange)
    Q_PROPERTY(QColor HighlightFontColor READ HighlightFontColor WRITE setHighlightFontColor)
    Q_PROPERTY(QString URL READ URL WRITE setURL)
    Q_PROPERTY(QString EmailAddress READ EmailAddress WRITE setEmailAddress)
    Q_PROPERTY(QString EmailSubject READ EmailSubject WRITE setEmailSubject)

  public:
    // An event of the label, called with the label as its sender.
    using Event = std::function<void(QObject* sender)>;

    explicit TURLLabel(QWidget* parent = nullptr);

    const QString& URL() const { return url_; }
    // Stores the address; a label whose caption is empty or still its object name (exactly)
    // shows the address as its caption, any other caption stays.
    void setURL(const QString& url);

    const QString& EmailAddress() const { return emailAddress_; }
    void setEmailAddress(const QString& address) { emailAddress_ = address; }
    const QString& EmailSubject() const { return emailSubject_; }
    void setEmailSubject(const QString& subject) { emailSubject_ = subject; }

    // Plain stores: they act at the next entry of the pointer.
    const QColor& HighlightFontColor() const { return highlightFontColor_; }
    void setHighlightFontColor(const QColor& color) { highlightFontColor_ = color; }
    bool ColorChange() const { return colorChange_; }
    void setColorChange(bool on) { colorChange_ = on; }

    // The caption. An auto-sized label (the default; the dynamic property "autoSize" false
    // turns it off) fits itself to the new text, keeping its top-left corner. Never touches URL.
    void setText(const QString& text);

    // The colour of the text: drawn as it is on a light window, in a readable shade of it on a
    // dark one.
    QColor fontColor() const;
    void setFontColor(const QColor& color);

    // A click by the mouse or a screen reader's press: runs OnClick, then opens what the rules
    // above choose, with any error shown in the default error box. (Click is the label's own
    // handling inside it.)
    void activate();
    // What a click opens, as the rules above choose it: a "mailto:" text, a web address, or
    // nothing (empty).
    QString target() const;

    Event OnClick;
    Event OnMouseEnter;
    Event OnMouseLeave;

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void MouseEnter();
    void MouseLeave();
    void Click();
    void fitToText();

    QString url_;
    QString emailAddress_;
    QString emailSubject_;
    QColor highlightFontColor_;
    bool colorChange_ = true;
    // The colour in force at the last entry with ColorChange on; put back when the pointer
    // leaves.
    QColor savedColor_{0, 0, 0};
    ReadableTextColour* textColour_;  // owned by this label
    bool pressed_ = false;
};

}  // namespace plimsa
