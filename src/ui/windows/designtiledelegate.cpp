/*
 * Sizes and paints the items of the Designs view, which come in two kinds: headings as wide as the
 * viewport, and tiles whose parts are placed by one layout. That layout depends on the zoom and
 * the font and is kept between calls, so that sizing, painting and finding the picture all use the
 * same geometry. A new zoom only marks it stale; the next call that needs it works it out again.
 */
#include "windows/designtiledelegate.h"

#include <QFontMetrics>
#include <QListView>
#include <QPainter>
#include <algorithm>

#include "windows/designlistmodel.h"

DesignTileDelegate::DesignTileDelegate(QListView& view) : QStyledItemDelegate(&view), view_(view) {}

// Emits no sizeHintChanged, so the caller has to make the view lay out its items again.
void DesignTileDelegate::setZoom(int zoom) {
    zoom_ = zoom;
    layoutStale_ = true;
}

QSize DesignTileDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // A viewport 800 wide gives a heading of 800 - 8 - 2 = 790; the lower bound of 1 keeps a very
    // narrow view from getting a width of zero or less.
    if (index.data(DesignListModel::HeadingRole).toBool())
        return {std::max(view_.viewport()->width() - 2 * kSpacing - 2, 1),
                headingHeight(option.font)};
    return layout(option.font).size;
}

QRect DesignTileDelegate::pictureRect(const QRect& tile, const QFont& font) const {
    return layout(font).picture.translated(tile.topLeft());
}

void DesignTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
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
        // The pen is 2 wide and centred on the rectangle's edge, so moving in by 1 keeps the frame
        // inside the tile.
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
        // Lies inside the 2-pixel frame of a chosen tile. drawRect covers one pixel more than the
        // width it is given, hence 4 at the right and bottom against 3 at the left and top.
        painter->drawRect(option.rect.adjusted(3, 3, -4, -4));
    }
    painter->restore();
}

// Holds one layout only: a call with another font replaces it, and a reference returned earlier
// then shows the new one.
const qmpic::DesignTileLayout& DesignTileDelegate::layout(const QFont& font) const {
    if (layoutStale_ || font != layoutFont_) {
        layout_ = qmpic::LayOutDesignTile(zoom_, font);
        layoutFont_ = font;
        layoutStale_ = false;
    }
    return layout_;
}

// Measured in bold because paint draws the heading in bold.
int DesignTileDelegate::headingHeight(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return QFontMetrics(bold).height() + 10;
}
