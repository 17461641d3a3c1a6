/*
 * Shows a picture scaled into a 320-pixel square view and lets the mouse, wheel and arrow keys
 * move or resize a square frame over it. Frames are held in picture pixels: scale() and origin()
 * turn them into view pixels for painting and hit tests, and toPicture() turns pointer positions
 * back. The input handlers build a wanted frame and hand it to edit(), which constrains it, stores
 * it through setFrame() and emits frameEdited(). A drag is recorded on press, followed on move
 * against its starting values, and ended on release.
 */
#include "windows/pictureframer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kViewSide = 320;
// How near to a corner (in view pixels) a press takes the corner.
constexpr double kCornerReach = 8;

// A canvas to screen readers, named after the frame where it is now.
class PictureFramerAccessible : public QAccessibleWidget {
  public:
    explicit PictureFramerAccessible(PictureFramer* framer)
        : QAccessibleWidget(framer, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name)
            return own;
        const qm::Frame f = static_cast<const PictureFramer*>(widget())->frame();
        //: Read by screen readers: %1 the control's name, then the frame's left, top
        //: and side in pixels of the picture.
        return PictureFramer::tr("%1: frame at x %2, y %3, %4 pixels square")
            .arg(own)
            .arg(f.x)
            .arg(f.y)
            .arg(f.size);
    }
};

QAccessibleInterface* PictureFramerFactory(const QString&, QObject* object) {
    // Qt asks an installed factory about objects of other classes too; null leaves those to the
    // remaining factories.
    if (auto* framer = qobject_cast<PictureFramer*>(object))
        return new PictureFramerAccessible(framer);
    return nullptr;
}

}  // namespace

PictureFramer::PictureFramer(QWidget* parent) : QWidget(parent) {
    // A function-local static installs the factory once, however many framers are made.
    // installFactory() returns void, so the comma expression supplies the value to store.
    static const bool accessible = (QAccessible::installFactory(PictureFramerFactory), true);
    Q_UNUSED(accessible);
    setFixedSize(kViewSide, kViewSide);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and the hover cursor in
    // mouseMoveEvent() would not change.
    setMouseTracking(true);
}

void PictureFramer::setPicture(const QImage& shown, int width, int height, qm::Fit fit) {
    shown_ = shown;
    // At least 1 each way, because scale() divides by the longer side. The frame is left as it
    // was.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    fit_ = fit;
    update();
}

// Stores the frame as given, without constraining it or emitting frameEdited(), so an owner can
// set it from its own controls without being signalled back.
void PictureFramer::setFrame(qm::Frame frame) {
    if (frame == frame_)
        return;
    frame_ = frame;
    update();
    // The accessible name contains the frame's position and size, so a changed frame is a changed
    // name.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void PictureFramer::setQuartered(bool quartered) {
    quartered_ = quartered;
    update();
}

double PictureFramer::scale() const {
    return static_cast<double>(kViewSide) / std::max(width_, height_);
}

// The Whole square's corner sits at view (0, 0), so the picture is shifted by its negative. With a
// 640 x 480 picture the scale is 0.5; if that square starts at y -80, picture row 0 is drawn at
// view y 40.
QPointF PictureFramer::origin() const {
    const qm::Frame whole = qm::FitFrame(width_, height_, qm::Fit::Whole);
    return {-whole.x * scale(), -whole.y * scale()};
}

QRectF PictureFramer::frameRect() const {
    const double s = scale();
    return {origin().x() + frame_.x * s, origin().y() + frame_.y * s, frame_.size * s,
            frame_.size * s};
}

QPointF PictureFramer::toPicture(QPointF at) const {
    return (at - origin()) / scale();
}

// Compares after constraining, so pushing a frame against its limit neither repaints nor emits.
// setFrame() comes before the signal, so a receiver calling frame() reads the new value.
void PictureFramer::edit(qm::Frame wanted) {
    const qm::Frame frame = qm::ConstrainFrame(wanted, width_, height_, fit_);
    if (frame == frame_)
        return;
    setFrame(frame);
    emit frameEdited(frame_);
}

