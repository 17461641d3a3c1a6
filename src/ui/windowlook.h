#pragma once

// The look the program's windows share.

class QWidget;

// Gives `window` a fixed client size and a white face.
void SetFixedWhiteFace(QWidget& window, int width, int height);

// Places `window` in the middle of the primary screen's free area.
void CentreOnScreen(QWidget& window);
