/*
 * Lets the user paint one pattern record on a grid of 32 by 32 cells, with a column of palette
 * colours beside it. CellGrid turns mouse and key input into cells and signals and paints itself
 * through callbacks; TForm3 answers the signals by changing buffer_, its working copy of the
 * record. Opening the window loads buffer_ from the main window's save, and Update writes it back.
 * Each change runs between beginStep and endStep, which compare the record before and after to
 * build the undo list. The grids redraw from buffer_, so a change must reach it before they
 * repaint.
 */
#include "edit.h"

#include <QBackingStore>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "patterns/palette.h"
#include "prompts.h"
#include "quiltmarkform.h"
#include "windowlook.h"

namespace {

const QString kCaption = QStringLiteral("Pattern Editor");

constexpr int kClientWidth = 494;
constexpr int kClientHeight = 495;

// Record offset of the section each item of the section selector shows.
constexpr std::array<int, 4> kSectionOffsets = {0, 1024, 1536, 512};

// Pixel grid with and without lines: line width, cell size, grid size.
struct GridLayout {
    // These three values depend on each other. With lines, 32 cells of 12 and 31 lines of 1 take
    // 415 pixels; without, 32 cells of 13 take 416. The 4 pixels left of 419 and 420 are the
    // frame, two on each side.
    int lineWidth;
    int cell;
    int size;
};
// Indexed by the item of the grid selector: 0 is "On", 1 is "Off". The cells grow by the pixel the
// line gives up, so the grid keeps nearly the same size.
constexpr std::array<GridLayout, 2> kGridLayouts = {{{1, 12, 419}, {0, 13, 420}}};

// Steps kept for undo; far more than anyone takes back, at 2 KB each.
constexpr std::size_t kUndoLimit = 10000;
constexpr int kCaptionInterval = 30;  // ms

const QColor kLineColour(0xC0, 0xC0, 0xC0);

// Places the items of a radio group in columns below its caption, evenly, the way
// a radio group control arranges them.
void ArrangeItems(QGroupBox* group, const std::vector<QRadioButton*>& items, int columns) {
    // Items fill a column downwards before the next one starts. Four items in 4 columns give (4 +
    // 3) / 4 = 1 per column, a single row; two items in 1 column give 2, one above the other.
    // Pixels that do not divide evenly are split above and below. `columns` must not be 0 and
    // `items` must not be empty, as both lead to a divisor.
    const int count = static_cast<int>(items.size());
    const int perColumn = (count + columns - 1) / columns;
    const int textHeight = group->fontMetrics().height();
    const int itemWidth = (group->width() - 10) / columns;
    const int space = group->height() - textHeight - 5;
    const int itemHeight = space / perColumn;
    const int top = textHeight + 1 + (space % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        items[static_cast<std::size_t>(i)]->setGeometry(8 + (i / perColumn) * itemWidth,
                                                        top + (i % perColumn) * itemHeight,
                                                        itemWidth, itemHeight);
}

}  // namespace

// -------------------------------------------------------------------- CellGrid

CellGrid::CellGrid(QWidget* parent, int columns, int rows, int cellWidth, int cellHeight,
                   int lineWidth)
    : QWidget(parent),
      columns_(columns),
      rows_(rows),
      cellWidth_(cellWidth),
      cellHeight_(cellHeight),
      lineWidth_(lineWidth) {
    // Focus by click as well as by Tab, so that the arrow keys work right after a cell was
    // clicked.
    setFocusPolicy(Qt::StrongFocus);
    // Moves must arrive with no button held too, as hover() reports the cell under the pointer
    // from them.
    setMouseTracking(true);
    // Every pixel is painted here: nothing behind needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CellGrid::setCellLayout(int cellWidth, int cellHeight, int lineWidth) {
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    lineWidth_ = lineWidth;
    update();
}

// Moves the mark without emitting selectCell, so that a caller can place it without painting a
// cell or choosing a colour.
void CellGrid::setCurrentCell(QPoint cell) {
    if (cell == current_)
        return;
    const QPoint old = current_;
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

// The bare cell without its line, in widget coordinates. It is not cut to the visible part: a cell
// may reach over the frame, as those of the palette column do.
QRect CellGrid::cellRect(int col, int row) const {
    return QRect(kBorder + col * (cellWidth_ + lineWidth_),
                 kBorder + row * (cellHeight_ + lineWidth_), cellWidth_, cellHeight_);
}

// With a cell of 12 and a line of 1 the pitch is 13: offsets 0 to 11 are cell 0, offset 12 is its
// line and still gives 0, offset 13 gives cell 1. The frame and any space after the last cell give
// no cell.
std::optional<QPoint> CellGrid::cellAt(QPoint pos) const {
    if (!inner().contains(pos))
        return std::nullopt;
    // A line belongs to the cell before it.
    const int col = (pos.x() - kBorder) / (cellWidth_ + lineWidth_);
    const int row = (pos.y() - kBorder) / (cellHeight_ + lineWidth_);
    if (col >= columns_ || row >= rows_)
        return std::nullopt;
    return QPoint(col, row);
}

// For drags that leave the grid: the nearest cell on the edge stands in, so a stroke carries on
// along the border instead of stopping there.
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
    // Cut to the inside of the frame. A rectangle that reached the frame would make paintArea draw
    // the frame again as well.
    const QRect cell = cellRect(col, row) & inner();
    // Outside the handling of an input event the usual repaint is enough. During one, the cells
    // are gathered in pending_ for paintPending to draw together.
    if (handling_ == 0) {
        update(cell);
        return;
    }
    // Joined to a pending rectangle it touches or nearly touches (across a line);
    // with no room left, to the last.
    const QRect near =
        cell.adjusted(-lineWidth_ - 1, -lineWidth_ - 1, lineWidth_ + 1, lineWidth_ + 1);
    // With lines of 1 the search reaches 2 pixels outwards, so a neighbour across a line is found
    // and joined. When the array is full the last pass of this loop takes the cell in any case, so
    // the append below cannot run past the end. A joined rectangle may hold cells that did not
    // change; they are simply painted again from the current state.
    for (std::size_t i = 0; i < pendingCount_; ++i)
        if (pending_[i].intersects(near) || i + 1 == pending_.size()) {
            pending_[i] |= cell;
            return;
        }
    pending_[pendingCount_++] = cell;
}

void CellGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintArea(painter, event->rect());
}

