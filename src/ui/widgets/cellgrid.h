#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QPainter;

// A grid of cells inside a two-pixel sunken frame. It paints no cell itself: each
// cell that needs painting is handed to the cell painter. It has a current cell,
// moved by the mouse and the arrow keys; every move onto a cell, and every left
// click on one, is reported by selectCell. A grid can instead have the arrow
// keys move only a cursor, with Space reporting the cell (cellActivated).
//
// Screen readers see it as a canvas named "<accessible name>: <current cell>",
// the current cell told by the cell describer; the name follows every move of
// the current cell.
class CellGrid : public QWidget {
    Q_OBJECT
  public:
    using CellPainter = std::function<void(QPainter& painter, int col, int row, const QRect& rect)>;
    using CellDescriber = std::function<QString(int col, int row)>;

    static constexpr int kBorder = 2;

    CellGrid(QWidget* parent, int columns, int rows, int cellWidth, int cellHeight, int lineWidth);

    void setCellPainter(CellPainter painter) { cellPainter_ = std::move(painter); }
    // What a cell is, in words ("column 3, row 5: colour 2"); default: its place.
    void setCellDescriber(CellDescriber describer) { cellDescriber_ = std::move(describer); }
    QString describeCell(QPoint cell) const;
    // Called at the start of every paint, before the first cell.
    void setPaintStarter(std::function<void()> starter) { paintStarter_ = std::move(starter); }
    // Called after the cells of every painted area, clipped to it, to draw over them.
    using OverlayPainter = std::function<void(QPainter& painter, const QRect& area)>;
    void setOverlayPainter(OverlayPainter painter) { overlayPainter_ = std::move(painter); }

    // Whether the arrow keys select the cells they move onto (true, the default)
    // or only move the current cell, Space then reporting it by cellActivated.
    void setArrowsSelect(bool select) { arrowsSelect_ = select; }
    // Whether a drag selects every cell on its way (true, the default) or only the
    // cell it has reached.
    void setFollowsPath(bool follows) { followsPath_ = follows; }
    // Whether Shift and a left click report cellFilled (true, the default) or
    // start a stroke as a plain click does.
    void setShiftFills(bool fills) { shiftFills_ = fills; }
    // The keyboard modifiers of the latest mouse event.
    Qt::KeyboardModifiers strokeModifiers() const { return strokeModifiers_; }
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
    void strokeStarted();                  // left button pressed on a cell
    void strokeFinished();                 // and released
    void cellPicked(int col, int row);     // right button pressed on a cell
    void cellFilled(int col, int row);     // Shift and left button pressed on a cell
    void cellActivated(int col, int row);  // Space on the current cell (see setArrowsSelect)
    void cursorMoved(int col, int row);    // the arrow keys moved the current cell, selecting none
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
    // Moves the current cell without reporting or announcing it.
    void moveCurrent(QPoint cell);
    // Tells screen readers what the current cell now is.
    void announceCurrent();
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
    // Whether a sibling widget of the grid or of a widget it lies in covers part
    // of it, or it is not wholly inside each of them.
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
    CellDescriber cellDescriber_;
    std::function<void()> paintStarter_;
    OverlayPainter overlayPainter_;
    bool arrowsSelect_ = true;
    bool followsPath_ = true;
    bool shiftFills_ = true;
    Qt::KeyboardModifiers strokeModifiers_;
    std::optional<QPoint> reached_;  // the cell a drag that does not follow its path reached
};
