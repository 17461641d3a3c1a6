#include "windows/designswindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "pictureio/designtile.h"
#include "pictureio/picturefile.h"
#include "widgets/accessnames.h"
#include "widgets/undoactions.h"
#include "windows/designlistmodel.h"
#include "windows/importpicturedialog.h"

namespace {

const QString kTitle = QStringLiteral("Designs \u2014 Quiltmark");
constexpr int kSpacing = 4;

const QString kGeometryKey = QStringLiteral("designs/geometry");
const QString kShownKey = QStringLiteral("designs/shown");

// Whether a drag carries something a tile takes: a tile, a design, or files of
// kinds that import (.pat files and pictures).
bool Droppable(const QMimeData* mime) {
    if (!mime)
        return false;
    if (DesignListModel::SlotFromMime(mime) >= 0 ||
        mime->hasFormat(QString::fromLatin1(DesignArranger::kDesignMimeType)))
        return true;
    if (!mime->hasUrls())
        return false;
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile())
            return false;
        const QString path = url.toLocalFile();
        if (QFileInfo(path).suffix().compare(QLatin1String("pat"), Qt::CaseInsensitive) != 0 &&
            !qmpic::IsPictureFileName(path))
            return false;
    }
    return !mime->urls().isEmpty();
}

}  // namespace

// ---------------------------------------------------------------- the delegate

// Paints a tile (or a group's heading, as wide as the view) and gives its size.
class DesignTileDelegate : public QStyledItemDelegate {
  public:
    explicit DesignTileDelegate(QListView& view) : QStyledItemDelegate(&view), view_(view) {}

    void setZoom(int zoom) {
        zoom_ = zoom;
        layoutStale_ = true;
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.data(DesignListModel::HeadingRole).toBool())
            return {std::max(view_.viewport()->width() - 2 * kSpacing - 2, 1),
                    headingHeight(option.font)};
        return layout(option.font).size;
    }

    // Where a tile's picture lies in the view.
    QRect pictureRect(const QRect& tile, const QFont& font) const {
        return layout(font).picture.translated(tile.topLeft());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        if (index.data(DesignListModel::HeadingRole).toBool()) {
            QFont bold = option.font;
            bold.setBold(true);
            painter->setFont(bold);
            // Headings are not enabled (they cannot be chosen) but read as text.
            painter->setPen(option.palette.color(QPalette::Active, QPalette::WindowText));
            const QRect text = option.rect.adjusted(4, 0, -4, -2);
            painter->drawText(text, Qt::AlignLeft | Qt::AlignBottom,
                              index.data(Qt::DisplayRole).toString());
            painter->setPen(option.palette.color(QPalette::Active, QPalette::Mid));
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            painter->restore();
            return;
        }
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QPalette::ColorGroup group =
            option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        // The chosen tile: a light wash of the highlight colour and a frame in
        // it, so that the design and the grey of an empty tile stay readable.
        const QColor highlight = option.palette.color(group, QPalette::Highlight);
        if (selected) {
            QColor wash = highlight;
            wash.setAlpha(56);
            painter->fillRect(option.rect, wash);
            painter->setPen(QPen(highlight, 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Active, QPalette::Text));
        qmpic::PaintDesignTile(*painter, option.rect.topLeft(), layout(option.font),
                               {index.data(DesignListModel::PictureRole).value<QImage>(),
                                index.data(Qt::DisplayRole).toString(),
                                index.data(DesignListModel::PatternNameRole).toString()});
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QPen pen(highlight);
            pen.setStyle(Qt::DotLine);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(3, 3, -4, -4));
        }
        painter->restore();
    }

  private:
    const qmpic::DesignTileLayout& layout(const QFont& font) const {
        if (layoutStale_ || font != layoutFont_) {
            layout_ = qmpic::LayOutDesignTile(zoom_, font);
            layoutFont_ = font;
            layoutStale_ = false;
        }
        return layout_;
    }
    static int headingHeight(const QFont& font) {
        QFont bold = font;
        bold.setBold(true);
        return QFontMetrics(bold).height() + 10;
    }

    QListView& view_;
    int zoom_ = 1;
    mutable QFont layoutFont_;
    mutable bool layoutStale_ = true;
    mutable qmpic::DesignTileLayout layout_;
};

