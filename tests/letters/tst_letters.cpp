// Letter records: the slot table, decoding and encoding of the seven fields, the
// number texts, and storing a letter into a working copy and window.

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "letters/letters.h"
#include "save/errors.h"
#include "save/savewindow.h"
#include "save/workingcopy.h"
#include "synthsave.h"

using qmtest::Bytes;

namespace {

// 912 is 0x390, so the last byte of a record is at 0x38F. The offsets used below are counted from
// the start of a record.
constexpr std::size_t kRecordSize = 912;

// Byte stretches of a record that no letter operation may change.
struct Range {
    // Because `to` belongs to the range, loops run with <= and iterator pairs need `to` + 1.
    std::size_t from, to;  // inclusive
};
// These are the gaps between the fields. Header, body and footer fill 0x000 to 0x205, the position
// and paper bytes are 0x206 and 0x207, the present is 0x20A and 0x20B, and the name is 0x224 to
// 0x235. If a field moves or grows, this table has to follow.
constexpr Range kUntouched[] = {{0x208, 0x209}, {0x20C, 0x223}, {0x236, 0x38F}};

// A record full of recognisable non-zero bytes.
qm::LetterRecord NoiseRecord(std::uint32_t seed = 7) {
    qm::LetterRecord r;
    // The seed selects the noise, and the same seed gives the same record, so a test can build it
    // again or compare against a copy.
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& b : r) {
        x = x * 1103515245u + 12345u;
        // Setting the lowest bit makes each byte odd and so never zero. A field that should have
        // been cleared, or a byte wrongly set to zero, is then sure to show.
        b = static_cast<std::uint8_t>((x >> 16) | 1);
    }
    return r;
}

// Units are stored with the high byte first: 0x0141 becomes 01 41. There is no bounds check, so
// the offset plus twice the number of units must stay within the record.
void PutUnits(qm::LetterRecord& r, std::size_t offset, const std::vector<std::uint16_t>& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        r[offset + 2 * i] = static_cast<std::uint8_t>(units[i] >> 8);
        r[offset + 2 * i + 1] = static_cast<std::uint8_t>(units[i]);
    }
}

// The length is given in 16-bit units, so twice as many bytes are cleared; 33 units clear 66
// bytes.
void ZeroUnits(qm::LetterRecord& r, std::size_t offset, std::size_t units) {
    std::fill_n(r.begin() + static_cast<std::ptrdiff_t>(offset), 2 * units, 0);
}

// A record whose fields are all empty and whose numbers are zero; the bytes
// outside the fields keep their noise.
qm::LetterRecord BlankRecord() {
    // Starting from noise and clearing only the fields leaves nonzero bytes right behind them, so
    // a decoder that reads too far picks up visible garbage instead of a harmless zero.
    qm::LetterRecord r = NoiseRecord();
    ZeroUnits(r, 0x000, 33);
    ZeroUnits(r, 0x042, 193);
    ZeroUnits(r, 0x1C4, 33);
    ZeroUnits(r, 0x224, 9);
    r[0x206] = r[0x207] = r[0x20A] = r[0x20B] = 0;
    return r;
}

// The bytes are copied, so the result does not depend on the span's memory. QByteArray can be used
// as a test data column, and QCOMPARE can print it on a mismatch.
QByteArray ToBytes(std::span<const std::uint8_t> s) {
    return QByteArray(reinterpret_cast<const char*>(s.data()), static_cast<qsizetype>(s.size()));
}

// The units are followed by zeros up to the full field length, so comparing with this also checks
// that the encoder cleared the rest of the field. The list must not hold more than totalUnits
// entries.
QByteArray UnitBytes(const std::vector<std::uint16_t>& units, std::size_t totalUnits) {
    QByteArray b(static_cast<qsizetype>(2 * totalUnits), '\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        b[static_cast<qsizetype>(2 * i)] = static_cast<char>(units[i] >> 8);
        b[static_cast<qsizetype>(2 * i + 1)] = static_cast<char>(units[i] & 0xFF);
    }
    return b;
}

// A reference into `t` is returned so that data rows can name the field they read or replace; it
// is valid only as long as `t` lives.
std::u16string& Field(qm::LetterTexts& t, const QString& name) {
    if (name == "header")
        return t.header;
    if (name == "body")
        return t.body;
    if (name == "footer")
        return t.footer;
    if (name == "name")
        return t.name;
    if (name == "namePosition")
        return t.namePosition;
    if (name == "paperStyle")
        return t.paperStyle;
    if (name == "present")
        return t.present;
    // A misspelt field name in a data row ends the program here, since there is no text to return
    // a reference to.
    qFatal("unknown field");
}

// The three numbers here all parse, so a test that replaces one field knows that a failure comes
// from its own text.
qm::LetterTexts ValidTexts() {
    qm::LetterTexts t;
    t.header = u"Dear ,";
    t.body = u"Thanks for the shirt.\r\nSee you!";
    t.footer = u"From Tom";
    t.name = u"Ann";
    t.namePosition = u"5";
    t.paperStyle = u"12";
    t.present = u"FFF1";
    return t;
}

QString MessageOf(const std::function<void()>& f) {
    // Only InvalidNumber is caught; another exception leaves this function and fails the test.
    // When nothing is thrown, the fixed text returned at the end cannot match an expected message.
    try {
        f();
    } catch (const qm::InvalidNumber& e) {
        return QString::fromUtf8(e.what());
    }
    return "no qm::InvalidNumber";
}

