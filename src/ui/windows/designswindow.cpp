/*
 * Puts the design tiles in a window with a filter, zoom and menus, and turns what the user does
 * there into calls on the arranger and the card exporter or into signals. The chosen slot lives in
 * selection_, which the window does not own: onCurrentRowChanged carries the grid's choice to it
 * and onSelectedSlotChanged brings a choice made elsewhere back to the grid. Commands ask
 * currentSlot which slot they may act on. createControls has to run before createActions, which
 * fills the menus and wires the buttons made there.
 */
#include "windows/designswindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "pictureio/designtile.h"
#include "pictureio/picturefile.h"
#include "widgets/accessnames.h"
#include "widgets/clipboardactions.h"
#include "widgets/commandactions.h"
#include "widgets/undoactions.h"
#include "windows/designgridview.h"
#include "windows/designlistmodel.h"
#include "windows/designtiledelegate.h"
#include "windows/importpicturedialog.h"

namespace {

const QString kGeometryKey = QStringLiteral("designs/geometry");
const QString kShownKey = QStringLiteral("designs/shown");

}  // namespace

// setup.prompts must not be null, as it is dereferenced here. The settings and the commands may be
// null, and the window checks them before its own use of them. The initialisers read setup_
// because the parameter has been moved from.
DesignsWindow::DesignsWindow(SaveDocument& document, Selection& selection, Setup setup,
                             QWidget* parent)
    : QWidget(parent, Qt::Window),
      document_(document),
      selection_(selection),
      setup_(std::move(setup)),
      prompts_(*setup_.prompts),
      arranger_(document, *setup_.prompts),
      cardExporter_(document, *setup_.prompts) {
    updateTitle();
    setObjectName(QStringLiteral("designsWindow"));
    // The arranger has no dialog of its own for pictures: it calls back here, and the dialog's
    // answer is returned to it. setup_ is read at the time of the call.
    arranger_.setPictureChooser([this](QWidget* owner, int slot,
                                       const qmpic::LoadedPicture& picture, const QString& name,
                                       const qm::PatternRecord& base) {
        return ImportPictureDialog::Choose(picture, base, slot, name, owner, setup_.settings,
                                           setup_.runDialog);
    });
    createControls();
    createActions();
    // Shows the slot chosen before the window existed. It ends in updateActions, so it can't come
    // before createActions.
    onSelectedSlotChanged(selection_.slot());
    updateActions();
    resize(900, 700);
}

DesignsWindow::~DesignsWindow() = default;

