#include "widgets/picturebutton.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

PictureButton::PictureButton(QWidget* parent, const QString& resource)
    : QWidget(parent), pixmap_(resource) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull())
        return;
    QPainter painter(this);
    if (isEnabled()) {
        painter.drawPixmap(0, 0, pixmap_);
        return;
    }
    if (disabledPixmap_.isNull()) {
        QStyleOption option;
        option.initFrom(this);
        disabledPixmap_ = style()->generatedIconPixmap(QIcon::Disabled, pixmap_, &option);
    }
    painter.drawPixmap(0, 0, disabledPixmap_);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    // A disabled widget gets no mouse events at all.
    if (click)
        emit clicked();
}

void PictureButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    enterPos_ = event->globalPosition().toPoint();
    emit mouseEntered();
}

void PictureButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        pressed_ = false;
        update();
    }
    QWidget::changeEvent(event);
}

void PictureButton::showHintNow() {
    if (toolTip().isEmpty())
        return;
    // QToolTip places the hint a little below and right of the given point.
    QToolTip::showText(enterPos_, toolTip(), this);
}
