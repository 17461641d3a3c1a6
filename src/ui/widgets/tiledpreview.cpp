/*
 * Copies cell colours from the source into a 32 x 32 image and paints that image nine times, so
 * painting never calls the source. A new source or changed colours show only after refresh() or
 * refreshCells() has read them. The cell size affects the painted size alone, so changing it needs
 * no new reading.
 */
#include "widgets/tiledpreview.h"

#include <QPaintEvent>
#include <QPainter>

TiledPreview::TiledPreview(QWidget* parent)
    : QWidget(parent), section_(kCells, kCells, QImage::Format_RGB32) {
    section_.fill(Qt::white);
    // Qt no longer clears the background before painting, so the tiles have to cover the whole
    // widget; the fixed size from sizeHint() sees to that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
}

void TiledPreview::setCellSize(int size) {
    cellSize_ = std::max(1, size);
    setFixedSize(sizeHint());
    update();
}

QSize TiledPreview::sizeHint() const {
    const int side = kCells * kTiles * cellSize_;
    return {side, side};
}

void TiledPreview::refresh() {
    if (source_)
        for (int y = 0; y < kCells; ++y) {
            auto* line = reinterpret_cast<QRgb*>(section_.scanLine(y));
            for (int x = 0; x < kCells; ++x)
                line[x] = source_(x, y);
        }
    update();
}

void TiledPreview::refreshCells(const QRect& cells) {
    // Cells wholly outside the grid leave an empty area: the loops do not run and nothing is
    // repainted.
    const QRect area = cells & QRect(0, 0, kCells, kCells);
    if (source_)
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                section_.setPixel(x, y, source_(x, y));
    const int tile = kCells * cellSize_;
    // At cell size 3, two cells from (4, 5) become 6 x 3 pixels at (12, 15), repeated every 96
    // pixels.
    const QRect pixels(area.topLeft() * cellSize_, area.size() * cellSize_);
    for (int ty = 0; ty < kTiles; ++ty)
        for (int tx = 0; tx < kTiles; ++tx)
            update(pixels.translated(tx * tile, ty * tile));
}

void TiledPreview::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const int tile = kCells * cellSize_;
    for (int ty = 0; ty < kTiles; ++ty)
        for (int tx = 0; tx < kTiles; ++tx) {
            const QRect target(tx * tile, ty * tile, tile, tile);
            if (event->region().intersects(target))
                painter.drawImage(target, section_);
        }
}
