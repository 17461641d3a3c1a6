#pragma once

// "Import Picture": a picture made into the current slot's pattern, previewed
// as the main window will show it while the palette, dithering and layout are
// chosen.

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>

#include "patterns/patternrecord.h"
#include "pictureio/picturefile.h"
#include "pictures/quantise.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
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
    // pixels and PaletteIndex, and under Automatic a tie goes to its palette.
    ImportPictureDialog(qmpic::LoadedPicture picture, const qm::PatternRecord& record,
                        const QString& fileName, QWidget* parent = nullptr);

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
    QLabel* resultLabel;        // the file and the error of the result
    QPushButton* importButton;  // Import
    QPushButton* cancelButton;  // Cancel

    // Handlers.
    void onPaletteChosen();
    void onDitheringChosen();
    void onLayoutChosen();

  private:
    // Quantises in all 16 palettes for the current dithering and layout.
    void requantise();
    // Shows the result of the current palette choice.
    void showChoice();
    // The 16 small results for the current dithering and layout.
    void showAllResults();
    // The pattern's four sections as `result` makes them, 32 x 32 each.
    std::array<QImage, 4> renderSections(const qm::Quantised& result, int scale) const;
    void guarded(const std::function<void()>& body);

    qmpic::LoadedPicture picture_;
    qm::PatternRecord record_;
    QString fileName_;
    std::array<qm::Quantised, 16> results_;
    int automatic_ = 1;  // the palette Automatic stands for
};
