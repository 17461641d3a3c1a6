#pragma once

#include <QListWidgetItem>

class SaveDocument;

// A row of the main window's slot list. Its label never changes; its colour
// (grey for an empty slot) and its tooltip (the pattern's name, creator and
// town) are read from the save whenever the list asks, so they follow every
// change at once.
class SlotItem : public QListWidgetItem {
  public:
    SlotItem(const QString& label, int slot, const SaveDocument& document);

    QVariant data(int role) const override;

  private:
    int slot_;
    const SaveDocument& document_;
};
