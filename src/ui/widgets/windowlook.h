#pragma once

// The look the program's windows share.

#include <QImage>
#include <Qt>

class QMessageBox;
class QString;
class QWidget;

// A small tool window with a caption and a close button only.
inline constexpr Qt::WindowFlags kToolWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Tahoma at 11 pixels, or where it is missing a narrow face that keeps the
// texts inside the places they were given.
void SetNarrowTahoma(QWidget& window);

// Gives `window` a fixed client size and a white face.
void SetFixedWhiteFace(QWidget& window, int width, int height);

// The width `window` needs for its title to show whole in the title bar, beside
// the window manager's icon and buttons: the title in the desktop's font, bold,
// and room for the buttons. An estimate, as the window manager draws the bar.
int TitleFitWidth(const QWidget& window);

// Makes a message box at least TitleFitWidth() wide, so that a short message
// ("Saved!") does not cut its title.
void FitTitle(QMessageBox& box);

// Places `window` in the middle of the primary screen's free area.
void CentreOnScreen(QWidget& window);

// A PNG picture among the program's resources, read by the toolkit's own PNG
// reader alone. Read any other way, the first picture loads every image format
// plugin installed (and the libraries they use) to ask whether one of them wants
// it: tens of milliseconds before the main window can show.
QImage ResourcePng(const QString& path);
