// Pixel addressing, the text fields and the empty-slot test of a pattern record.

#include <fcntl.h>
#include <unistd.h>

#include <QtTest>
#include <set>
#include <utility>

#include "patterns/patternrecord.h"
#include "save/errors.h"
#include "save/saveimage.h"
#include "save/savewindow.h"
#include "save/slots.h"
#include "synthsave.h"

using qm::PatternRecord;

namespace {

// Rows carry a field as text because a test column holds values, not references. Any name other
// than "town" and "creator" falls through to the pattern name, so a misspelt row would test that
// field.
const qm::TextField& FieldByName(const QString& name) {
    if (name == "town")
        return qm::kCreatorTownField;
    if (name == "creator")
        return qm::kCreatorNameField;
    return qm::kPatternNameField;
}

// Copies the raw bytes of the field, zeros included, because the length is passed explicitly and
// the data is not treated as a C string.
QByteArray FieldContent(const PatternRecord& r, const qm::TextField& f) {
    return QByteArray(reinterpret_cast<const char*>(r.bytes.data() + f.offset),
                      static_cast<qsizetype>(f.bytes));
}

// Sets every byte of the record, so a test can choose a background that makes stray writes
// visible.
PatternRecord Filled(std::uint8_t value) {
    PatternRecord r;
    r.bytes.fill(value);
    return r;
}

}  // namespace

// The tests build up from the address of a single pixel, through text fields and the empty test,
// to whole records moved in a window or a save. Expected bytes are mostly written out by hand or
// built with the synthsave helpers rather than by the functions under test, so an error shared by
// a reader and its writer still shows.
class TestPatternRecord : public QObject {
    Q_OBJECT

  private slots:
    void pixelOffset_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("high");

