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
class Prompts;
class TForm1;

// A grid of cells inside a two-pixel sunken frame. It paints no cell itself: each
// cell that needs painting is handed to the cell painter. It has a current cell,
// moved by the mouse and the arrow keys; every move onto a cell, and every left
// click on one, is reported by selectCell.
class CellGrid : public QWidget {
    Q_OBJECT
  public:
    using CellPainter = std::function<void(QPainter& painter, int col, int row, const QRect& rect)>;

    static constexpr int kBorder = 2;

    CellGrid(QWidget* parent, int columns, int rows, int cellWidth, int cellHeight, int lineWidth);

    void setCellPainter(CellPainter painter) { cellPainter_ = std::move(painter); }
    // Called at the start of every paint, before the first cell.
    void setPaintStarter(std::function<void()> starter) { paintStarter_ = std::move(starter); }
    // Cell size and the width of the lines between cells (0 or more).
    void setCellLayout(int cellWidth, int cellHeight, int lineWidth);
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    int lineWidth() const { return lineWidth_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // Whether the current cell is marked while the grid does not have the focus.
    void setMarkAlways(bool always) { markAlways_ = always; }

    QPoint currentCell() const { return current_; }
    // Moves the current cell without reporting it.
    void setCurrentCell(QPoint cell);

    // Where a cell lies (widget coordinates) and which cell is under a point.
    QRect cellRect(int col, int row) const;
    std::optional<QPoint> cellAt(QPoint pos) const;

    // Repaints one cell only: at once when the change comes from the mouse or the
    // keyboard, so that painting keeps up with the pointer; otherwise when the
    // event loop next paints.
    void updateCell(int col, int row);

  signals:
    void selectCell(int col, int row);
    void strokeStarted();               // left button pressed on a cell
    void strokeFinished();              // and released
    void cellPicked(int col, int row);  // right button pressed on a cell
    void cellFilled(int col, int row);  // Shift and left button pressed on a cell
    void pointerOver(int col, int row);
    void pointerLeft();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QRect inner() const;
    // Whether the current cell shows its mark.
    bool marked() const { return markAlways_ || hasFocus(); }
    QPoint clampedCellAt(QPoint pos) const;
    // Makes `cell` current and reports it.
    void select(QPoint cell);
    // Selects every cell on the straight way from the current cell to `to`.
    void selectAlong(QPoint to);
    void hover(std::optional<QPoint> cell);
    void finishStroke();
    // Paints the frame and cells within `dirty`.
    void paintArea(QPainter& painter, const QRect& dirty);
    // Paints the pending cells at once.
    void paintPending();
    // Whether a sibling widget covers part of the grid, or the grid is not
    // wholly inside its window.
    bool covered() const;

    // While an input handler runs, the cells it changes are gathered and painted
    // together when it returns: neighbouring cells as one rectangle.
    class Handling {
      public:
        explicit Handling(CellGrid& grid) : grid_(grid) { ++grid_.handling_; }
        ~Handling() {
            if (--grid_.handling_ == 0)
                grid_.paintPending();
        }
        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;

      private:
        CellGrid& grid_;
    };
    int handling_ = 0;
    std::array<QRect, 4> pending_;
    std::size_t pendingCount_ = 0;

    int columns_;
    int rows_;
    int cellWidth_;
    int cellHeight_;
    int lineWidth_;
    bool markAlways_ = false;
    bool stroking_ = false;
    QPoint current_{0, 0};
    std::optional<QPoint> hovered_;
    CellPainter cellPainter_;
    std::function<void()> paintStarter_;
};

class TForm3 : public QDialog {
    Q_OBJECT
  public:
    TForm3(TForm1& form1, Prompts& prompts);

    // Opens the editor modally on the main window's selected slot; returns when
    // it is closed (QDialog::Accepted after Update).
    int ShowModal();

    // The private copy of the record being edited, the current colour (a
    // PixelValue, 1 to 15), the shown section (record offset 0, 1024, 1536 or
    // 512) and the palette number both grids paint with.
    const qm::PatternRecord& EditBuffer() const { return buffer_; }
    int CurrentColour() const { return colour_; }
    int ShownSection() const { return shownSection_; }
    int DisplayPalette() const;

    // Undo and redo within one opening.
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    void Undo();
    void Redo();

    // Controls.
    CellGrid* StringGrid1;  // the pixel grid
    CellGrid* StringGrid2;  // the palette column
    QLabel* label1;
    QLabel* Label2;  // design kind
    QGroupBox* RadioGroup1;
    std::array<QRadioButton*, 4> RadioGroup1Items;
    QGroupBox* RadioGroup2;
    std::array<QRadioButton*, 2> RadioGroup2Items;
    QPushButton* Button4;  // Swap
    QPushButton* Button1;  // Update

    // Handlers.
    void FormShow();
    void StringGrid1DrawCell(QPainter& painter, int ACol, int ARow, const QRect& Rect);
    void StringGrid1SelectCell(int ACol, int ARow);
    void StringGrid2DrawCell(QPainter& painter, int ACol, int ARow, const QRect& Rect);
    void StringGrid2SelectCell(int ACol, int ARow);
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Button4Click();
    void Button1Click();
    // Right click on the pixel grid: the cell's colour becomes the current colour.
    void StringGrid1Pick(int ACol, int ARow);
    // Shift + click: fills the connected area of the cell's colour.
    void StringGrid1Fill(int ACol, int ARow);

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

    TForm1& form1_;
    Prompts& prompts_;
    QButtonGroup* sections_;
    QButtonGroup* gridLines_;
    qm::PatternRecord buffer_;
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