// Tells whether painting straight to the window could draw over something else or outside the
// parent. It answers true, the cautious way, whenever the grid is not a direct child of its
// window.
bool CellGrid::covered() const {
    const QWidget* parent = parentWidget();
    if (!parent || parent != window() || !parent->rect().contains(geometry()))
        return true;
    // Widgets after this one among the parent's children lie above it.
    const QObjectList& siblings = parent->children();
    const auto self = std::find(siblings.begin(), siblings.end(), this);
    return std::any_of(self + 1, siblings.end(), [this](const QObject* object) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        return sibling && !sibling->isWindow() && sibling->isVisible() &&
               sibling->geometry().intersects(geometry());
    });
}

void CellGrid::paintPending() {
    // The count is taken and reset before anything is drawn, so that the list is empty for the
    // next event on each way out of here.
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
    // Without an exposed window there is nothing to flush to, and a hidden, frozen or covered grid
    // must not be drawn over. repaint() deals with these cases.
    if (!store || !handle || !handle->isExposed() || !isVisible() || !updatesEnabled() ||
        covered()) {
        repaint(cells);
        return;
    }
    // The backing store belongs to the whole window, while the pending rectangles are relative to
    // this grid.
    const QPoint offset = mapTo(window(), QPoint(0, 0));
    const QRegion area = cells.translated(offset);
    store->beginPaint(area);
    if (QPaintDevice* device = store->paintDevice()) {
        QPainter painter(device);
        painter.translate(offset);
        for (std::size_t i = 0; i < count; ++i) {
            // Replaces the clip left by the round before. paintArea narrows the clip to its own
            // area, and without this line the next rectangle would be cut against the last one.
            painter.setClipRect(pending_[i]);
            paintArea(painter, pending_[i]);
        }
    }
    store->endPaint();
    store->flush(area, handle);
}

