/*
 * Turns a label into a clickable link: Qt's pointer and mouse events end in MouseEnter, MouseLeave
 * and Click, each run under runGuarded. A mouse click and a screen reader's press meet in
 * activate, which runs Click and so opens what target chooses. Font and caption changes both end
 * in fitToText, so the hover underline resizes the label through changeEvent rather than directly.
 * Entering saves the designed text colour in savedColor_ and leaving puts it back, so the two
 * depend on that order.
 */
#include "about/urllbl.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QVariant>

#include "about/urllbl_accessible.h"
#include "platform/handler_guard.h"
#include "platform/readable_colour.h"
#include "platform/scaling.h"
#include "platform/shell_open.h"

namespace plimsa {

namespace {

// Colours written in the Windows COLORREF layout: 0x00BBGGRR, red in the lowest byte.
QColor fromColorRef(unsigned value) {
    return {static_cast<int>(value & 0xFFU), static_cast<int>((value >> 8) & 0xFFU),
            static_cast<int>((value >> 16) & 0xFFU)};
}

constexpr unsigned kLinkColor = 0xBE7938;  // red 56, green 121, blue 190
constexpr unsigned kRed = 0x0000FF;

// True when the first `c` in `text` is there and is not its first character.
bool occursAfterTheStart(const QString& text, QChar c) {
    // indexOf gives -1 for a missing character and 0 for one in front, so a single comparison
    // rejects both.
    return text.indexOf(c) > 0;
}

bool looksLikeAnEmailAddress(const QString& text) {
    return occursAfterTheStart(text, QLatin1Char('@')) &&
           occursAfterTheStart(text, QLatin1Char('.'));
}

}  // namespace

TURLLabel::TURLLabel(QWidget* parent)
    : QLabel(parent),
      highlightFontColor_(fromColorRef(kRed)),
      textColour_(new ReadableTextColour(this, fromColorRef(kLinkColor))) {
    installURLLabelAccessibility();
    // A font of its own, whatever the parent's: every attribute is set, so none is inherited.
    QFont font(QStringLiteral("Tahoma"), 8, QFont::Normal, false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
}

void TURLLabel::setURL(const QString& url) {
    url_ = url;
    if (text().isEmpty() || text() == objectName()) {
        setText(url_);
    }
}

void TURLLabel::setText(const QString& text) {
    if (text == this->text()) {
        return;
    }
    QLabel::setText(text);
    fitToText();
}

QColor TURLLabel::fontColor() const {
    return textColour_->designed();
}

void TURLLabel::setFontColor(const QColor& color) {
    textColour_->setDesigned(color);
}

void TURLLabel::activate() {
    runGuarded([this] { Click(); });
}

void TURLLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    runGuarded([this] { MouseEnter(); });
}

void TURLLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    runGuarded([this] { MouseLeave(); });
}

// A click is a left press on the label released over it.
void TURLLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void TURLLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        // Cleared wherever the button comes up, and before activate, so a handler that runs there
        // finds the press already finished.
        pressed_ = false;
        event->accept();
        // Qt keeps sending the mouse to the pressed label, so a release can lie outside it;
        // dragging off cancels the click.
        if (rect().contains(event->position().toPoint())) {
            activate();
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

// A new font (the hover underline, display scaling) may change the text's size.
void TURLLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitToText();
    }
}

void TURLLabel::MouseEnter() {
    if (OnMouseEnter) {
        OnMouseEnter(this);
    }
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    if (colorChange_) {
        // Reads the designed colour, not the shade drawn on a dark window, and does so after
        // OnMouseEnter, so a colour set by that handler is the one restored.
        savedColor_ = fontColor();
        setFontColor(highlightFontColor_);
    }
}

void TURLLabel::MouseLeave() {
    if (OnMouseLeave) {
        OnMouseLeave(this);
    }
    QFont plain = font();
    plain.setUnderline(false);
    setFont(plain);
    if (colorChange_) {
        setFontColor(savedColor_);
    }
}

void TURLLabel::Click() {
    if (OnClick) {
        OnClick(this);
    }
    // The target is read after OnClick, so a handler can still change the address; if it throws,
    // nothing is opened.
    shellOpen(target());
}

QString TURLLabel::target() const {
    const QString subject =
        emailSubject_.isEmpty() ? QString() : QStringLiteral("?subject=") + emailSubject_;
    if (!emailAddress_.isEmpty() && looksLikeAnEmailAddress(emailAddress_)) {
        return QStringLiteral("mailto:") + emailAddress_ + subject;
    }
    if (!url_.isEmpty()) {
        return looksLikeAnEmailAddress(url_) ? QStringLiteral("mailto:") + url_ + subject : url_;
    }
    return {};
}

void TURLLabel::fitToText() {
    // Word-wrapped text breaks at the label's present width, which taking the size hint could
    // change.
    if (!sizesItself(this) || wordWrap()) {
        return;
    }
    resize(sizeHint());
}

}  // namespace plimsa
