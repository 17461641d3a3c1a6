#include "widgets/sectionpicture.h"

#include <QEnterEvent>
#include <QPainter>

SectionPicture::SectionPicture(QWidget* parent) : QWidget(parent) {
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
