/*
 * Edits one design record as a grid of 32 by 32 cells. An opening copies the chosen slot's record
 * into buffer_ and loaded_; tools, section edits, the palette box and Swap change buffer_ alone,
 * and Update writes it back to the document and closes the window. Changes run between beginStep()
 * and endStep(), which nest, so that a whole mouse stroke or a single command becomes one undo
 * step holding a copy of the record. The grid and the two previews keep no pixels of their own
 * here: they ask for colours out of buffer_, so a change must be followed by showChangedCells() or
 * showChangedSections() to be seen.
 */
#include "windows/patterneditor.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "patterns/palette.h"
#include "pictureio/designtile.h"
#include "pictureio/picturefile.h"
#include "save/slots.h"
#include "widgets/accessnames.h"
#include "widgets/cellgrid.h"
#include "widgets/tiledpreview.h"
#include "widgets/wholedesignview.h"
#include "widgets/windowlook.h"
#include "windows/replacecolourdialog.h"

namespace {

// Only marked for translation here; tr(kCaption) looks it up when the title is set. The context
// must stay "PatternEditor", the class whose tr() is used, or the translation is not found.
const char* const kCaption = QT_TRANSLATE_NOOP("PatternEditor", "Pattern Editor");

// Record offset of the section each item of the section selector shows.
constexpr std::array<int, 4> kSectionOffsets = {0, 1024, 1536, 512};

// Pixel grid lines: the width of the line between two cells, with grid lines on and off.
constexpr std::array<int, 2> kLineWidths = {1, 0};

// Steps kept for undo; far more than anyone takes back, at 2 KB each.
constexpr std::size_t kUndoLimit = 10000;
// The shortest time between two changes of the window title while the pointer moves; see
// updateCaption().
constexpr int kCaptionInterval = 30;  // ms

// Places the items of a radio group in columns below its caption, evenly, the way
// a radio group control arranges them.
void ArrangeItems(QGroupBox* group, const std::vector<QRadioButton*>& items, int columns) {
    // `items` must not be empty: perColumn would be 0 and the divisions below would fail.
    const int count = static_cast<int>(items.size());
    // Rounded up, so that the last column may be short: 5 items in 2 columns give (5 + 1) / 2 = 3
    // in the first and 2 in the second.
    const int perColumn = (count + columns - 1) / columns;
    const int textHeight = group->fontMetrics().height();
    const int itemWidth = (group->width() - 10) / columns;
    const int space = group->height() - textHeight - 5;
    const int itemHeight = space / perColumn;
    // Pixels that do not divide evenly are split above and below the items. Two items in one
    // column of a group 55 high with a text height of 13 have 37 pixels: 18 each, one left over,
    // and 1 / 2 = 0 of it goes on top, so they start at 14 and 32.
    const int top = textHeight + 1 + (space % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        items[static_cast<std::size_t>(i)]->setGeometry(8 + (i / perColumn) * itemWidth,
                                                        top + (i % perColumn) * itemHeight,
                                                        itemWidth, itemHeight);
}

}  // namespace

// ---------------------------------------------------------------------- PatternEditor

PatternEditor::PatternEditor(SaveDocument& document, const Selection& selection, Prompts& prompts,
                             QWidget* parent)
    : QDialog(parent, kToolWindowFlags),
      document_(document),
      selection_(selection),
      prompts_(prompts) {
    // The record is not read here but in showEvent(), so one editor object can be opened again on
    // another slot.
    createControls();
}

// Builds the window in an order that matters: the controls first, then arrangeControls(), which
// puts them in layouts, then createTools(), then the painters and signals, and last the window's
// size, which depends on the finished layout. Initial choices are made before the signals are
// connected, so they do not run the handlers.
void PatternEditor::createControls() {
    setWindowTitle(tr(kCaption));
    captionTimer_ = new QTimer(this);
    captionTimer_->setSingleShot(true);
    captionTimer_->setInterval(kCaptionInterval);
    connect(captionTimer_, &QTimer::timeout, this, [this] {
        // Shows the latest title if one was asked for while the timer ran, and starts another
        // wait. With nothing waiting the timer is left stopped, so an idle window has no ticks.
        if (std::exchange(captionStale_, false)) {
            showCaption();
            captionTimer_->start();
        }
    });
    SetNarrowTahoma(*this);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setSizeGripEnabled(true);

    toolBar = new PatternToolBar(this);
    gridArea = new QScrollArea(this);
    gridArea->setObjectName(QStringLiteral("gridArea"));
    gridArea->setFrameShape(QFrame::NoFrame);
    gridArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    gridArea->setFocusPolicy(Qt::NoFocus);
    gridArea->viewport()->setAutoFillBackground(false);
    // The grid keeps the size layOutGrid() gives it and is scrolled when the area is smaller,
    // instead of being stretched to fit.
    gridArea->setWidgetResizable(false);

    pixelGrid = new CellGrid(gridArea, 32, 32, 12, 12, 1);
    pixelGrid->setObjectName(QStringLiteral("pixelGrid"));
    // 32 cells of 12 pixels and the 31 lines between them make 384 + 31 = 415; the other 4 are the
    // border on both sides. layOutGrid() works out the same sum for other zooms.
    pixelGrid->resize(419, 419);
    // Moving the keyboard cursor must not paint; Space does that, through onPixelCellActivated().
    pixelGrid->setArrowsSelect(false);
    // Lets eventFilter() take wheel, mouse and key events before the grid does, for zooming and
    // for moving the tracing picture.
    pixelGrid->installEventFilter(this);
    gridArea->setWidget(pixelGrid);

    // One column wider than the control: only its left part shows.
    paletteColumn = new CellGrid(this, 1, 15, 45, 24, 0);
    paletteColumn->setObjectName(QStringLiteral("paletteColumn"));
    paletteColumn->setFixedSize(24, 365);
    paletteColumn->setMarkAlways(true);

    paletteLabel = new QLabel(tr("Palette:"), this);
    paletteLabel->setObjectName(QStringLiteral("paletteLabel"));

    // The palette the design is stored with. It starts at the record's own at
    // every opening, so Update without touching it keeps that palette.
    paletteBox = new QComboBox(this);
    paletteBox->setObjectName(QStringLiteral("paletteBox"));
    // The text counts from 1 but the item's index from 0, and it is the index that is stored: the
    // item "1" is palette index 0.
    for (int p = 1; p <= static_cast<int>(qm::kPalettes.size()); ++p)
        paletteBox->addItem(QString::number(p));
    paletteBox->setToolTip(
        tr("The palette this design is stored with: Update keeps the one chosen here"));

    designKindLabel = new QLabel(tr("Undetermined"), this);
    designKindLabel->setObjectName(QStringLiteral("designKindLabel"));

    sectionGroup = new QGroupBox(tr("Pattern Section"), this);
    sectionGroup->setObjectName(QStringLiteral("sectionGroup"));
    sectionGroup->setFixedSize(265, 46);
    sections_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* item = new QRadioButton(QString::number(i + 1), sectionGroup);
        sectionButtons[static_cast<std::size_t>(i)] = item;
        // The button's id is its place in kSectionOffsets, which onSectionChosen() looks up. The
        // two must keep the same order.
        sections_->addButton(item, i);
    }
    ArrangeItems(sectionGroup, {sectionButtons.begin(), sectionButtons.end()}, 4);
    // idToggled is not connected yet, so this does not call showSection().
    sectionButtons[0]->setChecked(true);