// A full synthetic save written to disk with a working copy made from it, and a
// window loaded from the same bytes.
struct SaveFixture {
    // The order of the members matters: `copy` is initialised with the path of `dir`, so `dir`
    // must be declared first. Destruction runs the other way, so the folder outlives the working
    // copy kept in it.
    qmtest::TempDir dir;
    Bytes save;
    qm::WorkingCopy copy{dir.path()};
    qm::SaveWindow window;

    explicit SaveFixture(Bytes bytes) : save(std::move(bytes)) {
        const auto source = dir / "chosen.dat";
        qmtest::WriteFile(source, save);
        // A throw ends the test here. QVERIFY would return only from the constructor and let the
        // test go on with an unusable copy.
        if (!copy.copyFrom(source, 0))
            throw std::runtime_error("copyFrom failed");
        // A save that ends before the window does cannot fill it, so for the short saves of some
        // tests the window stays as it was constructed.
        if (save.size() >= qm::kWindowEnd)
            std::copy(save.begin() + qm::kWindowStart, save.begin() + qm::kWindowEnd,
                      window.all().begin());
    }
    // The file is read from disk on each call, so a test sees what was really written and not a
    // state held in memory.
    Bytes fileNow() const { return qmtest::ReadFile(copy.path()); }
    Bytes windowNow() const { return Bytes(window.all().begin(), window.all().end()); }
};

// The fields are 0x86C0 apart, one per player, and each is the four bytes directly before that
// player's region: 0x1140 + 4 = 0x1144.
constexpr std::size_t kPlayerChecksumField[4] = {0x1140, 0x9800, 0x11EC0, 0x1A580};

void CorruptPlayerChecksums(Bytes& save) {
    // XOR with a nonzero value is certain to change the byte, whatever the checksum was. Doing it
    // twice would restore the field.
    for (std::size_t f : kPlayerChecksumField)
        save[f] ^= 0x5A;
}

}  // namespace

// The tests build up in layers: the slot table first, then DecodeLetter and EncodeLetter on single
// records, then the number parsers, and last LoadLetter and StoreLetter on a save on disk. Later
// tests use the earlier functions to work out what they expect, so when many fail, start with the
// first.
class TestLetters : public QObject {
    Q_OBJECT

  private slots:
    void slotTable_data();
    void slotTable();
    void everySlotLiesInItsPlayerRegionAndTheWindow();

    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void textsLongerThanFieldsStayInTheirFields();
    void fullBodyShowsUnits1To190AndStoringClearsTheRest();
    void decodeOfEncodeGivesTheTextsBack();
    void keptFieldsAreNotWritten_data();
    void keptFieldsAreNotWritten();

    void parseDecimal_data();
    void parseDecimal();
    void parseHex_data();
    void parseHex();
    void invalidNumberMessage();
    void invalidNumberLeavesRecordAlone_data();
    void invalidNumberLeavesRecordAlone();

    void storeRewritesAllFourPlayerChecksums_data();
    void storeRewritesAllFourPlayerChecksums();
    void storeWithInvalidNumberWritesNothing_data();
    void storeWithInvalidNumberWritesNothing();
    void loadReadsTheWorkingCopy();
    void loadPastTheEndOfAShortCopyFails();
    void slotOutsideTheTableIsRejected();
};

// ---------------------------------------------------------------------------
// Slot table

void TestLetters::slotTable_data() {
    // A player's records follow each other in steps of 0x390, and the players are 0x86C0 apart.
    // P1-10 is 0x586E + 9 * 0x390 = 0x787E, and P2-1 is 0x586E + 0x86C0 = 0xDF2E.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    QTest::newRow("P1-1") << 0 << "P1-1" << 0x586Eu << 0x5BFDu;
    QTest::newRow("P1-10") << 9 << "P1-10" << 0x787Eu << 0x7C0Du;
    QTest::newRow("P2-1") << 10 << "P2-1" << 0xDF2Eu << 0xE2BDu;
    QTest::newRow("P3-1") << 20 << "P3-1" << 0x165EEu << 0x1697Du;
    QTest::newRow("P4-1") << 30 << "P4-1" << 0x1ECAEu << 0x1F03Du;
    QTest::newRow("P4-10") << 39 << "P4-10" << 0x20CBEu << 0x2104Du;
}

void TestLetters::slotTable() {
    QFETCH(int, index);
    QFETCH(QString, label);
    QFETCH(uint, first);
    QFETCH(uint, last);
    const qm::LetterSlot& s = qm::LetterSlotTable[static_cast<std::size_t>(index)];
    QCOMPARE(s.index, index);
    // The length is passed along with the pointer, so the comparison covers exactly the characters
    // that label() reports.
    QCOMPARE(QString::fromLatin1(s.label().data(), static_cast<qsizetype>(s.label().size())),
             label);
    QCOMPARE(s.offset, first);
    QCOMPARE(s.offset + kRecordSize - 1, std::size_t{last});
}

