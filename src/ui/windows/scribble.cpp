#include "windows/scribble.h"

#include <QPainter>

Scribble::Scribble(QWidget* parent) : QWidget(parent) {
    // Lies over the whole window, invisible to the pointer and the keyboard, and
    // paints nothing until there is something to show.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parent->rect());
}

void Scribble::showOnce(const QImage& picture) {
    picture_ = picture;
    state_ = State::Waiting;
    raise();
    repaint();
}

void Scribble::paintEvent(QPaintEvent*) {
    // Drawn by the first paint after showOnce(); any later paint leaves the
    // controls below as they paint themselves, which wipes it.
    switch (state_) {
        case State::Waiting: {
            QPainter painter(this);
            painter.drawImage(0, 0, picture_);
            state_ = State::Shown;
            break;
        }
        case State::Shown:
            picture_ = QImage();
            state_ = State::None;
            break;
        case State::None:
            break;
    }
}
