#include "widgets/windowlook.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImageReader>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QWidget>

void SetNarrowTahoma(QWidget& window) {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(11);
    window.setFont(font);
}

void SetFixedWhiteFace(QWidget& window, int width, int height) {
    window.setFixedSize(width, height);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::white);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
}

int TitleFitWidth(const QWidget& window) {
    // Window managers draw the title in the desktop's font, bold; the program's
    // own font is the desktop's.
    QFont font = QGuiApplication::font();
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(window.windowTitle());
    // The icon on one side, the buttons on the other, their spacing and the
    // label's margins: about five times the height of a title bar.
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return text + 5 * bar;
}

void FitTitle(QMessageBox& box) {
    // Qt's own way to widen a message box: its layout sizes it anew at every showing.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(TitleFitWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
}

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

QImage ResourcePng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