void TestLetters::everySlotLiesInItsPlayerRegionAndTheWindow() {
    QCOMPARE(qm::LetterSlotTable.size(), std::size_t{40});
    for (std::size_t i = 0; i < qm::LetterSlotTable.size(); ++i) {
        const auto& s = qm::LetterSlotTable[i];
        // Ten slots belong to each player, so index 23 gives player 2 counted from zero and the
        // label P3-4.
        const std::size_t p = i / 10;
        // A player region is 30108 bytes long. A record reaching outside it would overwrite data
        // of another kind or of another player.
        const std::size_t regionStart = 0x1144 + p * 0x86C0, regionEnd = regionStart + 30108;
        QVERIFY2(s.offset >= regionStart && s.offset + kRecordSize <= regionEnd, s.labelText);
        // The record must also lie wholly in the window, because StoreLetter writes the fields
        // there as well as to the file.
        QVERIFY2(s.offset >= 0x1160 && s.offset + kRecordSize <= 0xFD220, s.labelText);
        const std::string expected = "P" + std::to_string(p + 1) + "-" + std::to_string(i % 10 + 1);
        QCOMPARE(std::string(s.label()), expected);
        // The first slot of a player is left out, since the record before it belongs to the
        // previous player and is not adjacent.
        if (i % 10 != 0)  // a player's records follow one another without gap
            QCOMPARE(std::size_t{s.offset}, qm::LetterSlotTable[i - 1].offset + kRecordSize);
    }
}

// ---------------------------------------------------------------------------
// Decoding

void TestLetters::decode_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // The record goes into the row as bytes, so `r` can be reset and filled again for the next row
    // without changing those already added.
    auto row = [](const char* name, const qm::LetterRecord& r, const QString& field,
                  const QString& expected) {
        QTest::newRow(name) << ToBytes(r) << field << expected;
    };

    qm::LetterRecord r = BlankRecord();
    // A zero unit is skipped and does not end the text: 48, 0, 69 reads as "Hi".
    PutUnits(r, 0x000, {0x0048, 0x0000, 0x0069});
    row("header zero unit skipped", r, "header", "Hi");

    r = BlankRecord();
    // The second character is in unit 33, the last of the header. It is found only if the decoder
    // goes on through all the zeros to the end of the field.
    PutUnits(r, 0x000, {0x0000, 0x0000, 0x0048});
    PutUnits(r, 0x000 + 2 * 32, {0x0069});
    row("header last unit still read", r, "header", "Hi");

    r = BlankRecord();
    // Only the low byte of a unit is shown, so 0x0141 reads as 'A' (0x41) and 0x12E9 as the
    // character 0xE9.
    PutUnits(r, 0x000, {0x0141, 0xFF48, 0x12E9});
    row("high bytes ignored", r, "header", QString("AH") + QChar(0xE9));

    r = BlankRecord();
    PutUnits(r, 0x042, {0x0041, 0x000A, 0x0042});
    row("body line feed", r, "body", "A\r\nB");

    r = BlankRecord();
    // A lone CR stays as it is. 0x010A counts as a line feed, so the high byte has to be dropped
    // before line feeds are turned into CR LF.
    PutUnits(r, 0x042, {0x0041, 0x000D, 0x0042, 0x010A});
    row("body lone CR and high-byte LF", r, "body", "A\rB\r\n");

    r = BlankRecord();
    // Only the body turns LF into CR LF; in the footer it stays a single character. The 'C' in
    // unit 33 shows that the footer too is read to its end.
    PutUnits(r, 0x1C4, {0x0041, 0x000A, 0x0042});
    PutUnits(r, 0x1C4 + 2 * 32, {0x0043});
    row("footer keeps LF alone", r, "footer", "A\nBC");

    r = BlankRecord();
    // The name field has nine units but only eight are shown, so the 'I' must not appear.
    PutUnits(r, 0x224, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'});
    row("name unit 9 not shown", r, "name", "ABCDEFGH");

    r = BlankRecord();
    // The same zero bytes give three forms: the position has no padding, the paper style at least
    // two digits, and the present four hexadecimal digits.
    row("number bytes zero: position", r, "namePosition", "0");
    row("number bytes zero: paper", r, "paperStyle", "00");
    row("number bytes zero: present", r, "present", "0000");

    r = BlankRecord();
    // 255 has to come out as 255 and not as -1, so the byte is read as unsigned.
    r[0x206] = 255;
    r[0x207] = 7;
    r[0x20A] = 0xFF;
    r[0x20B] = 0xF1;
    row("position 255", r, "namePosition", "255");
    row("paper 7 with leading zero", r, "paperStyle", "07");
    row("present FFF1", r, "present", "FFF1");

    r = BlankRecord();
    r[0x206] = 32;
    r[0x207] = 67;
    r[0x20A] = 0x0A;
    r[0x20B] = 0xBC;
    row("position 32", r, "namePosition", "32");
    row("paper 67", r, "paperStyle", "67");
    row("present upper case, byte at 0x20A first", r, "present", "0ABC");

    r = BlankRecord();
    // Two digits are the least, not the most; a value over 99 is written out in full.
    r[0x207] = 150;
    row("paper 150 keeps three digits", r, "paperStyle", "150");
}

void TestLetters::decode() {
    QFETCH(QByteArray, record);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    // The span only points into `record`, which lives until the end of this test.
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(record.constData()),
                                 static_cast<std::size_t>(record.size()));
    qm::LetterTexts t = qm::DecodeLetter(bytes);
    QCOMPARE(QString::fromStdU16String(Field(t, field)), expected);
}

// ---------------------------------------------------------------------------
// Encoding

