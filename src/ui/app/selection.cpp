/*
 * Stores a new choice before signalling it; an unchanged value signals nothing, so connected views
 * cannot loop.
 */
#include "app/selection.h"

void Selection::setSlot(int slot) {
    if (slot == slot_)
        return;
    slot_ = slot;
    emit slotChanged(slot);
}

void Selection::setPalette(int palette) {
    if (palette == palette_)
        return;
    palette_ = palette;
    emit paletteChanged(palette);
}
