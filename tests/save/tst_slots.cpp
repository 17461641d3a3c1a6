/*
 * Holds the save layout to known numbers: where pattern slots start, how labels map to indexes and
 * back, who owns a slot, and which addresses a SaveWindow accepts. The data-driven tests pair a
 * _data function, which fills a table, with a test function that Qt runs once per row. The
 * disjointness test walks the whole slot table instead, so it also covers slots that the sampled
 * rows leave out. The tests share no state and can run in any order.
 */
#include <QtTest>

#include <set>

#include "save/accfcrc.h"
#include "save/savewindow.h"
#include "save/slots.h"

using namespace qm;

class TestSlots : public QObject {
    Q_OBJECT
  private slots:
    // The rows sit at the edges of groups, where a wrong start or stride shows. P1 slots lie 0x880
    // apart: 0x1160 + 7 * 0x880 = 0x4CE0. NPC-1 to NPC-10 spans 9 * 0x3040, but NPC-10 to NPC-11
    // is 0x3260, hence rows 41 and 42. SP1-64 ends at 0x957E0 + 0x880 = 0x96060, and SP2-1 starts
    // 0x20 after that.
    void offsets_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<uint>("offset");
        const struct {
            int index;
            const char* label;
            uint offset;
        } rows[] = {
            {0, "P1-1", 0x1160},     {7, "P1-8", 0x4CE0},      {8, "P2-1", 0x9820},
            {16, "P3-1", 0x11EE0},   {24, "P4-1", 0x1A5A0},    {31, "P4-8", 0x1E120},
            {32, "NPC-1", 0x234E0},  {41, "NPC-10", 0x3E720},  {42, "NPC-11", 0x41980},
            {51, "NPC-20", 0x5CBC0}, {52, "G-1", 0x5EC80},     {59, "G-8", 0x62800},
            {60, "SP1-1", 0x74060},  {123, "SP1-64", 0x957E0}, {124, "SP2-1", 0x96080},
            {188, "SP3-1", 0xB80A0}, {252, "SP4-1", 0xDA0C0},  {315, "SP4-64", 0xFB840},
        };
        for (const auto& r : rows)
            QTest::newRow(r.label) << r.index << r.label << r.offset;
    }
    void offsets() {
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(uint, offset);
        QCOMPARE(PatternOffset(index), offset);
        QCOMPARE(QString::fromLatin1(PatternSlotTable[index].label()), label);
        QCOMPARE(FindSlot(label.toStdString()), std::optional<int>(index));
        // Lookup ignores case, so "p1-1" must find slot 0 just as "P1-1" does.
        QCOMPARE(FindSlot(label.toLower().toStdString()), std::optional<int>(index));
    }

    void players_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("player");
        QTest::newRow("P1-1") << 0 << 0;
        QTest::newRow("P1-8") << 7 << 0;
        QTest::newRow("P2-1") << 8 << 1;
        QTest::newRow("P4-8") << 31 << 3;
        QTest::newRow("NPC-1") << 32 << 4;
        QTest::newRow("NPC-20") << 51 << 4;
        QTest::newRow("G-1") << 52 << 5;
        QTest::newRow("G-8") << 59 << 5;
    }
    void players() {
        QFETCH(int, index);
        QFETCH(int, player);
        QCOMPARE(SlotOwner(index), player);
    }

    // The bounds differ by function: PatternOffset accepts indexes up to 315, while SlotOwner
    // already refuses 60, the first SP slot. A label must match in full, so a zero-padded "P1-01"
    // is not P1-1.
    void outOfRangeIsRefused() {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, PatternOffset(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, PatternOffset(316));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, SlotOwner(60));
        QVERIFY(!FindSlot("SP4-65").has_value());
        QVERIFY(!FindSlot("P1-01").has_value());
        QVERIFY(!FindSlot("").has_value());
    }

    // Every record lies in the window, none overlaps another, and each group sits
    // in the checksum region the game protects it with (NPC slots in none).
    void recordsAreDisjointAndInTheirRegions() {
        std::set<std::uint32_t> starts;
        std::uint32_t previousEnd = 0;
        std::set<std::string> labels;
        for (const auto& slot : PatternSlotTable) {
            QVERIFY(slot.offset >= kWindowStart);
            QVERIFY(slot.offset + kPatternRecordSize <= kWindowEnd);
            QVERIFY2(slot.offset >= previousEnd, slot.labelText);  // list order is file order
            previousEnd = slot.offset + kPatternRecordSize;
            labels.insert(std::string(slot.label()));

            // Stays -1 unless the whole record, not just its first byte, fits in a region.
            int region = -1;
            for (int r = 0; r < 6; ++r) {
                const auto& reg = kChecksumRegions[r];
                if (slot.offset >= reg.dataStart &&
                    slot.offset + kPatternRecordSize <= reg.dataEnd())
                    region = r;
            }
            // Slots 0 to 31 are four players of eight, so slot 15 expects region 15 / 8 = 1.
            const int expected = slot.index < 32   ? slot.index / 8
                                 : slot.index < 52 ? -1
                                 : slot.index < 60 ? 4
                                                   : 5;
            QVERIFY2(region == expected, slot.labelText);
        }
        // The set drops duplicates, so a label used twice would make it smaller than the slot
        // count.
        QCOMPARE(labels.size(), std::size_t(kSlotCount));
    }

    // The window is half-open, from 0x1160 up to but not including 0xFD220, and is addressed by
    // file offset: at(0x1160) is the first element of all(). A range is refused if either end
    // leaves the window, so 0x1000 + 0x200 fails although it ends inside.
    void windowChecksAccess() {
        SaveWindow w;
        w.at(0x1160) = 1;
        w.at(0xFD21F) = 2;
        QCOMPARE(w.all().front(), std::uint8_t(1));
        QCOMPARE(w.all().back(), std::uint8_t(2));
        QCOMPARE(w.bytes(0xFD21F, 1).size(), std::size_t(1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, w.at(0x115F));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, w.at(0xFD220));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, w.bytes(0xFD21F, 2));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, w.bytes(0x1000, 0x200));
    }
};

QTEST_APPLESS_MAIN(TestSlots)
#include "tst_slots.moc"