void TestLetters::encode_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");

    // The expected bytes cover the whole field of 33 units. The record starts as noise, so the row
    // passes only if the units after the text are set to zero.
    QTest::newRow("header Hi") << "header"
                               << "Hi" << 0x000 << UnitBytes({0x48, 0x69}, 33);
    QTest::newRow("header keeps CR LF as two units")
        << "header"
        << "A\r\nB" << 0x000 << UnitBytes({0x41, 0x0D, 0x0A, 0x42}, 33);
    // Encoding keeps all 16 bits, though decoding shows only the low byte. A text with 0x0141 is
    // therefore stored in full but reads back as 'A'.
    QTest::newRow("header full UTF-16 code")
        << "header" << QString(QChar(0x0141)) << 0x000 << UnitBytes({0x0141}, 33);
    // This undoes the line feed rule of decoding, in the body only; the header row above keeps
    // both units.
    QTest::newRow("body CR LF becomes LF")
        << "body"
        << "A\r\nB" << 0x042 << UnitBytes({0x41, 0x0A, 0x42}, 193);
    QTest::newRow("body lone CR kept") << "body"
                                       << "A\rB" << 0x042 << UnitBytes({0x41, 0x0D, 0x42}, 193);
    QTest::newRow("body lone LF kept") << "body"
                                       << "A\nB" << 0x042 << UnitBytes({0x41, 0x0A, 0x42}, 193);
    // Only the CR directly before an LF is dropped: of CR CR LF, one CR and the LF remain.
    QTest::newRow("body CR CR LF") << "body"
                                   << "\r\r\n"
                                   << 0x042 << UnitBytes({0x0D, 0x0A}, 193);
    QTest::newRow("footer") << "footer"
                            << "Tom" << 0x1C4 << UnitBytes({'T', 'o', 'm'}, 33);
    QTest::newRow("name of 8 characters")
        << "name"
        << "ABCDEFGH" << 0x224 << UnitBytes({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, 9);
    // An empty text still clears all nine units, so no part of an old name is left behind.
    QTest::newRow("empty name") << "name"
                                << "" << 0x224 << UnitBytes({}, 9);

    QTest::newRow("position 40") << "namePosition"
                                 << "40" << 0x206 << QByteArray("\x28", 1);
    // The length must be given, because a zero byte would otherwise end the string and leave an
    // empty array.
    QTest::newRow("position 0") << "namePosition"
                                << "0" << 0x206 << QByteArray("\x00", 1);
    // Numbers outside a byte are not rejected; their low eight bits are stored. So -1 becomes
    // 0xFF, 256 becomes 0x00 and the paper style 300, which is 0x12C, becomes 0x2C.
    QTest::newRow("position -1") << "namePosition"
                                 << "-1" << 0x206 << QByteArray("\xFF", 1);
    QTest::newRow("position 256") << "namePosition"
                                  << "256" << 0x206 << QByteArray("\x00", 1);
    QTest::newRow("position +7") << "namePosition"
                                 << "+7" << 0x206 << QByteArray("\x07", 1);
    QTest::newRow("paper 07") << "paperStyle"
                              << "07" << 0x207 << QByteArray("\x07", 1);
    QTest::newRow("paper 300") << "paperStyle"
                               << "300" << 0x207 << QByteArray("\x2C", 1);

    QTest::newRow("present FFF1") << "present"
                                  << "FFF1" << 0x20A << QByteArray("\xFF\xF1", 2);
    QTest::newRow("present fff1") << "present"
                                  << "fff1" << 0x20A << QByteArray("\xFF\xF1", 2);
    // Of a longer hexadecimal number the low 16 bits are kept, so 12345 is stored as 23 45, high
    // byte first.
    QTest::newRow("present 12345") << "present"
                                   << "12345" << 0x20A << QByteArray("\x23\x45", 2);
    QTest::newRow("present 7") << "present"
                               << "7" << 0x20A << QByteArray("\x00\x07", 2);
    QTest::newRow("present $1a2b") << "present"
                                   << "$1a2b" << 0x20A << QByteArray("\x1A\x2B", 2);
    QTest::newRow("present 0xBEEF") << "present"
                                    << "0xBEEF" << 0x20A << QByteArray("\xBE\xEF", 2);
}

void TestLetters::encode() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);

    // EncodeLetter parses all the numbers on each call, so the other fields need valid texts even
    // when a row looks at one field only.
    qm::LetterTexts t = ValidTexts();
    Field(t, field) = text.toStdU16String();
    qm::LetterRecord r = NoiseRecord();
    const qm::LetterRecord before = r;
    qm::EncodeLetter(t, r);

    QCOMPARE(ToBytes(std::span(r).subspan(static_cast<std::size_t>(offset),
                                          static_cast<std::size_t>(expected.size()))),
             expected);
    // These bytes started as noise and must still equal the copy taken before encoding, whichever
    // field the row changed.
    for (const Range& u : kUntouched)
        QVERIFY(std::equal(r.begin() + u.from, r.begin() + u.to + 1, before.begin() + u.from));
}

