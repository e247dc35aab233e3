#include "platform/updown.h"

#include <QEvent>
#include <QResizeEvent>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace plimsa {

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    // The spinner is no tab stop and a click leaves the focus in the field beside it.
    setFocusPolicy(Qt::NoFocus);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    // pressed() comes at the press and again at every auto-repeat step, never at the release:
    // one step each.
    connect(up_, &QToolButton::pressed, this, [this] { step(+1); });
    connect(down_, &QToolButton::pressed, this, [this] { step(-1); });
}

void TUpDown::setPosition(int position) {
    const int low = std::min(min_, max_);
    const int high = std::max(min_, max_);
    position_ = std::clamp(position, low, high);
}

void TUpDown::stepBy(int clicks) {
    stopped_ = false;
    for (int i = 0; i < std::abs(clicks) && !stopped_; ++i) {
        step(clicks > 0 ? +1 : -1);
    }
}

void TUpDown::turnWheel(QPoint angleDelta) {
    constexpr int kNotch = 120;
    wheelEighths_ += angleDelta.y();
    const int notches = wheelEighths_ / kNotch;
    wheelEighths_ -= notches * kNotch;
    stepBy(notches);
}

void TUpDown::wheelEvent(QWheelEvent* event) {
    turnWheel(event->angleDelta());
    event->accept();
}

void TUpDown::stopRepeating() {
    stopped_ = true;
    up_->setDown(false);
    down_->setDown(false);
}

// A modal window blocks this one: the mouse button's release will go there, never here.
bool TUpDown::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked) {
        stopRepeating();
    }
    return QWidget::event(event);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize size = event->size();
    const int upHeight = size.height() / 2;
    up_->setGeometry(0, 0, size.width(), upHeight);
    down_->setGeometry(0, upHeight, size.width(), size.height() - upHeight);
}

// The position stops at the ends of the range; only a move is reported, by its direction.
void TUpDown::step(int delta) {
    const int low = std::min(min_, max_);
    const int high = std::max(min_, max_);
    const int last = position_;
    const int from = std::clamp(last, low, high);
    int next = from;
    if (delta > 0 && from < high) {
        next = from + 1;
    } else if (delta < 0 && from > low) {
        next = from - 1;
    }
    position_ = next;
    if (next > last) {
        emit clicked(btNext);
    } else if (next < last) {
        emit clicked(btPrev);
    }
}

}  // namespace plimsa
