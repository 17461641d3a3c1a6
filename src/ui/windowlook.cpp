/*
 * Sets a window's fixed size, white background and place on the screen; CentreOnScreen() uses the
 * size the window has at the call, so sizing comes first.
 */
#include "windowlook.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

void SetFixedWhiteFace(QWidget& window, int width, int height) {
    window.setFixedSize(width, height);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::white);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
}

void CentreOnScreen(QWidget& window) {
    // Without a primary screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}
