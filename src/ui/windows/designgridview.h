#pragma once

// The Designs window's tiles, left to right and wrapped at the window's width.
// Keys and the pointer move only between tiles: headings and tiles the filter
// hides are passed over. What opening, zooming, the tile menu and a drop do is
// the window's: the view reports them through its callbacks.

#include <QListView>
#include <QPersistentModelIndex>
#include <functional>
#include <utility>
#include <vector>

class QMimeData;
class DesignTileDelegate;

class DesignGridView : public QListView {
  public:
    explicit DesignGridView(QWidget* parent);

    std::function<void(int row)> onOpen;
    std::function<void(int steps)> onZoom;
    // The tile menu asked for: at a point of the viewport by the pointer, or
    // for the current tile from the keyboard (the Menu key, Shift+F10).
    std::function<void(QPoint at, bool fromKeyboard)> onMenu;
    // Something a tile takes dropped on `slot`; `copy`: a tile dragged with
    // Ctrl held (or as a copy).
    std::function<void(const QMimeData* mime, bool copy, int slot)> onDrop;

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    DesignTileDelegate& tiles() const;
    bool usable(int row) const;
    // The first usable row from `from` (excluded) on in `direction`.
    QModelIndex step(int from, int direction) const;
    bool paintPicturesAlone(const QRegion& region,
                            const std::vector<std::pair<QPersistentModelIndex, QRect>>& pictures);
    // The slot of the tile under `position`, or -1.
    int dropSlot(const QPointF& position) const;

    // Pictures announced alone and not painted yet, and where they were then.
    std::vector<std::pair<QPersistentModelIndex, QRect>> picturesOnly_;
    int wheelAngle_ = 0;
};
