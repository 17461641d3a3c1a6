#include "save/slots.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace qm {

std::uint32_t PatternOffset(int itemindex) {
    if (itemindex < 0 || itemindex >= kSlotCount)
        throw std::out_of_range("PatternOffset: no pattern slot " + std::to_string(itemindex));
    return PatternSlotTable[static_cast<std::size_t>(itemindex)].offset;
}

int SlotOwner(int itemindex) {
    if (itemindex < 0 || itemindex > 59)
        throw std::out_of_range("SlotOwner: slot " + std::to_string(itemindex) + " has no owner");
    if (itemindex < 32)
        return itemindex / 8;
    return itemindex < 52 ? 4 : 5;
}

std::optional<int> FindSlot(std::string_view label) {
    for (const auto& slot : PatternSlotTable) {
        const std::string_view l = slot.label();
        if (l.size() != label.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < l.size() && same; ++i)
            same = std::toupper(static_cast<unsigned char>(l[i])) ==
                   std::toupper(static_cast<unsigned char>(label[i]));
        if (same)
            return slot.itemindex;
    }
    return std::nullopt;
}

}  // namespace qm
