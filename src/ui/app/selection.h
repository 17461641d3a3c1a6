#pragma once

// What the user is looking at: the current slot (its place in the slot list) and
// the palette choice. The main window's list and palette box set it; every
// window that shows the current slot reads it and follows its changes.

#include <QObject>

class Selection : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // 0..315, or -1 while no slot is chosen.
    int slot() const { return slot_; }
    // 0 "Default" (each pattern's own palette), 1..16 that palette, -1 typed text
    // naming no palette (drawn as "Default").
    int palette() const { return palette_; }

    void setSlot(int slot);
    void setPalette(int palette);

  signals:
    void slotChanged(int slot);
    void paletteChanged(int palette);

  private:
    int slot_ = -1;
    int palette_ = 0;
};