void TestLetters::textsLongerThanFieldsStayInTheirFields() {
    // Each text is longer than its field: 40 units for 33, 250 for 193 and 20 for 9. Without a
    // cut, the header would run into the body and the footer into the number bytes at 0x206.
    qm::LetterTexts t = ValidTexts();
    t.header = std::u16string(40, u'h');
    t.body = std::u16string(250, u'b');
    t.footer = std::u16string(40, u'f');
    t.name = std::u16string(20, u'n');
    t.namePosition = u"3";
    t.paperStyle = u"44";
    t.present = u"1234";
    qm::LetterRecord r = NoiseRecord(3);
    const qm::LetterRecord before = r;
    qm::EncodeLetter(t, r);

    auto units = [&](std::size_t offset, std::size_t n) {
        return ToBytes(std::span(r).subspan(offset, 2 * n));
    };
    // The last unit of a field may hold a character; no closing zero is stored, so readers have to
    // go by the field length.
    QCOMPARE(units(0x000, 33), UnitBytes(std::vector<std::uint16_t>(33, 'h'), 33));
    QCOMPARE(units(0x042, 193), UnitBytes(std::vector<std::uint16_t>(193, 'b'), 193));
    QCOMPARE(units(0x1C4, 33), UnitBytes(std::vector<std::uint16_t>(33, 'f'), 33));
    QCOMPARE(units(0x224, 9), UnitBytes(std::vector<std::uint16_t>(9, 'n'), 9));
    QCOMPARE(int(r[0x206]), 3);
    QCOMPARE(int(r[0x207]), 44);
    QCOMPARE(int(r[0x20A]), 0x12);
    QCOMPARE(int(r[0x20B]), 0x34);
    for (const Range& u : kUntouched)
        QVERIFY(std::equal(r.begin() + u.from, r.begin() + u.to + 1, before.begin() + u.from));

    // Decoded again, each field gives back as much as it shows.
    const qm::LetterTexts d = qm::DecodeLetter(r);
    QCOMPARE(d.header, std::u16string(33, u'h'));
    // The field stores 193 units of the body but only 190 are read back, and the name likewise
    // stores nine and shows eight.
    QCOMPARE(d.body, std::u16string(190, u'b'));
    QCOMPARE(d.footer, std::u16string(33, u'f'));
    QCOMPARE(d.name, std::u16string(8, u'n'));
}

void TestLetters::fullBodyShowsUnits1To190AndStoringClearsTheRest() {
    qm::LetterRecord r = BlankRecord();
    std::vector<std::uint16_t> body;
    // The first 192 units get letters running through the alphabet, so a text shifted by one unit
    // would end in a different letter.
    for (int i = 0; i < 192; ++i)
        body.push_back(static_cast<std::uint16_t>('a' + i % 26));
    PutUnits(r, 0x042, body);
    PutUnits(r, 0x042 + 2 * 192, {'Z'});  // unit 193

    const qm::LetterTexts t = qm::DecodeLetter(r);
    QCOMPARE(t.body.size(), std::size_t{190});
    // The last character shown has index 189, and 189 % 26 = 7, so it is 'h'.
    QCOMPARE(t.body.back(), char16_t('a' + 189 % 26));

    // Storing a letter back unchanged is not neutral: units 191 to 193 are not in the decoded
    // text, so encoding sets them to zero.
    qm::EncodeLetter(t, r);
    body.resize(190);
    QCOMPARE(ToBytes(std::span(r).subspan(0x042, 386)), UnitBytes(body, 193));
}

void TestLetters::decodeOfEncodeGivesTheTextsBack() {
    // The texts are chosen to survive the round trip: characters up to 0xFF, body line breaks as
    // CR LF, a paper style of two digits and a present of four upper-case digits. A paper style of
    // "3" would come back as "03" and fail.
    qm::LetterTexts t = ValidTexts();
    t.header = u"Dear ,";
    t.body = u"Line one\r\n\r\nLine three \u00e9\r\n";
    t.footer = u"Your friend\r\nTom";  // footer keeps CR and LF as two characters
    t.name = u"Ann";
    t.namePosition = u"5";
    t.paperStyle = u"03";
    t.present = u"1A2B";
    qm::LetterRecord r = NoiseRecord();
    qm::EncodeLetter(t, r);
    QVERIFY(qm::DecodeLetter(r) == t);
}

void TestLetters::keptFieldsAreNotWritten_data() {
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("body");
    QTest::addColumn<bool>("footer");
    QTest::addColumn<bool>("name");
    QTest::newRow("none kept") << false << false << false << false;
    QTest::newRow("header and name") << true << false << false << true;
    QTest::newRow("body and footer") << false << true << true << false;
    QTest::newRow("all kept") << true << true << true << true;
}

void TestLetters::keptFieldsAreNotWritten() {
    QFETCH(bool, header);
    QFETCH(bool, body);
    QFETCH(bool, footer);
    QFETCH(bool, name);
    qm::LetterTexts t = ValidTexts();
    t.header = u"H";
    t.body = u"B";
    t.footer = u"F";
    t.name = u"N";
    t.namePosition = u"9";
    // No noise byte is zero, so a kept field can't be mistaken for a rewritten one, whose high
    // bytes and padding are zero.
    const qm::LetterRecord before = NoiseRecord(5);
    qm::LetterRecord r = before;
    // The flags are given in the order header, body, footer, name, and true means that the field
    // keeps its old bytes although `t` holds another text.
    qm::EncodeLetter(t, r, {header, body, footer, name});

    struct {
        std::size_t offset, units;
        bool kept;
        char16_t first;
    } const fields[] = {{0x000, 33, header, u'H'},
                        {0x042, 193, body, u'B'},
                        {0x1C4, 33, footer, u'F'},
                        {0x224, 9, name, u'N'}};
    for (const auto& f : fields) {
        const auto now = ToBytes(std::span(r).subspan(f.offset, 2 * f.units));
        // A kept field must match the old record byte for byte; otherwise it holds its one letter
        // followed by zeros.
        if (f.kept)
            QCOMPARE(now, ToBytes(std::span(before).subspan(f.offset, 2 * f.units)));
        else
            QCOMPARE(now, UnitBytes({f.first}, f.units));
    }
    // The numbers are written whatever is kept.
    QCOMPARE(int(r[0x206]), 9);
}

