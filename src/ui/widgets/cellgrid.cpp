/*
 * Draws a framed grid through callbacks and turns mouse and keyboard input into signals about
 * cells. The press, move and key handlers open a Handling scope, translate the input into cells,
 * move the current cell and emit signals. Cells changed meanwhile through updateCell are gathered
 * and painted when the outermost scope closes; changes from elsewhere wait for Qt's next paint.
 * Both routes end in paintArea, which draws frame, lines, cells and overlay for one rectangle. A
 * left-button stroke is open while stroking_ is set, and finishStroke closes it at most once.
 */
#include "widgets/cellgrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBackingStore>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "patterns/sectiontools.h"

namespace {

const QColor kLineColour(0xC0, 0xC0, 0xC0);

// A canvas to screen readers, named after the grid and its current cell.
class CellGridAccessible : public QAccessibleWidget {
  public:
    explicit CellGridAccessible(CellGrid* grid) : QAccessibleWidget(grid, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // The name is put together at each request from the grid's present state, so
        // announceCurrent only has to tell readers to ask again.
        const auto* grid = static_cast<const CellGrid*>(widget());
        const QString cell = grid->describeCell(grid->currentCell());
        const QString name = QAccessibleWidget::text(t);
        //: Read by screen readers: the grid's name, then its current cell.
        return name.isEmpty() ? cell : CellGrid::tr("%1: %2").arg(name, cell);
    }
};

// The class name is ignored and the object itself is tested, so classes derived from CellGrid are
// served too. A null result lets other factories answer.
QAccessibleInterface* CellGridFactory(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<CellGrid*>(object))
        return new CellGridAccessible(grid);
    return nullptr;
}

}  // namespace

