#pragma once

#include <QStyledItemDelegate>

// The slot list's rows are exactly 13 pixels high, whatever the font.
class SlotRowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int kRowHeight = 13;
};
