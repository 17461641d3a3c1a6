#pragma once

// "screenshot.bmp": the old style (the main window's four sections with their
// frames) and the screenshot composer, which lays the four sections over the
// garment model cards and takes its picture a second after it is shown.

#include <QImage>
#include <QString>
#include <QWidget>

#include "app/prompts.h"

class QLabel;
class QTimer;
class SaveDocument;
class Selection;

// The name of the picture, in the folder it is written to.
inline const QString kScreenshotName = QStringLiteral("screenshot.bmp");

// Writes `picture` as a BMP file "screenshot.bmp" in `folder`, replacing an older
// one without asking, and only once the new one is complete. Returns the file's
// full path. Throws qm::Error naming the file when it cannot be written.
QString SaveScreenshot(const QImage& picture, const QString& folder);

// The old style: the main window's client area from (7, 7) to (152, 152), the
// four sections with their frames, rendered as the window paints them.
QImage OldStyleScreenshot(QWidget& main);

class ScreenshotComposer : public QWidget {
    Q_OBJECT
  public:
    // A borderless tool window of `parent`, hidden until shown for a picture of
    // the selected slot, which it writes into `screenshotFolder`.
    ScreenshotComposer(const SaveDocument& document, const Selection& selection, Prompts& prompts,
                       const QString& screenshotFolder, QWidget& parent);

    QLabel* frontCard;  // the model view cards
    QLabel* backCard;
    QLabel* leftCard;
    QLabel* rightCard;
    QLabel* frontSection;  // the selected slot's sections, drawn when shown
    QLabel* backSection;
    QLabel* leftSection;
    QLabel* rightSection;
    QTimer* captureTimer;  // one-shot: the picture is taken when it fires

    // The cards, once; the sections and the timer at each showing; the picture.
    void loadCards();
    void prepareCapture();
    void onCaptureTimer();
    // What the capture saves: the window as it is composed, 495 x 200 pixels
    // whatever the display's scale.
    QImage picture() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    const SaveDocument& document_;
    const Selection& selection_;
    Prompts& prompts_;
    QString screenshotFolder_;
};