        // The rows follow one formula: section * 0x200 + tile * 0x20 + (y % 8) * 4 + (x % 8) / 2,
        // where tile is (y / 8) * 4 + x / 8. An even x is the high nibble.
        QTest::newRow("origin") << 0 << 0 << 0 << 0x000 << true;
        QTest::newRow("odd x is the low nibble") << 0 << 1 << 0 << 0x000 << false;
        QTest::newRow("second pair of row 0") << 0 << 2 << 0 << 0x001 << true;
        QTest::newRow("x 8 starts tile 1") << 0 << 8 << 0 << 0x020 << true;
        QTest::newRow("y 8 starts tile 4") << 0 << 0 << 8 << 0x080 << true;
        QTest::newRow("row 1 follows row 0 in the tile") << 0 << 0 << 1 << 0x004 << true;
        QTest::newRow("last byte of tile 0") << 0 << 7 << 7 << 0x01F << false;
        // x 9, y 9 lies in tile 1 * 4 + 1 = 5, which starts at 0xA0. Row 1 of the tile adds 4 and
        // column 1 adds 0, giving 0xA4, and the odd x selects the low nibble.
        QTest::newRow("inside tile 5") << 0 << 9 << 9 << 0x0A4 << false;
        QTest::newRow("tile 15") << 0 << 24 << 31 << 0x1FC << true;
        QTest::newRow("section 1 origin") << 1 << 0 << 0 << 0x200 << true;
        // x 31, y 0 is in tile 3: 0x400 + 0x60 + 3 = 0x463.
        QTest::newRow("section 2, top right") << 2 << 31 << 0 << 0x463 << false;
        QTest::newRow("section 3, last pixel") << 3 << 31 << 31 << 0x7FF << false;
    }
    void pixelOffset() {
        QFETCH(int, section);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, offset);
        QFETCH(bool, high);
        const qm::PixelAddress a = qm::PixelOffset(section, x, y);
        QCOMPARE(a.offset, static_cast<std::size_t>(offset));
        QCOMPARE(a.highNibble, high);
    }

    // Every nibble of the pixel data belongs to exactly one pixel.
    void pixelOffsetCoversEveryNibbleOnce() {
        // A nibble is identified by its byte offset together with its half, since two pixels share
        // each byte.
        std::set<std::pair<std::size_t, bool>> seen;
        for (int s = 0; s < 4; ++s)
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const auto a = qm::PixelOffset(s, x, y);
                    QVERIFY(a.offset < qm::kPixelDataBytes);
                    // The offset divided by the section size must give the section back, so no
                    // pixel spills into a neighbouring section.
                    QVERIFY(a.offset / qm::kSectionBytes == static_cast<std::size_t>(s));
                    // insert reports false for a pair that is already present, which means two
                    // pixels were given the same nibble.
                    QVERIFY(seen.insert({a.offset, a.highNibble}).second);
                }
        // With no pair repeated and every offset in range, reaching 2 * kPixelDataBytes pairs
        // proves that no nibble was left out.
        QCOMPARE(seen.size(), 2 * qm::kPixelDataBytes);
    }

    void pixelOffsetRejectsOutside_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("section -1") << -1 << 0 << 0;
        QTest::newRow("section 4") << 4 << 0 << 0;
        // The coordinates themselves have to be checked, because a wrong one can still give an
        // offset inside the data: by the address formula x 32, y 0 would land on tile 4, which is
        // where x 0, y 8 is stored.
        QTest::newRow("x -1") << 0 << -1 << 0;
        QTest::newRow("x 32") << 0 << 32 << 0;
        QTest::newRow("y -1") << 0 << 0 << -1;
        // Section and x are both at their highest valid value, so only y is wrong. Unchecked, the
        // formula gives 0x600 + 19 * 0x20 + 3 = 0x863, past the pixel data and among the bytes
        // that follow it.
        QTest::newRow("y 32") << 3 << 31 << 32;
    }
    void pixelOffsetRejectsOutside() {
        QFETCH(int, section);
        QFETCH(int, x);
        QFETCH(int, y);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, qm::PixelOffset(section, x, y));
        PatternRecord r;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, r.Pixel(section, x, y));
        // The value 1 is valid, so the exception can only come from the position.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, r.SetPixel(section, x, y, 1));
    }

    void pixelNibbles() {
        PatternRecord r;
        // 0x2F holds pixel 2 on the left and 15 on the right.
        r.bytes[0] = 0x2F;
        QCOMPARE(r.Pixel(0, 0, 0), 2);
        QCOMPARE(r.Pixel(0, 1, 0), 15);

        r.SetPixel(0, 1, 0, 3);  // the left pixel keeps its value
        QCOMPARE(r.bytes[0], std::uint8_t{0x23});
        // The byte goes from 0x2F to 0x23 and then to 0xA3: each write replaces its own half and
        // must keep the other.
        r.SetPixel(0, 0, 0, 0xA);
        QCOMPARE(r.bytes[0], std::uint8_t{0xA3});
        // The last pixel of the last section is the low nibble of byte 0x7FF. Its left neighbour
        // in the same byte has to stay 0.
        r.SetPixel(3, 31, 31, 7);
        QCOMPARE(r.bytes[0x7FF], std::uint8_t{0x07});
        QCOMPARE(r.Pixel(3, 31, 31), 7);
        QCOMPARE(r.Pixel(3, 30, 31), 0);

        // A pixel has four bits, so 0 to 15 is the whole range. Unchecked, 16 would not fit and
        // could spill into the neighbour or be cut to 0. The byte is compared afterwards to show
        // that a refused write changes nothing.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, r.SetPixel(0, 0, 0, 16));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, r.SetPixel(0, 0, 0, -1));
        QCOMPARE(r.bytes[0], std::uint8_t{0xA3});
    }

    // Writing a text through the record: exact bytes of the field, nothing
    // outside it touched.
    void setText_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");

        // Zero bytes that fill a field up to its full size, named by their count. The town and
        // creator fields have 16 bytes and the pattern name has 32, so "Ab" with its 4 bytes needs
        // z12 as a creator.
        const QByteArray z2(2, '\0'), z12(12, '\0'), z14(14, '\0'), z16(16, '\0'), z28(28, '\0'),
            z30(30, '\0');
        QTest::newRow("Ab as creator") << "creator"
                                       << "Ab" << QByteArray::fromHex("41006200") + z12;
        QTest::newRow("AB as pattern name") << "pattern"
                                            << "AB" << QByteArray::fromHex("41004200") + z28;
        QTest::newRow("empty clears the field") << "creator"
                                                << "" << z16;
        QTest::newRow("e acute") << "town" << QString(QChar(0xE9))
                                 << QByteArray::fromHex("E900") + z14;
        // Characters are stored as 16-bit units with the low byte first, so 0x3042 becomes 42 30.
        QTest::newRow("code above 255")
            << "pattern" << QString(QChar(0x3042)) << QByteArray::fromHex("4230") + z30;
        QTest::newRow("8 characters fill the town")
            << "town"
            << "ABCDEFGH" << QByteArray::fromHex("41004200430044004500460047004800");
        // Eight characters use all 16 bytes. The ninth is cut without an error, and a full field
        // has no terminating zero.
        QTest::newRow("a 9th character is dropped")
            << "creator"
            << "ABCDEFGHI" << QByteArray::fromHex("41004200430044004500460047004800");
        QTest::newRow("15 characters leave two zero bytes")
            << "pattern"
            << "abcdefghijklmno"
            << QByteArray::fromHex(
                   "610062006300640065006600670068006900"
                   "6A006B006C006D006E006F00") +
                   z2;
        QTest::newRow("17 characters keep 16") << "pattern"
                                               << "abcdefghijklmnopq"
                                               << QByteArray::fromHex(
                                                      "610062006300640065006600670068006900"
                                                      "6A006B006C006D006E006F007000");
    }
    void setText() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        const qm::TextField& f = FieldByName(field);
        // Checks the row itself: expected must cover the entire field, otherwise missing zero
        // padding could go unnoticed.
        QCOMPARE(static_cast<std::size_t>(expected.size()), f.bytes);

        // The 0xAA background shows two faults at once: a byte inside the field that was not
        // cleared, and a byte outside it that was overwritten.
        PatternRecord r = Filled(0xAA);
        r.SetText(f, text.toStdU16String());
        QCOMPARE(FieldContent(r, f), expected);
        for (std::size_t i = 0; i < r.bytes.size(); ++i)
            if (i < f.offset || i >= f.offset + f.bytes)
                QCOMPARE(r.bytes[i], std::uint8_t{0xAA});
    }

    // A field given as a span of odd length inside a larger buffer.
    void encodeStaysInsideField() {
        std::array<std::uint8_t, 8> buf;
        buf.fill(0xAA);
        // Five bytes have room for two whole characters. X and Y take bytes 1 to 4 of buf, Z is
        // dropped rather than split, and the odd byte 5 is set to zero. Bytes 0, 6 and 7 lie
        // outside the span and keep 0xAA.
        qm::EncodePatternText(u"XYZ", std::span(buf).subspan(1, 5));
        const std::array<std::uint8_t, 8> expected{0xAA, 0x58, 0x00, 0x59, 0x00, 0x00, 0xAA, 0xAA};
        QVERIFY(buf == expected);
    }

    void decodeText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // Decoding skips zero bytes and turns each other byte into one character, so either byte
        // order gives the same text.
        QTest::newRow("low byte first") << QByteArray::fromHex("4100420000000000") << "AB";
        QTest::newRow("high byte first") << QByteArray::fromHex("0041004200000000") << "AB";
        // A zero is skipped and does not terminate, so the B behind five zero bytes is still read.
        QTest::newRow("zeros do not end the text")
            << QByteArray::fromHex("4100000000004200") << "AB";
        QTest::newRow("e acute") << QByteArray::fromHex("E900000000000000") << QString(QChar(0xE9));
        // Decoding is not the reverse of encoding above 255: 0x3042 is written as 42 30 and read
        // back as two characters, "B" and "0".
        QTest::newRow("code above 255 reads as two")
            << QByteArray::fromHex("4230000000000000") << "B0";
        // The digit 0 is byte 0x30, not a zero byte, so it must not be skipped.
        QTest::newRow("digit zeros are kept") << QByteArray::fromHex("3100300030003000") << "1000";
        QTest::newRow("all zero") << QByteArray(8, '\0') << "";
        QTest::newRow("no zero bytes at all")
            << QByteArray("abcdefghijklmnop") << "abcdefghijklmnop";
    }
    void decodeText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // The pointer borrows the storage of bytes, which outlives the call below.
        const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        const std::u16string got =
            qm::DecodePatternText(std::span(p, static_cast<std::size_t>(bytes.size())));
        QCOMPARE(QString::fromStdU16String(got), text);
    }

    // The record's own accessors read the three fields where they lie, and
    // not the even bytes in front of them.
    void recordFields() {
        PatternRecord r;
        // The markers are not zero, so a field that starts one byte too early would read its
        // marker as an extra first character, or overwrite it in SetText.
        r.bytes[0x822] = 'X';
        r.bytes[0x838] = 'Y';
        r.bytes[0x84C] = 'Z';
        r.SetText(qm::kCreatorTownField, u"Town");
        r.SetText(qm::kCreatorNameField, u"Maker");
        // Sixteen characters fill the 32 bytes completely, so the name has to be read back without
        // any zero to mark its end.
        r.SetText(qm::kPatternNameField, u"Pattern name 16c");
        QCOMPARE(r.CreatorTown(), std::u16string(u"Town"));
        QCOMPARE(r.CreatorName(), std::u16string(u"Maker"));
        QCOMPARE(r.PatternName(), std::u16string(u"Pattern name 16c"));
        QCOMPARE(r.bytes[0x822], std::uint8_t{'X'});
        QCOMPARE(r.bytes[0x838], std::uint8_t{'Y'});
        QCOMPARE(r.bytes[0x84C], std::uint8_t{'Z'});

        // Read back through the raw bytes, which fixes the two offsets, 0x86F and 0x870, and not
        // merely that a setter agrees with its getter.
        r.SetPaletteIndex(9);
        r.SetDesignKind(1);
        QCOMPARE(r.bytes[0x86F], std::uint8_t{9});
        QCOMPARE(r.bytes[0x870], std::uint8_t{1});
    }

    void emptySlot_data() {
        QTest::addColumn<int>("byte0");
        QTest::addColumn<int>("paletteIndex");
        QTest::addColumn<bool>("otherBytesSet");
        QTest::addColumn<bool>("empty");
        QTest::newRow("all zero") << 0x00 << 0 << false << true;
        // Here every byte is 0xFF apart from byte 0 and PaletteIndex, and the slot still counts as
        // empty. Text or later pixels alone do not make a slot used.
        QTest::newRow("only byte 0 and PaletteIndex count") << 0x00 << 0 << true << true;
        QTest::newRow("high nibble of byte 0") << 0x10 << 0 << false << false;
        QTest::newRow("low nibble of byte 0") << 0x01 << 0 << false << false;
        QTest::newRow("PaletteIndex 1") << 0x00 << 1 << false << false;
        QTest::newRow("both set") << 0x10 << 1 << true << false;
    }
    void emptySlot() {
        QFETCH(int, byte0);
        QFETCH(int, paletteIndex);
        QFETCH(bool, otherBytesSet);
        QFETCH(bool, empty);
        // The fill has to come first, because the next two lines put back the two bytes that
        // decide the result.
        PatternRecord r = Filled(otherBytesSet ? 0xFF : 0x00);
        r.bytes[0] = static_cast<std::uint8_t>(byte0);
        r.SetPaletteIndex(static_cast<std::uint8_t>(paletteIndex));
        // The same question is asked of the raw bytes, of the record and, further down, of a slot
        // in a window. All three answers must agree.
        QCOMPARE(qm::EmptySlot(r.bytes), empty);
        QCOMPARE(r.Empty(), empty);

        qm::SaveWindow window;
        window.all()[0] = 0xEE;  // the slot before is not looked at
        qm::WriteRecord(window, 1, r);
        QCOMPARE(qm::EmptySlot(window, 1), empty);
    }

    // Whole records go to and come from the slot's own offset, including the
    // NPC slot after the irregular step and the last slot of the window.
    void recordInWindow_data() {
        QTest::addColumn<int>("slot");
        // Slots are numbered from 0 to 315 through the whole window. The three rows are its first
        // slot, one behind the irregular step and its last.
        QTest::newRow("P1-1") << 0;
        QTest::newRow("NPC-11") << 42;
        QTest::newRow("SP4-64") << 315;
    }
    void recordInWindow() {
        QFETCH(int, slot);
        qm::SaveWindow window;
        // A background in which a shifted copy is visible: neighbouring bytes differ by 31 modulo
        // 256, and bytes one record (2176) apart differ by 128. It starts 7, 38, 69.
        for (std::size_t i = 0; i < window.all().size(); ++i)
            window.all()[i] = static_cast<std::uint8_t>(i * 31 + 7);
        const std::vector<std::uint8_t> before(window.all().begin(), window.all().end());

        const PatternRecord r = PatternRecord::FromBytes(qmtest::KnownRecord(3));
        qm::WriteRecord(window, slot, r);
        QVERIFY(qm::ReadRecord(window, slot).bytes == r.bytes);

        const std::size_t start = qm::PatternOffset(slot) - qm::kWindowStart;
        // Walks the whole window: inside the slot each byte must be the record's, everywhere else
        // it must be the background, so a write at the wrong offset fails in two places.
        for (std::size_t i = 0; i < before.size(); ++i) {
            const bool inSlot = i >= start && i < start + qm::kPatternRecordSize;
            QCOMPARE(window.all()[i], inSlot ? r.bytes[i - start] : before[i]);
        }
    }

    // A stored record goes into the working copy and the window; when the working
    // copy refuses the write, the window keeps what it had.
    void storeRecord() {
        qmtest::TempDir dir;
        const std::vector<std::uint8_t> original = qmtest::MakeSyntheticSave();
        qmtest::WriteFile(dir / "save.dat", original);
        // The working copy save.tmp is created in this folder, which lets the test read it
        // directly as a file.
        qm::SaveImage save(dir.path());
        save.load(dir / "save.dat");

        const PatternRecord r = PatternRecord::FromBytes(qmtest::KnownRecord(5));
        qm::StoreRecord(save, 42, r);
        // Starts from the original save and replaces slot 42 alone, so the comparison also proves
        // that no other byte of the working copy changed.
        std::vector<std::uint8_t> expected = original;
        qmtest::PutRecord(expected, 42, r.bytes);
        QVERIFY(qmtest::ReadFile(dir / "save.tmp") == expected);
        QVERIFY(qm::ReadRecord(save.window(), 42).bytes == r.bytes);

        // The next two lines force a write error: dup2 makes the working copy's descriptor number
        // refer to a read-only opening of the same file. The SaveImage keeps using that number,
        // and each write through it now fails.
        const int readOnly = ::open((dir / "save.tmp").c_str(), O_RDONLY | O_CLOEXEC);
        QVERIFY(readOnly >= 0);
        QVERIFY(::dup2(readOnly, save.workingCopy().fd()) >= 0);
        ::close(readOnly);
        const PatternRecord other = PatternRecord::FromBytes(qmtest::KnownRecord(6));
        // A different record is stored this time. If the window were updated before the file, it
        // would now hold this one instead of r.
        QVERIFY_THROWS_EXCEPTION(qm::Error, qm::StoreRecord(save, 42, other));
        QVERIFY(qm::ReadRecord(save.window(), 42).bytes == r.bytes);
        QVERIFY(qmtest::ReadFile(dir / "save.tmp") == expected);
        // Ending the save must still report success after the failed write.
        QVERIFY(save.end());
    }

    // Copy and swap move whole records, in the window and in a whole save's bytes
    // alike, and touch no byte outside the two slots. Neighbouring slots show a
    // record that runs one byte short or long.
    void copyAndSwapRecords_data() {
        QTest::addColumn<bool>("swap");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");

        // Copies go from a to b. The rows cover both directions between neighbours, the two ends
        // of the window, an empty source and a slot paired with itself.
        QTest::newRow("copy a player's slot into the last one") << false << 0 << 315;
        QTest::newRow("copy onto the next slot") << false << 0 << 1;
        QTest::newRow("copy onto the slot before") << false << 1 << 0;
        QTest::newRow("copy an empty slot over a used one") << false << 315 << 60;
        QTest::newRow("copy onto itself") << false << 60 << 60;
        QTest::newRow("swap neighbours") << true << 60 << 61;
        QTest::newRow("swap an NPC slot and a G slot") << true << 45 << 52;
        QTest::newRow("swap the first and the last slot") << true << 315 << 0;
        QTest::newRow("swap with itself") << true << 7 << 7;
    }
    void copyAndSwapRecords() {
        QFETCH(bool, swap);
        QFETCH(int, a);
        QFETCH(int, b);
        const qmtest::Bytes before = qmtest::MakeSyntheticSave();
        qmtest::Bytes expected = before;
        // Both records are taken from before, never from the half-changed expected. Otherwise the
        // second step of a swap would read the slot that the first had just overwritten.
        qmtest::PutRecord(expected, b, qmtest::GetRecord(before, a));
        if (swap)
            qmtest::PutRecord(expected, a, qmtest::GetRecord(before, b));

        qmtest::Bytes whole = before;
        qm::SaveWindow window;
        // The window starts with the same bytes as the whole save, so one expected result serves
        // both.
        std::copy(before.begin() + qm::kWindowStart, before.begin() + qm::kWindowEnd,
                  window.all().begin());
        if (swap) {
            // The span version works on a complete save and the other on a window. The same slot
            // numbers are valid for both, although the window starts at kWindowStart.
            qm::SwapRecords(std::span(whole), a, b);
            qm::SwapRecords(window, a, b);
        } else {
            qm::CopyRecord(std::span(whole), a, b);
            qm::CopyRecord(window, a, b);
        }
        QVERIFY(whole == expected);
        QVERIFY(std::equal(window.all().begin(), window.all().end(),
                           expected.begin() + qm::kWindowStart));
    }

    void copyAndSwapCheckTheirSlots() {
        qmtest::Bytes save = qmtest::MakeSyntheticSave();
        const qmtest::Bytes before = save;
        qm::SaveWindow window;
        // Valid slots end at 315, so 316 is the first one refused.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, qm::CopyRecord(window, 0, 316));
        // The two slots are equal on purpose: a shortcut for swapping a slot with itself must not
        // come before the range check.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, qm::SwapRecords(window, -1, -1));
        // A save cut within the last slot's record.
        const auto cut = std::span(save).first(qm::PatternOffset(315) + qm::kPatternRecordSize - 1);
        // Slot 0 fits and slot 315 lacks its last byte. Both have to be checked before anything is
        // written, or slot 0 would already be changed when the exception is thrown.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, qm::SwapRecords(cut, 0, 315));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, qm::CopyRecord(cut, 315, 0));
        // cut is a view into save and not a copy, so any partial write through it would show here.
        QVERIFY(save == before);
    }

    void fromBytesNeedsWholeRecord() {
        const std::vector<std::uint8_t> shortBytes(qm::kPatternRecordSize - 1, 1);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, PatternRecord::FromBytes(shortBytes));
        std::vector<std::uint8_t> longer(qm::kPatternRecordSize + 10, 0);
        // Two different values on either side of the record's end show where the copy stops: the
        // last byte must be 0x42, and 0x43 is ignored.
        longer[qm::kPatternRecordSize - 1] = 0x42;
        longer[qm::kPatternRecordSize] = 0x43;
        const PatternRecord r = PatternRecord::FromBytes(longer);
        QCOMPARE(r.bytes.back(), std::uint8_t{0x42});
    }
};

QTEST_APPLESS_MAIN(TestPatternRecord)
#include "tst_patternrecord.moc"
