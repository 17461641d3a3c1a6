#pragma once

// The look the program's windows share.

#include <QImage>
#include <Qt>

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

// Places `window` in the middle of the primary screen's free area.
void CentreOnScreen(QWidget& window);

// A PNG picture among the program's resources, read by the toolkit's own PNG
// reader alone. Read any other way, the first picture loads every image format
// plugin installed (and the libraries they use) to ask whether one of them wants
// it: tens of milliseconds before the main window can show.
QImage ResourcePng(const QString& path);
