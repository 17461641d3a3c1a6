/*
 * Checks the per-region CRC-32 checksums of a save, both in a byte vector and in a working copy on
 * disk. Tests build a synthetic save, damage or clear chosen bytes, then compare the results of
 * UpdateChecksum, StoredChecksum, RegionChecksum and StoreChecksum with the bytes themselves or
 * with zlib's CRC. Disk tests go through MakeCopy and read the result back with FileOf. Each test
 * builds its own data, so they share no state beyond the constant region table and can run in any
 * order.
 */
#include <QtTest>

#include "save/accfcrc.h"
#include "save/errors.h"
#include "save/workingcopy.h"
#include "synthsave.h"

using namespace qm;
using qmtest::Bytes;

namespace {

// A working copy in `dir` holding `bytes`.
void MakeCopy(const qmtest::TempDir& dir, const Bytes& bytes, WorkingCopy& copy) {
    qmtest::WriteFile(dir / "source.dat", bytes);
    QVERIFY(copy.copyFrom(dir / "source.dat", 0));
}

// Reads the file anew on each call, so comparisons see what reached the disk, not what the copy
// object believes it holds.
Bytes FileOf(WorkingCopy& copy) {
    return qmtest::ReadFile(copy.path());
}

}  // namespace

class TestChecksums : public QObject {
    Q_OBJECT
  private slots:
    void knownVector() {
        const std::string s = "123456789";
        // 0xCBF43926 is the published check value of standard CRC-32 for these nine digits.
        QCOMPARE(Crc32(std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size())),
                 0xCBF43926u);
        // With no input the initial value and the final inversion cancel out, leaving 0.
        QCOMPARE(Crc32({}), 0u);
    }

    void regionsFollowThePlayerRule() {
        for (int p = 0; p < 4; ++p) {
            // Player blocks repeat every 0x86C0 bytes: for p = 1 the field is at 0x9800, its data
            // starts at 0x9804 and ends before 0x10DA0.
            QCOMPARE(kChecksumRegions[p].field, 0x1140u + p * 0x86C0u);
            QCOMPARE(kChecksumRegions[p].dataStart, kChecksumRegions[p].field + 4);
            QCOMPARE(kChecksumRegions[p].dataEnd(), 0x86E0u + p * 0x86C0u);
        }
        QCOMPARE(kChecksumRegions[kRegion5].dataEnd(), 0x735E0u);
        QCOMPARE(kChecksumRegions[kRegion6].dataEnd(), 0x20F320u);
        // No checksum field lies inside any region's data.
        for (const auto& a : kChecksumRegions)
            for (const auto& b : kChecksumRegions)
                QVERIFY(a.field + 4 <= b.dataStart || a.field >= b.dataEnd());
    }

    // Storing writes the four big-endian bytes at the field and nothing else.
    void storesBigEndianAtTheFieldOnly() {
        qmtest::TempDir dir;
        Bytes save = qmtest::MakeSyntheticSave();
        // Fills the fields with a known wrong pattern, so that a store has stale bytes to
        // overwrite.
        for (const auto& region : kChecksumRegions)
            for (int i = 0; i < 4; ++i)
                save[region.field + i] = 0xEE;
        WorkingCopy copy(dir.path());
        MakeCopy(dir, save, copy);

        for (const auto& region : kChecksumRegions) {
            // Taken anew for each region, because earlier passes have already changed their own
            // fields.
            const Bytes before = FileOf(copy);
            const std::uint32_t crc = UpdateChecksum(copy, region, false);
            const Bytes after = FileOf(copy);
            QCOMPARE(crc, qmtest::ZlibCrc(before, region.dataStart, region.dataLength));
            QCOMPARE(after[region.field], std::uint8_t(crc >> 24));
            QCOMPARE(after[region.field + 3], std::uint8_t(crc & 0xFF));
            QCOMPARE(StoredChecksum(copy, region), crc);
            for (std::size_t i = 0; i < after.size(); ++i) {
                if (i >= region.field && i < region.field + 4)
                    continue;
                if (after[i] != before[i])
                    QFAIL(qPrintable(QString("byte %1 changed").arg(i)));
            }
        }
        // One pass is enough in any order: no field lies inside a region's data, so storing one
        // checksum cannot invalidate another.
        QVERIFY(qmtest::ChecksumsValid(FileOf(copy)));
    }

    void computeOnlyStoresNothing() {
        qmtest::TempDir dir;
        Bytes save = qmtest::MakeSyntheticSave();
        // Makes the data disagree with the stored checksum; otherwise the computed value would
        // equal the stored one and the last check would prove nothing.
        save[kChecksumRegions[kPlayer2].dataEnd() - 1] ^= 0xFF;
        WorkingCopy copy(dir.path());
        MakeCopy(dir, save, copy);
        const std::uint32_t crc = UpdateChecksum(copy, kChecksumRegions[kPlayer2], true);
        QCOMPARE(FileOf(copy), save);
        QVERIFY(crc != StoredChecksum(copy, kChecksumRegions[kPlayer2]));
    }

    // The last data byte belongs to the region; an NPC slot belongs to none.
    void whichBytesCount() {
        const Bytes save = qmtest::MakeSyntheticSave();
        for (const auto& region : kChecksumRegions) {
            Bytes changed = save;
            changed[region.dataEnd() - 1] ^= 0x01;
            QVERIFY(RegionChecksum(changed, region) != RegionChecksum(save, region));
            // A region that runs to the end of the save has no following byte to change.
            if (region.dataEnd() < save.size()) {
                Bytes after = save;
                after[region.dataEnd()] ^= 0x01;  // first byte after the data
                QCOMPARE(RegionChecksum(after, region), RegionChecksum(save, region));
            }
        }
        Bytes npc = save;
        for (std::uint32_t off = 0x234E0; off < 0x234E0 + 0x880; ++off)
            npc[off] ^= 0x5A;
        for (const auto& region : kChecksumRegions)
            QCOMPARE(RegionChecksum(npc, region), RegionChecksum(save, region));
    }

    void shortCopyFailsRegionSix() {
        qmtest::TempDir dir;
        Bytes save = qmtest::MakeSyntheticSave();
        // Region 6 ends at 0x20F320, so this size, 2159391 in decimal, cuts off exactly its last
        // byte.
        save.resize(0x20F31F);
        WorkingCopy copy(dir.path());
        MakeCopy(dir, save, copy);
        const Bytes before = FileOf(copy);
        UpdateChecksum(copy, kChecksumRegions[kRegion5], false);  // fits
        try {
            UpdateChecksum(copy, kChecksumRegions[kRegion6], false);
            QFAIL("region 6 of a short copy was computed");
        } catch (const Error& e) {
            QVERIFY2(QString(e.what()).contains("ends at byte 2159391"), e.what());
        }
        const Bytes after = FileOf(copy);
        const auto& r6 = kChecksumRegions[kRegion6];
        // Compares the field alone, since the region 5 update may have changed bytes elsewhere
        // after `before` was read.
        QVERIFY(std::equal(after.begin() + r6.field, after.begin() + r6.field + 4,
                           before.begin() + r6.field));
        QVERIFY_THROWS_EXCEPTION(Error, RegionChecksum(save, r6));
    }

    void inMemoryStoreMatchesFile() {
        Bytes save = qmtest::MakeSyntheticSave();
        // Zeroing first shows that the second loop, not the synthetic save, makes the checksums
        // valid.
        for (const auto& region : kChecksumRegions)
            StoreChecksum(save, region, 0);
        QVERIFY(!qmtest::ChecksumsValid(save));
        for (const auto& region : kChecksumRegions)
            StoreChecksum(save, region, RegionChecksum(save, region));
        QVERIFY(qmtest::ChecksumsValid(save));
    }
};

QTEST_APPLESS_MAIN(TestChecksums)
#include "tst_checksums.moc"
