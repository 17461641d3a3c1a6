#pragma once

// The pattern editor: a pixel grid over one section of a private copy of the
// selected slot's record, with drawing tools and whole-section edits, a palette
// column, the section and grid selectors, a tiled preview, the whole design, a
// picture to trace, the switch between simple and pro design, and Update, which
// writes the copy back. Every edit is one step of the editor's own undo history.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "app/prompts.h"
#include "patterns/patternrecord.h"
#include "patterns/sectiontools.h"
#include "widgets/patterntoolbar.h"
#include "widgets/tracingpicture.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class CellGrid;
class ReplaceColourDialog;
class TiledPreview;
class WholeDesignView;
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
    // 512) and the palette number both grids paint with: the copy's own, the one
    // Update stores (the main window's palette box is a way of looking only).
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

    // The grid's zoom: pixels from one cell to the next, and the levels it takes.
    static constexpr std::array<int, 9> kZoomPitches = {7, 9, 11, 13, 16, 19, 23, 27, 32};
    int zoomPitch() const { return kZoomPitches[static_cast<std::size_t>(zoom_)]; }
    void zoomBy(int steps);

    const TracingPicture& tracing() const { return tracing_; }

    // Controls.
    PatternToolBar* toolBar;
    QScrollArea* gridArea;    // the pixel grid scrolls in it when larger
    CellGrid* pixelGrid;      // the pixel grid
    CellGrid* paletteColumn;  // the palette column
    QLabel* paletteLabel;
    QComboBox* paletteBox;    // the record's palette, "1" to "16"
    QLabel* designKindLabel;  // design kind
    QGroupBox* sectionGroup;
    std::array<QRadioButton*, 4> sectionButtons;
    QGroupBox* gridGroup;
    std::array<QRadioButton*, 2> gridButtons;
    QPushButton* swapButton;    // Swap
    QPushButton* updateButton;  // Update
    QLabel* tiledLabel;
    TiledPreview* tiledPreview;
    QLabel* wholeLabel;
    WholeDesignView* wholeDesign;
    QLabel* opacityLabel;
    QSlider* opacitySlider;                        // "Tracing opacity", in per cent
    ReplaceColourDialog* replaceDialog = nullptr;  // made when first used

    // Handlers.
    void loadCurrentSlot();
    void paintPixelCell(QPainter& painter, int col, int row, const QRect& rect);
    void onPixelCellSelected(int col, int row);
    void paintPaletteCell(QPainter& painter, int col, int row, const QRect& rect);
    void onPaletteCellSelected(int col, int row);
    void onSectionChosen();
    void onGridChosen();
    void onSwapClicked();
    // A palette chosen in the box becomes the copy's own; one undo step.
    void onPaletteChosen(int index);
    void onUpdateClicked();
    // Right click on the pixel grid: the cell's colour becomes the current colour.
    void onPixelCellPicked(int col, int row);
    // Shift + click: fills the connected area of the cell's colour.
    void onPixelCellFilled(int col, int row);
    // Space on the grid's cursor cell: the tool acts there.
    void onPixelCellActivated(int col, int row);
    // Whole-section edits on the shown section, or on all four with "Apply to all
    // sections"; each one step.
    void applySectionEdit(const qm::SectionEdit& edit);
    void applySectionEditTo(int section, const qm::SectionEdit& edit);
    void onReplaceColourClicked();
    // A picture file to trace; std::nullopt asks for one.
    void onTracingPictureClicked();
    void showTracingPicture(const QImage& picture);
    void onWholeDesignClicked(int section);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Step {
        qm::PatternRecord record;
        int section;  // shown section when the step was made
    };

    void createControls();
    void createTools();
    void arrangeControls();
    void setTool(PatternToolBar::Tool tool);
    bool drawsShapes() const;
    // The cells a shape from `from` to `to` covers with the present tool, mirror
    // and modifiers.
    std::vector<qm::Cell> shapeCells(qm::Cell from, qm::Cell to, bool shift) const;
    // The drawing tools at a cell: the pen, a fill, a pick, a shape's next corner.
    void penAt(qm::Cell cell);
    void fillAt(qm::Cell cell);
    void shapeTo(qm::Cell cell, bool shift);
    // What changed must be shown: some cells of the shown section, or sections whole.
    void showChangedCells(const std::vector<qm::Cell>& cells);
    void showChangedSections();
    void layOutGrid();
    QRgb cellColour(int section, int x, int y) const;
    void paintOverlay(QPainter& painter, const QRect& area);
    void moveTracing(QPointF cells);
    int sectionNumber() const { return shownSection_ / static_cast<int>(qm::kSectionBytes); }
    void setColour(int colour);
    void showDesignKind();
    // The palette box follows the copy's palette.
    void showPalette();
    void showSection(int offset);
    // The caption follows the pointer, changing at most every 30 ms:
    // a quick pointer would otherwise rewrite the title bar on every move.
    void updateCaption();
    void showCaption();
    // An edit is one undo step between these two; a stroke of the mouse keeps one open.
    void beginStep();
    void endStep();
    void restore(std::deque<Step>& from, std::deque<Step>& to);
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
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    PatternToolBar::Tool tool_ = PatternToolBar::Pen;
    qm::Mirror mirror_;
    int zoom_ = 3;  // kZoomPitches[3] is the grid as it first opens
    // A shape being drawn: its first corner and the cells it painted last.
    std::optional<qm::Cell> anchor_;
    std::vector<qm::Cell> shapeCells_;
    bool strokeStarting_ = false;  // the next cell is the first of a stroke
    TracingPicture tracing_;
    std::optional<QPoint> tracingGrab_;  // where a drag of the picture is, in pixels
    FileDialogSettings tracingDialog_;
};
