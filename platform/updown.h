#pragma once

// The up-down spinner: two arrow buttons beside an edit field that report which way the user
// clicked. It keeps a position of its own (0..10000, starting at 5000, step 1, no wrap) that is
// never shown and only tells the direction: a click is reported only when it moved the position.
// Holding an arrow repeats, until the arrow is released or a modal box opens: the release of a
// press that opened a box goes to the box, so the arrow would otherwise go on repeating behind it.

#include <QWidget>

class QToolButton;

namespace plimsa {

// btNext: the up arrow, makes the value bigger; btPrev: the down arrow.
enum TUDBtnType { btNext = 0, btPrev = 1 };

class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Min READ min WRITE setMin)
    Q_PROPERTY(int Max READ max WRITE setMax)
    Q_PROPERTY(int Position READ position WRITE setPosition)

  public:
    explicit TUpDown(QWidget* parent = nullptr);

    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    void setMin(int min) { min_ = min; }
    void setMax(int max) { max_ = max; }
    void setPosition(int position);

    // Clicks on one arrow, `clicks` times (up when positive, down when negative), as the keys and
    // the mouse wheel over the spinner or its field do. stopRepeating ends the series.
    void stepBy(int clicks);
    // Turns the wheel: one click for each notch (120 eighths of a degree), up when turned away
    // from the user; finer turns add up until they make a notch.
    void turnWheel(QPoint angleDelta);

    // Ends a press, or a series of steps, at once: the arrow comes up and stops repeating. For a
    // handler that failed, so that one click gives one error, whatever the error box does.
    void stopRepeating();

    // The arrows, for tests and for accessibility names.
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  signals:
    void clicked(plimsa::TUDBtnType button);

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void step(int delta);

    int min_ = 0;
    int max_ = 10000;
    int position_ = 5000;
    int wheelEighths_ = 0;
    bool stopped_ = false;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace plimsa