void DesignsWindow::createControls() {
    model_ = new DesignListModel(document_, selection_, this);

    auto* view = new DesignGridView(this);
    designView = view;
    view->setObjectName(QStringLiteral("designView"));
    delegate_ = new DesignTileDelegate(*view);
    view->setItemDelegate(delegate_);
    view->setModel(model_);
    view->setViewMode(QListView::ListMode);
    // Flowing left to right with wrapping makes a grid of a plain list and keeps the model's
    // order. Adjust wraps the rows again when the window's width changes.
    view->setFlow(QListView::LeftToRight);
    view->setWrapping(true);
    view->setResizeMode(QListView::Adjust);
    // The whole layout is done in one go, so scrollTo and visualRect can be relied on straight
    // after doItemsLayout.
    view->setLayoutMode(QListView::SinglePass);
    view->setSpacing(DesignTileDelegate::kSpacing);
    // Each row is asked for its size, so a heading can differ from a tile.
    view->setUniformItemSizes(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setDragEnabled(true);
    view->setAcceptDrops(true);
    view->setDropIndicatorShown(true);
    view->setDragDropMode(QAbstractItemView::DragDrop);
    view->setDefaultDropAction(Qt::MoveAction);
    view->onMenu = [this](QPoint at, bool fromKeyboard) { onContextMenu(at, fromKeyboard); };
    view->onOpen = [this](int row) { onTileOpened(row); };
    view->onZoom = [this](int steps) { setZoom(zoom_ + steps); };
    view->onDrop = [this](const QMimeData* mime, bool copy, int slot) {
        dropOnSlot(mime, copy, slot);
    };

    filterBox = new QLineEdit(this);
    filterBox->setObjectName(QStringLiteral("filterBox"));
    filterBox->setPlaceholderText(tr("Filter by label, name, creator or town"));
    filterBox->setClearButtonEnabled(true);
    auto* filterLabel = new QLabel(tr("&Filter:"), this);
    // In place of the tiles when the filter keeps none.
    noMatchLabel = new QLabel(tr("No designs match"), view->viewport());
    noMatchLabel->setObjectName(QStringLiteral("noMatchLabel"));
    noMatchLabel->setAlignment(Qt::AlignCenter);
    // The label lies over the viewport, so without this it would catch clicks meant for the view.
    noMatchLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    noMatchLabel->hide();
    (new QVBoxLayout(view->viewport()))->addWidget(noMatchLabel);
    NameFromLabel(filterLabel, filterBox);

    auto toolButton = [this](const char* name, const QString& text, const QString& accessible) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setAccessibleName(accessible);
        button->setToolTip(accessible);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoRaise(true);
        return button;
    };
    zoomOutButton = toolButton("zoomOutButton", QStringLiteral("\u2212"), tr("Zoom out"));
    zoomInButton = toolButton("zoomInButton", QStringLiteral("+"), tr("Zoom in"));
    zoomLabel = new QLabel(this);
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    // Room for a digit, the sign and a space, so that the buttons on both sides stay put as the
    // zoom changes.
    zoomLabel->setMinimumWidth(
        zoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("4\u00d7 ")));
    zoomLabel->setAlignment(Qt::AlignCenter);

    menuBar = new QMenuBar(this);
    tileMenu = new QMenu(this);
    tileMenu->setObjectName(QStringLiteral("tileMenu"));

    auto* row = new QHBoxLayout;
    row->addWidget(filterLabel);
    row->addWidget(filterBox, 1);
    row->addSpacing(12);
    row->addWidget(zoomOutButton);
    row->addWidget(zoomLabel);
    row->addWidget(zoomInButton);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(row);
    layout->addWidget(view, 1);

    setTabOrder(filterBox, view);
    setTabOrder(view, zoomOutButton);
    setTabOrder(zoomOutButton, zoomInButton);
    NameField(view, tr("Designs"));

    connect(filterBox, &QLineEdit::textChanged, this, [this] { guarded([&] { applyFilter(); }); });
    // Has to come after setModel, which gives the view a new selection model; a connection to the
    // earlier one would stay silent.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { onCurrentRowChanged(current.row()); });
    connect(&selection_, &Selection::slotChanged, this, &DesignsWindow::onSelectedSlotChanged);
    // An edit can fill or empty the chosen slot and so change what the commands may do. Edits to
    // other slots don't affect them.
    connect(&document_, &SaveDocument::recordChanged, this, [this](int slot) {
        if (slot == selection_.slot())
            updateActions();
    });
    // After the filter changed which tiles there are: the chosen one again.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // Headings come only with a matching slot, so no rows at all means no match. The view
        // connected to the model earlier, in setModel, and has therefore dropped its current tile
        // by now; selection_ still knows the slot, so the tile can be chosen again.
        noMatchLabel->setVisible(model_->rowCount() == 0);
        onSelectedSlotChanged(selection_.slot());
    });
    connect(&document_, &SaveDocument::fileChanged, this, &DesignsWindow::updateActions);
    connect(&document_, &SaveDocument::fileChanged, this, &DesignsWindow::updateTitle);
    connect(&document_, &SaveDocument::modifiedChanged, this, &QWidget::setWindowModified);
}

