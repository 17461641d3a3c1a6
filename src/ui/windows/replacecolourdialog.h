#pragma once

// "Replace colour": which colour of the pattern becomes which, chosen from two
// rows of the palette's colours, in the shown section or in all four.

#include <QDialog>
#include <functional>

class CellGrid;
class QLabel;
class QRadioButton;

class ReplaceColourDialog : public QDialog {
    Q_OBJECT
  public:
    // `colour` gives the display colour of a pixel value (1..15).
    ReplaceColourDialog(QWidget* parent, std::function<QRgb(int value)> colour);

    // Sets both choices (pixel values 1..15) and the scope before opening.
    void choose(int from, int to, bool allSections);
    int from() const;
    int to() const;
    bool allSections() const;

    CellGrid* fromRow;
    CellGrid* toRow;
    QLabel* fromLabel;
    QLabel* toLabel;
    QRadioButton* shownSectionButton;
    QRadioButton* allSectionsButton;

  private:
    std::function<QRgb(int value)> colour_;
};