void CellGrid::paintArea(QPainter& painter, const QRect& dirty) {
    const QRect area = dirty & inner();

    // True when the dirty part reaches beyond the cells into the frame. A repaint of single cells
    // skips the frame.
    if (area != dirty) {
        // The sunken frame: shadow and dark shadow above and left, light below and right.
        const QRect r = rect();
        // The lower and right lines come second and so own the two corners that both pairs share.
        auto edge = [&painter, &r](int inset, const QColor& topLeft, const QColor& bottomRight) {
            const QRect e = r.adjusted(inset, inset, -inset, -inset);
            painter.setPen(topLeft);
            painter.drawLine(e.topLeft(), e.topRight());
            painter.drawLine(e.topLeft(), e.bottomLeft());
            painter.setPen(bottomRight);
            painter.drawLine(e.bottomLeft(), e.bottomRight());
            painter.drawLine(e.topRight(), e.bottomRight());
        };
        edge(0, QColor(0xA0, 0xA0, 0xA0), Qt::white);
        edge(1, QColor(0x69, 0x69, 0x69), QColor(0xF0, 0xF0, 0xF0));
    }
    if (area.isEmpty())
        return;

    // Keeps a cell that is only partly inside the area from painting over the frame or beyond the
    // dirty part.
    painter.setClipRect(area, Qt::IntersectClip);
    // The lines between the cells, and the space after the last ones.
    painter.fillRect(area, lineWidth_ > 0 ? kLineColour : QColor(Qt::white));
    // Runs once per painted area, before its first cell, so that work common to all the cells is
    // not repeated for each. TForm3 looks up the palette here.
    if (paintStarter_)
        paintStarter_();
    if (cellPainter_) {
        const int pitchX = cellWidth_ + lineWidth_, pitchY = cellHeight_ + lineWidth_;
        // Limits the loops to the cells the area can touch, using the same pitch as cellAt. The
        // minimum is needed where the area takes in space after the last column or row.
        const int col0 = std::max(0, (area.left() - kBorder) / pitchX);
        const int col1 = std::min(columns_ - 1, (area.right() - kBorder) / pitchX);
        const int row0 = std::max(0, (area.top() - kBorder) / pitchY);
        const int row1 = std::min(rows_ - 1, (area.bottom() - kBorder) / pitchY);
        const bool mark = marked();
        for (int row = row0; row <= row1; ++row)
            for (int col = col0; col <= col1; ++col) {
                const QRect cell = cellRect(col, row);
                // The division counts a line to the cell before it, so an area that holds just
                // that line selects a cell with nothing to paint.
                if (!cell.intersects(area))
                    continue;
                // The two rings take 2 pixels on each side, so a cell of 12 keeps a square of 8
                // for its colour.
                if (mark && col == current_.x() && row == current_.y()) {
                    // The current cell: a black and a white ring around its colour,
                    // seen on any colour.
                    painter.fillRect(cell, Qt::black);
                    painter.fillRect(cell.adjusted(1, 1, -1, -1), Qt::white);
                    cellPainter_(painter, col, row, cell.adjusted(2, 2, -2, -2));
                } else {
                    cellPainter_(painter, col, row, cell);
                }
            }
    }
}

// The mark moves first, so that current_ is already the new cell when the handlers run. The signal
// is sent even if the cell was current before: a click on the marked cell still paints it.
void CellGrid::select(QPoint cell) {
    setCurrentCell(cell);
    emit selectCell(cell.x(), cell.y());
}

// Steps from the current cell to `to` with Bresenham's line method. From (0, 0) to (3, 1), err
// starts at 3 - 1 = 2 and the cells selected are (1, 0), (2, 1) and (3, 1). The starting cell is
// left out, as it was selected before. If the pointer is still in the current cell, nothing is
// sent.
void CellGrid::selectAlong(QPoint to) {
    // Every cell of a straight line of cells, so that a quick drag leaves no gaps.
    int x = current_.x(), y = current_.y();
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
    int err = dx + dy;
    while (x != to.x() || y != to.y()) {
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
        select(QPoint(x, y));
    }
}

// Can be called at any time: without an open stroke it does nothing, so each strokeStarted is
// answered by at most one strokeFinished. The flag is cleared before the signal goes out.
void CellGrid::finishStroke() {
    if (!stroking_)
        return;
    stroking_ = false;
    emit strokeFinished();
}

void CellGrid::mousePressEvent(QMouseEvent* event) {
    const Handling handling(*this);
    // A release lost to another window ends the stroke it belonged to.
    finishStroke();
    const std::optional<QPoint> cell = cellAt(event->position().toPoint());
    if (!cell)
        return;
    if (event->button() == Qt::LeftButton) {
        // A fill is no stroke: stroking_ stays false, so moving on with the button held paints
        // nothing, and selectCell is not sent.
        if (event->modifiers().testFlag(Qt::ShiftModifier)) {
            setCurrentCell(*cell);
            emit cellFilled(cell->x(), cell->y());
            return;
        }
        stroking_ = true;
        // Must come before select(), because the receiver takes its undo copy here, before the
        // first cell changes.
        emit strokeStarted();
        select(*cell);
    } else if (event->button() == Qt::RightButton) {
        emit cellPicked(cell->x(), cell->y());
    }
}