void DesignsWindow::createActions() {
    // Adding the action to the window itself makes its shortcut work while no menu is open.
    auto action = [this](const QString& text, void (DesignsWindow::*handler)(),
                         const QList<QKeySequence>& keys = {}) {
        auto* a = new QAction(text, this);
        a->setShortcuts(keys);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        addAction(a);
        return a;
    };
    const CommandActions* commands = setup_.commands;
    if (commands) {
        // The program's commands, one set with the main window's: Save, Open,
        // Letters and the rest work from here on their usual keys.
        commands->addTo(*this);
        // This is the shared action itself, not a copy: when updateActions enables or disables it,
        // the change shows wherever else it is used. Its trigger is not connected to onEdit here.
        editAction = commands->edit;
    } else {
        editAction = action(tr("Edit\u2026"), &DesignsWindow::onEdit);
    }
    importAction = action(tr("Import pattern or picture\u2026"), &DesignsWindow::onImport);
    exportPatternAction =
        action(tr("Export as pattern file\u2026"), &DesignsWindow::onExportPattern);
    exportPictureAction = action(tr("Export as PNG\u2026"), &DesignsWindow::onExportPicture);
    // Cut, Copy and Paste of the chosen tile's design; Cut and Paste move it.
    clipboardActions_ = new ClipboardActions(document_, selection_, arranger_, prompts_, this);
    cutAction = clipboardActions_->cut();
    copyAction = clipboardActions_->copy();
    pasteAction = clipboardActions_->paste();
    showInMainWindowAction = action(tr("Show in main window"), &DesignsWindow::onShowInMainWindow);
    exportAllAction = action(tr("Export all designs\u2026"), &DesignsWindow::onExportAll);
    contactSheetAction = action(tr("Save contact sheet\u2026"), &DesignsWindow::onContactSheet);
    saveCardAction = action(tr("Save design card\u2026"), &DesignsWindow::onSaveCard);
    patternBookAction = action(tr("Save pattern book\u2026"), &DesignsWindow::onPatternBook);

    // The document's one undo stack, as the main window offers it too.
    const auto* undo = new UndoActions(document_, prompts_, this);
    undoAction = undo->undo();
    redoAction = undo->redo();

    zoomInAction = new QAction(tr("Zoom in"), this);
    // On many keyboards plus is Shift with the equals key, so Ctrl and equals zooms in without
    // Shift.
    zoomInAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOutAction = new QAction(tr("Zoom out"), this);
    zoomOutAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    // zoom_ + 1 may lie past the largest zoom; setZoom brings it back into range.
    connect(zoomInAction, &QAction::triggered, this, [this] { setZoom(zoom_ + 1); });
    connect(zoomOutAction, &QAction::triggered, this, [this] { setZoom(zoom_ - 1); });
    addAction(zoomInAction);
    addAction(zoomOutAction);
    // The buttons go through the actions, so button, menu and shortcut share one path and one
    // enabled state.
    connect(zoomInButton, &QToolButton::clicked, zoomInAction, &QAction::trigger);
    connect(zoomOutButton, &QToolButton::clicked, zoomOutAction, &QAction::trigger);

    for (QAction* a :
         {editAction, importAction, exportPatternAction, exportPictureAction, saveCardAction})
        tileMenu->addAction(a);
    tileMenu->addSeparator();
    tileMenu->addAction(cutAction);
    tileMenu->addAction(copyAction);
    tileMenu->addAction(pasteAction);
    tileMenu->addSeparator();
    tileMenu->addAction(showInMainWindowAction);

    QMenu* designs = menuBar->addMenu(tr("&Designs"));
    if (commands) {
        designs->addAction(commands->open);
        designs->addAction(commands->save);
        designs->addSeparator();
        designs->addAction(commands->letters);
        designs->addAction(commands->patternInfo);
        designs->addSeparator();
    }
    designs->addAction(exportAllAction);
    designs->addAction(contactSheetAction);
    designs->addAction(patternBookAction);
    designs->addSeparator();
    QAction* close = designs->addAction(tr("Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    QMenu* edit = menuBar->addMenu(tr("&Edit"));
    edit->addAction(undoAction);
    edit->addAction(redoAction);
    edit->addSeparator();
    // Takes the tile menu's actions as they are at this point, separators included. An action
    // added to tileMenu further down would be missing from the Edit menu.
    edit->addActions(tileMenu->actions());
    QMenu* view = menuBar->addMenu(tr("&View"));
    view->addAction(zoomInAction);
    view->addAction(zoomOutAction);
    // Comes last because it sets the state of the zoom actions and buttons. The label and those
    // states are set even if the zoom is 1 already.
    setZoom(1);
}

void DesignsWindow::guarded(const std::function<void()>& body) {
    // Commands leave error handling to this one place, which gives ShowErrors the prompts and this
    // window as the owner.
    ShowErrors(prompts_, this, body);
}

// ------------------------------------------------------------ state and view

int DesignsWindow::currentSlot(bool anySlot) const {
    // With an empty slot 12 chosen, currentSlot(true) gives 12, a place to import to, and
    // currentSlot(false) gives -1, as there is no design to edit or export. Without a file both
    // give -1.
    const int slot = selection_.slot();
    if (!document_.loaded() || slot < 0 || slot >= qm::kSlotCount)
        return -1;
    return anySlot || !document_.isEmpty(slot) ? slot : -1;
}

void DesignsWindow::updateTitle() {
    // The save's name with the mark of unsaved changes, as the main window has
    // it: this window may be the one in front.
    const QString file = document_.fileName();
    // Qt shows the [*] as an asterisk while the window is marked modified and leaves it out
    // otherwise. That is why a later change of the modified state needs just setWindowModified and
    // no new title.
    setWindowTitle(file.isEmpty() ? tr("Designs \u2014 Quiltmark")
                                  : tr("Designs \u2014 %1[*] \u2014 Quiltmark").arg(file));
    setWindowModified(document_.loaded() && document_.isModified());
}

// The actions need one of three things: a design in the chosen slot, any chosen slot, or just an
// open file. The pointers are used unchecked, so createActions must have run.
void DesignsWindow::updateActions() {
    const bool loaded = document_.loaded();
    const bool any = currentSlot(true) >= 0;
    const bool design = currentSlot(false) >= 0;
    for (QAction* a : {editAction, exportPatternAction, exportPictureAction, saveCardAction})
        a->setEnabled(design);
    importAction->setEnabled(any);
    if (clipboardActions_)
        clipboardActions_->update();
    showInMainWindowAction->setEnabled(any);
    exportAllAction->setEnabled(loaded);
    contactSheetAction->setEnabled(loaded);
    patternBookAction->setEnabled(loaded);
}

void DesignsWindow::setZoom(int zoom) {
    // At the largest zoom a further step is clamped to the present value, changed stays false, and
    // the costly new layout is skipped.
    zoom = std::clamp(zoom, qmpic::kMinTileZoom, qmpic::kMaxTileZoom);
    const bool changed = zoom != zoom_;
    zoom_ = zoom;
    zoomLabel->setText(tr("%1\u00d7").arg(zoom_));
    zoomLabel->setAccessibleName(tr("Zoom %n times", nullptr, zoom_));
    zoomInAction->setEnabled(zoom_ < qmpic::kMaxTileZoom);
    zoomOutAction->setEnabled(zoom_ > qmpic::kMinTileZoom);
    zoomInButton->setEnabled(zoomInAction->isEnabled());
    zoomOutButton->setEnabled(zoomOutAction->isEnabled());
    if (!changed)
        return;
    // The order matters: the layout asks the delegate for sizes, so the delegate needs the new
    // zoom first, and scrollTo needs the new positions.
    delegate_->setZoom(zoom_);
    designView->doItemsLayout();
    if (designView->currentIndex().isValid())
        designView->scrollTo(designView->currentIndex());
}

void DesignsWindow::applyFilter() {
    // Trimming makes "rose" and "rose " the same filter, so a space typed at the end causes no
    // reset.
    model_->setFilter(filterBox->text().trimmed());
}

void DesignsWindow::onSelectedSlotChanged(int slot) {
    const int row = model_->rowOfSlot(slot);
    if (row < 0) {
        // The filter hides the chosen slot. Clearing the current index reports row -1, which
        // onCurrentRowChanged ignores, so selection_ keeps the slot and the tile can be chosen
        // again once the filter lets it through.
        designView->selectionModel()->clearCurrentIndex();
        designView->clearSelection();
    } else if (designView->currentIndex().row() != row) {
        // Reached only when the row differs, which ends the round trip: setCurrentIndex calls
        // onCurrentRowChanged, that sets the same slot, and a call back here would find the row
        // already current.
        const QModelIndex index = model_->index(row);
        designView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        designView->scrollTo(index);
    }
    updateActions();
}

void DesignsWindow::onCurrentRowChanged(int row) {
    const int slot = model_->slotOfRow(row);
    if (slot >= 0)
        selection_.setSlot(slot);
}

void DesignsWindow::onTileOpened(int row) {
    const int slot = model_->slotOfRow(row);
    if (slot < 0)
        return;
    // onEdit takes its slot from selection_, so the slot is set first. For an empty tile onEdit
    // then does nothing, but the tile stays chosen.
    selection_.setSlot(slot);
    onEdit();
}

void DesignsWindow::onContextMenu(const QPoint& position, bool fromKeyboard) {
    // The position has no meaning for a menu asked for by key, so it is not looked up. Both that
    // case and a click on a heading or beside the tiles fall back to the current tile.
    QModelIndex index = fromKeyboard ? QModelIndex() : designView->indexAt(position);
    QPoint at = position;
    if (!index.isValid() || model_->isHeading(index.row())) {
        // From the keyboard, or beside the tiles: the current tile's menu.
        index = designView->currentIndex();
        if (!index.isValid())
            return;
        at = designView->visualRect(index).center();
    }
    // Choosing the tile also sets selection_, which the menu's commands act on. Without it, a
    // right click on one tile could open a menu for another.
    designView->setCurrentIndex(index);
    updateActions();
    // Both possible values of at are viewport coordinates, while popup expects screen coordinates.
    // popup returns at once; the chosen action runs later.
    tileMenu->popup(designView->viewport()->mapToGlobal(at));
}

// ------------------------------------------------------------------ commands

void DesignsWindow::onEdit() {
    const int slot = currentSlot(false);
    if (slot >= 0)
        emit editRequested(slot);
}

void DesignsWindow::onImport() {
    guarded([&] {
        // An empty slot is a valid target, unlike for the exports below, which need a design.
        const int slot = currentSlot(true);
        if (slot >= 0)
            arranger_.importInto(this, slot);
    });
}

void DesignsWindow::onExportPattern() {
    guarded([&] {
        const int slot = currentSlot(false);
        if (slot >= 0)
            arranger_.exportPatternFile(this, slot);
    });
}

void DesignsWindow::onExportPicture() {
    guarded([&] {
        const int slot = currentSlot(false);
        if (slot >= 0)
            arranger_.exportPicture(this, slot);
    });
}

void DesignsWindow::onShowInMainWindow() {
    const int slot = currentSlot(true);
    if (slot >= 0)
        emit showInMainWindowRequested(slot);
}

void DesignsWindow::onExportAll() {
    guarded([&] {
        // No list of slots is passed on, so the filter does not narrow this export as it does the
        // pattern book.
        if (document_.loaded())
            arranger_.exportAll(this);
    });
}

void DesignsWindow::onContactSheet() {
    guarded([&] {
        // A negative palette choice counts as palette 0, just as it does for the tiles' pictures.
        if (document_.loaded())
            arranger_.saveContactSheet(this, std::max(selection_.palette(), 0), font());
    });
}

void DesignsWindow::onSaveCard() {
    guarded([&] {
        if (const int slot = currentSlot(false); slot >= 0)
            cardExporter_.saveCard(this, slot);
    });
}

void DesignsWindow::onPatternBook() {
    guarded([&] {
        std::vector<int> shown;  // what the filter keeps
        // Headings give -1 and are left out, so the slots reach the book in the order of the
        // tiles.
        for (int row = 0; row < model_->rowCount(); ++row)
            if (const int slot = model_->slotOfRow(row); slot >= 0)
                shown.push_back(slot);
        cardExporter_.saveBook(this, shown);
    });
}

void DesignsWindow::dropOnSlot(const QMimeData* mime, bool copy, int slot) {
    guarded([&] {
        if (!mime || !document_.loaded() || slot < 0 || slot >= qm::kSlotCount)
            return;
        // Gives -1 for anything but a tile of this process, including a tile from another running
        // copy, which then goes to placeFrom like other outside data.
        const int from = DesignListModel::SlotFromMime(mime);
        if (from == slot)
            return;
        // The tile dropped on is chosen: it is where the design goes.
        selection_.setSlot(slot);
        // Slot 3 dropped on slot 7 swaps the two, so neither design is lost. With copy set, slot 3
        // stays as it is and its design goes onto slot 7.
        if (from >= 0) {
            if (copy)
                arranger_.copyOnto(this, from, slot);
            else
                arranger_.swap(from, slot);
            return;
        }
        // A design from elsewhere, files, a picture.
        arranger_.placeFrom(this, slot, mime, true);
    });
}

// ------------------------------------------------------ where it is and shown

void DesignsWindow::placeBeside(const QWidget& beside) {
    // Missing or unreadable bytes make restoreGeometry return false, and the place is then worked
    // out below.
    if (setup_.settings && restoreGeometry(setup_.settings->value(kGeometryKey).toByteArray()))
        return;
    const QScreen* screen = beside.screen() ? beside.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const QRect main = beside.frameGeometry();
    // The side with room for the whole window, else the roomier one, narrower;
    // only a small screen leaves no choice but to cover the main window.
    constexpr int kGap = 16;
    constexpr int kNarrowest = 320;  // three tiles across
    // QRect's right() is the last pixel inside. On a screen from 0 to 1919, a main window 600 wide
    // at 100 ends at 699: right is 1919 - 699 - 16 = 1204 and left is 100 - 16 = 84. The full 900
    // fit on the right, at x = 715.
    const int right = available.right() - main.right() - kGap;
    const int left = main.left() - kGap - available.left();
    QSize size = QSize(900, 700).boundedTo(available.size() - QSize(40, 80));
    int x = 0;
    // Right of it, unless only the left has room for the whole window or is
    // clearly roomier (a centred main window leaves both sides alike).
    const bool rightSide = right >= size.width() ||
                           (left < size.width() && right >= kNarrowest && right + 100 >= left);
    // A main window 1000 wide, centred on 1920, leaves 444 on both sides. Neither holds 900, but
    // 444 is at least 320 and 544 at least 444, so the right side is taken at width 444. With 350
    // on the right and 500 on the left, 450 falls short of 500 and the left is taken.
    if (rightSide) {
        size.setWidth(std::min(size.width(), right));
        x = main.right() + kGap;
    } else if (left >= kNarrowest) {
        size.setWidth(std::min(size.width(), left));
        x = main.left() - kGap - size.width();
    } else {
        // Neither side has 320 to spare: the window goes to the right edge and covers part of the
        // main window, but does not start left of the screen.
        x = std::max(available.left(), available.right() - size.width());
    }
    // Level with the main window's top, moved up if the bottom would come closer than 60 to the
    // screen's edge. The inner max keeps the upper bound from dropping below the lower one, which
    // std::clamp does not allow.
    const int y = std::clamp(main.top(), available.top(),
                             std::max(available.top(), available.bottom() - size.height() - 60));
    resize(size);
    move(x, y);
}

void DesignsWindow::rememberGeometry() {
    if (setup_.settings)
        setup_.settings->setValue(kGeometryKey, saveGeometry());
}

void DesignsWindow::showEvent(QShowEvent* event) {
    // Laid out at its size now: the chosen tile in sight.
    if (designView->currentIndex().isValid()) {
        designView->doItemsLayout();
        designView->scrollTo(designView->currentIndex());
    }
    if (setup_.settings)
        setup_.settings->setValue(kShownKey, true);
    QWidget::showEvent(event);
}

void DesignsWindow::hideEvent(QHideEvent* event) {
    // Also when the program ends with the window open: it opens again next time.
    rememberGeometry();
    QWidget::hideEvent(event);
}

void DesignsWindow::closeEvent(QCloseEvent* event) {
    rememberGeometry();
    // Closing also hides the window, and hideEvent leaves this key alone, so the false written
    // here stands until the next show.
    if (setup_.settings)
        setup_.settings->setValue(kShownKey, false);
    QWidget::closeEvent(event);
}
