#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

class QPainter;

// A picture shown over the pattern editor's grid to trace, at an opacity, moved
// and scaled by the user. Its place is in cells of the grid, so that it stays
// on the same cells at any zoom. It is only ever painted: nothing of it reaches
// the pattern.
class TracingPicture {
  public:
    bool hasPicture() const { return !picture_.isNull(); }
    // Shown: there is a picture and it is not hidden.
    bool shown() const { return hasPicture() && !hidden_; }

    // A new picture, fitted whole into the 32 x 32 cells and centred.
    void setPicture(const QImage& picture);
    void setHidden(bool hidden) { hidden_ = hidden; }
    bool hidden() const { return hidden_; }
    // 0 (invisible) to 1.
    void setOpacity(double opacity) { opacity_ = opacity; }
    double opacity() const { return opacity_; }

    // Where the picture's top left corner lies, in cells, and how many cells a
    // pixel of it covers.
    QPointF origin() const { return origin_; }
    double scale() const { return scale_; }
    void moveBy(QPointF cells);
    // Scales by `factor` about a point given in cells, which stays where it is.
    void scaleBy(double factor, QPointF about);

    // The part of the picture over `cell` (grid widget coordinates) of a grid
    // whose first cell starts at `topLeft` with `pitch` pixels from cell to cell.
    void paintOver(QPainter& painter, const QRect& cell, QPoint topLeft, int pitch);

  private:
    QImage picture_;
    QImage layer_;  // the picture at the grid's size, made when needed
    QPoint layerTopLeft_;
    int layerPitch_ = 0;
    bool layerStale_ = true;
    bool hidden_ = false;
    double opacity_ = 0.5;
    QPointF origin_;
    double scale_ = 1.0;
};