void CellGrid::mouseMoveEvent(QMouseEvent* event) {
    const Handling handling(*this);
    const QPoint pos = event->position().toPoint();
    // Uses cellAt, which gives no cell off the grid, while the drawing below uses the clamped
    // cell.
    hover(cellAt(pos));
    // stroking_ rules out drags that began off the cells or with Shift; the button test rules out
    // a stroke whose release never arrived.
    if (stroking_ && event->buttons().testFlag(Qt::LeftButton))
        selectAlong(clampedCellAt(pos));
}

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
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // A step over the edge is dropped but the key still counts as handled, so that it is not
    // passed on to the dialog.
    if (to.x() >= 0 && to.x() < columns_ && to.y() >= 0 && to.y() < rows_)
        select(to);
    event->accept();
}

void CellGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // A focus change redraws just the current cell, the one place where paintArea puts the mark.
    updateCell(current_.x(), current_.y());
}

void CellGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    updateCell(current_.x(), current_.y());
}

void CellGrid::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hidden grid may get no release, so an open stroke is ended here, and with it the undo step
    // that it holds open.
    finishStroke();
    hover(std::nullopt);
}

void CellGrid::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    hover(std::nullopt);
}

// Reports changes only: moves inside one cell, or repeated moves off the grid, send nothing.
void CellGrid::hover(std::optional<QPoint> cell) {
    if (cell == hovered_)
        return;
    hovered_ = cell;
    if (cell)
        emit pointerOver(cell->x(), cell->y());
    else
        emit pointerLeft();
}

// ---------------------------------------------------------------------- TForm3

TForm3::TForm3(TForm1& form1, Prompts& prompts)
    : QDialog(&form1, kToolWindowFlags), form1_(form1), prompts_(prompts) {
    createControls();
}