// ---------------------------------------------------------------------------
// Number texts

void TestLetters::parseDecimal_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // The value column counts only for valid rows; the zeros in the others are never compared.
    QTest::addColumn<qlonglong>("value");
    QTest::newRow("0") << "0" << true << 0LL;
    QTest::newRow("40") << "40" << true << 40LL;
    QTest::newRow("leading zeros") << "007" << true << 7LL;
    QTest::newRow("plus") << "+12" << true << 12LL;
    QTest::newRow("minus") << "-9" << true << -9LL;
    QTest::newRow("largest") << "9223372036854775807" << true << 9223372036854775807LL;
    // The smallest value is written as a subtraction because 9223372036854775808 without its sign
    // does not fit a signed 64-bit literal.
    QTest::newRow("smallest") << "-9223372036854775808" << true << (-9223372036854775807LL - 1);

    // Parsing takes the whole text, with one sign at most and no spaces, so nothing is trimmed or
    // ignored. A number past the 64-bit range is an error and does not wrap.
    QTest::newRow("empty") << "" << false << 0LL;
    QTest::newRow("sign alone") << "-" << false << 0LL;
    QTest::newRow("double sign") << "--1" << false << 0LL;
    QTest::newRow("letter") << "a" << false << 0LL;
    QTest::newRow("trailing letter") << "12a" << false << 0LL;
    QTest::newRow("leading space") << " 5" << false << 0LL;
    QTest::newRow("trailing space") << "5 " << false << 0LL;
    QTest::newRow("decimal point") << "1.0" << false << 0LL;
    QTest::newRow("hex prefix") << "0x10" << false << 0LL;
    QTest::newRow("dollar prefix") << "$10" << false << 0LL;
    QTest::newRow("mask placeholder") << "5_" << false << 0LL;
    QTest::newRow("too large") << "9223372036854775808" << false << 0LL;
    // The digit with code 0xFF15 counts as a digit in Unicode, but only the plain digits 0 to 9
    // are accepted.
    QTest::newRow("full-width digit") << QString(QChar(0xFF15)) << false << 0LL;
}

void TestLetters::parseDecimal() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qlonglong, value);
    if (valid)
        QCOMPARE(qm::ParseDecimalText(text.toStdU16String()), value);
    else
        QVERIFY_THROWS_EXCEPTION(qm::InvalidNumber, qm::ParseDecimalText(text.toStdU16String()));
}

void TestLetters::parseHex_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qlonglong>("value");
    QTest::newRow("FFF1") << "FFF1" << true << 0xFFF1LL;
    QTest::newRow("fff1") << "fff1" << true << 0xFFF1LL;
    QTest::newRow("mixed case") << "aBcD" << true << 0xABCDLL;
    // The parser returns the full value 0x12345; cutting it to 16 bits is left to EncodeLetter.
    QTest::newRow("five digits") << "12345" << true << 0x12345LL;
    QTest::newRow("one digit") << "0" << true << 0LL;
    QTest::newRow("dollar") << "$ff" << true << 0xFFLL;
    QTest::newRow("0x") << "0x1F" << true << 0x1FLL;
    QTest::newRow("0X") << "0X1f" << true << 0x1FLL;
    QTest::newRow("largest") << "7FFFFFFFFFFFFFFF" << true << 0x7FFFFFFFFFFFFFFFLL;

    QTest::newRow("empty") << "" << false << 0LL;
    QTest::newRow("dollar alone") << "$" << false << 0LL;
    QTest::newRow("0x alone") << "0x" << false << 0LL;
    // One prefix at most is taken off, so the 'x' left after the dollar sign is not a hexadecimal
    // digit.
    QTest::newRow("two prefixes") << "$0x1" << false << 0LL;
    QTest::newRow("not hex") << "FFG1" << false << 0LL;
    QTest::newRow("minus") << "-1" << false << 0LL;
    QTest::newRow("space inside") << "FF F1" << false << 0LL;
    QTest::newRow("leading space") << " FFF1" << false << 0LL;
    QTest::newRow("trailing space") << "FFF1 " << false << 0LL;
    QTest::newRow("h suffix") << "FFh" << false << 0LL;
    // The largest value has 63 bits set; one more is an error, not a negative number.
    QTest::newRow("too large") << "8000000000000000" << false << 0LL;
}

void TestLetters::parseHex() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qlonglong, value);
    if (valid)
        QCOMPARE(qm::ParseHexText(text.toStdU16String()), value);
    else
        QVERIFY_THROWS_EXCEPTION(qm::InvalidNumber, qm::ParseHexText(text.toStdU16String()));
}

