/*
 * Answers questions about pattern slots by list index or label; offsets and labels come from the
 * table built at compile time, while owners follow from the index ranges alone.
 */
#include "save/slots.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace qm {

std::uint32_t PatternOffset(int slot) {
    if (slot < 0 || slot >= kSlotCount)
        throw std::out_of_range("PatternOffset: no pattern slot " + std::to_string(slot));
    return PatternSlotTable[static_cast<std::size_t>(slot)].offset;
}

int SlotOwner(int slot) {
    if (slot < 0 || slot > 59)
        throw std::out_of_range("SlotOwner: slot " + std::to_string(slot) + " has no owner");
    // Players have eight slots each, so 13 / 8 gives owner 1; NPC then takes 32..51 and G 52..59.
    if (slot < 32)
        return slot / 8;
    return slot < 52 ? 4 : 5;
}

std::optional<int> FindSlot(std::string_view label) {
    for (const auto& slot : PatternSlotTable) {
        const std::string_view l = slot.label();
        if (l.size() != label.size())
            continue;
        bool same = true;
        // The unsigned char casts matter: toupper is undefined for negative values other than EOF.
        for (std::size_t i = 0; i < l.size() && same; ++i)
            same = std::toupper(static_cast<unsigned char>(l[i])) ==
                   std::toupper(static_cast<unsigned char>(label[i]));
        if (same)
            return slot.index;
    }
    return std::nullopt;
}

}  // namespace qm
