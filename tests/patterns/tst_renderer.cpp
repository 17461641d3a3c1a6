// Drawing one section of a record into 32 x 32 display colours.

#include <QtTest>

#include "patterns/palette.h"
#include "patterns/patternrecord.h"
#include "patterns/renderer.h"

using qm::PatternRecord;

namespace {

// Pixel data that uses every pixel value, zero included, and differs per section.
PatternRecord Noisy(std::uint8_t paletteIndex) {
    // The sequence starts from a fixed number and wraps at 32 bits, which is well defined for
    // unsigned values, so every run draws the same pixels and a failure can be repeated.
    PatternRecord r;
    std::uint32_t x = 0x12345678;
    for (std::size_t i = 0; i < qm::kPixelDataBytes; ++i) {
        x = x * 1664525u + 1013904223u;
        // Takes the top byte, because the low bits of such a sequence repeat after very few steps.
        r.bytes[i] = static_cast<std::uint8_t>(x >> 24);
    }
    r.SetPaletteIndex(paletteIndex);
    return r;
}

}  // namespace

// Two shifts by one run through these tests: pixel value v is colour v - 1 of its palette, with 0
// meaning no colour, and PaletteIndex n stands for palette n + 1. Explicitly chosen palettes are
// numbered from 1 to 16.
class TestRenderer : public QObject {
    Q_OBJECT

  private slots:
    void leftPixelIsHighNibble() {
        PatternRecord r;
        r.bytes[0] = 0x2F;
        // Selector 0 leaves the choice to the record, whose PaletteIndex is 0, so palette 1 is
        // used. Byte 0x2F then gives colour 2 - 1 = 1 on the left and 15 - 1 = 14 on the right.
        const qm::SectionColours c = qm::RenderSection(r.bytes, 0, 0);
        QCOMPARE(c[0], qm::PaletteColour(1, 1));
        QCOMPARE(c[1], qm::PaletteColour(14, 1));
        QCOMPARE(c[2], qm::kNoColour);  // pixel value 0
    }

    // Every pixel of every section against the record's own pixel addressing.
    void everyPixelInPlace_data() {
        QTest::addColumn<int>("section");
        for (int s = 0; s < 4; ++s)
            QTest::addRow("section %d", s) << s;
    }
    void everyPixelInPlace() {
        QFETCH(int, section);
        // PaletteIndex 8 makes 9 the record's own palette. The other three in the list show that
        // RenderSectionInPalette follows its argument and not the record.
        const PatternRecord r = Noisy(8);
        for (int palette : {1, 9, 14, 16}) {
            const qm::SectionColours c = qm::RenderSectionInPalette(r.bytes, section, palette);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    // For pixel value 0 this asks for colour -1, so the comparison also needs
                    // PaletteColour to answer that with the same value the renderer uses for no
                    // colour.
                    const qm::Rgb want = qm::PaletteColour(r.Pixel(section, x, y) - 1, palette);
                    // The result is stored row by row, so pixel (x, y) is at y * 32 + x. The test
                    // compares by hand to name the pixel and palette in the failure.
                    if (c[y * 32 + x] != want)
                        QFAIL(qPrintable(
                            QString("pixel (%1, %2) in palette %3").arg(x).arg(y).arg(palette)));
                }
        }
    }

    void paletteChoice_data() {
        QTest::addColumn<int>("selector");
        QTest::addColumn<int>("paletteIndex");
        QTest::addColumn<int>("palette");
        // A selector from 1 to 16 is the palette number itself. With 0 or -1 the record decides,
        // so PaletteIndex 3 gives palette 4.
        QTest::newRow("selector 5 ignores PaletteIndex") << 5 << 3 << 5;
        QTest::newRow("Default with PaletteIndex 3") << 0 << 3 << 4;
        QTest::newRow("Default with PaletteIndex 0") << 0 << 0 << 1;
        QTest::newRow("selector 7 over PaletteIndex 0") << 7 << 0 << 7;
        QTest::newRow("selector 16") << 16 << 15 << 16;
        QTest::newRow("typed text draws the record's own") << -1 << 3 << 4;
    }
    void paletteChoice() {
        QFETCH(int, selector);
        QFETCH(int, paletteIndex);
        QFETCH(int, palette);
        const PatternRecord r = Noisy(static_cast<std::uint8_t>(paletteIndex));
        for (int s = 0; s < 4; ++s)
            QVERIFY(qm::RenderSection(r.bytes, s, selector) ==
                    qm::RenderSectionInPalette(r.bytes, s, palette));
    }

    // The pixels that have no colour in any palette.
    void noColour_data() {
        QTest::addColumn<int>("pixelValue");
        QTest::addColumn<int>("selector");
        QTest::addColumn<int>("paletteIndex");
        QTest::addColumn<uint>("rgb");
        QTest::newRow("pixel 0 under Default") << 0 << 0 << 0 << uint(qm::kNoColour);
        QTest::newRow("pixel 0 under selector 3") << 0 << 3 << 0 << uint(qm::kNoColour);
        // PaletteIndex 15 is the last usable one. 16 would mean palette 17, which does not exist,
        // so even a pixel with a value has no colour.
        QTest::newRow("PaletteIndex 16 under Default") << 1 << 0 << 16 << uint(qm::kNoColour);
        QTest::newRow("PaletteIndex 255 under Default") << 15 << 0 << 255 << uint(qm::kNoColour);
        QTest::newRow("PaletteIndex 16 under typed text") << 1 << -1 << 16 << uint(qm::kNoColour);
        // A chosen palette overrides an unusable PaletteIndex: pixel 1 is drawn as colour 0 of
        // palette 2.
        QTest::newRow("PaletteIndex 16 under selector 2") << 1 << 2 << 16 << 0xFD561Eu;
        QTest::newRow("pixel 15 is colour 14") << 15 << 0 << 0 << 0xFFFFFFu;
    }
    void noColour() {
        QFETCH(int, pixelValue);
        QFETCH(int, selector);
        QFETCH(int, paletteIndex);
        QFETCH(uint, rgb);
        PatternRecord r;
        // Gives all four sections the same value, so each of the 1024 colours drawn from section 2
        // has the same single expected result.
        for (int s = 0; s < 4; ++s)
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    r.SetPixel(s, x, y, pixelValue);
        r.SetPaletteIndex(static_cast<std::uint8_t>(paletteIndex));
        const qm::SectionColours c = qm::RenderSection(r.bytes, 2, selector);
        for (qm::Rgb got : c)
            QCOMPARE(got, qm::Rgb{rgb});
    }

    void rejectsBadInput() {
        const PatternRecord r;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, qm::RenderSection(r.bytes, 4, 0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, qm::RenderSectionInPalette(r.bytes, -1, 1));
        // This span holds all the pixels but ends before PaletteIndex. It is refused even though
        // selector 1 would not need that byte, because a whole record is required.
        const std::span<const std::uint8_t> shortRecord(r.bytes.data(), qm::kPixelDataBytes);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, qm::RenderSection(shortRecord, 0, 1));
    }
};

QTEST_APPLESS_MAIN(TestRenderer)
#include "tst_renderer.moc"
