#include "windows/patterneditor.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>
#include <utility>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "patterns/palette.h"
#include "pictureio/designtile.h"
#include "save/slots.h"
#include "widgets/accessnames.h"
#include "widgets/cellgrid.h"
#include "widgets/windowlook.h"

namespace {

const QString kCaption = QStringLiteral("Pattern Editor");

constexpr int kClientWidth = 494;
constexpr int kClientHeight = 495;

// Record offset of the section each item of the section selector shows.
constexpr std::array<int, 4> kSectionOffsets = {0, 1024, 1536, 512};

// Pixel grid with and without lines: line width, cell size, grid size.
struct GridLayout {
    int lineWidth;
    int cell;
    int size;
};
constexpr std::array<GridLayout, 2> kGridLayouts = {{{1, 12, 419}, {0, 13, 420}}};

// Steps kept for undo; far more than anyone takes back, at 2 KB each.
constexpr std::size_t kUndoLimit = 10000;
constexpr int kCaptionInterval = 30;  // ms

// Places the items of a radio group in columns below its caption, evenly, the way
// a radio group control arranges them.
void ArrangeItems(QGroupBox* group, const std::vector<QRadioButton*>& items, int columns) {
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

// ---------------------------------------------------------------------- PatternEditor

PatternEditor::PatternEditor(SaveDocument& document, const Selection& selection, Prompts& prompts,
                             QWidget* parent)
    : QDialog(parent, kToolWindowFlags),
      document_(document),
      selection_(selection),
      prompts_(prompts) {
    createControls();
}

void PatternEditor::createControls() {
    setWindowTitle(kCaption);
    captionTimer_ = new QTimer(this);
    captionTimer_->setSingleShot(true);
    captionTimer_->setInterval(kCaptionInterval);
    connect(captionTimer_, &QTimer::timeout, this, [this] {
        if (std::exchange(captionStale_, false)) {
            showCaption();
            captionTimer_->start();
        }
    });
    SetNarrowTahoma(*this);
    SetFixedWhiteFace(*this, kClientWidth, kClientHeight);
    CentreOnScreen(*this);

    pixelGrid = new CellGrid(this, 32, 32, 12, 12, 1);
    pixelGrid->setObjectName(QStringLiteral("pixelGrid"));
    pixelGrid->setGeometry(8, 8, 419, 419);

    // One column wider than the control: only its left part shows.
    paletteColumn = new CellGrid(this, 1, 15, 45, 24, 0);
    paletteColumn->setObjectName(QStringLiteral("paletteColumn"));
    paletteColumn->setGeometry(453, 35, 24, 365);
    paletteColumn->setMarkAlways(true);

    paletteLabel = new QLabel(QStringLiteral("Palette:"), this);
    paletteLabel->setObjectName(QStringLiteral("paletteLabel"));
    paletteLabel->move(446, 16);
    paletteLabel->adjustSize();

    designKindLabel = new QLabel(QStringLiteral("Undetermined"), this);
    designKindLabel->setObjectName(QStringLiteral("designKindLabel"));
    designKindLabel->move(279, 446);
    designKindLabel->adjustSize();

    sectionGroup = new QGroupBox(QStringLiteral("Pattern Section"), this);
    sectionGroup->setObjectName(QStringLiteral("sectionGroup"));
    sectionGroup->setGeometry(8, 442, 265, 46);
    sections_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* item = new QRadioButton(QString::number(i + 1), sectionGroup);
        sectionButtons[static_cast<std::size_t>(i)] = item;
        sections_->addButton(item, i);
    }
    ArrangeItems(sectionGroup, {sectionButtons.begin(), sectionButtons.end()}, 4);
    sectionButtons[0]->setChecked(true);

    gridGroup = new QGroupBox(QStringLiteral("Grid"), this);
    gridGroup->setObjectName(QStringLiteral("gridGroup"));
    gridGroup->setGeometry(441, 432, 45, 55);
    gridLines_ = new QButtonGroup(this);
    const QString gridItems[] = {QStringLiteral("On"), QStringLiteral("Off")};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(gridItems[i], gridGroup);
        gridButtons[static_cast<std::size_t>(i)] = item;
        gridLines_->addButton(item, i);
    }
    // "Off" with its button is wider than the narrow group allows at the usual spacing.
    gridGroup->setStyleSheet(QStringLiteral("QRadioButton { spacing: 3px; }"));
    ArrangeItems(gridGroup, {gridButtons.begin(), gridButtons.end()}, 1);
    gridButtons[0]->setChecked(true);

