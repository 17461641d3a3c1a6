#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qm {

constexpr int kSlotCount = 316;
constexpr std::uint32_t kPatternRecordSize = 0x880;  // 2176 bytes

enum class SlotGroup { P1, P2, P3, P4, NPC, G, SP1, SP2, SP3, SP4 };

struct PatternSlot {
    int index;  // in list order, 0..315
    SlotGroup group;
    int number;            // within the group, from 1
    std::uint32_t offset;  // file offset of the slot's pattern record
    char labelText[8];

    constexpr std::string_view label() const { return std::string_view(labelText); }
};

namespace detail {
constexpr PatternSlot MakeSlot(int index, SlotGroup group, int number, std::uint32_t offset,
                               std::string_view prefix) {
    PatternSlot s{index, group, number, offset, {}};
    std::size_t n = 0;
    for (char c : prefix)
        s.labelText[n++] = c;
    s.labelText[n++] = '-';
    if (number >= 10)
        s.labelText[n++] = static_cast<char>('0' + number / 10);
    s.labelText[n++] = static_cast<char>('0' + number % 10);
    s.labelText[n] = '\0';
    return s;
}

constexpr std::array<PatternSlot, kSlotCount> BuildSlotTable() {
    std::array<PatternSlot, kSlotCount> t{};
    constexpr std::string_view kPlayerNames[] = {"P1", "P2", "P3", "P4"};
    constexpr std::string_view kSpNames[] = {"SP1", "SP2", "SP3", "SP4"};
    int i = 0;
    for (int p = 0; p < 4; ++p)
        for (int k = 1; k <= 8; ++k, ++i)
            t[i] = MakeSlot(i, static_cast<SlotGroup>(p), k, 0x1160 + p * 0x86C0 + (k - 1) * 0x880,
                            kPlayerNames[p]);
    for (int k = 1; k <= 20; ++k, ++i)
        t[i] = MakeSlot(i, SlotGroup::NPC, k,
                        k <= 10 ? 0x234E0 + (k - 1) * 0x3040 : 0x41980 + (k - 11) * 0x3040, "NPC");
    for (int k = 1; k <= 8; ++k, ++i)
        t[i] = MakeSlot(i, SlotGroup::G, k, 0x5EC80 + (k - 1) * 0x880, "G");
    for (int g = 0; g < 4; ++g)
        for (int k = 1; k <= 64; ++k, ++i)
            t[i] = MakeSlot(i, static_cast<SlotGroup>(static_cast<int>(SlotGroup::SP1) + g), k,
                            0x74060 + g * 0x22020 + (k - 1) * 0x880, kSpNames[g]);
    return t;
}
}  // namespace detail

// The 316 pattern slots "P1-1" ... "SP4-64" in list order.
inline constexpr std::array<PatternSlot, kSlotCount> PatternSlotTable = detail::BuildSlotTable();

// File offset of the pattern record of list index `slot` (0..315).
// Throws std::out_of_range for any other index.
std::uint32_t PatternOffset(int slot);

// Owner group of a slot: 0..3 for the players' slots, 4 for NPC, 5 for G.
// Defined for list indexes 0..59; throws std::out_of_range otherwise.
int SlotOwner(int slot);

// List index of a label such as "SP2-7" (exact, case-insensitive), if any.
std::optional<int> FindSlot(std::string_view label);

}  // namespace qm
