#pragma once

// "Import Picture": a picture made into the current slot's pattern, previewed
// as the main window will show it while the palette, dithering and layout are
// chosen.

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <optional>

#include "patterns/patternrecord.h"
#include "pictureio/picturefile.h"
#include "pictures/framing.h"
#include "pictures/quantise.h"

class PictureFramer;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSettings;
class QSpinBox;
class QToolButton;

// The four sections 2 x 2, each 64 x 64 (every pattern pixel 2 x 2), framed as
// in the main window.
class PatternPreview : public QWidget {
    Q_OBJECT
  public:
    explicit PatternPreview(QWidget* parent);
    void setSections(const std::array<QImage, 4>& sections);
    const std::array<QImage, 4>& sections() const { return sections_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<QImage, 4> sections_;
};

class ImportPictureDialog : public QDialog {
    Q_OBJECT
  public:
    // `record` is the slot's pattern now: the result keeps its bytes but for the
    // pixels and PaletteIndex, and under Automatic a tie goes to its palette. The
    // fit and the resampling chosen last are kept in `settings` (when given).
    ImportPictureDialog(qmpic::LoadedPicture picture, const qm::PatternRecord& record,
                        const QString& fileName, QWidget* parent = nullptr,
                        QSettings* settings = nullptr);

    // The slot the result goes into, named in the title ("Import Picture into P1-3").
    void setTargetSlot(int slot);

    // Runs the dialog for `picture` over `record` (as the constructor takes
    // them) for `slot` through `run` (exec() when empty); the record chosen, or
    // std::nullopt when it was cancelled.
    static std::optional<qm::PatternRecord> Choose(qmpic::LoadedPicture picture,
                                                   const qm::PatternRecord& record, int slot,
                                                   const QString& fileName, QWidget* parent,
                                                   QSettings* settings,
                                                   const std::function<int(QDialog&)>& run);

    // The record as Import would write it, for the current choices.
    qm::PatternRecord result() const;
    // The quantised picture for the current choices.
    const qm::Quantised& chosenResult() const;

    // Controls.
    PatternPreview* patternPreview;
    QComboBox* paletteBox;             // palette: Automatic, 1..16, each with its mean error
    QRadioButton* noDitheringButton;   // dithering: None
    QRadioButton* ditheringButton;     // dithering: Floyd-Steinberg
    QRadioButton* wholePatternButton;  // layout: all four sections
    QRadioButton* tiledButton;         // layout: 2 x 2
    // All 16 results at once, small, each with its error and its palette's
    // colours; clicking one chooses that palette. paletteChoices[p - 1] is palette p.
    std::array<QToolButton*, 16> paletteChoices;
    // The framing: the picture with its frame, turned and mirrored; the frame in
    // numbers (picture pixels); the fit; the resampling.
    PictureFramer* framer;
    QPushButton* rotateLeftButton;
    QPushButton* rotateRightButton;
    QPushButton* flipButton;
    QSpinBox* frameXBox;
    QSpinBox* frameYBox;
    QSpinBox* frameSizeBox;
    QRadioButton* fitWholeButton;  // Fit whole picture
    QRadioButton* fillButton;      // Fill frame
    QRadioButton* smoothButton;    // Resampling: Smooth
    QRadioButton* pixelArtButton;  // Resampling: Pixel art
    QLabel* resultLabel;           // the file and the error of the result
    QPushButton* importButton;     // Import
    QPushButton* cancelButton;     // Cancel

    // Handlers.
    void onPaletteChosen();
    void onDitheringChosen();
    void onLayoutChosen();
    void onFrameEdited(qm::Frame frame);
    void onFrameNumbersEdited();
    void onRotateLeftClicked();
    void onRotateRightClicked();
    void onFlipClicked();
    void onFitChosen();
    void onResamplingChosen();

    // How the picture is framed now.
    const qm::Framing& framing() const { return framing_; }

  private:
    void createFramingControls();
    // Shows the turned picture and the frame, in the framer and in numbers.
    void showPicture();
    void showFrame();
    void turnTo(qm::Orientation orientation);
    // Quantises in all 16 palettes for the current framing, dithering and layout.
    void requantise();
    // Shows the result of the current palette choice.
    void showChoice();
    // The 16 small results for the current dithering and layout.
    void showAllResults();
    // The pattern's four sections as `result` makes them, 32 x 32 each.
    std::array<QImage, 4> renderSections(const qm::Quantised& result, int scale) const;
    void guarded(const std::function<void()>& body);

    qmpic::LoadedPicture picture_;
    QSettings* settings_ = nullptr;
    qm::Framing framing_;
    qm::PatternRecord record_;
    QString fileName_;
    std::array<qm::Quantised, 16> results_;
    int automatic_ = 1;  // the palette Automatic stands for
};