void TForm3::createControls() {
    setWindowTitle(kCaption);
    captionTimer_ = new QTimer(this);
    captionTimer_->setSingleShot(true);
    captionTimer_->setInterval(kCaptionInterval);
    // Shows the latest state if something changed during the interval, then starts another one.
    // When an interval passes without a change the timer stops, and the next change is shown at
    // once.
    connect(captionTimer_, &QTimer::timeout, this, [this] {
        if (std::exchange(captionStale_, false)) {
            showCaption();
            captionTimer_->start();
        }
    });
    SetNarrowTahoma(*this);
    SetFixedWhiteFace(*this, kClientWidth, kClientHeight);
    CentreOnScreen(*this);

    StringGrid1 = new CellGrid(this, 32, 32, 12, 12, 1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(8, 8, 419, 419);

    // One column wider than the control: only its left part shows.
    StringGrid2 = new CellGrid(this, 1, 15, 45, 24, 0);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setGeometry(453, 35, 24, 365);
    StringGrid2->setMarkAlways(true);

    label1 = new QLabel(QStringLiteral("Palette:"), this);
    label1->setObjectName(QStringLiteral("label1"));
    label1->move(446, 16);
    label1->adjustSize();

    Label2 = new QLabel(QStringLiteral("Undetermined"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(279, 446);
    Label2->adjustSize();

    RadioGroup1 = new QGroupBox(QStringLiteral("Pattern Section"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(8, 442, 265, 46);
    sections_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* item = new QRadioButton(QString::number(i + 1), RadioGroup1);
        RadioGroup1Items[static_cast<std::size_t>(i)] = item;
        // The id is the item's index in kSectionOffsets, which RadioGroup1Click and restore() rely
        // on.
        sections_->addButton(item, i);
    }
    ArrangeItems(RadioGroup1, {RadioGroup1Items.begin(), RadioGroup1Items.end()}, 4);
    // Set before idToggled is connected further down, so it does not call RadioGroup1Click.
    RadioGroup1Items[0]->setChecked(true);

    RadioGroup2 = new QGroupBox(QStringLiteral("Grid"), this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setGeometry(441, 432, 45, 55);
    gridLines_ = new QButtonGroup(this);
    const QString gridItems[] = {QStringLiteral("On"), QStringLiteral("Off")};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(gridItems[i], RadioGroup2);
        RadioGroup2Items[static_cast<std::size_t>(i)] = item;
        // The id is the index in kGridLayouts. The grid was created above with the values of
        // layout 0, matching the item checked below.
        gridLines_->addButton(item, i);
    }
    // "Off" with its button is wider than the narrow group allows at the usual spacing.
    RadioGroup2->setStyleSheet(QStringLiteral("QRadioButton { spacing: 3px; }"));
    ArrangeItems(RadioGroup2, {RadioGroup2Items.begin(), RadioGroup2Items.end()}, 1);
    RadioGroup2Items[0]->setChecked(true);

    Button4 = new QPushButton(QStringLiteral("Swap"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setGeometry(279, 465, 75, 25);
    Button1 = new QPushButton(QStringLiteral("Update"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(360, 465, 75, 25);
    // Enter must not press Update (and close the editor) by itself.
    for (QPushButton* button : {Button4, Button1}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // Keyboard order: pixel grid, palette column, section selector, Update, grid
    // selector, Swap.
    QWidget* order[] = {StringGrid1,
                        StringGrid2,
                        RadioGroup1Items[0],
                        RadioGroup1Items[1],
                        RadioGroup1Items[2],
                        RadioGroup1Items[3],
                        Button1,
                        RadioGroup2Items[0],
                        RadioGroup2Items[1],
                        Button4};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Both grids share paintPalette_. Each sets it anew before drawing its own cells, so neither
    // depends on the other having painted first.
    StringGrid1->setPaintStarter([this] { paintPalette_ = DisplayPalette(); });
    StringGrid2->setPaintStarter([this] { paintPalette_ = DisplayPalette(); });
    StringGrid1->setCellPainter([this](QPainter& painter, int col, int row, const QRect& rect) {
        StringGrid1DrawCell(painter, col, row, rect);
    });
    StringGrid2->setCellPainter([this](QPainter& painter, int col, int row, const QRect& rect) {
        StringGrid2DrawCell(painter, col, row, rect);
    });

    connect(StringGrid1, &CellGrid::selectCell, this, &TForm3::StringGrid1SelectCell);
    connect(StringGrid1, &CellGrid::strokeStarted, this, [this] { beginStep(); });
    connect(StringGrid1, &CellGrid::strokeFinished, this, [this] { endStep(); });
    connect(StringGrid1, &CellGrid::cellPicked, this, &TForm3::StringGrid1Pick);
    connect(StringGrid1, &CellGrid::cellFilled, this, &TForm3::StringGrid1Fill);
    connect(StringGrid1, &CellGrid::pointerOver, this, [this](int col, int row) {
        pointer_ = QPoint(col, row);
        updateCaption();
    });
    connect(StringGrid1, &CellGrid::pointerLeft, this, [this] {
        pointer_.reset();
        updateCaption();
    });
    connect(StringGrid2, &CellGrid::selectCell, this, &TForm3::StringGrid2SelectCell);
    // A change of section toggles two buttons, the old one off and the new one on; only the second
    // counts. It also fires when restore() checks a button from code.
    connect(sections_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RadioGroup1Click();
    });
    connect(gridLines_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RadioGroup2Click();
    });
    connect(Button4, &QPushButton::clicked, this, &TForm3::Button4Click);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);

    auto shortcut = [this](QKeySequence keys, void (TForm3::*slot)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &TForm3::Undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TForm3::Redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &TForm3::Redo);
}

// Tells whether `body` ran to its end: `ok` is set after it, so an exception thrown on the way
// leaves it false.
bool TForm3::guarded(const std::function<void()>& body) {
    bool ok = false;
    ShowErrors(prompts_, this, [&] {
        body();
        ok = true;
    });
    return ok;
}

int TForm3::ShowModal() {
    return exec();
}

int TForm3::DisplayPalette() const {
    return qm::EffectivePalette(form1_.PaletteChoice(), buffer_.PaletteIndex());
}

// If loading fails, the closing is queued rather than done here, since the dialog is still in the
// middle of being shown.
void TForm3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only an opening reloads the record: a window restored by the window system
    // (after being minimised) keeps its edits.
    if (event->spontaneous())
        return;
    // Without a record to edit the window has nothing to show.
    if (!guarded([this] { FormShow(); }))
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // Escape would close the window and silently drop every edit; only the close
    // box does that.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ------------------------------------------------------------------- handlers

void TForm3::FormShow() {
    // Read before anything is reset: if it throws, the steps below do not run. The undo lists are
    // then emptied, because their records belong to the previous opening. The chosen section and
    // grid lines are kept from one opening to the next.
    buffer_ = qm::ReadRecord(form1_.save().window(), form1_.CurrentSlot());
    showDesignKind();
    undo_.clear();
    redo_.clear();
    open_.reset();
    strokeDepth_ = 0;
    pointer_.reset();
    setColour(1);
    StringGrid1->update();
    StringGrid2->update();
}

void TForm3::StringGrid1DrawCell(QPainter& painter, int ACol, int ARow, const QRect& Rect) {
    // Pixel values count colours from 1 while ColorFind is given an index from 0, so value 5 looks
    // up index 4.
    const int v = buffer_.Pixel(sectionNumber(), ACol, ARow);
    painter.fillRect(Rect, QColor::fromRgb(qm::ColorFind(v - 1, paintPalette_)));
}

void TForm3::StringGrid1SelectCell(int ACol, int ARow) {
    guarded([&] {
        // Outside a stroke of the mouse (the arrow keys) each cell is a step of its own.
        const bool ownStep = strokeDepth_ == 0;
        if (ownStep)
            beginStep();
        buffer_.SetPixel(sectionNumber(), ACol, ARow, colour_);
        StringGrid1->updateCell(ACol, ARow);
        if (ownStep)
            endStep();
    });
}

void TForm3::StringGrid2DrawCell(QPainter& painter, int, int ARow, const QRect& Rect) {
    painter.fillRect(Rect, QColor::fromRgb(qm::ColorFind(ARow, paintPalette_)));
}

// Row 0 is colour 1, the reverse of the step in setColour.
void TForm3::StringGrid2SelectCell(int, int ARow) {
    setColour(ARow + 1);
}

void TForm3::RadioGroup1Click() {
    const int item = sections_->checkedId();
    if (item >= 0)
        showSection(kSectionOffsets[static_cast<std::size_t>(item)]);
}

void TForm3::RadioGroup2Click() {
    const int item = gridLines_->checkedId();
    if (item < 0)
        return;
    const GridLayout& layout = kGridLayouts[static_cast<std::size_t>(item)];
    StringGrid1->setCellLayout(layout.cell, layout.cell, layout.lineWidth);
    StringGrid1->resize(layout.size, layout.size);
}

// Any kind other than 0 becomes 0. As a step of its own the swap can be undone like painting.
void TForm3::Button4Click() {
    beginStep();
    buffer_.SetDesignKind(buffer_.DesignKind() == 0 ? 1 : 0);
    showDesignKind();
    endStep();
}

void TForm3::Button1Click() {
    guarded([&] {
        // Works on a copy, so that buffer_ takes the new palette only once the record has been
        // stored. Choice 3 is stored as index 2; a choice outside 1 to 16 leaves the pattern's own
        // palette index alone.
        qm::PatternRecord record = buffer_;
        // The palette the pattern was painted in becomes its own.
        const int choice = form1_.PaletteChoice();
        if (choice >= 1 && choice <= 16)
            record.SetPaletteIndex(static_cast<std::uint8_t>(choice - 1));
        // On a failed write the window stays open with its edits, for another try.
        qm::StoreRecord(form1_.save(), form1_.CurrentSlot(), record);
        buffer_ = record;
        accept();
        form1_.Redraw();
    });
}

// Takes the colour of the cell for painting. Value 0 is passed over, since the palette column
// starts at colour 1 and has no row for it.
void TForm3::StringGrid1Pick(int ACol, int ARow) {
    const int v = buffer_.Pixel(sectionNumber(), ACol, ARow);
    if (v != 0)
        setColour(v);
}

void TForm3::StringGrid1Fill(int ACol, int ARow) {
    const int section = sectionNumber();
    const int target = buffer_.Pixel(section, ACol, ARow);
    // Needed for the loop to end: with both values equal, painted cells would still match and be
    // added again without end.
    if (target == colour_)
        return;
    beginStep();
    // Four-way flood over the cells of the target value; painted cells no longer match.
    std::vector<QPoint> pending{QPoint(ACol, ARow)};
    buffer_.SetPixel(section, ACol, ARow, colour_);
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        const QPoint next[] = {
            {p.x() - 1, p.y()}, {p.x() + 1, p.y()}, {p.x(), p.y() - 1}, {p.x(), p.y() + 1}};
        for (const QPoint& n : next) {
            if (n.x() < 0 || n.x() > 31 || n.y() < 0 || n.y() > 31 ||
                buffer_.Pixel(section, n.x(), n.y()) != target)
                continue;
            // Painted when added, not when taken out, so a cell enters the list once at most, and
            // the list never holds more than the 32 * 32 cells of the section.
            buffer_.SetPixel(section, n.x(), n.y(), colour_);
            pending.push_back(n);
        }
    }
    StringGrid1->update();
    endStep();
}

// -------------------------------------------------------------------- helpers

void TForm3::setColour(int colour) {
    colour_ = colour;
    StringGrid2->setCurrentCell(QPoint(0, colour - 1));
    updateCaption();
}

void TForm3::showDesignKind() {
    Label2->setText(buffer_.DesignKind() == 0 ? QStringLiteral("Simple Design")
                                              : QStringLiteral("Pro Design"));
    Label2->adjustSize();
}

void TForm3::showSection(int offset) {
    shownSection_ = offset;
    StringGrid1->update();
    StringGrid2->update();
}

// Limits how often the title is set while the pointer moves. With changes at 0, 10 and 20 ms, the
// first is shown at once, the second never, and the third at 30 ms, when the timer runs out.
void TForm3::updateCaption() {
    if (captionTimer_->isActive()) {
        captionStale_ = true;
        return;
    }
    showCaption();
    captionTimer_->start();
}

void TForm3::showCaption() {
    if (!pointer_) {
        setWindowTitle(kCaption);
        return;
    }
    // The position counts from 0, and the colour is the one chosen for painting, not the one under
    // the pointer.
    setWindowTitle(QStringLiteral("%1 \u2014 (%2, %3) colour %4")
                       .arg(kCaption)
                       .arg(pointer_->x())
                       .arg(pointer_->y())
                       .arg(colour_));
}

// Steps may nest: only the outermost call copies the record. It must run before the change, as the
// copy is what Undo returns to.
void TForm3::beginStep() {
    if (strokeDepth_++ == 0)
        open_ = Step{buffer_, shownSection_};
}

void TForm3::endStep() {
    // An end without a beginning is ignored, such as a stroke finished after FormShow has reset
    // the depth. Inner ends only count down.
    if (strokeDepth_ == 0 || --strokeDepth_ > 0)
        return;
    // A step that changed nothing, such as painting a cell in the colour it already has, leaves no
    // entry and keeps the redo list. A real change empties that list, since its records no longer
    // follow from this one.
    if (open_ && open_->record.bytes != buffer_.bytes) {
        undo_.push_back(*open_);
        if (undo_.size() > kUndoLimit)
            undo_.erase(undo_.begin());
        redo_.clear();
    }
    open_.reset();
}

void TForm3::Undo() {
    restore(undo_, redo_);
}

void TForm3::Redo() {
    restore(redo_, undo_);
}

// Moves one step between the two lists. If painting turned record A into B, Undo puts B on the
// redo list and brings back A; Redo then does the reverse.
void TForm3::restore(std::vector<Step>& from, std::vector<Step>& to) {
    // Not in the middle of a stroke, and not with nothing to take back.
    if (strokeDepth_ > 0 || from.empty())
        return;
    const Step step = from.back();
    from.pop_back();
    // Stored with the section of the step, not the one now shown, so that going the other way also
    // leads to where the change was made.
    to.push_back(Step{buffer_, step.section});
    buffer_ = step.record;
    showDesignKind();
    // Show where the change was made.
    if (step.section != shownSection_) {
        // The position in kSectionOffsets is the number of the button. Checking it sends
        // idToggled, which sets shownSection_ through RadioGroup1Click, so the selector and the
        // grid stay in agreement.
        const auto item = std::find(kSectionOffsets.begin(), kSectionOffsets.end(), step.section);
        RadioGroup1Items[static_cast<std::size_t>(item - kSectionOffsets.begin())]->setChecked(
            true);
    }
    // Both grids are redrawn whole: a step may differ in many cells, and the palette shown can
    // depend on the record's own palette index.
    StringGrid1->update();
    StringGrid2->update();
}