void PictureFramer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window().color().darker(115));
    const QRectF picture(origin(), QSizeF(width_ * scale(), height_ * scale()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture, shown_);
    // Outside the frame the picture is dimmed.
    const QRectF frame = frameRect();
    // Subtracting the frame from the whole view dims the margins around the picture as well, while
    // a part of the frame that lies past the picture's edge stays undimmed.
    QPainterPath outside;
    outside.addRect(rect());
    QPainterPath inside;
    inside.addRect(frame);
    painter.fillPath(outside.subtracted(inside), QColor(0, 0, 0, 110));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1));
    if (quartered_) {
        painter.drawLine(QPointF(frame.center().x(), frame.top()),
                         QPointF(frame.center().x(), frame.bottom()));
        painter.drawLine(QPointF(frame.left(), frame.center().y()),
                         QPointF(frame.right(), frame.center().y()));
    }
    painter.setPen(QPen(hasFocus() ? palette().highlight().color() : QColor(Qt::white), 2));
    painter.drawRect(frame);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    for (const QPointF corner :
         {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
        painter.drawRect(QRectF(corner - QPointF(3, 3), QSizeF(6, 6)));
}

void PictureFramer::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    const QRectF frame = frameRect();
    frameAtStart_ = frame_;
    dragStart_ = toPicture(at);
    drag_ = Drag::None;
    const QPointF corners[] = {frame.topLeft(), frame.topRight(), frame.bottomLeft(),
                               frame.bottomRight()};
    // Corners are tried before the inside because their reach of 8 view pixels overlaps it. The
    // array order makes 3 - c the diagonal opposite: 0 (top left) pairs with 3 (bottom right), 1
    // with 2.
    for (int c = 0; c < 4; ++c)
        if (std::abs(at.x() - corners[c].x()) <= kCornerReach &&
            std::abs(at.y() - corners[c].y()) <= kCornerReach) {
            drag_ = Drag::Resize;
            anchor_ = toPicture(corners[3 - c]);  // the opposite corner stays
            return;
        }
    if (frame.contains(at))
        drag_ = Drag::Move;
}

void PictureFramer::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = toPicture(event->position());
    if (drag_ == Drag::Move) {
        // Measured from where the drag began, not from the last event, so rounding and
        // constraining do not add up over many small moves.
        const QPointF by = at - dragStart_;
        edit({frameAtStart_.x + static_cast<int>(std::lround(by.x())),
              frameAtStart_.y + static_cast<int>(std::lround(by.y())), frameAtStart_.size});
    } else if (drag_ == Drag::Resize) {
        // The longer distance from the anchor gives the side, and the signs tell which way the
        // square opens. With the anchor at (100, 100) and the pointer at (70, 120), dx is -30 and
        // dy 20, giving side 30 at (70, 100).
        const double dx = at.x() - anchor_.x(), dy = at.y() - anchor_.y();
        const int size =
            std::max(1, static_cast<int>(std::lround(std::max(std::abs(dx), std::abs(dy)))));
        const int ax = static_cast<int>(std::lround(anchor_.x()));
        const int ay = static_cast<int>(std::lround(anchor_.y()));
        qm::Frame wanted{dx < 0 ? ax - size : ax, dy < 0 ? ay - size : ay, size};
        // A frame too large for the fit shrinks towards the corner that stays.
        const qm::Frame kept = qm::ConstrainFrame(wanted, width_, height_, fit_);
        // Position is recomputed from the anchor with the permitted side. If 30 is cut to 24 in
        // that example, the frame becomes (76, 100), and its right edge is still at 100.
        if (kept.size < size) {
            wanted = {dx < 0 ? ax - kept.size : ax, dy < 0 ? ay - kept.size : ay, kept.size};
        }
        edit(wanted);
    } else {
        // No drag is running, so only the cursor is chosen; during a drag it keeps the shape it
        // had.
        const QRectF frame = frameRect();
        bool corner = false;
        for (const QPointF c :
             {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
            corner = corner || (std::abs(event->position().x() - c.x()) <= kCornerReach &&
                                std::abs(event->position().y() - c.y()) <= kCornerReach);
        setCursor(corner                              ? Qt::SizeFDiagCursor
                  : frame.contains(event->position()) ? Qt::SizeAllCursor
                                                      : Qt::ArrowCursor);
    }
}

void PictureFramer::mouseReleaseEvent(QMouseEvent*) {
    drag_ = Drag::None;
}

void PictureFramer::wheelEvent(QWheelEvent* event) {
    // Ignoring a plain wheel turn passes it on to the parent, which may scroll.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    // A notch grows or shrinks the frame by a twentieth, about its centre.
    const int step = std::max(1, frame_.size / 20);
    const int size = frame_.size + (event->angleDelta().y() > 0 ? step : -step);
    // Integer halves keep the centre to within a pixel: side 100 grows to 105 and moves by 2.
    // Below side 40 the step is 1 and the half is 0, so the top left corner stays put.
    const int grown = size - frame_.size;
    edit({frame_.x - grown / 2, frame_.y - grown / 2, size});
    event->accept();
}

void PictureFramer::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    int dx = 0, dy = 0;
    switch (event->key()) {
        case Qt::Key_Left:
            dx = -step;
            break;
        case Qt::Key_Right:
            dx = step;
            break;
        case Qt::Key_Up:
            dy = -step;
            break;
        case Qt::Key_Down:
            dy = step;
            break;
        default:
            // Other keys go to the base class, which ignores them so that the parent can act on
            // them.
            QWidget::keyPressEvent(event);
            return;
    }
    edit({frame_.x + dx, frame_.y + dy, frame_.size});
}
