#include "windows/designgridview.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

#include "app/designarranger.h"
#include "pictureio/picturefile.h"
#include "windows/designlistmodel.h"
#include "windows/designtiledelegate.h"

namespace {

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

DesignGridView::DesignGridView(QWidget* parent) : QListView(parent) {}

DesignTileDelegate& DesignGridView::tiles() const {
    return *static_cast<DesignTileDelegate*>(itemDelegate());
}

bool DesignGridView::usable(int row) const {
    return row >= 0 && row < model()->rowCount() && !isRowHidden(row) &&
           model()->flags(model()->index(row, 0)).testFlag(Qt::ItemIsSelectable);
}

QModelIndex DesignGridView::step(int from, int direction) const {
    for (int row = from + direction; row >= 0 && row < model()->rowCount(); row += direction)
        if (usable(row))
            return model()->index(row, 0);
    return {};
}

QModelIndex DesignGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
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
void DesignGridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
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
void DesignGridView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QList<int>& roles) {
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

void DesignGridView::paintEvent(QPaintEvent* event) {
    std::vector<std::pair<QPersistentModelIndex, QRect>> pictures;
    pictures.swap(picturesOnly_);
    if (!paintPicturesAlone(event->region(), pictures))
        QListView::paintEvent(event);
}

// Paints the pictures announced alone, when they are all that is to be
// painted and their tiles are still where they were (nothing scrolled or
// moved meanwhile); false, painting nothing, otherwise. A picture is opaque
// and covers all of its place.
bool DesignGridView::paintPicturesAlone(
    const QRegion& region, const std::vector<std::pair<QPersistentModelIndex, QRect>>& pictures) {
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

void DesignGridView::keyPressEvent(QKeyEvent* event) {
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

void DesignGridView::contextMenuEvent(QContextMenuEvent* event) {
    if (onMenu)
        onMenu(event->pos(), event->reason() == QContextMenuEvent::Keyboard);
    event->accept();
}

void DesignGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && usable(index.row()) && event->button() == Qt::LeftButton && onOpen) {
        setCurrentIndex(index);
        onOpen(index.row());
        event->accept();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void DesignGridView::wheelEvent(QWheelEvent* event) {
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
int DesignGridView::dropSlot(const QPointF& position) const {
    const QModelIndex index = indexAt(position.toPoint());
    return index.isValid() && usable(index.row()) ? index.data(DesignListModel::SlotRole).toInt()
                                                  : -1;
}

void DesignGridView::dragEnterEvent(QDragEnterEvent* event) {
    if (Droppable(event->mimeData())) {
        QListView::dragEnterEvent(event);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void DesignGridView::dragMoveEvent(QDragMoveEvent* event) {
    QListView::dragMoveEvent(event);
    if (Droppable(event->mimeData()) && dropSlot(event->position()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void DesignGridView::dropEvent(QDropEvent* event) {
    const int slot = dropSlot(event->position());
    if (slot < 0 || !Droppable(event->mimeData())) {
        event->ignore();
        return;
    }
    // A tile dragged with Ctrl held comes as a copy; without, as a move.
    const bool copy =
        event->modifiers().testFlag(Qt::ControlModifier) || event->dropAction() == Qt::CopyAction;
    // Taken as a copy, whatever it did: the tile dragged out stays where it
    // is as far as the view is concerned (the document moved the designs).
    event->setDropAction(Qt::CopyAction);
    event->accept();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    if (onDrop)
        onDrop(event->mimeData(), copy, slot);
}