// ------------------------------------------------------------------- the view

// The tiles, left to right and wrapped at the window's width. Keys and the
// pointer move only between tiles: headings and tiles the filter hides are
// passed over.
class DesignView : public QListView {
  public:
    DesignView(DesignsWindow& window, QWidget* parent) : QListView(parent), window_(window) {}

    std::function<void(int row)> onOpen;
    std::function<void(int steps)> onZoom;
    // The tile menu asked for: at a point of the viewport by the pointer, or
    // for the current tile from the keyboard (the Menu key, Shift+F10).
    std::function<void(QPoint at, bool fromKeyboard)> onMenu;

  protected:
    DesignTileDelegate& tiles() const { return *static_cast<DesignTileDelegate*>(itemDelegate()); }
    // Pictures announced alone and not painted yet, and where they were then.
    std::vector<std::pair<QPersistentModelIndex, QRect>> picturesOnly_;

    bool usable(int row) const {
        return row >= 0 && row < model()->rowCount() && !isRowHidden(row) &&
               model()->flags(model()->index(row, 0)).testFlag(Qt::ItemIsSelectable);
    }
    // The first usable row from `from` (excluded) on in `direction`.
    QModelIndex step(int from, int direction) const {
        for (int row = from + direction; row >= 0 && row < model()->rowCount(); row += direction)
            if (usable(row))
                return model()->index(row, 0);
        return {};
    }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        const QModelIndex current = currentIndex();
        const int row = current.isValid() ? current.row() : -1;
        auto orCurrent = [&](const QModelIndex& index) {
            return index.isValid() ? index : (current.isValid() ? current : step(-1, 1));
        };
        switch (action) {
            case MoveLeft:
            case MovePrevious:
                return orCurrent(step(row, -1));
            case MoveRight:
            case MoveNext:
                return orCurrent(step(row, 1));
            case MoveHome:
                return step(-1, 1);
            case MoveEnd:
                return step(model()->rowCount(), -1);
            case MovePageUp:
            case MovePageDown: {
                if (!current.isValid())
                    return step(-1, 1);
                const bool down = action == MovePageDown;
                const QRect rect = visualRect(current);
                const int height = viewport()->height();
                QPoint target = rect.center() + QPoint(0, down ? height : -height);
                target.setY(std::clamp(target.y(), 0, height - 1));
                // The tile at that place, else the nearest one after (or before) it.
                const QModelIndex at = indexAt(target);
                if (at.isValid() && usable(at.row()) && at != current)
                    return at;
                if (at.isValid())
                    return orCurrent(step(at.row(), down ? 1 : -1));
                return orCurrent(down ? step(model()->rowCount(), -1) : step(-1, 1));
            }
            default: {
                const QModelIndex index = QListView::moveCursor(action, modifiers);
                return index.isValid() && usable(index.row()) ? index : current;
            }
        }
    }

    // A tile comes into sight with its group's heading, when both fit.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override {
        const auto* designs = static_cast<const DesignListModel*>(model());
        if (index.isValid() && hint == EnsureVisible && !designs->isHeading(index.row())) {
            const QModelIndex heading = designs->index(designs->headingOfRow(index.row()));
            const QRect tile = visualRect(index);
            const QRect top = visualRect(heading);
            if (top.top() < 0 && tile.bottom() - top.top() < viewport()->height()) {
                QListView::scrollTo(heading, EnsureVisible);
                return;
            }
        }
        QListView::scrollTo(index, hint);
    }

    // A changed design keeps its tile's size: only that tile is painted again.
    // (QListView's own handling lays every item out anew and repaints them all.)
    // A new picture under the same texts: only the picture is painted again.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override {
        if (topLeft == bottomRight && roles == QList<int>{DesignListModel::PictureRole}) {
            const QRect picture = tiles().pictureRect(visualRect(topLeft), font());
            picturesOnly_.push_back({QPersistentModelIndex(topLeft), picture});
            viewport()->update(picture);
        } else if (topLeft == bottomRight) {
            QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        } else {
            QListView::dataChanged(topLeft, bottomRight, roles);
        }
    }

    void paintEvent(QPaintEvent* event) override {
        std::vector<std::pair<QPersistentModelIndex, QRect>> pictures;
        pictures.swap(picturesOnly_);
        if (!paintPicturesAlone(event->region(), pictures))
            QListView::paintEvent(event);
    }

    // Paints the pictures announced alone, when they are all that is to be
    // painted and their tiles are still where they were (nothing scrolled or
    // moved meanwhile); false, painting nothing, otherwise. A picture is opaque
    // and covers all of its place.
    bool paintPicturesAlone(const QRegion& region,
                            const std::vector<std::pair<QPersistentModelIndex, QRect>>& pictures) {
        if (pictures.empty())
            return false;
        QRegion covered;
        std::vector<std::pair<QRect, QImage>> drawn;
        for (const auto& [tile, rect] : pictures) {
            if (!tile.isValid() || isRowHidden(tile.row()) ||
                tiles().pictureRect(visualRect(tile), font()) != rect)
                return false;
            QImage picture = tile.data(DesignListModel::PictureRole).value<QImage>();
            if (picture.isNull())
                return false;
            drawn.emplace_back(rect, std::move(picture));
            covered += rect;
        }
        if (!region.subtracted(covered).isEmpty())
            return false;
        QPainter painter(viewport());
        for (const auto& [rect, picture] : drawn)
            painter.drawImage(rect, picture);
        return true;
    }

    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier) {
            if (currentIndex().isValid() && onOpen)
                onOpen(currentIndex().row());
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
            if (onMenu)
                onMenu({}, true);
            event->accept();
            return;
        }
        QListView::keyPressEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        if (onMenu)
            onMenu(event->pos(), event->reason() == QContextMenuEvent::Keyboard);
        event->accept();
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid() && usable(index.row()) && event->button() == Qt::LeftButton && onOpen) {
            setCurrentIndex(index);
            onOpen(index.row());
            event->accept();
            return;
        }
        QListView::mouseDoubleClickEvent(event);
    }

    void wheelEvent(QWheelEvent* event) override {
        if (!event->modifiers().testFlag(Qt::ControlModifier)) {
            QListView::wheelEvent(event);
            return;
        }
        // A wheel notch is 120; touchpads send smaller steps, which add up.
        wheelAngle_ += event->angleDelta().y();
        const int steps = wheelAngle_ / 120;
        wheelAngle_ -= steps * 120;
        if (steps != 0 && onZoom)
            onZoom(steps);
        event->accept();
    }

    // Drops land on a tile; the window decides what they do.
    int dropSlot(const QPointF& position) const {
        const QModelIndex index = indexAt(position.toPoint());
        return index.isValid() && usable(index.row())
                   ? index.data(DesignListModel::SlotRole).toInt()
                   : -1;
    }
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (Droppable(event->mimeData())) {
            QListView::dragEnterEvent(event);
            event->acceptProposedAction();
        } else {
            event->ignore();
        }
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        QListView::dragMoveEvent(event);
        if (Droppable(event->mimeData()) && dropSlot(event->position()) >= 0)
            event->acceptProposedAction();
        else
            event->ignore();
    }
    void dropEvent(QDropEvent* event) override {
        const int slot = dropSlot(event->position());
        if (slot < 0 || !Droppable(event->mimeData())) {
            event->ignore();
            return;
        }
        // A tile dragged with Ctrl held comes as a copy; without, as a move.
        const bool copy = event->modifiers().testFlag(Qt::ControlModifier) ||
                          event->dropAction() == Qt::CopyAction;
        // Taken as a copy, whatever it did: the tile dragged out stays where it
        // is as far as the view is concerned (the document moved the designs).
        event->setDropAction(Qt::CopyAction);
        event->accept();
        stopAutoScroll();
        setState(NoState);
        viewport()->update();
        window_.dropOnSlot(event->mimeData(), copy, slot);
    }

  private:
    DesignsWindow& window_;
    int wheelAngle_ = 0;
};

