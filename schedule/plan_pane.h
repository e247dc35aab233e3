#pragma once

// The schedule window's plan: the parts that change the loan's payments (the extra payments,
// then the rate changes and fees), each a section under the one before, in a pane of its own that
// scrolls. What is typed or pasted into a section never sizes the pane, nor so the window: the
// pane's width is that of its widest section with every field shown, measured when a section
// comes in and when the fonts change, never from the texts in it.

#include <QScrollArea>

class QVBoxLayout;

namespace plimsa {

class PlanPane : public QScrollArea {
    Q_OBJECT

  public:
    explicit PlanPane(QWidget* parent = nullptr);

    // Puts `section` under the sections already there.
    void addSection(QWidget* section);

    QSize sizeHint() const override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void measure();

    QWidget* sections_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    int sectionsWidth_ = 0;
};

}  // namespace plimsa
