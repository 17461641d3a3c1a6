/*
 * Keeps the four sections in one 64 x 64 image, which refresh() and refreshCells() fill from the
 * source and paintEvent() enlarges onto the widget. Painting, partial repaints and clicks all take
 * their places from sectionRect(), so a change of layout belongs there and in sizeHint() together.
 * Throughout, section % 2 is the column and section / 2 the row.
 */
#include "widgets/wholedesignview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

WholeDesignView::WholeDesignView(QWidget* parent)
    : QWidget(parent), design_(2 * kCells, 2 * kCells, QImage::Format_RGB32) {
    design_.fill(Qt::white);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

void WholeDesignView::setCellSize(int size) {
    cellSize_ = std::max(1, size);
    setFixedSize(sizeHint());
    update();
}

QSize WholeDesignView::sizeHint() const {
    // Two sections and three gaps, before, between and after them: at cell size 2 that is 128 + 12
    // = 140 pixels.
    const int side = 2 * kCells * cellSize_ + 3 * kGap;
    return {side, side};
}

QRect WholeDesignView::sectionRect(int section) const {
    const int side = kCells * cellSize_;
    // At cell size 2 a section is 64 pixels wide, so section 3 starts at 4 + 68 = 72 both across
    // and down.
    return {kGap + (section % 2) * (side + kGap), kGap + (section / 2) * (side + kGap), side, side};
}

void WholeDesignView::setShownSection(int section) {
    if (section == shown_)
        return;
    const int old = std::exchange(shown_, section);
    // The frame lies outside the section's own rectangle, so both the old and the new place are
    // repainted with the gap around them.
    update(sectionRect(old).adjusted(-kGap, -kGap, kGap, kGap));
    update(sectionRect(shown_).adjusted(-kGap, -kGap, kGap, kGap));
}

void WholeDesignView::refresh() {
    if (source_)
        for (int s = 0; s < 4; ++s)
            for (int y = 0; y < kCells; ++y)
                for (int x = 0; x < kCells; ++x)
                    design_.setPixel((s % 2) * kCells + x, (s / 2) * kCells + y, source_(s, x, y));
    update();
}

void WholeDesignView::refreshCells(int section, const QRect& cells) {
    // Clipping keeps the writes inside this section's quarter of the image; a column of 32 would
    // otherwise land in the neighbour.
    const QRect area = cells & QRect(0, 0, kCells, kCells);
    if (source_)
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                design_.setPixel((section % 2) * kCells + x, (section / 2) * kCells + y,
                                 source_(section, x, y));
    const QRect r = sectionRect(section);
    update(QRect(r.topLeft() + area.topLeft() * cellSize_, area.size() * cellSize_));
}

void WholeDesignView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), palette().window());
    for (int s = 0; s < 4; ++s) {
        const QRect target = sectionRect(s);
        if (event->region().intersects(target))
            painter.drawImage(target, design_,
                              QRect((s % 2) * kCells, (s / 2) * kCells, kCells, kCells));
    }
    // The shown section: a dark frame in the gap around it.
    const QRect frame = sectionRect(shown_).adjusted(-2, -2, 2, 2);
    // Two pixels out with a pen two wide, the frame stays inside the gap of 4 and covers no cells.
    painter.setPen(QPen(palette().highlight().color(), 2));
    painter.drawRect(frame);
}

void WholeDesignView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Each section also takes the 2 pixels around it, so neighbours meet in the middle of the gap
    // without overlapping. A click on the outermost 2 pixels of the widget hits no section and
    // emits nothing.
    for (int s = 0; s < 4; ++s)
        if (sectionRect(s)
                .adjusted(-kGap / 2, -kGap / 2, kGap / 2, kGap / 2)
                .contains(event->position().toPoint())) {
            emit sectionClicked(s);
            return;
        }
}
