// Pattern files: export and import between the save window and .pat files.

#include <QtTest>
#include <filesystem>

#include "patterns/patfile.h"
#include "patterns/patternrecord.h"
#include "save/errors.h"
#include "save/savewindow.h"
#include "save/slots.h"
#include "synthsave.h"

namespace fs = std::filesystem;
using qmtest::Bytes;

namespace {

// A window filled from a synthetic save, with its known and empty slots.
qm::SaveWindow SyntheticWindow() {
    // The window holds only the bytes from kWindowStart up to kWindowEnd of the save, so byte i of
    // w.all() is byte kWindowStart + i of the file. The copy has no bounds check of its own and
    // relies on w.all() being exactly that long.
    const Bytes save = qmtest::MakeSyntheticSave();
    qm::SaveWindow w;
    std::copy(save.begin() + qm::kWindowStart, save.begin() + qm::kWindowEnd, w.all().begin());
    return w;
}

// Returns a copy, so a snapshot taken before an import keeps the old bytes while the window itself
// changes.
Bytes WindowBytes(const qm::SaveWindow& w) {
    return Bytes(w.all().begin(), w.all().end());
}

// PatternOffset counts from the start of the save and w.bytes takes it as it is. An index into
// w.all() needs kWindowStart subtracted first.
Bytes SlotBytes(const qm::SaveWindow& w, int slot) {
    const auto s = w.bytes(qm::PatternOffset(slot), qm::kPatternRecordSize);
    return Bytes(s.begin(), s.end());
}

}  // namespace

// The tests share no members: each one builds its own window and temporary folder, so they can run
// alone or in any order. Qt Test finds the private slots by name and runs a slot once for each row
// that the slot with the same name plus _data adds.
class TestPatFile : public QObject {
    Q_OBJECT

  private slots:
    void exportThenImportIntoAnotherSlot() {
        qmtest::TempDir dir;
        qm::SaveWindow w = SyntheticWindow();
        const Bytes before = WindowBytes(w);
        const fs::path file = dir / "p1-1.pat";

        qm::ExportPattern(w, qmtest::kKnownSlot, file);
        // Export only reads, so the window has to match its snapshot before the file itself is
        // looked at.
        QCOMPARE(WindowBytes(w), before);
        const Bytes written = qmtest::ReadFile(file);
        // The file is the bare record, with no header or trailer, so its size equals the record
        // size and its bytes equal those of the slot.
        QCOMPARE(written.size(), std::size_t{qm::kPatternRecordSize});
        QVERIFY(written == SlotBytes(w, qmtest::kKnownSlot));

        // The target slot starts out empty, so every match below can only come from the imported
        // file.
        qm::ImportPattern(w, qmtest::kEmptySlot2, file);
        const qm::PatternRecord a = qm::ReadRecord(w, qmtest::kKnownSlot);
        const qm::PatternRecord b = qm::ReadRecord(w, qmtest::kEmptySlot2);
        QVERIFY(a.bytes == b.bytes);
        QCOMPARE(b.PatternName(), std::u16string(u"Name1"));
        QCOMPARE(b.CreatorName(), std::u16string(u"Maker"));
        QCOMPARE(b.PaletteIndex(), a.PaletteIndex());
        QCOMPARE(b.DesignKind(), std::uint8_t{1});
        QVERIFY(!qm::EmptySlot(w, qmtest::kEmptySlot2));

        // Only the target slot changed.
        const Bytes after = WindowBytes(w);
        // Turns the save offset into an index into the window bytes, because after and before
        // begin at kWindowStart.
        const std::size_t start = qm::PatternOffset(qmtest::kEmptySlot2) - qm::kWindowStart;
        for (std::size_t i = 0; i < after.size(); ++i)
            if (i < start || i >= start + qm::kPatternRecordSize)
                QCOMPARE(after[i], before[i]);
    }

    void importIntoItsOwnSlotChangesNothing() {
        qmtest::TempDir dir;
        qm::SaveWindow w = SyntheticWindow();
        const Bytes before = WindowBytes(w);
        // Exporting and importing the same slot must be lossless, so even bytes that no accessor
        // reads have to survive the trip through the file.
        qm::ExportPattern(w, qmtest::kKnownSlot2, dir / "x.pat");
        qm::ImportPattern(w, qmtest::kKnownSlot2, dir / "x.pat");
        QVERIFY(WindowBytes(w) == before);
    }

    void importUsesFirst2176Bytes() {
        qmtest::TempDir dir;
        qm::SaveWindow w = SyntheticWindow();
        Bytes content = qmtest::KnownRecord(7);
        // The 300 extra bytes have a value of their own, so they would show up if the import read
        // the record from the end of the file or copied more than 2176 bytes.
        content.resize(qm::kPatternRecordSize + 300, 0xEE);
        qmtest::WriteFile(dir / "long.pat", content);

        qm::ImportPattern(w, qmtest::kEmptySlot, dir / "long.pat");
        QVERIFY(SlotBytes(w, qmtest::kEmptySlot) == qmtest::KnownRecord(7));
        // This is the first byte behind the target slot, where an import that is too long would
        // leave 0xEE. A fresh window supplies the expected value because w has already been
        // changed.
        QCOMPARE(
            w.at(qm::PatternOffset(qmtest::kEmptySlot) + qm::kPatternRecordSize),
            SyntheticWindow().at(qm::PatternOffset(qmtest::kEmptySlot) + qm::kPatternRecordSize));
    }

