// Converting Anicro Desapro designs (.acs) to pattern files.

#include <signal.h>
#include <sys/resource.h>

#include <QtTest>
#include <filesystem>

#include "conversion/acs.h"
#include "filetraps.h"
#include "patterns/patfile.h"
#include "patterns/patternrecord.h"
#include "save/errors.h"
#include "save/savewindow.h"
#include "save/slots.h"
#include "synthsave.h"

namespace fs = std::filesystem;
using qmtest::Bytes;
using qmtest::FileSizeLimit;

namespace {

// A design of `size` bytes: noise everywhere, palette byte `palette`.
Bytes Design(std::uint8_t palette, std::size_t size = qm::kAcsMinSize) {
    // The noise comes from a fixed seed, so a size gives the same bytes on each run and a failure
    // can be repeated. Each step takes bits 16 to 23 of the 32-bit state, which wraps on overflow.
    Bytes acs(size);
    std::uint32_t x = 0xC0FFEE;
    for (auto& b : acs) {
        x = x * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(x >> 16);
    }
    // Tests also ask for designs of 0 and 17 bytes; the check keeps the palette write inside the
    // buffer when it is too short to hold that byte.
    if (size > qm::kAcsPaletteOffset)
        acs[qm::kAcsPaletteOffset] = palette;
    return acs;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot named with _data fills the rows for the
// test it is named after. The in-memory cases call ConvertAcs on byte vectors, the file cases call
// ConvertAcsFile inside a temporary folder of their own.
class TestAcs : public QObject {
    Q_OBJECT

  private slots:
    // One marked picture byte lands in one byte of each section and nowhere else.
    void pictureByteMapping_data() {
        // The picture starts at byte 18 with 16 bytes a row, while a section holds 8x8 tiles of 32
        // bytes, 4 bytes per tile row and 4 tiles across. For offset 145, row 7 and byte 15 give
        // tile 3, so 3 * 32 + 7 * 4 + 3 = 127.
        QTest::addColumn<int>("acsOffset");
        QTest::addColumn<int>("patOffset");
        QTest::newRow("first byte") << 18 << 0;
        QTest::newRow("second byte") << 19 << 1;
        QTest::newRow("pixels 8-9 of row 0 start tile 1") << 22 << 32;
        QTest::newRow("row 1") << 34 << 4;
        QTest::newRow("row 7, last byte of tile 3") << 18 + 16 * 7 + 15 << 127;
        QTest::newRow("row 8 starts tile 4") << 146 << 128;
        QTest::newRow("last byte") << 529 << 511;
    }
    void pictureByteMapping() {
        QFETCH(int, acsOffset);
        QFETCH(int, patOffset);
        // All other bytes are zero, so a nonzero byte in the result can come only from the marked
        // one. The palette byte is zero too, but its index is stored behind the range checked
        // here.
        Bytes acs(qm::kAcsMinSize, 0);
        acs[static_cast<std::size_t>(acsOffset)] = 0x5A;
        const qm::PatternRecord r = qm::ConvertAcs(acs);
        for (std::size_t i = 0; i < qm::kPixelDataBytes; ++i) {
            // Taking the index modulo the section size expects the mark at the same place in each
            // section, and the loop over all pixel bytes also catches a stray copy elsewhere.
            const bool marked = i % qm::kSectionBytes == static_cast<std::size_t>(patOffset);
            QCOMPARE(r.bytes[i], std::uint8_t{marked ? std::uint8_t{0x5A} : std::uint8_t{0}});
        }
    }

    // Pixel (x, y) of the picture is pixel (x, y) of every section, nibble order kept.
    void everyPixelLandsInPlace() {
        const Bytes acs = Design(3);
        const qm::PatternRecord r = qm::ConvertAcs(acs);
        for (int s = 0; s < 4; ++s)
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    // Two pixels share a byte and the left one is the high nibble. Pixel (5, 2) is
                    // read from byte 18 + 32 + 2 = 52, low nibble because 5 is odd.
                    const std::uint8_t b = acs[18 + 16 * y + x / 2];
                    const int v = x % 2 == 0 ? b >> 4 : b & 0x0F;
                    if (r.Pixel(s, x, y) != v)
                        QFAIL(
                            qPrintable(QString("section %1 pixel (%2, %3)").arg(s).arg(x).arg(y)));
                }

        // Reading through Pixel alone would miss a nibble swap made both in the conversion and in
        // the accessor, so these fixed values also check the raw bytes at the start of the four
        // sections.
        Bytes small(qm::kAcsMinSize, 0);
        small[18] = 0x12;
        small[19] = 0x34;
        const qm::PatternRecord p = qm::ConvertAcs(small);
        QCOMPARE(p.Pixel(0, 0, 0), 1);
        QCOMPARE(p.Pixel(0, 1, 0), 2);
        QCOMPARE(p.Pixel(0, 2, 0), 3);
        QCOMPARE(p.Pixel(0, 3, 0), 4);
        for (std::size_t base : {0u, 512u, 1024u, 1536u}) {
            QCOMPARE(p.bytes[base], std::uint8_t{0x12});
            QCOMPARE(p.bytes[base + 1], std::uint8_t{0x34});
        }
    }

    // The header is zero but for the palette, whatever the unread bytes hold.
    void header_data() {
        // The index is the design's palette byte minus one, kept in eight bits. That is why 0
        // becomes 255 and is not rejected, and why 17 passes through as 16 without a range check.
        QTest::addColumn<int>("paletteByte");
        QTest::addColumn<int>("paletteIndex");
        QTest::newRow("5 gives 4") << 5 << 4;
        QTest::newRow("1 gives 0") << 1 << 0;
        QTest::newRow("16 gives 15") << 16 << 15;
        QTest::newRow("17 gives 16") << 17 << 16;
        QTest::newRow("0 wraps to 255") << 0 << 255;
        QTest::newRow("255 gives 254") << 255 << 254;
    }
    void header() {
        QFETCH(int, paletteByte);
        QFETCH(int, paletteIndex);
        // 4000 bytes is well over the minimum, so noise also follows the picture; none of it may
        // reach the record's header.
        Bytes acs = Design(static_cast<std::uint8_t>(paletteByte), 4000);
        // Bytes 0 to 15 and byte 17 surround the palette byte. Setting them to 0xFF makes a
        // conversion that copies them, or reads the palette one byte off, fail the checks below.
        for (std::size_t i = 0; i < 16; ++i)
            acs[i] = 0xFF;
        acs[17] = 0xFF;
        const qm::PatternRecord r = qm::ConvertAcs(acs);
        QCOMPARE(int(r.PaletteIndex()), paletteIndex);
        // The bytes behind the pixel data are checked one by one, leaving out only the palette
        // index, which was compared above.
        for (std::size_t i = qm::kPixelDataBytes; i < qm::kPatternRecordSize; ++i)
            if (i != qm::kPaletteIndexOffset)
                QCOMPARE(r.bytes[i], std::uint8_t{0});
        QCOMPARE(r.DesignKind(), std::uint8_t{0});
    }

    void progressAfterEachTile() {
        QList<int> seen;
        // The callback gets 6 percent per tile, so 16 tiles end at 96. A caller that waits for 100
        // would never see it.
        qm::ConvertAcs(Design(1), [&](int percent) { seen.append(percent); });
        QList<int> expected;
        for (int t = 1; t <= 16; ++t)
            expected.append(6 * t);
        QCOMPARE(seen, expected);
    }

    void outputPath_data() {
        // Only a final .acs of the file name is replaced, in any letter case; otherwise .pat is
        // appended, as name.acsx becomes name.acsx.pat. Dots in folder names must not be taken for
        // an extension, which the /home/u.acs/x row checks.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("lower case") << "/home/u/shirt.acs"
                                    << "/home/u/shirt.pat";
        QTest::newRow("upper case") << "/home/u/SHIRT.ACS"
                                    << "/home/u/SHIRT.pat";
        QTest::newRow("mixed case") << "/home/u/Shirt.Acs"
                                    << "/home/u/Shirt.pat";
        QTest::newRow("no extension") << "/home/u/x"
                                      << "/home/u/x.pat";
        QTest::newRow("other extension") << "/home/u/name.acsx"
                                         << "/home/u/name.acsx.pat";
        QTest::newRow("only the last .acs") << "/home/u/a.acs.acs"
                                            << "/home/u/a.acs.pat";
        QTest::newRow("dotted folder") << "/home/my.designs/shirt.acs"
                                       << "/home/my.designs/shirt.pat";
        QTest::newRow("folder named .acs, short name") << "/home/u.acs/x"
                                                       << "/home/u.acs/x.pat";
        QTest::newRow("dotted folder, short name") << "/home/u.v/x"
                                                   << "/home/u.v/x.pat";
        QTest::newRow("relative") << "shirt.acs"
                                  << "shirt.pat";
    }
    void outputPath() {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QCOMPARE(QString::fromStdString(qm::AcsOutputPath(input.toStdString()).string()), output);
    }

    // A file conversion writes the record beside the design, replacing an
    // older .pat, and the result imports like any pattern file.
    void convertFile() {
        qmtest::TempDir dir;
        const fs::path input = dir / "shirt.acs";
        const Bytes acs = Design(5, 3000);
        qmtest::WriteFile(input, acs);
        // The older file is made longer than a record, so writing over it without cutting it would
        // leave a tail and fail the size check below.
        qmtest::WriteFile(dir / "shirt.pat", Bytes(9000, 0x11));

        QList<int> seen;
        const qm::AcsConversion c = qm::ConvertAcsFile(input, [&](int p) { seen.append(p); });
        QCOMPARE(QString::fromStdString(c.output.string()),
                 QString::fromStdString((dir / "shirt.pat").string()));
        // The result reports the design's own palette byte, 5, while the record holds the index 4.
        // The two differ by one and must not be mixed up.
        QCOMPARE(c.palette, 5);
        QCOMPARE(seen.size(), 16);
        QVERIFY(c.record.bytes == qm::ConvertAcs(acs).bytes);

        const Bytes written = qmtest::ReadFile(c.output);
        QCOMPARE(written.size(), std::size_t{qm::kPatternRecordSize});
        QVERIFY(written == Bytes(c.record.bytes.begin(), c.record.bytes.end()));
        // The design is only read; its bytes must be the same after the conversion.
        QVERIFY(qmtest::ReadFile(input) == acs);

        qm::SaveWindow w;
        // Importing into slot 60 of an empty window and reading it back shows that the written
        // file is accepted as a pattern file and that no byte is changed on the way.
        qm::ImportPattern(w, 60, c.output);
        QVERIFY(qm::ReadRecord(w, 60).bytes == c.record.bytes);
        QCOMPARE(qm::ReadRecord(w, 60).PaletteIndex(), std::uint8_t{4});
    }

    // Too short a design creates no file and leaves an existing one alone.
    void shortDesign_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("existingPat");
        // 529 is one byte under the minimum: 18 bytes before the picture and 512 of picture make
        // 530. The last picture byte would be missing.
        QTest::newRow("529 bytes") << 529 << false;
        QTest::newRow("529 bytes, older .pat present") << 529 << true;
        QTest::newRow("empty, older .pat present") << 0 << true;
        QTest::newRow("palette byte only") << 17 << false;
    }
    void shortDesign() {
        QFETCH(int, size);
        QFETCH(bool, existingPat);
        qmtest::TempDir dir;
        const fs::path input = dir / "short.acs";
        const fs::path output = dir / "short.pat";
        qmtest::WriteFile(input, Design(2, static_cast<std::size_t>(size)));
        if (existingPat)
            qmtest::WriteFile(output, Bytes(100, 0x33));

        int calls = 0;
        try {
            qm::ConvertAcsFile(input, [&](int) { ++calls; });
            QFAIL("conversion did not fail");
        } catch (const qm::Error& e) {
            // The message has to name the design by its full path and give its actual length, so
            // that a user converting several files can tell which one is short.
            const QString text = e.what();
            QVERIFY2(text.contains(QString::fromStdString(input.string())), e.what());
            const QString length = size == 1 ? QStringLiteral("is 1 byte long")
                                             : QStringLiteral("is %1 bytes long").arg(size);
            QVERIFY2(text.contains(length), e.what());
        }
        // The length must be rejected before the first tile, so the callback may not have run at
        // all.
        QCOMPARE(calls, 0);
        if (existingPat)
            QVERIFY(qmtest::ReadFile(output) == Bytes(100, 0x33));
        else
            QVERIFY(!fs::exists(output));
        // Counting the folder's entries also finds a leftover temporary file under any name: the
        // design alone makes one, the design and an older .pat make two.
        QCOMPARE(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
                 existingPat ? 2 : 1);

        // The in-memory conversion checks the length itself, so callers that bypass the file
        // version get the same kind of error.
        QVERIFY_THROWS_EXCEPTION(qm::Error, qm::ConvertAcs(Design(2, qm::kAcsMinSize - 1)));
    }