    swapButton = new QPushButton(QStringLiteral("Swap"), this);
    swapButton->setObjectName(QStringLiteral("swapButton"));
    swapButton->setGeometry(279, 465, 75, 25);
    updateButton = new QPushButton(QStringLiteral("Update"), this);
    updateButton->setObjectName(QStringLiteral("updateButton"));
    updateButton->setGeometry(360, 465, 75, 25);
    // Enter must not press Update (and close the editor) by itself.
    for (QPushButton* button : {swapButton, updateButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // Keyboard order: pixel grid, palette column, section selector, Update, grid
    // selector, Swap.
    QWidget* order[] = {pixelGrid,         paletteColumn,     sectionButtons[0], sectionButtons[1],
                        sectionButtons[2], sectionButtons[3], updateButton,      gridButtons[0],
                        gridButtons[1],    swapButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    pixelGrid->setPaintStarter([this] { paintPalette_ = displayPalette(); });
    paletteColumn->setPaintStarter([this] { paintPalette_ = displayPalette(); });
    pixelGrid->setCellPainter([this](QPainter& painter, int col, int row, const QRect& rect) {
        paintPixelCell(painter, col, row, rect);
    });
    paletteColumn->setCellPainter([this](QPainter& painter, int col, int row, const QRect& rect) {
        paintPaletteCell(painter, col, row, rect);
    });

    // For screen readers: the cell under the keyboard cursor and its colour.
    auto colourWords = [this](int value) {
        if (value == 0)
            return QStringLiteral("no colour");
        return QStringLiteral("colour %1 (#%2)")
            .arg(value)
            .arg(qm::PaletteColour(value - 1, displayPalette()), 6, 16, QLatin1Char('0'));
    };
    pixelGrid->setAccessibleName(QStringLiteral("Pixel grid"));
    pixelGrid->setAccessibleDescription(
        QStringLiteral("The arrow keys move the cursor and paint with the current colour"));
    pixelGrid->setCellDescriber([this, colourWords](int col, int row) {
        return QStringLiteral("column %1, row %2: %3")
            .arg(col + 1)
            .arg(row + 1)
            .arg(colourWords(buffer_.Pixel(sectionNumber(), col, row)));
    });
    NameFromLabel(paletteLabel, paletteColumn);
    paletteColumn->setAccessibleDescription(
        QStringLiteral("The arrow keys choose the current colour"));
    paletteColumn->setCellDescriber([colourWords](int, int row) { return colourWords(row + 1); });

    connect(pixelGrid, &CellGrid::selectCell, this, &PatternEditor::onPixelCellSelected);
    connect(pixelGrid, &CellGrid::strokeStarted, this, [this] { beginStep(); });
    connect(pixelGrid, &CellGrid::strokeFinished, this, [this] { endStep(); });
    connect(pixelGrid, &CellGrid::cellPicked, this, &PatternEditor::onPixelCellPicked);
    connect(pixelGrid, &CellGrid::cellFilled, this, &PatternEditor::onPixelCellFilled);
    connect(pixelGrid, &CellGrid::pointerOver, this, [this](int col, int row) {
        pointer_ = QPoint(col, row);
        updateCaption();
    });
    connect(pixelGrid, &CellGrid::pointerLeft, this, [this] {
        pointer_.reset();
        updateCaption();
    });
    connect(paletteColumn, &CellGrid::selectCell, this, &PatternEditor::onPaletteCellSelected);
    connect(sections_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            onSectionChosen();
    });
    connect(gridLines_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            onGridChosen();
    });
    connect(swapButton, &QPushButton::clicked, this, &PatternEditor::onSwapClicked);
    connect(updateButton, &QPushButton::clicked, this, &PatternEditor::onUpdateClicked);

    auto shortcut = [this](QKeySequence keys, void (PatternEditor::*slot)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &PatternEditor::undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &PatternEditor::redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &PatternEditor::redo);
}

bool PatternEditor::guarded(const std::function<void()>& body) {
    bool ok = false;
    ShowErrors(prompts_, this, [&] {
        body();
        ok = true;
    });
    return ok;
}

int PatternEditor::openOnCurrentSlot() {
    return exec();
}

int PatternEditor::displayPalette() const {
    return qm::EffectivePalette(selection_.palette(), buffer_.PaletteIndex());
}

void PatternEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only an opening reloads the record: a window restored by the window system
    // (after being minimised) keeps its edits.
    if (event->spontaneous())
        return;
    // Without a record to edit the window has nothing to show.
    if (!guarded([this] { loadCurrentSlot(); })) {
        loaded_ = buffer_;  // nothing of it to ask about
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

void PatternEditor::reject() {
    if (hasUnappliedChanges()) {
        const int slot = selection_.slot();
        const QString question =
            QStringLiteral("Apply your changes to %1?")
                .arg(slot >= 0 && slot < qm::kSlotCount ? qmpic::SlotLabel(slot) : QString());
        switch (prompts_.askUnapplied(this, question)) {
            case Prompts::Unapplied::Apply:
                // Update closes the window; a failed one keeps it open with the edits.
                onUpdateClicked();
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
    // box does that.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ------------------------------------------------------------------- handlers

void PatternEditor::loadCurrentSlot() {
    buffer_ = document_.record(selection_.slot());
    loaded_ = buffer_;
    showDesignKind();
    undo_.clear();
    redo_.clear();
    open_.reset();
    strokeDepth_ = 0;
    pointer_.reset();
    setColour(1);
    pixelGrid->update();
    paletteColumn->update();
}

void PatternEditor::paintPixelCell(QPainter& painter, int col, int row, const QRect& rect) {
    const int v = buffer_.Pixel(sectionNumber(), col, row);
    painter.fillRect(rect, QColor::fromRgb(qm::PaletteColour(v - 1, paintPalette_)));
}

void PatternEditor::onPixelCellSelected(int col, int row) {
    guarded([&] {
        // Outside a stroke of the mouse (the arrow keys) each cell is a step of its own.
        const bool ownStep = strokeDepth_ == 0;
        if (ownStep)
            beginStep();
        buffer_.SetPixel(sectionNumber(), col, row, colour_);
        pixelGrid->updateCell(col, row);
        if (ownStep)
            endStep();
    });
}

void PatternEditor::paintPaletteCell(QPainter& painter, int, int row, const QRect& rect) {
    painter.fillRect(rect, QColor::fromRgb(qm::PaletteColour(row, paintPalette_)));
}

void PatternEditor::onPaletteCellSelected(int, int row) {
    setColour(row + 1);
}

void PatternEditor::onSectionChosen() {
    const int item = sections_->checkedId();
    if (item >= 0)
        showSection(kSectionOffsets[static_cast<std::size_t>(item)]);
}

void PatternEditor::onGridChosen() {
    const int item = gridLines_->checkedId();
    if (item < 0)
        return;
    const GridLayout& layout = kGridLayouts[static_cast<std::size_t>(item)];
    pixelGrid->setCellLayout(layout.cell, layout.cell, layout.lineWidth);
    pixelGrid->resize(layout.size, layout.size);
}

void PatternEditor::onSwapClicked() {
    beginStep();
    buffer_.SetDesignKind(buffer_.DesignKind() == 0 ? 1 : 0);
    showDesignKind();
    endStep();
}

void PatternEditor::onUpdateClicked() {
    guarded([&] {
        qm::PatternRecord record = buffer_;
        // The palette the pattern was painted in becomes its own.
        const int choice = selection_.palette();
        if (choice >= 1 && choice <= 16)
            record.SetPaletteIndex(static_cast<std::uint8_t>(choice - 1));
        // On a failed write the window stays open with its edits, for another try.
        document_.storeRecord(selection_.slot(), record);
        buffer_ = record;
        loaded_ = record;
        accept();
    });
}

void PatternEditor::onPixelCellPicked(int col, int row) {
    const int v = buffer_.Pixel(sectionNumber(), col, row);
    if (v != 0)
        setColour(v);
}

void PatternEditor::onPixelCellFilled(int col, int row) {
    const int section = sectionNumber();
    const int target = buffer_.Pixel(section, col, row);
    if (target == colour_)
        return;
    beginStep();
    // Four-way flood over the cells of the target value; painted cells no longer match.
    std::vector<QPoint> pending{QPoint(col, row)};
    buffer_.SetPixel(section, col, row, colour_);
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        const QPoint next[] = {
            {p.x() - 1, p.y()}, {p.x() + 1, p.y()}, {p.x(), p.y() - 1}, {p.x(), p.y() + 1}};
        for (const QPoint& n : next) {
            if (n.x() < 0 || n.x() > 31 || n.y() < 0 || n.y() > 31 ||
                buffer_.Pixel(section, n.x(), n.y()) != target)
                continue;
            buffer_.SetPixel(section, n.x(), n.y(), colour_);
            pending.push_back(n);
        }
    }
    pixelGrid->update();
    endStep();
}

// -------------------------------------------------------------------- helpers

void PatternEditor::setColour(int colour) {
    colour_ = colour;
    paletteColumn->setCurrentCell(QPoint(0, colour - 1));
    updateCaption();
}

void PatternEditor::showDesignKind() {
    designKindLabel->setText(buffer_.DesignKind() == 0 ? QStringLiteral("Simple Design")
                                                       : QStringLiteral("Pro Design"));
    designKindLabel->adjustSize();
}

void PatternEditor::showSection(int offset) {
    shownSection_ = offset;
    pixelGrid->update();
    paletteColumn->update();
}

void PatternEditor::updateCaption() {
    if (captionTimer_->isActive()) {
        captionStale_ = true;
        return;
    }
    showCaption();
    captionTimer_->start();
}

void PatternEditor::showCaption() {
    if (!pointer_) {
        setWindowTitle(kCaption);
        return;
    }
    setWindowTitle(QStringLiteral("%1 \u2014 (%2, %3) colour %4")
                       .arg(kCaption)
                       .arg(pointer_->x())
                       .arg(pointer_->y())
                       .arg(colour_));
}

void PatternEditor::beginStep() {
    if (strokeDepth_++ == 0)
        open_ = Step{buffer_, shownSection_};
}

void PatternEditor::endStep() {
    if (strokeDepth_ == 0 || --strokeDepth_ > 0)
        return;
    if (open_ && open_->record.bytes != buffer_.bytes) {
        undo_.push_back(*open_);
        if (undo_.size() > kUndoLimit)
            undo_.erase(undo_.begin());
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

void PatternEditor::restore(std::vector<Step>& from, std::vector<Step>& to) {
    // Not in the middle of a stroke, and not with nothing to take back.
    if (strokeDepth_ > 0 || from.empty())
        return;
    const Step step = from.back();
    from.pop_back();
    to.push_back(Step{buffer_, step.section});
    buffer_ = step.record;
    showDesignKind();
    // Show where the change was made.
    if (step.section != shownSection_) {
        const auto item = std::find(kSectionOffsets.begin(), kSectionOffsets.end(), step.section);
        sectionButtons[static_cast<std::size_t>(item - kSectionOffsets.begin())]->setChecked(true);
    }
    pixelGrid->update();
    paletteColumn->update();
}
