#pragma once

// The up-down spinner: two arrow buttons beside an edit field that report which way the user
// clicked. It keeps a position of its own (0..10000, starting at 5000, step 1, no wrap) that is
// never shown and only tells the direction: a click is reported only when it moved the position.
// Holding an arrow repeats.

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

    // The arrows, for tests and for accessibility names.
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  signals:
    void clicked(plimsa::TUDBtnType button);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void step(int delta);

    int min_ = 0;
    int max_ = 10000;
    int position_ = 5000;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace plimsa