void TestLetters::invalidNumberMessage() {
    // The message quotes the text just as it was typed, even when it is empty.
    QCOMPARE(MessageOf([] { qm::ParseDecimalText(u"abc"); }),
             QString("'abc' is not a valid integer value"));
    QCOMPARE(MessageOf([] { qm::ParseHexText(u""); }), QString("'' is not a valid integer value"));
    // The exception text is UTF-8, which MessageOf decodes, so characters outside ASCII have to
    // come back unchanged.
    QCOMPARE(MessageOf([] { qm::ParseHexText(u"\u00e9\u20ac"); }),
             QString::fromUtf8("'\u00e9\u20ac' is not a valid integer value"));
    // The error is a qm::Error like every other failure of the core.
    QVERIFY_THROWS_EXCEPTION(qm::Error, qm::ParseDecimalText(u"x"));
}

void TestLetters::invalidNumberLeavesRecordAlone_data() {
    // Each row breaks one of the three numbers and leaves the other two valid, so the result
    // cannot depend on which of them is checked first.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty position") << "namePosition"
                                    << "";
    QTest::newRow("position letter") << "namePosition"
                                     << "a";
    QTest::newRow("position minus alone") << "namePosition"
                                          << "-";
    QTest::newRow("empty paper") << "paperStyle"
                                 << "";
    QTest::newRow("half-typed paper") << "paperStyle"
                                      << "5_";
    QTest::newRow("empty present") << "present"
                                   << "";
    QTest::newRow("present not hex") << "present"
                                     << "XYZ1";
}

void TestLetters::invalidNumberLeavesRecordAlone() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    qm::LetterTexts t = ValidTexts();
    // These texts are valid and differ from the noise, so if one of them were written before the
    // bad number was found, the comparison at the end would fail.
    t.header = u"changed header";
    t.body = u"changed body";
    t.name = u"Bob";
    Field(t, field) = text.toStdU16String();
    qm::LetterRecord r = NoiseRecord();
    const qm::LetterRecord before = r;
    QCOMPARE(MessageOf([&] { qm::EncodeLetter(t, r); }),
             QString("'%1' is not a valid integer value").arg(text));
    // The record must be unchanged as a whole, which means that all three numbers have to be
    // parsed before the first byte is written.
    QVERIFY(r == before);
}

// ---------------------------------------------------------------------------
// Loading and storing through a working copy

void TestLetters::storeRewritesAllFourPlayerChecksums_data() {
    QTest::addColumn<int>("slot");
    QTest::newRow("P1-1") << 0;
    QTest::newRow("P3-4") << 23;
    QTest::newRow("P4-10") << 39;
}

void TestLetters::storeRewritesAllFourPlayerChecksums() {
    QFETCH(int, slot);
    Bytes save = qmtest::MakeSyntheticSave();
    // All four checksums are made wrong, though the letter belongs to one player. A store that
    // updated only that player's checksum would leave three wrong.
    CorruptPlayerChecksums(save);
    // This makes sure that the save really starts out invalid; otherwise the check after the store
    // would prove nothing.
    QVERIFY(!qmtest::ChecksumsValid(save));
    SaveFixture fx(save);

    const std::size_t off = qm::LetterSlotTable[static_cast<std::size_t>(slot)].offset;
    // Make the window's copy of the uninterpreted bytes differ from the file: a
    // store must leave them alone in both.
    for (const Range& u : kUntouched)
        for (std::size_t i = u.from; i <= u.to; ++i)
            fx.window.at(off + i) = 0xEE;
    // The snapshot is taken after the 0xEE bytes are set, so it is the state the window has to
    // keep outside the fields.
    const Bytes windowBefore = fx.windowNow();

    qm::LetterTexts t = ValidTexts();
    t.body = u"A\r\nB";
    t.namePosition = u"40";
    t.present = u"fff1";
    qm::StoreLetter(fx.copy, fx.window, slot, t);

    const Bytes after = fx.fileNow();
    QCOMPARE(after.size(), save.size());
    QVERIFY(qmtest::ChecksumsValid(after));

    // The letter's fields as stored.
    qm::LetterRecord expected;
    // The expectation starts from the old bytes of the file, so the gaps between the fields keep
    // the save's values and not the 0xEE of the window.
    std::copy_n(save.begin() + off, kRecordSize, expected.begin());
    qm::LetterRecord fresh = BlankRecord();
    PutUnits(fresh, 0x000, {'D', 'e', 'a', 'r', ' ', ','});
    PutUnits(fresh, 0x042, {'A', 0x0A, 'B'});
    PutUnits(fresh, 0x1C4, {'F', 'r', 'o', 'm', ' ', 'T', 'o', 'm'});
    PutUnits(fresh, 0x224, {'A', 'n', 'n'});
    fresh[0x206] = 0x28;
    fresh[0x207] = 12;
    fresh[0x20A] = 0xFF;
    fresh[0x20B] = 0xF1;
    for (std::size_t i = 0; i < kRecordSize; ++i) {
        const bool untouched =
            std::any_of(std::begin(kUntouched), std::end(kUntouched),
                        [&](const Range& u) { return i >= u.from && i <= u.to; });
        // Only field bytes are taken from `fresh`; its noise in the gaps is not what the file
        // holds.
        if (!untouched)
            expected[i] = fresh[i];
    }
    QCOMPARE(ToBytes(std::span(after).subspan(off, kRecordSize)), ToBytes(expected));

    // Nothing else of the file changed but the four player checksum fields.
    for (std::size_t i = 0; i < save.size(); ++i) {
        // The record itself was compared above, so the loop skips it and looks for writes that
        // went astray.
        if (i >= off && i < off + kRecordSize)
            continue;
        const bool checksumField =
            std::any_of(std::begin(kPlayerChecksumField), std::end(kPlayerChecksumField),
                        [&](std::size_t f) { return i >= f && i < f + 4; });
        if (!checksumField && after[i] != save[i])
            QFAIL(qPrintable(QString("file byte 0x%1 changed").arg(i, 0, 16)));
    }

    // The window holds the same field bytes, and nothing else of it changed.
    const Bytes windowAfter = fx.windowNow();
    for (std::size_t i = 0; i < windowAfter.size(); ++i) {
        // The window's index 0 is file offset kWindowStart, so the index has to be shifted before
        // it can be compared with the record's file offset.
        const std::size_t fileOffset = i + qm::kWindowStart;
        const bool inRecord = fileOffset >= off && fileOffset < off + kRecordSize;
        const bool untouched =
            inRecord &&
            std::any_of(std::begin(kUntouched), std::end(kUntouched), [&](const Range& u) {
                return fileOffset - off >= u.from && fileOffset - off <= u.to;
            });
        // Field bytes must match the file, the gaps must still be 0xEE, and the rest must match
        // the snapshot. So a checksum field that lies in the window is not refreshed there by the
        // store.
        const std::uint8_t want = inRecord && !untouched ? after[fileOffset] : windowBefore[i];
        if (windowAfter[i] != want)
            QFAIL(qPrintable(QString("window byte at 0x%1 wrong").arg(fileOffset, 0, 16)));
    }

    // Loading afterwards reads the stored bytes back from the copy, which ties StoreLetter and
    // LoadLetter to the same slot offset.
    QVERIFY(qm::LoadLetter(fx.copy, slot) == qm::DecodeLetter(expected));
}