    // Other failures also name the file and leave no output behind.
    void fileFailures_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("named");
        QTest::newRow("missing design") << "missing"
                                        << "shirt.acs";
        QTest::newRow("design is a folder") << "folder"
                                            << "shirt.acs";
        QTest::newRow("a folder where the .pat goes") << "patfolder"
                                                      << "shirt.pat";
    }
    void fileFailures() {
        QFETCH(QString, kind);
        QFETCH(QString, named);
        qmtest::TempDir dir;
        const fs::path input = dir / "shirt.acs";
        if (kind == "folder")
            fs::create_directory(input);
        else if (kind == "patfolder") {
            // The design is valid here, so the conversion gets past reading it and fails only on
            // the output path, which a folder occupies. The error must then name the .pat and not
            // the design.
            qmtest::WriteFile(input, Design(1));
            fs::create_directory(dir / "shirt.pat");
        }
        int calls = 0;
        try {
            qm::ConvertAcsFile(input, [&](int) { ++calls; });
            QFAIL("conversion did not fail");
        } catch (const qm::Error& e) {
            const QString want = QString::fromStdString((dir / named.toStdString()).string());
            QVERIFY2(QString(e.what()).contains(want), e.what());
        }
        // Nothing was written, so no progress was reported.
        QCOMPARE(calls, 0);
        // A folder in the way must still be there afterwards, and in the other two cases no .pat
        // may appear.
        QCOMPARE(fs::is_directory(dir / "shirt.pat"), kind == "patfolder");
        for (const auto& entry : fs::directory_iterator(dir.path()))
            QVERIFY2(entry.path().extension() != ".tmp", entry.path().c_str());
    }

    // A write that fails part-way: the progress ends at the last tile that reached
    // the new file, and the older .pat is kept whole.
    void failedWriteStopsProgress() {
        qmtest::TempDir dir;
        const fs::path input = dir / "shirt.acs";
        qmtest::WriteFile(input, Design(4));
        qmtest::WriteFile(dir / "shirt.pat", Bytes(50, 0x44));

        QList<int> seen;
        {
            // Three 32-byte tiles fit below the limit, the fourth does not.
            const FileSizeLimit limit(100);
            // Three tiles make 96 bytes, within the limit of 100, and a fourth would need 128. The
            // limit object lives only in this block, so it is gone before the checks below.
            QVERIFY_THROWS_EXCEPTION(qm::Error,
                                     qm::ConvertAcsFile(input, [&](int p) { seen.append(p); }));
        }
        QCOMPARE(seen, (QList<int>{6, 12, 18}));
        // The old 50 bytes survive only if the new data goes to another file first and replaces
        // the .pat after a complete write.
        QVERIFY(qmtest::ReadFile(dir / "shirt.pat") == Bytes(50, 0x44));
        // Just the design and the older .pat may remain; the partly written file has to be removed
        // on failure.
        QCOMPARE(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
    }
};

// The tests need no application object, so this main creates none. The moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestAcs)
#include "tst_acs.moc"
