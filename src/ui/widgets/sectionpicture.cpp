/*
 * Callers draw into the image that canvas() hands out and must then call update() themselves,
 * since writing to it schedules no repaint; paintEvent() copies it unscaled to the widget's top
 * left corner.
 */
#include "widgets/sectionpicture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QPainter>

namespace {

// To screen readers a section picture is an image; the window names it after
// what it shows.
QAccessibleInterface* SectionPictureFactory(const QString&, QObject* object) {
    if (auto* picture = qobject_cast<SectionPicture*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

SectionPicture::SectionPicture(QWidget* parent) : QWidget(parent) {
    // The initialiser of a function's static runs once per process, so the first picture made
    // installs the factory and later ones do not install it again.
    static const bool accessible = (QAccessible::installFactory(SectionPictureFactory), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::NoFocus);
}

QImage& SectionPicture::canvas() {
    if (picture_.isNull())
        picture_ = QImage(64, 64, QImage::Format_RGB32);
    return picture_;
}

void SectionPicture::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void SectionPicture::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    emit mouseEntered();
}