CellGrid::CellGrid(QWidget* parent, int columns, int rows, int cellWidth, int cellHeight,
                   int lineWidth)
    : QWidget(parent),
      columns_(columns),
      rows_(rows),
      cellWidth_(cellWidth),
      cellHeight_(cellHeight),
      lineWidth_(lineWidth) {
    // The initialiser of a static runs once, so the factory is installed with the first grid and
    // not again for later ones.
    static const bool accessible = (QAccessible::installFactory(CellGridFactory), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would arrive only while a button is held, and pointerOver
    // would miss plain hovering.
    setMouseTracking(true);
    // Every pixel is painted here: nothing behind needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Changes only the measures the cells are computed from; the widget keeps its size. Cell size plus
// line width must stay above zero in both directions, as cellAt and the painting divide by it.
void CellGrid::setCellLayout(int cellWidth, int cellHeight, int lineWidth) {
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    lineWidth_ = lineWidth;
    update();
}

QString CellGrid::describeCell(QPoint cell) const {
    if (cellDescriber_)
        return cellDescriber_(cell.x(), cell.y());
    return tr("column %1, row %2").arg(cell.x()).arg(cell.y());
}

void CellGrid::announceCurrent() {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// selectCell is not emitted, but screen readers are told. The cell is stored as given, without a
// check against the columns and rows.
void CellGrid::setCurrentCell(QPoint cell) {
    if (cell == current_)
        return;
    moveCurrent(cell);
    announceCurrent();
}

void CellGrid::moveCurrent(QPoint cell) {
    if (cell == current_)
        return;
    const QPoint old = current_;
    // Set before the repaints, so that the old cell is drawn without the mark and the new one with
    // it.
    current_ = cell;
    // Only the mark moves.
    if (marked()) {
        updateCell(old.x(), old.y());
        updateCell(cell.x(), cell.y());
    }
}

QRect CellGrid::inner() const {
    return rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
}

// With cells 10 wide and lines of 1, column 3 starts at 2 + 3 * 11 = 35 and covers x 35 to 44; x
// 45 is the line after it.
QRect CellGrid::cellRect(int col, int row) const {
    return QRect(kBorder + col * (cellWidth_ + lineWidth_),
                 kBorder + row * (cellHeight_ + lineWidth_), cellWidth_, cellHeight_);
}

std::optional<QPoint> CellGrid::cellAt(QPoint pos) const {
    // Needed before the division, which rounds towards zero: at a pitch of 11, x = 1 on the frame
    // would give (1 - 2) / 11 = 0 and pass for column 0.
    if (!inner().contains(pos))
        return std::nullopt;
    // A line belongs to the cell before it.
    const int col = (pos.x() - kBorder) / (cellWidth_ + lineWidth_);
    const int row = (pos.y() - kBorder) / (cellHeight_ + lineWidth_);
    // The widget may be larger than its cells; the space after the last ones belongs to no cell.
    if (col >= columns_ || row >= rows_)
        return std::nullopt;
    return QPoint(col, row);
}

// Unlike cellAt this always yields a cell, so a drag that leaves the grid continues along its
// edge. With 16 columns at a pitch of 11, x = 500 gives index 45, held to 15, and x = -20 gives 0.
// There must be at least one column and one row.
QPoint CellGrid::clampedCellAt(QPoint pos) const {
    auto axis = [](int at, int pitch, int count) {
        const int offset = at - kBorder;
        const int index = offset < 0 ? -1 : offset / pitch;
        return std::clamp(index, 0, count - 1);
    };
    return QPoint(axis(pos.x(), cellWidth_ + lineWidth_, columns_),
                  axis(pos.y(), cellHeight_ + lineWidth_, rows_));
}

void CellGrid::updateCell(int col, int row) {
    // Kept inside the frame, so that repainting a cell never makes paintArea redraw the frame.
    const QRect cell = cellRect(col, row) & inner();
    if (handling_ == 0) {
        update(cell);
        return;
    }
    // Joined to a pending rectangle it touches or nearly touches (across a line);
    // with no room left, to the last.
    const QRect near =
        cell.adjusted(-lineWidth_ - 1, -lineWidth_ - 1, lineWidth_ + 1, lineWidth_ + 1);
    // With cells 10 wide and lines of 1, columns 0 and 1 cover x 2 to 11 and 13 to 22. Column 1
    // grown by 2 begins at 11, so the two are joined.
    for (std::size_t i = 0; i < pendingCount_; ++i)
        if (pending_[i].intersects(near) || i + 1 == pending_.size()) {
            pending_[i] |= cell;
            return;
        }
    // Reached only while a place is free: with all four in use, the last turn of the loop has
    // already taken the cell.
    pending_[pendingCount_++] = cell;
}

void CellGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintArea(painter, event->rect());
}

bool CellGrid::covered() const {
    QRect area = rect();
    for (const QWidget* w = this; w != window(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (!parent)
            return true;
        // Brings the rectangle into the parent's coordinates, in which the siblings' geometry is
        // given.
        area.translate(w->pos());
        if (!parent->rect().contains(area))
            return true;
        // Widgets after this one among the parent's children lie above it.
        const QObjectList& siblings = parent->children();
        const auto self = std::find(siblings.begin(), siblings.end(), w);
        // A sibling counts with its whole rectangle, even if it draws only part of it. Answering
        // true too often costs no more than an ordinary repaint.
        const bool above = std::any_of(self + 1, siblings.end(), [&area](const QObject* object) {
            const auto* sibling = qobject_cast<const QWidget*>(object);
            return sibling && !sibling->isWindow() && sibling->isVisible() &&
                   sibling->geometry().intersects(area);
        });
        if (above)
            return true;
    }
    return false;
}

void CellGrid::paintPending() {
    // Emptied first, so that the next input starts with no pending cells whichever way this
    // function returns.
    const std::size_t count = std::exchange(pendingCount_, 0);
    if (count == 0)
        return;
    QRegion cells;
    cells.setRects(pending_.data(), static_cast<int>(count));
    // Straight into the window's backing store and onto the screen, as the
    // repaint machinery would, but without its fixed cost, which is most of the
    // cost of painting a cell or two. Anything out of the ordinary is left to
    // that machinery.
    QBackingStore* store = backingStore();
    QWindow* handle = window()->windowHandle();
    if (!store || !handle || !handle->isExposed() || !isVisible() || !updatesEnabled() ||
        covered()) {
        // For a hidden widget or one with updates disabled this draws nothing; Qt paints the
        // widget when it is shown or updates are enabled again.
        repaint(cells);
        return;
    }
    // The backing store uses the window's coordinates and the cells the grid's. Moving the painter
    // by this offset lets paintArea work the same way on both routes.
    const QPoint offset = mapTo(window(), QPoint(0, 0));
    const QRegion area = cells.translated(offset);
    store->beginPaint(area);
    if (QPaintDevice* device = store->paintDevice()) {
        // Confined to this block so that the painter has ended before endPaint() is called.
        QPainter painter(device);
        painter.translate(offset);
        for (std::size_t i = 0; i < count; ++i) {
            // Replaces the clip that paintArea narrowed for the previous rectangle, which would
            // otherwise cut this one away.
            painter.setClipRect(pending_[i]);
            paintArea(painter, pending_[i]);
        }
    }
    store->endPaint();
    store->flush(area, handle);
}

void CellGrid::paintArea(QPainter& painter, const QRect& dirty) {
    // If clipping changes the rectangle, it reached into the frame, and the frame has to be drawn
    // as well.
    const QRect area = dirty & inner();

    if (area != dirty) {
        // The sunken frame: shadow and dark shadow above and left, light below and right.
        const QRect r = rect();
        auto edge = [&painter, &r](int inset, const QColor& topLeft, const QColor& bottomRight) {
            const QRect e = r.adjusted(inset, inset, -inset, -inset);
            painter.setPen(topLeft);
            painter.drawLine(e.topLeft(), e.topRight());
            painter.drawLine(e.topLeft(), e.bottomLeft());
            // Drawn second, so the lower left and upper right corners take this colour.
            painter.setPen(bottomRight);
            painter.drawLine(e.bottomLeft(), e.bottomRight());
            painter.drawLine(e.topRight(), e.bottomRight());
        };
        edge(0, QColor(0xA0, 0xA0, 0xA0), Qt::white);
        edge(1, QColor(0x69, 0x69, 0x69), QColor(0xF0, 0xF0, 0xF0));
    }
    if (area.isEmpty())
        return;

    // Set after the frame is drawn, so that neither the cells nor the overlay can paint over it.
    // Intersecting keeps any clip already in force.
    painter.setClipRect(area, Qt::IntersectClip);
    // The lines between the cells, and the space after the last ones.
    painter.fillRect(area, lineWidth_ > 0 ? kLineColour : QColor(Qt::white));
    if (paintStarter_)
        paintStarter_();
    if (cellPainter_) {
        const int pitchX = cellWidth_ + lineWidth_, pitchY = cellHeight_ + lineWidth_;
        // Only the cells the area reaches are visited: with a pitch of 11, x 13 to 22 gives (13 -
        // 2) / 11 = 1 and (22 - 2) / 11 = 1, column 1 alone.
        const int col0 = std::max(0, (area.left() - kBorder) / pitchX);
        const int col1 = std::min(columns_ - 1, (area.right() - kBorder) / pitchX);
        const int row0 = std::max(0, (area.top() - kBorder) / pitchY);
        const int row1 = std::min(rows_ - 1, (area.bottom() - kBorder) / pitchY);
        const bool mark = marked();
        for (int row = row0; row <= row1; ++row)
            for (int col = col0; col <= col1; ++col) {
                const QRect cell = cellRect(col, row);
                // An area that starts on a line still counts the cell before it: x = 12 gives
                // column 0, whose last pixel is 11.
                if (!cell.intersects(area))
                    continue;
                if (mark && col == current_.x() && row == current_.y()) {
                    // The current cell: a black and a white ring around its colour,
                    // seen on any colour.
                    painter.fillRect(cell, Qt::black);
                    painter.fillRect(cell.adjusted(1, 1, -1, -1), Qt::white);
                    // The rectangle is 2 pixels smaller on each side here, so a cell painter has
                    // to draw by the rectangle it is given and not by the cell size.
                    cellPainter_(painter, col, row, cell.adjusted(2, 2, -2, -2));
                } else {
                    cellPainter_(painter, col, row, cell);
                }
            }
    }
    if (overlayPainter_) {
        // Restores only what the overlay changes; pens or brushes set by a cell painter stay in
        // force for the cells after it.
        painter.save();
        overlayPainter_(painter, area);
        painter.restore();
    }
}

void CellGrid::select(QPoint cell) {
    // Done before the signal, so that handlers already find the new cell in currentCell(). The
    // signal goes out even if the cell was current before.
    moveCurrent(cell);
    emit selectCell(cell.x(), cell.y());
    // After the handlers: the cell may have been painted.
    announceCurrent();
}

void CellGrid::selectAlong(QPoint to) {
    // Every cell of a straight line of cells, so that a quick drag leaves no gaps.
    const std::vector<qm::Cell> cells =
        qm::LineCells({current_.x(), current_.y()}, {to.x(), to.y()});
    // Starts at 1 because the first cell is the current one. The path is computed beforehand, so
    // moving the current cell on the way does not bend it.
    for (std::size_t i = 1; i < cells.size(); ++i)
        select(QPoint(cells[i].x, cells[i].y));
}

void CellGrid::finishStroke() {
    if (!stroking_)
        return;
    // Cleared before the signal, so that a handler that hides the grid does not end the same
    // stroke twice.
    stroking_ = false;
    emit strokeFinished();
}

void CellGrid::mousePressEvent(QMouseEvent* event) {
    // Its destructor paints the gathered cells on every way out, after the signal handlers have
    // run.
    const Handling handling(*this);
    strokeModifiers_ = event->modifiers();
    // A release lost to another window ends the stroke it belonged to.
    finishStroke();
    const std::optional<QPoint> cell = cellAt(event->position().toPoint());
    if (!cell)
        return;
    if (event->button() == Qt::LeftButton) {
        // No stroke is opened here, so dragging on after a fill selects nothing.
        if (shiftFills_ && event->modifiers().testFlag(Qt::ShiftModifier)) {
            setCurrentCell(*cell);
            emit cellFilled(cell->x(), cell->y());
            return;
        }
        stroking_ = true;
        reached_ = *cell;
        // Goes out before the first selectCell, so a listener can prepare for the stroke before
        // any cell changes.
        emit strokeStarted();
        select(*cell);
    } else if (event->button() == Qt::RightButton) {
        emit cellPicked(cell->x(), cell->y());
    }
}

void CellGrid::mouseMoveEvent(QMouseEvent* event) {
    const Handling handling(*this);
    const QPoint pos = event->position().toPoint();
    strokeModifiers_ = event->modifiers();
    hover(cellAt(pos));
    // Hovering is reported above with or without a stroke; only a drag with the left button held
    // goes further.
    if (!stroking_ || !event->buttons().testFlag(Qt::LeftButton))
        return;
    const QPoint to = clampedCellAt(pos);
    // Without path following, the comparison is with reached_ and not current_, which a handler
    // may have moved: staying within one cell reports it once.
    if (followsPath_) {
        selectAlong(to);
    } else if (reached_ != to) {
        reached_ = to;
        select(to);
    }
}

// There is no Handling scope here, so cells changed by a strokeFinished handler are painted by the
// event loop.
void CellGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        finishStroke();
}

void CellGrid::keyPressEvent(QKeyEvent* event) {
    const Handling handling(*this);
    QPoint to = current_;
    switch (event->key()) {
        case Qt::Key_Left:
            to.rx() -= 1;
            break;
        case Qt::Key_Right:
            to.rx() += 1;
            break;
        case Qt::Key_Up:
            to.ry() -= 1;
            break;
        case Qt::Key_Down:
            to.ry() += 1;
            break;
        case Qt::Key_Space:
            // Where arrows select, and for the repeats of a held key, Space gets the default
            // treatment below.
            if (!arrowsSelect_ && !event->isAutoRepeat()) {
                emit cellActivated(current_.x(), current_.y());
                announceCurrent();
                event->accept();
                return;
            }
            [[fallthrough]];
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    if (to.x() >= 0 && to.x() < columns_ && to.y() >= 0 && to.y() < rows_) {
        if (arrowsSelect_) {
            select(to);
        } else {
            setCurrentCell(to);
            emit cursorMoved(to.x(), to.y());
        }
    }
    // An arrow key is accepted even at the edge, where nothing moves, so it does not pass on to
    // the parent widget.
    event->accept();
}

void CellGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The mark may depend on the focus, and the current cell is the only one whose look changes
    // with it.
    updateCell(current_.x(), current_.y());
}

void CellGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    updateCell(current_.x(), current_.y());
}

void CellGrid::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The release may never reach a hidden widget, so the stroke is closed here.
    finishStroke();
    hover(std::nullopt);
}

void CellGrid::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    hover(std::nullopt);
}

// Reports changes only: moving within a cell emits nothing, and leaving emits pointerLeft once.
void CellGrid::hover(std::optional<QPoint> cell) {
    if (cell == hovered_)
        return;
    hovered_ = cell;
    if (cell)
        emit pointerOver(cell->x(), cell->y());
    else
        emit pointerLeft();
}