    gridGroup = new QGroupBox(tr("Grid"), this);
    gridGroup->setObjectName(QStringLiteral("gridGroup"));
    gridGroup->setFixedSize(45, 55);
    gridLines_ = new QButtonGroup(this);
    const QString gridItems[] = {tr("On"), tr("Off")};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(gridItems[i], gridGroup);
        gridButtons[static_cast<std::size_t>(i)] = item;
        // The id is the index into kLineWidths: 0 for "On", 1 for "Off".
        gridLines_->addButton(item, i);
    }
    // "Off" with its button is wider than the narrow group allows at the usual spacing.
    gridGroup->setStyleSheet(QStringLiteral("QRadioButton { spacing: 3px; }"));
    ArrangeItems(gridGroup, {gridButtons.begin(), gridButtons.end()}, 1);
    gridButtons[0]->setChecked(true);

    swapButton = new QPushButton(tr("Swap"), this);
    swapButton->setObjectName(QStringLiteral("swapButton"));
    swapButton->setFixedSize(75, 25);
    swapButton->setToolTip(
        tr("Switches the pattern between a simple design and a pro design; its pixels stay "
           "as they are"));
    updateButton = new QPushButton(tr("Update"), this);
    updateButton->setObjectName(QStringLiteral("updateButton"));
    updateButton->setFixedSize(75, 25);
    // Enter must not press Update (and close the editor) by itself.
    for (QPushButton* button : {swapButton, updateButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    tiledLabel = new QLabel(tr("Tiled preview"), this);
    tiledPreview = new TiledPreview(this);
    tiledPreview->setObjectName(QStringLiteral("tiledPreview"));
    // The section is asked for at each call, so the preview follows the section selector without a
    // new source; it needs only a refresh.
    tiledPreview->setSource([this](int x, int y) { return cellColour(sectionNumber(), x, y); });
    NameFromLabel(tiledLabel, tiledPreview);
    wholeLabel = new QLabel(tr("Whole design"), this);
    wholeDesign = new WholeDesignView(this);
    wholeDesign->setObjectName(QStringLiteral("wholeDesign"));
    wholeDesign->setSource([this](int section, int x, int y) { return cellColour(section, x, y); });
    NameFromLabel(wholeLabel, wholeDesign);
    opacityLabel = new QLabel(tr("Tracing opacity"), this);
    opacitySlider = new QSlider(Qt::Horizontal, this);
    opacitySlider->setObjectName(QStringLiteral("opacitySlider"));
    opacitySlider->setRange(0, 100);
    opacitySlider->setValue(50);
    // There is nothing to fade until showTracingPicture() has a picture.
    opacitySlider->setEnabled(false);
    NameFromLabel(opacityLabel, opacitySlider);

    arrangeControls();
    createTools();

    // The palette is worked out once as a grid begins to paint, and the cell painters then read
    // paintPalette_. Both grids share that field, so each sets it for itself.
    pixelGrid->setPaintStarter([this] { paintPalette_ = displayPalette(); });
    paletteColumn->setPaintStarter([this] { paintPalette_ = displayPalette(); });
    pixelGrid->setCellPainter([this](QPainter& painter, int col, int row, const QRect& rect) {
        paintPixelCell(painter, col, row, rect);
    });
    pixelGrid->setOverlayPainter(
        [this](QPainter& painter, const QRect& area) { paintOverlay(painter, area); });
    paletteColumn->setCellPainter([this](QPainter& painter, int col, int row, const QRect& rect) {
        paintPaletteCell(painter, col, row, rect);
    });

    // For screen readers: the cell under the keyboard cursor and its colour.
    auto colourWords = [this](int value) {
        // A pixel value of 0 has no palette entry. Values 1 to 15 are entries 0 to 14 for
        // PaletteColour(), hence the value - 1 below.
        if (value == 0)
            return tr("no colour");
        //: %1 the palette entry (1-15), %2 its colour as six hex digits.
        return tr("colour %1 (#%2)")
            .arg(value)
            .arg(qm::PaletteColour(value - 1, displayPalette()), 6, 16, QLatin1Char('0'));
    };
    pixelGrid->setAccessibleName(tr("Pixel grid"));
    pixelGrid->setAccessibleDescription(
        tr("The arrow keys move the cursor; Space paints there with the chosen tool"));
    pixelGrid->setCellDescriber([this, colourWords](int col, int row) {
        return tr("column %1, row %2: %3")
            .arg(col + 1)
            .arg(row + 1)
            .arg(colourWords(buffer_.Pixel(sectionNumber(), col, row)));
    });
    NameFromLabel(paletteLabel, paletteColumn);
    NameField(paletteBox, tr("Design's palette"));
    paletteColumn->setAccessibleDescription(tr("The arrow keys choose the current colour"));
    paletteColumn->setCellDescriber([colourWords](int, int row) { return colourWords(row + 1); });

    connect(pixelGrid, &CellGrid::selectCell, this, &PatternEditor::onPixelCellSelected);
    // The step opened here stays open until strokeFinished, so all the cells of a drag are undone
    // together. strokeStarting_ tells onPixelCellSelected() which cell is the first of the stroke.
    connect(pixelGrid, &CellGrid::strokeStarted, this, [this] {
        strokeStarting_ = true;
        beginStep();
    });
    // The shape's cells are forgotten with the stroke: left in shapeCells_, the next stroke's
    // shapeTo() would take them for its own and put them back.
    connect(pixelGrid, &CellGrid::strokeFinished, this, [this] {
        anchor_.reset();
        shapeCells_.clear();
        endStep();
    });
    connect(pixelGrid, &CellGrid::cellPicked, this, &PatternEditor::onPixelCellPicked);
    connect(pixelGrid, &CellGrid::cellFilled, this, &PatternEditor::onPixelCellFilled);
    connect(pixelGrid, &CellGrid::cellActivated, this, &PatternEditor::onPixelCellActivated);
    connect(pixelGrid, &CellGrid::cursorMoved, this, [this] {
        // A shape begun from the keyboard follows the cursor in its outline.
        if (anchor_ && strokeDepth_ == 0)
            pixelGrid->update();
    });
    connect(pixelGrid, &CellGrid::pointerOver, this, [this](int col, int row) {
        pointer_ = QPoint(col, row);
        updateCaption();
    });
    connect(pixelGrid, &CellGrid::pointerLeft, this, [this] {
        pointer_.reset();
        updateCaption();
    });
    connect(paletteColumn, &CellGrid::selectCell, this, &PatternEditor::onPaletteCellSelected);
    // A change of section toggles two buttons, one off and one on. Only the one switched on is
    // acted on, so the section is shown once.
    connect(sections_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            onSectionChosen();
    });
    connect(gridLines_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            onGridChosen();
    });
    connect(swapButton, &QPushButton::clicked, this, &PatternEditor::onSwapClicked);
    connect(paletteBox, &QComboBox::activated, this, &PatternEditor::onPaletteChosen);
    connect(updateButton, &QPushButton::clicked, this, &PatternEditor::onUpdateClicked);
    connect(wholeDesign, &WholeDesignView::sectionClicked, this,
            &PatternEditor::onWholeDesignClicked);
    // The slider counts 0 to 100, the tracing picture takes 0 to 1: 50 becomes 0.5.
    connect(opacitySlider, &QSlider::valueChanged, this, [this](int value) {
        tracing_.setOpacity(value / 100.0);
        pixelGrid->update();
    });

    auto shortcut = [this](QKeySequence keys, void (PatternEditor::*slot)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &PatternEditor::undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &PatternEditor::redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &PatternEditor::redo);

    // The whole window as laid out, not the part of the screen adjustSize() allows.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(sizeHint().boundedTo(screen->availableSize()));
    CentreOnScreen(*this);
}