// ----------------------------------------------------------------- the window

DesignsWindow::DesignsWindow(SaveDocument& document, Selection& selection, Setup setup,
                             QWidget* parent)
    : QWidget(parent, Qt::Window),
      document_(document),
      selection_(selection),
      setup_(std::move(setup)),
      prompts_(*setup_.prompts),
      arranger_(document, *setup_.prompts),
      cardExporter_(document, *setup_.prompts) {
    setWindowTitle(kTitle);
    setObjectName(QStringLiteral("designsWindow"));
    arranger_.setPictureChooser(
        [this](QWidget* owner, int, const QString& path,
               const qm::PatternRecord& base) -> std::optional<qm::PatternRecord> {
            ImportPictureDialog dialog(qmpic::LoadPicture(path), base, path, owner,
                                       setup_.settings);
            const int answer = setup_.runDialog ? setup_.runDialog(dialog) : dialog.exec();
            if (answer != QDialog::Accepted)
                return std::nullopt;
            return dialog.result();
        });
    createControls();
    createActions();
    onSelectedSlotChanged(selection_.slot());
    updateActions();
    resize(900, 700);
}

DesignsWindow::~DesignsWindow() = default;

void DesignsWindow::createControls() {
    model_ = new DesignListModel(document_, selection_, this);

    auto* view = new DesignView(*this, this);
    designView = view;
    view->setObjectName(QStringLiteral("designView"));
    delegate_ = new DesignTileDelegate(*view);
    view->setItemDelegate(delegate_);
    view->setModel(model_);
    view->setViewMode(QListView::ListMode);
    view->setFlow(QListView::LeftToRight);
    view->setWrapping(true);
    view->setResizeMode(QListView::Adjust);
    view->setLayoutMode(QListView::SinglePass);
    view->setSpacing(kSpacing);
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

    filterBox = new QLineEdit(this);
    filterBox->setObjectName(QStringLiteral("filterBox"));
    filterBox->setPlaceholderText(QStringLiteral("Filter by label, name, creator or town"));
    filterBox->setClearButtonEnabled(true);
    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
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
    zoomOutButton =
        toolButton("zoomOutButton", QStringLiteral("\u2212"), QStringLiteral("Zoom out"));
    zoomInButton = toolButton("zoomInButton", QStringLiteral("+"), QStringLiteral("Zoom in"));
    zoomLabel = new QLabel(this);
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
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
    NameField(view, QStringLiteral("Designs"));

    connect(filterBox, &QLineEdit::textChanged, this, [this] { guarded([&] { applyFilter(); }); });
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { onCurrentRowChanged(current.row()); });
    connect(&selection_, &Selection::slotChanged, this, &DesignsWindow::onSelectedSlotChanged);
    connect(&document_, &SaveDocument::recordChanged, this, [this](int slot) {
        if (slot == selection_.slot())
            updateActions();
    });
    // After the filter changed which tiles there are: the chosen one again.
    connect(model_, &QAbstractItemModel::modelReset, this,
            [this] { onSelectedSlotChanged(selection_.slot()); });
    connect(&document_, &SaveDocument::fileChanged, this, &DesignsWindow::updateActions);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &DesignsWindow::updateActions);
}

