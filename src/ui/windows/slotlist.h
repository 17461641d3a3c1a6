#pragma once

#include <QListWidget>

// The main window's slot list: its current row always stays selected. In single
// selection a Ctrl+click or Ctrl+Space on the selected row would otherwise
// deselect it while it stays current, and the pictures would belong to a slot
// that looks unselected.
class SlotList : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};