// Sets out four columns from left to right: tools, grid with the buttons under it, palette,
// previews. Only the centre column has a stretch, so extra width goes to the grid.
void PatternEditor::arrangeControls() {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(10);
    outer->addWidget(toolBar, 0, Qt::AlignTop);

    auto* centre = new QVBoxLayout;
    centre->addWidget(gridArea, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sectionGroup, 0, Qt::AlignTop);
    auto* kind = new QVBoxLayout;
    kind->addWidget(designKindLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(swapButton);
    buttons->addWidget(updateButton);
    kind->addLayout(buttons);
    bottom->addLayout(kind);
    bottom->addWidget(gridGroup, 0, Qt::AlignTop);
    bottom->addStretch(1);
    centre->addLayout(bottom);
    outer->addLayout(centre, 1);

    auto* palette = new QVBoxLayout;
    palette->addWidget(paletteLabel);
    palette->addWidget(paletteBox);
    palette->addWidget(paletteColumn);
    palette->addStretch(1);
    outer->addLayout(palette);

    auto* side = new QVBoxLayout;
    side->addWidget(tiledLabel);
    side->addWidget(tiledPreview);
    side->addWidget(wholeLabel);
    side->addWidget(wholeDesign);
    side->addWidget(opacityLabel);
    side->addWidget(opacitySlider);
    side->addStretch(1);
    outer->addLayout(side);

    // Keyboard order: pixel grid, palette column, section selector, Update, grid
    // selector, Swap, the palette box, then the tools and the tracing opacity.
    QList<QWidget*> order{pixelGrid,         paletteColumn,     sectionButtons[0],
                          sectionButtons[1], sectionButtons[2], sectionButtons[3],
                          updateButton,      gridButtons[0],    gridButtons[1],
                          swapButton,        paletteBox};
    // The tool buttons follow in the order allActions() gives them, so a tool added there joins
    // the keyboard order by itself.
    for (QAction* action : toolBar->allActions())
        order.append(toolBar->button(action));
    order.append(opacitySlider);
    // setTabOrder() links one pair at a time, and the pairs must be made from first to last for
    // the chain to hold.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Connects the tool bar's actions to the editor. Section edits go through applySectionEdit(),
// while mirror and tracing switches change no pixels and so make no undo step.
void PatternEditor::createTools() {
    connect(toolBar, &PatternToolBar::toolChosen, this, &PatternEditor::setTool);
    // The inner function copies `e`: the action fires long after this call has returned.
    auto edit = [this](QAction* action, qm::SectionEdit e) {
        connect(action, &QAction::triggered, this, [this, e] { applySectionEdit(e); });
    };
    edit(toolBar->flipLeftRight, qm::Flip::LeftRight);
    edit(toolBar->flipTopBottom, qm::Flip::TopBottom);
    edit(toolBar->rotateRight, qm::Turn::Right);
    edit(toolBar->rotateLeft, qm::Turn::Left);
    // The shifts are given as x, y in cells, with y growing downwards: left is {-1, 0} and up is
    // {0, -1}.
    edit(toolBar->shift[PatternToolBar::ShiftLeft], qm::ShiftBy{-1, 0});
    edit(toolBar->shift[PatternToolBar::ShiftRight], qm::ShiftBy{1, 0});
    edit(toolBar->shift[PatternToolBar::ShiftUp], qm::ShiftBy{0, -1});
    edit(toolBar->shift[PatternToolBar::ShiftDown], qm::ShiftBy{0, 1});
    connect(toolBar->replaceColour, &QAction::triggered, this,
            &PatternEditor::onReplaceColourClicked);
    // Mirroring acts on later strokes only. The repaint is for the axis that paintOverlay() draws.
    connect(toolBar->mirrorLeftRight, &QAction::toggled, this, [this](bool on) {
        mirror_.leftRight = on;
        pixelGrid->update();
    });
    connect(toolBar->mirrorTopBottom, &QAction::toggled, this, [this](bool on) {
        mirror_.topBottom = on;
        pixelGrid->update();
    });
    // A hidden preview is skipped by showChangedCells() and showChangedSections(), so it must be
    // drawn afresh when it comes back or it would show old pixels.
    connect(toolBar->tiledPreview, &QAction::toggled, this, [this](bool on) {
        tiledLabel->setVisible(on);
        tiledPreview->setVisible(on);
        if (on)
            tiledPreview->refresh();
    });
    connect(toolBar->wholeDesign, &QAction::toggled, this, [this](bool on) {
        wholeLabel->setVisible(on);
        wholeDesign->setVisible(on);
        if (on)
            wholeDesign->refresh();
    });
    connect(toolBar->tracingPicture, &QAction::triggered, this,
            &PatternEditor::onTracingPictureClicked);
    connect(toolBar->hideTracing, &QAction::toggled, this, [this](bool hidden) {
        tracing_.setHidden(hidden);
        pixelGrid->update();
    });
    // These two have no use without a picture; showTracingPicture() enables them.
    toolBar->hideTracing->setEnabled(false);
    toolBar->toolAction(PatternToolBar::MoveTracing)->setEnabled(false);
    connect(toolBar->zoomIn, &QAction::triggered, this, [this] { zoomBy(1); });
    connect(toolBar->zoomOut, &QAction::triggered, this, [this] { zoomBy(-1); });
}

// Runs `body` under ShowErrors() and tells whether it reached its end: `ok` is set after the call,
// so an exception leaves it false. A plain return inside `body` still counts as success.
bool PatternEditor::guarded(const std::function<void()>& body) {
    bool ok = false;
    ShowErrors(prompts_, this, [&] {
        body();
        ok = true;
    });
    return ok;
}

// Returns when the dialog closes. The slot's record is loaded by showEvent() as exec() shows the
// window.
int PatternEditor::openOnCurrentSlot() {
    return exec();
}

// The one place that chooses the palette for drawing. The grid, the palette column, the previews,
// the spoken colours and the replace dialog all ask here, so they change together when the
// design's palette does.
int PatternEditor::displayPalette() const {
    return qm::EffectivePalette(0, buffer_.PaletteIndex());
}

void PatternEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only an opening reloads the record: a window restored by the window system
    // (after being minimised) keeps its edits.
    if (event->spontaneous())
        return;
    // Without a record to edit the window has nothing to show.
    if (!guarded([this] { loadCurrentSlot(); })) {
        // Makes the two copies equal, so that the reject() queued below has no changes to ask
        // about.
        loaded_ = buffer_;  // nothing of it to ask about
        // Queued, because the window is still in the middle of being shown; it closes once this
        // event is done.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

// Reached by the close box, and by the queued call in showEvent(). Asks about changes that were
// not stored before it lets the window close; Update closes through accept() and does not come
// here.
void PatternEditor::reject() {
    if (hasUnappliedChanges()) {
        const int slot = selection_.slot();
        const QString question =
            tr("Apply your changes to %1?")
                .arg(slot >= 0 && slot < qm::kSlotCount ? qmpic::SlotLabel(slot) : QString());
        switch (prompts_.askUnapplied(this, question)) {
            case Prompts::Unapplied::Apply:
                // Update closes the window; a failed one keeps it open with the edits.
                onUpdateClicked();
                // Returns without QDialog::reject(): after a good Update the window is already
                // closed as accepted, and after a failed one it must stay open.
                return;
            case Prompts::Unapplied::Discard:
                break;
            case Prompts::Unapplied::Cancel:
                return;
        }
    }
    QDialog::reject();
}

void PatternEditor::keyPressEvent(QKeyEvent* event) {
    // Escape would close the window and silently drop every edit; only the close
    // box does that. It lets go of a shape begun from the keyboard.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // With strokeDepth_ at 0 the anchor was set by Space. During a mouse stroke it belongs to
        // the shape being dragged and is left alone.
        if (anchor_ && strokeDepth_ == 0) {
            anchor_.reset();
            pixelGrid->update();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Sees the pixel grid's events first. Returning true keeps an event from the grid, which is how
// the tracing tool drags the picture without painting; returning false lets the grid work as
// usual.
bool PatternEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != pixelGrid)
        return QDialog::eventFilter(watched, event);
    const bool moving = tool_ == PatternToolBar::MoveTracing && tracing_.shown();
    const double pitch = zoomPitch();
    switch (event->type()) {
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            // A usual wheel notch is 120 units: 240 gives 2 steps. The division drops the rest, so
            // a turn of less than 120 gives 0.
            const int steps = wheel->angleDelta().y() / 120;
            if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
                if (steps != 0)
                    zoomBy(steps);
                // Taken even with 0 steps, so that the area does not scroll while Ctrl is held.
                return true;
            }
            if (moving && steps != 0) {
                // The pointer's place in cells, as the tracing picture is measured: the border is
                // taken off and the rest divided by the pitch. At a pitch of 13, a point 65 pixels
                // inside the border is at 5.0.
                const QPointF at =
                    (wheel->position() - QPointF(CellGrid::kBorder, CellGrid::kBorder)) / pitch;
                // Each step multiplies the size by 1.1, so two steps give 1.21 and two back return
                // to 1.
                tracing_.scaleBy(std::pow(1.1, steps), at);
                pixelGrid->update();
                return true;
            }
            // The wheel without Ctrl is left to scroll the area.
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            if (!moving)
                return false;
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Right-button presses and releases go on to the grid even with this tool. Moves are
            // not stopped here, since button() is NoButton for a move.
            if (mouse->button() == Qt::RightButton)
                return false;
            const QPoint at = mouse->position().toPoint();
            if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
                tracingGrab_ = at;
            else if (event->type() == QEvent::MouseMove && tracingGrab_) {
                // Only the distance since the last event is added, and tracingGrab_ then moves
                // along. Dividing by the pitch turns pixels into cells: 26 pixels at a pitch of 13
                // are 2 cells, and fractions are kept.
                moveTracing(QPointF(at - *tracingGrab_) / pitch);
                tracingGrab_ = at;
            } else if (event->type() == QEvent::MouseButtonRelease)
                tracingGrab_.reset();
            return true;
        }
        case QEvent::KeyPress: {
            if (!moving)
                return false;
            auto* key = static_cast<QKeyEvent*>(event);
            // Keys with a modifier are left to others. The keypad flag is let through, since
            // arrows on the keypad carry it.
            if (key->modifiers() & ~Qt::KeypadModifier)
                return false;
            switch (key->key()) {
                case Qt::Key_Left:
                    moveTracing({-1, 0});
                    return true;
                case Qt::Key_Right:
                    moveTracing({1, 0});
                    return true;
                case Qt::Key_Up:
                    moveTracing({0, -1});
                    return true;
                case Qt::Key_Down:
                    moveTracing({0, 1});
                    return true;
                case Qt::Key_PageUp:
                case Qt::Key_PageDown:
                    // The two factors undo each other, so Page Up then Page Down gives the old
                    // size. {16, 16} is the middle of the 32 by 32 grid, used as there is no
                    // pointer position to go by.
                    tracing_.scaleBy(key->key() == Qt::Key_PageUp ? 1.1 : 1 / 1.1, {16, 16});
                    pixelGrid->update();
                    return true;
                default:
                    return false;
            }
        }
        default:
            return false;
    }
}

void PatternEditor::moveTracing(QPointF cells) {
    tracing_.moveBy(cells);
    pixelGrid->update();
}

// ------------------------------------------------------------------- handlers

void PatternEditor::loadCurrentSlot() {
    // Read before anything else changes: if it throws, the lines below do not run and showEvent()
    // closes the window.
    buffer_ = document_.record(selection_.slot());
    loaded_ = buffer_;
    showDesignKind();
    showPalette();
    // Steps hold whole records, so one kept from another slot would replace this design on undo.
    undo_.clear();
    redo_.clear();
    open_.reset();
    // Starts from a known state, with no step open, whatever the last opening ended in. A depth
    // above 0 would block undo and the section edits.
    strokeDepth_ = 0;
    anchor_.reset();
    shapeCells_.clear();
    pointer_.reset();
    setColour(1);
    showChangedSections();
}

// Gives a pixel's colour for the previews and the whole design. Pixel values count palette entries
// from 1, PaletteColour() from 0; the last part sets the alpha to 255, so the colour is opaque.
QRgb PatternEditor::cellColour(int section, int x, int y) const {
    return qm::PaletteColour(buffer_.Pixel(section, x, y) - 1, displayPalette()) | 0xFF000000u;
}

// Fills the cell and then draws the tracing picture over it, in that order, as the fill would
// cover it. Only the part inside `rect` is asked for, with the grid's origin and pitch to place
// it.
void PatternEditor::paintPixelCell(QPainter& painter, int col, int row, const QRect& rect) {
    const int v = buffer_.Pixel(sectionNumber(), col, row);
    painter.fillRect(rect, QColor::fromRgb(qm::PaletteColour(v - 1, paintPalette_)));
    if (tracing_.shown())
        tracing_.paintOver(painter, rect, QPoint(CellGrid::kBorder, CellGrid::kBorder),
                           zoomPitch());
}

void PatternEditor::paintOverlay(QPainter& painter, const QRect& area) {
    // The mirror axes, between the two middle columns and rows.
    const QRect first = pixelGrid->cellRect(0, 0);
    const QRect last = pixelGrid->cellRect(31, 31);
    // Cell 16 is the first one past the middle: columns and rows 0 to 15 lie before the axes, 16
    // to 31 after.
    const QRect middle = pixelGrid->cellRect(16, 16);
    QPen axis(QColor(0xE0, 0x20, 0x60), 2, Qt::DashLine);
    painter.setPen(axis);
    if (mirror_.leftRight) {
        const int x = middle.left() - (pixelGrid->lineWidth() + 1) / 2;
        // The pen is 2 wide, so the axis is drawn if the repainted area comes within a pixel of
        // it.
        if (area.left() <= x + 1 && area.right() >= x - 1)
            painter.drawLine(x, first.top(), x, last.bottom());
    }
    if (mirror_.topBottom) {
        const int y = middle.top() - (pixelGrid->lineWidth() + 1) / 2;
        if (area.top() <= y + 1 && area.bottom() >= y - 1)
            painter.drawLine(first.left(), y, last.right(), y);
    }
    // The first corner of a shape begun from the keyboard, and its outline so far.
    if (anchor_ && strokeDepth_ == 0) {
        const QPoint cursor = pixelGrid->currentCell();
        // The same call that onPixelCellActivated() makes, so the outline, mirrored copies
        // included, is what the second Space will paint.
        const std::vector<qm::Cell> cells = shapeCells(*anchor_, {cursor.x(), cursor.y()}, false);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        for (const qm::Cell c : cells)
            painter.drawRect(pixelGrid->cellRect(c.x, c.y).adjusted(0, 0, -1, -1));
    }
}

// Makes `tool` the current one and sets the grid up for it. A corner set with the last tool is
// dropped, so it cannot become the start of another kind of shape.
void PatternEditor::setTool(PatternToolBar::Tool tool) {
    tool_ = tool;
    anchor_.reset();
    const bool shapes = drawsShapes();
    // A shape is drawn again from its first corner to the cell reached, so it has no need of the
    // cells passed on the way; the pen does.
    pixelGrid->setFollowsPath(!shapes);
    // Only the pen leaves Shift free for filling: for lines and rectangles it constrains the
    // shape, see shapeCells().
    pixelGrid->setShiftFills(tool == PatternToolBar::Pen);
    pixelGrid->setCursor(tool == PatternToolBar::MoveTracing ? Qt::SizeAllCursor : Qt::ArrowCursor);
    pixelGrid->update();
}

// The same three tools have cases in shapeCells(), onPixelCellSelected() and
// onPixelCellActivated(); a new shape tool must be added in all four places.
bool PatternEditor::drawsShapes() const {
    return tool_ == PatternToolBar::Line || tool_ == PatternToolBar::Rectangle ||
           tool_ == PatternToolBar::FilledRectangle;
}

// Lists the cells of the current tool's shape without touching buffer_, so it serves both for
// outlines and for painting. `shift` moves the end cell first, and mirroring comes last, so the
// mirrored copies have the constrained form too.
std::vector<qm::Cell> PatternEditor::shapeCells(qm::Cell from, qm::Cell to, bool shift) const {
    std::vector<qm::Cell> cells;
    switch (tool_) {
        case PatternToolBar::Line:
            cells = qm::LineCells(from, shift ? qm::ConstrainedLineEnd(from, to) : to);
            break;
        case PatternToolBar::Rectangle:
        case PatternToolBar::FilledRectangle:
            cells = qm::RectangleCells(from, shift ? qm::SquareCorner(from, to) : to,
                                       tool_ == PatternToolBar::FilledRectangle);
            break;
        default:
            cells = {to};
            break;
    }
    return qm::Mirrored(cells, mirror_);
}

// Runs the current tool on one cell, for each cell of a mouse stroke and, through
// onPixelCellActivated(), for Space. Inside a stroke the step is already open; otherwise this call
// opens and closes its own.
void PatternEditor::onPixelCellSelected(int col, int row) {
    guarded([&] {
        const qm::Cell cell{col, row};
        // Read and cleared at once: true for one cell only, the first after strokeStarted or a
        // Space.
        const bool first = std::exchange(strokeStarting_, false);
        // Outside a stroke of the mouse each cell is a step of its own.
        const bool ownStep = strokeDepth_ == 0;
        if (ownStep)
            beginStep();
        switch (tool_) {
            case PatternToolBar::Pen:
                penAt(cell);
                break;
            case PatternToolBar::Fill:
                // A drag fills once, where it began, and not again at each cell it crosses.
                if (first || ownStep)
                    fillAt(cell);
                break;
            case PatternToolBar::PickColour:
                onPixelCellPicked(col, row);
                break;
            case PatternToolBar::Line:
            case PatternToolBar::Rectangle:
            case PatternToolBar::FilledRectangle:
                // The first cell fixes the corner, and later cells of the stroke leave it in place
                // and redraw the shape up to them.
                if (first || !anchor_)
                    anchor_ = cell;
                shapeTo(cell, pixelGrid->strokeModifiers().testFlag(Qt::ShiftModifier));
                break;
            default:
                break;
        }
        if (ownStep)
            endStep();
    });
}

// Paints the cell and its mirror images in the current colour. Paint()'s result decides the
// redraw, so going over cells again need not repaint them.
void PatternEditor::penAt(qm::Cell cell) {
    const bool mirrored = mirror_.leftRight || mirror_.topBottom;
    const std::vector<qm::Cell> cells =
        mirrored ? qm::Mirrored({cell}, mirror_) : std::vector<qm::Cell>{cell};
    if (qm::Paint(buffer_, sectionNumber(), cells, colour_))
        showChangedCells(cells);
}

// The cells are worked out from the section as read before painting, mirror images included, and
// then painted in one go, so one fill does not alter where the other spreads.
void PatternEditor::fillAt(qm::Cell cell) {
    const int section = sectionNumber();
    const std::vector<qm::Cell> cells =
        qm::MirroredFillCells(qm::ReadSection(buffer_, section), cell, mirror_);
    if (qm::Paint(buffer_, section, cells, colour_))
        showChangedCells(cells);
}

void PatternEditor::shapeTo(qm::Cell cell, bool shift) {
    // The shape drawn so far gives way to the one reaching this cell: its cells
    // go back to what they were when the stroke began.
    const int section = sectionNumber();
    // The old cells are kept in `changed` to be repainted too. When a line from (0, 0) to (5, 0)
    // is dragged on to (0, 5), cells (1, 0) to (5, 0) get their old pixels back and must be
    // redrawn along with the new ones.
    std::vector<qm::Cell> changed = std::move(shapeCells_);
    if (open_)
        for (const qm::Cell c : changed)
            buffer_.SetPixel(section, c.x, c.y, open_->record.Pixel(section, c.x, c.y));
    // Needs anchor_, which onPixelCellSelected() sets before it calls here. Restoring comes first,
    // as the new shape may share cells with the old one.
    shapeCells_ = shapeCells(*anchor_, cell, shift);
    qm::Paint(buffer_, section, shapeCells_, colour_);
    changed.insert(changed.end(), shapeCells_.begin(), shapeCells_.end());
    showChangedCells(changed);
}

// Handles Space on the grid. With a shape tool it takes two presses, and no step is open between
// them, so undo and section edits still work in the meantime; other painting tools act at once.
void PatternEditor::onPixelCellActivated(int col, int row) {
    guarded([&] {
        const qm::Cell cell{col, row};
        switch (tool_) {
            case PatternToolBar::Line:
            case PatternToolBar::Rectangle:
            case PatternToolBar::FilledRectangle: {
                // The first Space sets the first corner, the second draws the shape.
                if (!anchor_) {
                    anchor_ = cell;
                    pixelGrid->update();
                    return;
                }
                beginStep();
                const std::vector<qm::Cell> cells = shapeCells(*anchor_, cell, false);
                // Cleared after the cells are worked out from it and before the repaint, so that
                // the dotted outline goes away.
                anchor_.reset();
                qm::Paint(buffer_, sectionNumber(), cells, colour_);
                pixelGrid->update();
                showChangedCells(cells);
                endStep();
                return;
            }
            case PatternToolBar::MoveTracing:
                return;
            default:
                // Marks the cell as a first one, as a mouse press would. No stroke is open, so
                // onPixelCellSelected() makes an undo step of its own for it.
                strokeStarting_ = true;
                onPixelCellSelected(col, row);
                strokeStarting_ = false;
                return;
        }
    });
}

void PatternEditor::paintPaletteCell(QPainter& painter, int, int row, const QRect& rect) {
    painter.fillRect(rect, QColor::fromRgb(qm::PaletteColour(row, paintPalette_)));
}

// Rows count from 0 and colours from 1: the top row is colour 1, and 0 cannot be chosen here.
void PatternEditor::onPaletteCellSelected(int, int row) {
    setColour(row + 1);
}

void PatternEditor::onSectionChosen() {
    // The id is -1 when no button is checked, which must not be used as an index.
    const int item = sections_->checkedId();
    if (item >= 0)
        showSection(kSectionOffsets[static_cast<std::size_t>(item)]);
}

// Goes by way of the section buttons, so that the selector and the grid stay in step: checking one
// leads to showSection(). Section 1 lies at offset 512, the last in kSectionOffsets, so it checks
// the fourth button. `section` must be 0 to 3; for another the search ends past the last button.
void PatternEditor::onWholeDesignClicked(int section) {
    const auto item = std::find(kSectionOffsets.begin(), kSectionOffsets.end(),
                                section * static_cast<int>(qm::kSectionBytes));
    sectionButtons[static_cast<std::size_t>(item - kSectionOffsets.begin())]->setChecked(true);
}

void PatternEditor::onGridChosen() {
    layOutGrid();
}

// Fits the grid to the zoom and the line setting. The pitch, cell and line together, stays the
// same with lines on or off, so cells keep their places: a pitch of 13 is 12 + 1 or 13 + 0.
void PatternEditor::layOutGrid() {
    // With no button checked the id is -1, which is treated as 0, lines on.
    const int item = std::max(0, gridLines_->checkedId());
    const int line = kLineWidths[static_cast<std::size_t>(item)];
    const int pitch = zoomPitch();
    pixelGrid->setCellLayout(pitch - line, pitch - line, line);
    // The lines between the cells, not after the last.
    const int side = 2 * CellGrid::kBorder + 32 * pitch - line;
    pixelGrid->resize(side, side);
    // 7 * 32 + 4 is 228 pixels. A smaller grid is always given its full room, and a larger one may
    // be cut down to 228 and scrolled.
    gridArea->setMinimumSize(std::min(side, 7 * 32 + 4), std::min(side, 7 * 32 + 4));
}

// Moves `steps` places through kZoomPitches and stops at either end, so a fast turn of the wheel
// cannot leave the table. When the zoom stays the same, nothing is laid out again.
void PatternEditor::zoomBy(int steps) {
    const int zoom = std::clamp(zoom_ + steps, 0, static_cast<int>(kZoomPitches.size()) - 1);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    layOutGrid();
    toolBar->zoomIn->setEnabled(zoom_ + 1 < static_cast<int>(kZoomPitches.size()));
    toolBar->zoomOut->setEnabled(zoom_ > 0);
    // The window grows with the grid, as far as the screen allows.
    if (isVisible())
        resize(size().expandedTo(sizeHint()).boundedTo(screen()->availableSize()));
}

// Kind 0 becomes 1 and anything else becomes 0. The step makes Swap undoable, which is why
// restore() also shows the kind again.
void PatternEditor::onSwapClicked() {
    beginStep();
    buffer_.SetDesignKind(buffer_.DesignKind() == 0 ? 1 : 0);
    showDesignKind();
    endStep();
}

void PatternEditor::onPaletteChosen(int index) {
    // The box reports a choice even when it is the palette already set. That, or a choice in the
    // middle of a stroke, changes nothing, and showPalette() puts the box back to what buffer_
    // holds.
    if (index < 0 || index == buffer_.PaletteIndex() || strokeDepth_ > 0) {
        showPalette();
        return;
    }
    beginStep();
    buffer_.SetPaletteIndex(static_cast<std::uint8_t>(index));
    // No pixel value has changed, but each stands for another colour now, so everything is
    // redrawn.
    showChangedSections();
    endStep();
}

void PatternEditor::onUpdateClicked() {
    guarded([&] {
        // The record as edited, with the palette chosen here: the main window's
        // palette box only changes how designs are shown.
        // On a failed write the window stays open with its edits, for another try.
        document_.storeRecord(selection_.slot(), buffer_);
        // Reached only when the write did not throw. From here the stored record and buffer_
        // agree.
        loaded_ = buffer_;
        accept();
    });
}

void PatternEditor::onPixelCellPicked(int col, int row) {
    const int v = buffer_.Pixel(sectionNumber(), col, row);
    // A pixel of 0 is no palette entry and could not be marked in the palette column, so the
    // current colour stays.
    if (v != 0)
        setColour(v);
}

// A fill asked for by the grid itself, whatever tool is chosen. If a stroke is open its step takes
// this one in; otherwise the fill is a step of its own.
void PatternEditor::onPixelCellFilled(int col, int row) {
    beginStep();
    fillAt({col, row});
    endStep();
}

// The tool bar's box decides between all sections and the one shown. The replace dialog has a
// choice of its own and calls applySectionEditTo() directly.
void PatternEditor::applySectionEdit(const qm::SectionEdit& edit) {
    applySectionEditTo(toolBar->applyToAll->isChecked() ? qm::kAllSections : sectionNumber(), edit);
}

void PatternEditor::applySectionEditTo(int section, const qm::SectionEdit& edit) {
    // Not in the middle of a stroke of the mouse.
    if (strokeDepth_ > 0)
        return;
    guarded([&] {
        beginStep();
        // The pixels may have moved under a corner set with Space, so it is dropped.
        anchor_.reset();
        qm::Apply(buffer_, section, edit);
        showChangedSections();
        endStep();
    });
}

void PatternEditor::onReplaceColourClicked() {
    if (!replaceDialog) {
        // Made on first use and kept. The function asks for the palette at each call, so the
        // dialog has the right colours after the design's palette has changed.
        replaceDialog = new ReplaceColourDialog(this, [this](int value) {
            return qm::PaletteColour(value - 1, displayPalette()) | 0xFF000000u;
        });
        replaceDialog->setObjectName(QStringLiteral("replaceDialog"));
    }
    const QPoint cursor = pixelGrid->currentCell();
    const int under = buffer_.Pixel(sectionNumber(), cursor.x(), cursor.y());
    // Suggests replacing the colour under the cursor with the current one: on a cell of 4 with
    // colour 9 chosen, 4 by 9. A cell of 0 has no colour to offer, so the current one stands in
    // for it.
    replaceDialog->choose(under == 0 ? colour_ : under, colour_, toolBar->applyToAll->isChecked());
    if (replaceDialog->exec() != QDialog::Accepted)
        return;
    applySectionEditTo(replaceDialog->allSections() ? qm::kAllSections : sectionNumber(),
                       qm::ReplaceColour{replaceDialog->from(), replaceDialog->to()});
}

void PatternEditor::onTracingPictureClicked() {
    tracingDialog_.title = tr("Tracing picture");
    tracingDialog_.filter = qmpic::PictureFilter();
    const std::optional<QString> chosen = prompts_.openFile(this, tracingDialog_);
    if (!chosen || chosen->isEmpty())
        return;
    // Reading comes first: if the file cannot be read, showTracingPicture() is not called and the
    // picture in use stays.
    guarded([&] { showTracingPicture(qmpic::ReadPicture(*chosen)); });
}

// Puts a picture over the grid and enables what works on it. The picture is not part of the
// record: it is neither stored nor undone.
void PatternEditor::showTracingPicture(const QImage& picture) {
    tracing_.setPicture(picture);
    tracing_.setOpacity(opacitySlider->value() / 100.0);
    opacitySlider->setEnabled(true);
    toolBar->hideTracing->setEnabled(true);
    // If the last picture was hidden, this sends toggled and so shows the new one; otherwise
    // nothing happens.
    toolBar->hideTracing->setChecked(false);
    toolBar->toolAction(PatternToolBar::MoveTracing)->setEnabled(true);
    pixelGrid->update();
}

// -------------------------------------------------------------------- helpers

void PatternEditor::showChangedCells(const std::vector<qm::Cell>& cells) {
    if (cells.empty())
        return;
    // The grid repaints each cell; the smaller pictures the rectangle around them all.
    QRect area;
    for (const qm::Cell c : cells) {
        pixelGrid->updateCell(c.x, c.y);
        // Grows in cells, not pixels: (2, 3) and (5, 3) together give a rectangle at (2, 3), 4
        // wide and 1 high.
        area |= QRect(c.x, c.y, 1, 1);
    }
    // Hidden previews are skipped, and refreshed by their tool bar switch when shown again.
    if (tiledPreview->isVisible())
        tiledPreview->refreshCells(area);
    if (wholeDesign->isVisible())
        wholeDesign->refreshCells(sectionNumber(), area);
}

// For changes that may touch any cell or the colours themselves: an edit of whole sections,
// another palette, undo, or a newly loaded record.
void PatternEditor::showChangedSections() {
    pixelGrid->update();
    paletteColumn->update();
    if (tiledPreview->isVisible())
        tiledPreview->refresh();
    if (wholeDesign->isVisible())
        wholeDesign->refresh();
}

// `colour` must be 1 to 15, as it also marks row colour - 1 of the palette column. The title names
// the colour, so it is brought up to date too.
void PatternEditor::setColour(int colour) {
    colour_ = colour;
    paletteColumn->setCurrentCell(QPoint(0, colour - 1));
    updateCaption();
}

void PatternEditor::showDesignKind() {
    designKindLabel->setText(buffer_.DesignKind() == 0 ? tr("Simple Design") : tr("Pro Design"));
}

void PatternEditor::showPalette() {
    // A stored index past the 16 palettes shows no choice and stays as it is.
    const QSignalBlocker quiet(paletteBox);
    const int index = buffer_.PaletteIndex();
    paletteBox->setCurrentIndex(index < paletteBox->count() ? index : -1);
}

void PatternEditor::showSection(int offset) {
    // Set first: sectionNumber(), used below and by the painters, depends on it. It is the
    // section's byte offset in the record, not its number.
    shownSection_ = offset;
    // The corner was set in the section shown before and has no meaning in this one.
    anchor_.reset();
    wholeDesign->setShownSection(sectionNumber());
    pixelGrid->update();
    paletteColumn->update();
    if (tiledPreview->isVisible())
        tiledPreview->refresh();
}

// Shows the first change of a burst at once; those that follow within the interval only set
// captionStale_, and the timer shows the last of them. The title is thus at most 30 ms behind and
// never left on an old cell.
void PatternEditor::updateCaption() {
    if (captionTimer_->isActive()) {
        captionStale_ = true;
        return;
    }
    showCaption();
    captionTimer_->start();
}

void PatternEditor::showCaption() {
    // With no pointer over the grid the plain caption is shown. Otherwise the cell is counted from
    // 0, so the top left one reads (0, 0).
    if (!pointer_) {
        setWindowTitle(tr(kCaption));
        return;
    }
    //: The title while the pointer is over the grid: the cell's column and row, its colour.
    setWindowTitle(tr("%1 \u2014 (%2, %3) colour %4")
                       .arg(tr(kCaption))
                       .arg(pointer_->x())
                       .arg(pointer_->y())
                       .arg(colour_));
}

// Only the outermost call copies the record, before anything is changed; the copy also serves
// shapeTo() for taking back cells. Each call needs its endStep(): a fill inside a stroke takes the
// depth from 1 to 2 and back, and the stroke's end to 0.
void PatternEditor::beginStep() {
    if (strokeDepth_++ == 0)
        open_ = Step{buffer_, shownSection_};
}

// Closes the step when the outermost pair ends. A call with none open does nothing, so the depth
// cannot go below 0.
void PatternEditor::endStep() {
    if (strokeDepth_ == 0 || --strokeDepth_ > 0)
        return;
    // A step that left all bytes the same is not kept, so undo has no empty steps and the redo
    // list survives it.
    if (open_ && open_->record.bytes != buffer_.bytes) {
        undo_.push_back(*open_);
        if (undo_.size() > kUndoLimit)
            undo_.pop_front();
        // The undone steps led on from a record that has now been changed another way.
        redo_.clear();
    }
    open_.reset();
}

void PatternEditor::undo() {
    restore(undo_, redo_);
}

void PatternEditor::redo() {
    restore(redo_, undo_);
}

// Moves one step between the lists: undo() and redo() are the same work with the lists exchanged.
// After edits from A to B to C, undo_ holds A and B; undoing puts C on redo_ and B in buffer_, and
// redoing takes C back and returns B to undo_.
void PatternEditor::restore(std::deque<Step>& from, std::deque<Step>& to) {
    // Not in the middle of a stroke, and not with nothing to take back.
    if (strokeDepth_ > 0 || from.empty())
        return;
    // A copy, as pop_back() destroys the element.
    const Step step = from.back();
    from.pop_back();
    // Keeps the section where the change was made, not the one shown now, so that going the other
    // way leads to the same place.
    to.push_back(Step{buffer_, step.section});
    buffer_ = step.record;
    anchor_.reset();
    showDesignKind();
    showPalette();
    // Show where the change was made.
    if (step.section != shownSection_) {
        // The offset came from shownSection_ and is found in the table. Checking the button calls
        // showSection(), which sets shownSection_.
        const auto item = std::find(kSectionOffsets.begin(), kSectionOffsets.end(), step.section);
        sectionButtons[static_cast<std::size_t>(item - kSectionOffsets.begin())]->setChecked(true);
    }
    // Needed after a change of section too, since showSection() does not refresh the whole-design
    // view.
    showChangedSections();
}