void DesignsWindow::createActions() {
    auto action = [this](const QString& text, void (DesignsWindow::*handler)(),
                         const QList<QKeySequence>& keys = {}) {
        auto* a = new QAction(text, this);
        a->setShortcuts(keys);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        addAction(a);
        return a;
    };
    editAction = action(QStringLiteral("Edit\u2026"), &DesignsWindow::onEdit);
    importAction =
        action(QStringLiteral("Import pattern or picture\u2026"), &DesignsWindow::onImport);
    exportPatternAction =
        action(QStringLiteral("Export as pattern file\u2026"), &DesignsWindow::onExportPattern);
    exportPictureAction =
        action(QStringLiteral("Export as PNG\u2026"), &DesignsWindow::onExportPicture);
    copyAction = action(QStringLiteral("Copy"), &DesignsWindow::onCopy,
                        {QKeySequence(Qt::CTRL | Qt::Key_C)});
    pasteAction = action(QStringLiteral("Paste"), &DesignsWindow::onPaste,
                         {QKeySequence(Qt::CTRL | Qt::Key_V)});
    showInMainWindowAction =
        action(QStringLiteral("Show in main window"), &DesignsWindow::onShowInMainWindow);
    exportAllAction =
        action(QStringLiteral("Export all designs\u2026"), &DesignsWindow::onExportAll);
    contactSheetAction =
        action(QStringLiteral("Save contact sheet\u2026"), &DesignsWindow::onContactSheet);
    saveCardAction = action(tr("Save design card\u2026"), &DesignsWindow::onSaveCard);
    patternBookAction = action(tr("Save pattern book\u2026"), &DesignsWindow::onPatternBook);

    // The document's one undo stack, as the main window offers it too.
    const auto* undo = new UndoActions(document_, prompts_, this);
    undoAction = undo->undo();
    redoAction = undo->redo();

    zoomInAction = new QAction(QStringLiteral("Zoom in"), this);
    zoomInAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOutAction = new QAction(QStringLiteral("Zoom out"), this);
    zoomOutAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    connect(zoomInAction, &QAction::triggered, this, [this] { setZoom(zoom_ + 1); });
    connect(zoomOutAction, &QAction::triggered, this, [this] { setZoom(zoom_ - 1); });
    addAction(zoomInAction);
    addAction(zoomOutAction);
    connect(zoomInButton, &QToolButton::clicked, zoomInAction, &QAction::trigger);
    connect(zoomOutButton, &QToolButton::clicked, zoomOutAction, &QAction::trigger);

    for (QAction* a :
         {editAction, importAction, exportPatternAction, exportPictureAction, saveCardAction})
        tileMenu->addAction(a);
    tileMenu->addSeparator();
    tileMenu->addAction(copyAction);
    tileMenu->addAction(pasteAction);
    tileMenu->addSeparator();
    tileMenu->addAction(showInMainWindowAction);

    QMenu* designs = menuBar->addMenu(QStringLiteral("&Designs"));
    designs->addAction(exportAllAction);
    designs->addAction(contactSheetAction);
    designs->addAction(patternBookAction);
    designs->addSeparator();
    QAction* close = designs->addAction(QStringLiteral("Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    QMenu* edit = menuBar->addMenu(QStringLiteral("&Edit"));
    edit->addAction(undoAction);
    edit->addAction(redoAction);
    edit->addSeparator();
    edit->addActions(tileMenu->actions());
    QMenu* view = menuBar->addMenu(QStringLiteral("&View"));
    view->addAction(zoomInAction);
    view->addAction(zoomOutAction);
    setZoom(1);
}

void DesignsWindow::guarded(const std::function<void()>& body) {
    ShowErrors(prompts_, this, body);
}

// ------------------------------------------------------------ state and view

int DesignsWindow::currentSlot(bool anySlot) const {
    const int slot = selection_.slot();
    if (!document_.loaded() || slot < 0 || slot >= qm::kSlotCount)
        return -1;
    return anySlot || !document_.isEmpty(slot) ? slot : -1;
}

void DesignsWindow::updateActions() {
    const bool loaded = document_.loaded();
    const bool any = currentSlot(true) >= 0;
    const bool design = currentSlot(false) >= 0;
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    const bool designOnClipboard =
        clipboard && clipboard->hasFormat(QString::fromLatin1(DesignArranger::kDesignMimeType));
    for (QAction* a :
         {editAction, exportPatternAction, exportPictureAction, saveCardAction, copyAction})
        a->setEnabled(design);
    importAction->setEnabled(any);
    pasteAction->setEnabled(any && designOnClipboard);
    showInMainWindowAction->setEnabled(any);
    exportAllAction->setEnabled(loaded);
    contactSheetAction->setEnabled(loaded);
    patternBookAction->setEnabled(loaded);
}

void DesignsWindow::setZoom(int zoom) {
    zoom = std::clamp(zoom, qmpic::kMinTileZoom, qmpic::kMaxTileZoom);
    const bool changed = zoom != zoom_;
    zoom_ = zoom;
    zoomLabel->setText(QStringLiteral("%1\u00d7").arg(zoom_));
    zoomLabel->setAccessibleName(QStringLiteral("Zoom %1 times").arg(zoom_));
    zoomInAction->setEnabled(zoom_ < qmpic::kMaxTileZoom);
    zoomOutAction->setEnabled(zoom_ > qmpic::kMinTileZoom);
    zoomInButton->setEnabled(zoomInAction->isEnabled());
    zoomOutButton->setEnabled(zoomOutAction->isEnabled());
    if (!changed)
        return;
    delegate_->setZoom(zoom_);
    designView->doItemsLayout();
    if (designView->currentIndex().isValid())
        designView->scrollTo(designView->currentIndex());
}

void DesignsWindow::applyFilter() {
    model_->setFilter(filterBox->text().trimmed());
}

void DesignsWindow::onSelectedSlotChanged(int slot) {
    const int row = model_->rowOfSlot(slot);
    if (row < 0) {
        designView->selectionModel()->clearCurrentIndex();
        designView->clearSelection();
    } else if (designView->currentIndex().row() != row) {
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
    selection_.setSlot(slot);
    onEdit();
}

void DesignsWindow::onContextMenu(const QPoint& position, bool fromKeyboard) {
    QModelIndex index = fromKeyboard ? QModelIndex() : designView->indexAt(position);
    QPoint at = position;
    if (!index.isValid() || model_->isHeading(index.row())) {
        // From the keyboard, or beside the tiles: the current tile's menu.
        index = designView->currentIndex();
        if (!index.isValid())
            return;
        at = designView->visualRect(index).center();
    }
    designView->setCurrentIndex(index);
    updateActions();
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

void DesignsWindow::onCopy() {
    guarded([&] {
        const int slot = currentSlot(false);
        if (slot >= 0)
            QGuiApplication::clipboard()->setMimeData(
                DesignArranger::MimeForDesign(document_.record(slot)));
    });
}

void DesignsWindow::onPaste() {
    guarded([&] {
        const int slot = currentSlot(true);
        if (slot < 0)
            return;
        const std::optional<qm::PatternRecord> record =
            DesignArranger::DesignFromMime(QGuiApplication::clipboard()->mimeData());
        if (record)
            arranger_.paste(this, slot, *record);
    });
}

void DesignsWindow::onShowInMainWindow() {
    const int slot = currentSlot(true);
    if (slot >= 0)
        emit showInMainWindowRequested(slot);
}

void DesignsWindow::onExportAll() {
    guarded([&] {
        if (document_.loaded())
            arranger_.exportAll(this);
    });
}

void DesignsWindow::onContactSheet() {
    guarded([&] {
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
        const int from = DesignListModel::SlotFromMime(mime);
        if (from == slot)
            return;
        // The tile dropped on is chosen: it is where the design goes.
        selection_.setSlot(slot);
        if (from >= 0) {
            if (copy)
                arranger_.copyOnto(this, from, slot);
            else
                arranger_.swap(from, slot);
            return;
        }
        if (const std::optional<qm::PatternRecord> record = DesignArranger::DesignFromMime(mime)) {
            arranger_.paste(this, slot, *record);
            return;
        }
        QStringList paths;
        for (const QUrl& url : mime->urls())
            if (url.isLocalFile())
                paths.append(url.toLocalFile());
        if (!paths.isEmpty())
            arranger_.dropFiles(this, slot, paths);
    });
}

// ------------------------------------------------------ where it is and shown

void DesignsWindow::placeBeside(const QWidget& beside) {
    if (setup_.settings && restoreGeometry(setup_.settings->value(kGeometryKey).toByteArray()))
        return;
    const QScreen* screen = beside.screen() ? beside.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const QRect main = beside.frameGeometry();
    // The side with room for the whole window, else the roomier one, narrower;
    // only a small screen leaves no choice but to cover the main window.
    constexpr int kGap = 16;
    constexpr int kNarrowest = 320;  // three tiles across
    const int right = available.right() - main.right() - kGap;
    const int left = main.left() - kGap - available.left();
    QSize size = QSize(900, 700).boundedTo(available.size() - QSize(40, 80));
    int x = 0;
    // Right of it, unless only the left has room for the whole window or is
    // clearly roomier (a centred main window leaves both sides alike).
    const bool rightSide = right >= size.width() ||
                           (left < size.width() && right >= kNarrowest && right + 100 >= left);
    if (rightSide) {
        size.setWidth(std::min(size.width(), right));
        x = main.right() + kGap;
    } else if (left >= kNarrowest) {
        size.setWidth(std::min(size.width(), left));
        x = main.left() - kGap - size.width();
    } else {
        x = std::max(available.left(), available.right() - size.width());
    }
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
    if (setup_.settings)
        setup_.settings->setValue(kShownKey, false);
    QWidget::closeEvent(event);
}
