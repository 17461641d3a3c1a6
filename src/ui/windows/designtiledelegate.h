#pragma once

// Paints a tile of the Designs window (or a group's heading, as wide as the
// view) and gives its size at the window's zoom.

#include <QFont>
#include <QStyledItemDelegate>

#include "pictureio/designtile.h"

class QListView;

class DesignTileDelegate : public QStyledItemDelegate {
  public:
    // The space between tiles in the view.
    static constexpr int kSpacing = 4;

    explicit DesignTileDelegate(QListView& view);

    void setZoom(int zoom);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where a tile's picture lies in the view.
    QRect pictureRect(const QRect& tile, const QFont& font) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    const qmpic::DesignTileLayout& layout(const QFont& font) const;
    static int headingHeight(const QFont& font);

    QListView& view_;
    int zoom_ = 1;
    mutable QFont layoutFont_;
    mutable bool layoutStale_ = true;
    mutable qmpic::DesignTileLayout layout_;
};
