#pragma once

// The whole picture with the square frame over it that says which part of it
// becomes the design: drag inside the frame to move it, drag a corner or turn
// the wheel with Ctrl to resize it, arrow keys move it by one picture pixel
// (Shift: ten). The frame is kept as the fit allows (qm::ConstrainFrame).

#include <QImage>
#include <QWidget>

#include "pictures/framing.h"

class PictureFramer : public QWidget {
    Q_OBJECT
  public:
    explicit PictureFramer(QWidget* parent);

    // The picture as shown (any size: it is drawn scaled), its size in full-size
    // pixels, and the fit whose square the view shows.
    void setPicture(const QImage& shown, int width, int height, qm::Fit fit);
    void setFrame(qm::Frame frame);
    qm::Frame frame() const { return frame_; }
    // The 2 x 2 grid layout: the frame is drawn in four.
    void setQuartered(bool quartered);

  signals:
    // A move or resize by the person, already constrained.
    void frameEdited(qm::Frame frame);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The view shows the Whole square of the picture, so a frame past its edges
    // stays in sight: view pixels per picture pixel, and where picture pixel
    // (0, 0) is drawn.
    double scale() const;
    QPointF origin() const;
    QRectF frameRect() const;
    QPointF toPicture(QPointF at) const;
    void edit(qm::Frame wanted);

    enum class Drag { None, Move, Resize };
    QImage shown_;
    int width_ = 1, height_ = 1;
    qm::Fit fit_ = qm::Fit::Fill;
    qm::Frame frame_;
    bool quartered_ = false;
    Drag drag_ = Drag::None;
    QPointF dragStart_;  // in picture pixels
    qm::Frame frameAtStart_;
    QPointF anchor_;  // the corner that stays while resizing, in picture pixels
};
