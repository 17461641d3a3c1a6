#pragma once

// "screenshot.bmp": the old style (the main window's four sections with their
// frames) and the screenshot composer, which lays the four sections over the
// garment model cards and takes its picture a second after it is shown.

#include <QImage>
#include <QString>
#include <QWidget>

#include "prompts.h"

class QLabel;
class QTimer;
class TForm1;

// The name of the picture, in the folder it is written to.
inline const QString kScreenshotName = QStringLiteral("screenshot.bmp");

// Writes `picture` as a BMP file "screenshot.bmp" in `folder`, replacing an older
// one without asking, and only once the new one is complete. Returns the file's
// full path. Throws qm::Error naming the file when it cannot be written.
QString SaveScreenshot(const QImage& picture, const QString& folder);

// The old style: the main window's client area from (7, 7) to (152, 152), the
// four sections with their frames, rendered as the window paints them.
QImage OldStyleScreenshot(TForm1& main);

class TForm4 : public QWidget {
    Q_OBJECT
  public:
    // A borderless tool window of `main`, hidden until shown for a picture.
    TForm4(TForm1& main, Prompts& prompts);

    QLabel* Image1;  // the model view cards
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Image4;
    QLabel* Image5;  // copies of the main window's sections, taken when shown
    QLabel* Image6;
    QLabel* Image7;
    QLabel* Image8;
    QTimer* Timer1;  // one-shot: the picture is taken when it fires

    void FormCreate();
    void FormShow();
    void Timer1Timer();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    TForm1& main_;
    Prompts& prompts_;
};