    // A file big enough to load as a save is never a pattern: its first bytes
    // would wipe the slot. One byte less is still read as a pattern file.
    void saveSizedFileIsNoPattern_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("taken");
        // The limit is exact: kMinLoadableSize - 1 bytes still import as a pattern,
        // kMinLoadableSize bytes are refused.
        QTest::newRow("one byte short of a save") << qint64(qm::kMinLoadableSize - 1) << true;
        QTest::newRow("the smallest save") << qint64(qm::kMinLoadableSize) << false;
        QTest::newRow("a whole save") << qint64(qm::kFullSaveSize) << false;
    }
    void saveSizedFileIsNoPattern() {
        QFETCH(qint64, size);
        QFETCH(bool, taken);
        qmtest::TempDir dir;
        Bytes content = qmtest::KnownRecord(7);
        // The content begins with a complete, valid record and only grows from there, so the size
        // is the sole reason for a refusal.
        content.resize(static_cast<std::size_t>(size), 0x11);
        const auto file = dir / "big.pat";
        qmtest::WriteFile(file, content);
        qm::SaveWindow w = SyntheticWindow();
        const Bytes before = SlotBytes(w, qmtest::kEmptySlot);
        // One body serves both outcomes. If the import returns, the row must say taken and the
        // slot must hold the record; if it throws, the row must say the opposite and the slot must
        // be unchanged.
        try {
            qm::ImportPattern(w, qmtest::kEmptySlot, file);
            QVERIFY(taken);
            QVERIFY(SlotBytes(w, qmtest::kEmptySlot) == qmtest::KnownRecord(7));
        } catch (const qm::Error& e) {
            QVERIFY2(!taken, e.what());
            // The whole message is compared, so a change to its wording, the quoted path or the
            // byte count has to be made here too.
            QCOMPARE(QString::fromStdString(e.what()),
                     QStringLiteral("\"%1\" is a save file (%2 bytes), not a pattern file (2176 "
                                    "bytes)")
                         .arg(QString::fromStdString(file.string()))
                         .arg(size));
            QVERIFY(SlotBytes(w, qmtest::kEmptySlot) == before);
        }
    }

    // A file that cannot be imported leaves the whole window as it was, and
    // the error names the file.
    void importFailureKeepsSlot_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("mentions");
        // The three sizes are the empty file, the singular "byte" in the message, and 2175, one
        // less than the 2176 bytes a record needs.
        QTest::newRow("empty file") << "file" << 0 << "is 0 bytes long";
        QTest::newRow("one byte") << "file" << 1 << "is 1 byte long";
        QTest::newRow("one byte short") << "file" << 2175 << "is 2175 bytes long";
        QTest::newRow("missing file") << "missing" << 0 << "No such file";
        QTest::newRow("a folder") << "folder" << 0 << "not a file";
    }
    void importFailureKeepsSlot() {
        QFETCH(QString, kind);
        QFETCH(int, size);
        QFETCH(QString, mentions);
        qmtest::TempDir dir;
        const fs::path file = dir / "in.pat";
        // The kind "missing" matches neither branch, so nothing is created and the path does not
        // exist when the import runs.
        if (kind == "file") {
            Bytes content = qmtest::KnownRecord(4);
            // Here resize shortens the record, so the bytes that remain are valid pattern data and
            // only the length is wrong.
            content.resize(static_cast<std::size_t>(size));
            qmtest::WriteFile(file, content);
        } else if (kind == "folder") {
            fs::create_directory(file);
        }

        qm::SaveWindow w = SyntheticWindow();
        const Bytes before = WindowBytes(w);
        try {
            // The target is a slot in use, so a partial write or a clearing of the slot before the
            // file is checked would show in the comparison at the end.
            qm::ImportPattern(w, qmtest::kKnownSlot, file);
            QFAIL("import did not fail");
        } catch (const qm::Error& e) {
            const QString text = QString::fromStdString(e.what());
            QVERIFY2(text.contains(QString::fromStdString(file.string())), e.what());
            QVERIFY2(text.contains(mentions), e.what());
        }
        QVERIFY(WindowBytes(w) == before);
    }

    void writeReplacesExistingFile() {
        qmtest::TempDir dir;
        const fs::path file = dir / "old.pat";
        // The old file is longer than a record. Writing over it without cutting it would leave
        // 5000 - 2176 = 2824 bytes of 0x77 behind the new content.
        qmtest::WriteFile(file, Bytes(5000, 0x77));
        const qm::PatternRecord r = qm::PatternRecord::FromBytes(qmtest::KnownRecord(9));
        qm::WritePatFile(file, r);
        QVERIFY(qmtest::ReadFile(file) == qmtest::KnownRecord(9));
        QVERIFY(qm::ReadPatFile(file).bytes == r.bytes);
        // Counts the folder's entries: the target must be the only one, so a write that goes
        // through a helper file may not leave it behind.
        QCOMPARE(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }

    // The folder of the target is a regular file: no write can succeed.
    void exportFailureNamesFile() {
        qmtest::TempDir dir;
        qmtest::WriteFile(dir / "plain", Bytes(3, 1));
        const fs::path file = dir / "plain" / "out.pat";
        const qm::SaveWindow w = SyntheticWindow();
        try {
            qm::ExportPattern(w, qmtest::kKnownSlot, file);
            QFAIL("export did not fail");
        } catch (const qm::Error& e) {
            // The message must hold the full path that was asked for, not just the folder or a
            // bare system error.
            QVERIFY2(QString(e.what()).contains(QString::fromStdString(file.string())), e.what());
        }
        // The regular file standing in the folder's place must keep its three bytes when the
        // export fails.
        QVERIFY(qmtest::ReadFile(dir / "plain") == Bytes(3, 1));
    }
};

// Runs the tests without creating an application object, so code tested here cannot rely on one or
// on an event loop.
QTEST_APPLESS_MAIN(TestPatFile)
#include "tst_patfile.moc"