void TestLetters::storeWithInvalidNumberWritesNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("position") << "namePosition"
                              << "x";
    QTest::newRow("paper") << "paperStyle"
                           << "";
    QTest::newRow("present") << "present"
                             << "FFFZ";
}

void TestLetters::storeWithInvalidNumberWritesNothing() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    Bytes save = qmtest::MakeSyntheticSave();
    // With correct checksums, rewriting them would give the same bytes and go unnoticed. Wrong
    // ones make even that write visible.
    CorruptPlayerChecksums(save);
    SaveFixture fx(save);
    const Bytes windowBefore = fx.windowNow();

    qm::LetterTexts t = ValidTexts();
    Field(t, field) = text.toStdU16String();
    QVERIFY_THROWS_EXCEPTION(qm::InvalidNumber, qm::StoreLetter(fx.copy, fx.window, 14, t));

    QVERIFY(fx.fileNow() == save);  // no field, no checksum
    QVERIFY(fx.windowNow() == windowBefore);
}

void TestLetters::loadReadsTheWorkingCopy() {
    Bytes save = qmtest::MakeSyntheticSave();
    const std::size_t off = qm::LetterSlotTable[14].offset;  // P2-5
    qm::LetterRecord r = BlankRecord();
    PutUnits(r, 0x000, {'H', 'e', 'y'});
    PutUnits(r, 0x042, {'x', 0x0A, 'y'});
    PutUnits(r, 0x224, {'S', 'u', 'e'});
    r[0x207] = 9;
    r[0x20A] = 0x00;
    r[0x20B] = 0x2A;
    // The letter is placed before the fixture is built, so it reaches both the working copy and
    // the window, and only the clearing below makes them differ.
    std::copy(r.begin(), r.end(), save.begin() + off);
    SaveFixture fx(save);
    fx.window.clear();  // the window is not where letters are read from

    const qm::LetterTexts t = qm::LoadLetter(fx.copy, 14);
    QCOMPARE(t.header, std::u16string(u"Hey"));
    QCOMPARE(t.body, std::u16string(u"x\r\ny"));
    QCOMPARE(t.footer, std::u16string());
    QCOMPARE(t.name, std::u16string(u"Sue"));
    // The position byte was left at zero and still gives a text, "0", while the untouched footer
    // gives an empty one.
    QCOMPARE(t.namePosition, std::u16string(u"0"));
    QCOMPARE(t.paperStyle, std::u16string(u"09"));
    QCOMPARE(t.present, std::u16string(u"002A"));
}

void TestLetters::loadPastTheEndOfAShortCopyFails() {
    // Long enough for P4-9 but not for P4-10.
    SaveFixture fx(qmtest::MakeSyntheticSave(qm::LetterSlotTable[39].offset + 100));
    // P4-9 ends where P4-10 begins, so it is complete in this file and must load without an
    // exception. Of P4-10 only 100 of 912 bytes exist, and a partial record must be an error, not
    // a letter padded with zeros.
    qm::LoadLetter(fx.copy, 38);
    QVERIFY_THROWS_EXCEPTION(qm::Error, qm::LoadLetter(fx.copy, 39));
}

void TestLetters::slotOutsideTheTableIsRejected() {
    SaveFixture fx(qmtest::MakeSyntheticSave());
    // -1 and 40 lie directly outside the valid range 0 to 39. A bad index raises
    // std::out_of_range, unlike the qm::Error for a file that is too short.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, qm::LoadLetter(fx.copy, -1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, qm::LoadLetter(fx.copy, 40));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             qm::StoreLetter(fx.copy, fx.window, 40, ValidTexts()));
    // The rejected store must not have touched the file, so the index has to be checked before
    // anything is written.
    QVERIFY(fx.fileNow() == fx.save);
}

QTEST_APPLESS_MAIN(TestLetters)
#include "tst_letters.moc"
