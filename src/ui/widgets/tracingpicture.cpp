/*
 * Keeps the picture's place in grid cells and turns it into pixels only when painting. paintOver()
 * draws one cell at a time, so the scaled picture is rendered once into a layer as large as the
 * grid, and each call copies its piece. A change of picture, origin or scale has to mark that
 * layer stale; opacity and hiding need not, as they apply when the layer is drawn.
 */
#include "widgets/tracingpicture.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr double kCells = 32.0;
// The picture's size stays between a cell and eight times the grid.
constexpr double kSmallest = 1.0;
constexpr double kLargest = 8 * kCells;

}  // namespace

void TracingPicture::setPicture(const QImage& picture) {
    picture_ = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    hidden_ = false;
    layerStale_ = true;
    if (picture_.isNull())
        return;
    // A 64 x 48 picture gets scale 0.5, covers 32 x 24 cells and starts at (0, 4).
    scale_ = kCells / std::max(picture_.width(), picture_.height());
    origin_ = QPointF((kCells - picture_.width() * scale_) / 2,
                      (kCells - picture_.height() * scale_) / 2);
}

void TracingPicture::moveBy(QPointF cells) {
    origin_ += cells;
    layerStale_ = true;
}

void TracingPicture::scaleBy(double factor, QPointF about) {
    if (!hasPicture())
        return;
    const double longest = std::max(picture_.width(), picture_.height());
    const double scale = std::clamp(scale_ * factor, kSmallest / longest, kLargest / longest);
    // The ratio is taken after clamping, so the point stays put even at the size limits. Doubling
    // about 16 moves an origin of 0 to 16 - 16 * 2 = -16. It needs the old scale_, which is
    // replaced only afterwards.
    origin_ = about - (about - origin_) * (scale / scale_);
    scale_ = scale;
    layerStale_ = true;
}

void TracingPicture::paintOver(QPainter& painter, const QRect& cell, QPoint topLeft, int pitch) {
    if (!shown() || opacity_ <= 0)
        return;
    if (layerStale_ || pitch != layerPitch_ || topLeft != layerTopLeft_) {
        const int side = static_cast<int>(kCells) * pitch;
        layer_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        layer_.fill(Qt::transparent);
        QPainter p(&layer_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(origin_ * pitch, QSizeF(picture_.size()) * scale_ * pitch), picture_);
        layerPitch_ = pitch;
        layerTopLeft_ = topLeft;
        layerStale_ = false;
    }
    const double before = painter.opacity();
    painter.setOpacity(before * opacity_);
    painter.drawImage(cell, layer_, cell.translated(-topLeft));
    painter.setOpacity(before);
}
