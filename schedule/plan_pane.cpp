#include "schedule/plan_pane.h"

#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace plimsa {

PlanPane::PlanPane(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("planpane"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // Its sections take the keyboard, not the pane.
    setFocusPolicy(Qt::NoFocus);
    sections_ = new QWidget(this);
    sections_->setObjectName(QStringLiteral("plansections"));
    column_ = new QVBoxLayout(sections_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->addStretch();
    setWidget(sections_);
    // The pane takes the window's background: its sections read as part of the window.
    sections_->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void PlanPane::addSection(QWidget* section) {
    column_->insertWidget(column_->count() - 1, section);
    measure();
}

// A section's widest state: its own hint, or that of a part it shows only when opened.
void PlanPane::measure() {
    sectionsWidth_ = 0;
    for (int index = 0; index < column_->count(); ++index) {
        const QWidget* section = column_->itemAt(index)->widget();
        if (section == nullptr) {
            continue;
        }
        int widest = section->sizeHint().width();
        for (const QWidget* part : section->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            widest = std::max(widest, part->sizeHint().width());
        }
        sectionsWidth_ = std::max(sectionsWidth_, widest);
    }
    updateGeometry();
}

// As wide as the widest section beside a scroll bar; as high as a few lines of fields.
QSize PlanPane::sizeHint() const {
    const int margins = contentsMargins().left() + contentsMargins().right();
    return {sectionsWidth_ + verticalScrollBar()->sizeHint().width() + margins,
            fontMetrics().height() * 16};
}

void PlanPane::changeEvent(QEvent* event) {
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        measure();
    }
}

}  // namespace plimsa
