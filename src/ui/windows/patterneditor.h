#pragma once

// The pattern editor: a pixel grid over one section of a private copy of the
// selected slot's record, a palette column, the section and grid selectors, the
// switch between simple and pro design, and Update, which writes the copy back.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "patterns/patternrecord.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class CellGrid;
class Prompts;
class SaveDocument;
class Selection;

class PatternEditor : public QDialog {
    Q_OBJECT
  public:
    // A tool window of `parent` that edits the selected slot of `document`.
    PatternEditor(SaveDocument& document, const Selection& selection, Prompts& prompts,
                  QWidget* parent);

    // Opens the editor modally on the selected slot; returns when it is closed
    // (QDialog::Accepted after Update).
    int openOnCurrentSlot();

    // The private copy of the record being edited, the current colour (a
    // PixelValue, 1 to 15), the shown section (record offset 0, 1024, 1536 or
    // 512) and the palette number both grids paint with.
    const qm::PatternRecord& editedRecord() const { return buffer_; }
    int currentColour() const { return colour_; }
    int shownSection() const { return shownSection_; }
    int displayPalette() const;

    // The record differs from the one loaded at the opening.
    bool hasUnappliedChanges() const { return buffer_.bytes != loaded_.bytes; }
    // The close box: with unapplied changes, asks whether to update first.
    void reject() override;

    // Undo and redo within one opening.
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    void undo();
    void redo();

    // Controls.
    CellGrid* pixelGrid;      // the pixel grid
    CellGrid* paletteColumn;  // the palette column
    QLabel* paletteLabel;
    QLabel* designKindLabel;  // design kind
    QGroupBox* sectionGroup;
    std::array<QRadioButton*, 4> sectionButtons;
    QGroupBox* gridGroup;
    std::array<QRadioButton*, 2> gridButtons;
    QPushButton* swapButton;    // Swap
    QPushButton* updateButton;  // Update

    // Handlers.
    void loadCurrentSlot();
    void paintPixelCell(QPainter& painter, int col, int row, const QRect& rect);
    void onPixelCellSelected(int col, int row);
    void paintPaletteCell(QPainter& painter, int col, int row, const QRect& rect);
    void onPaletteCellSelected(int col, int row);
    void onSectionChosen();
    void onGridChosen();
    void onSwapClicked();
    void onUpdateClicked();
    // Right click on the pixel grid: the cell's colour becomes the current colour.
    void onPixelCellPicked(int col, int row);
    // Shift + click: fills the connected area of the cell's colour.
    void onPixelCellFilled(int col, int row);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Step {
        qm::PatternRecord record;
        int section;  // shown section when the step was made
    };

    void createControls();
    int sectionNumber() const { return shownSection_ / static_cast<int>(qm::kSectionBytes); }
    void setColour(int colour);
    void showDesignKind();
    void showSection(int offset);
    // The caption follows the pointer, changing at most every 30 ms:
    // a quick pointer would otherwise rewrite the title bar on every move.
    void updateCaption();
    void showCaption();
    // An edit is one undo step between these two; a stroke of the mouse keeps one open.
    void beginStep();
    void endStep();
    void restore(std::vector<Step>& from, std::vector<Step>& to);
    // Runs a handler body; false when it threw (and the error box said why).
    bool guarded(const std::function<void()>& body);

    SaveDocument& document_;
    const Selection& selection_;
    Prompts& prompts_;
    QButtonGroup* sections_;
    QButtonGroup* gridLines_;
    qm::PatternRecord buffer_;
    qm::PatternRecord loaded_;  // as loaded at the opening
    int colour_ = 1;
    int shownSection_ = 0;
    int paintPalette_ = 1;           // display palette of the paint in progress
    std::optional<QPoint> pointer_;  // cell under the pointer
    QTimer* captionTimer_;
    bool captionStale_ = false;
    std::optional<Step> open_;  // state before the edit in progress
    int strokeDepth_ = 0;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
};
