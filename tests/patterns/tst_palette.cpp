// The palette table, PaletteColour and the palette selector rule.

#include <QtTest>

#include "patterns/palette.h"

// Checks the palette lookups on fixed expected values, with colour numbers counted from 0 and
// palettes from 1. Qt Test pairs each _data slot with the slot of the same base name: the first
// fills a table, and the second runs once per row and fetches the columns by name. The remaining
// slots take no table and loop or compare directly. No state is shared between slots, so they can
// run in any order or singly.
class TestPalette : public QObject {
    Q_OBJECT

  private slots:
    void colorFind_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("palette");
        QTest::addColumn<uint>("rgb");

        // Values are streamed in column order, so the colour number comes before the palette, the
        // reverse of the "palette/number" row names. The u suffix matters because a value's type
        // must match its uint column.
        QTest::newRow("1/0 red") << 0 << 1 << 0xFF0000u;
        QTest::newRow("1/14 white") << 14 << 1 << 0xFFFFFFu;
        QTest::newRow("1/7") << 7 << 1 << 0x00EAEAu;
        QTest::newRow("2/1") << 1 << 2 << 0x00C400u;
        QTest::newRow("3/2") << 2 << 3 << 0x4B4BA9u;
        QTest::newRow("4/3") << 3 << 4 << 0x022B68u;
        QTest::newRow("5/5") << 5 << 5 << 0xFF9FCFu;
        QTest::newRow("6/6") << 6 << 6 << 0x9D6B4Du;
        QTest::newRow("7/7") << 7 << 7 << 0x66CC00u;
        QTest::newRow("8/8") << 8 << 8 << 0x23673Au;
        QTest::newRow("9/9") << 9 << 9 << 0x808080u;
        QTest::newRow("10/10") << 10 << 10 << 0xFABEBEu;
        QTest::newRow("11/11") << 11 << 11 << 0xD68585u;
        QTest::newRow("12/9 not grey") << 9 << 12 << 0x84846Fu;
        QTest::newRow("13/12") << 12 << 13 << 0xE0CFA9u;
        QTest::newRow("14/3") << 3 << 14 << 0xF5F5F5u;
        QTest::newRow("14/4 not black") << 4 << 14 << 0x8C4600u;
        QTest::newRow("14/13 white") << 13 << 14 << 0xFFFFFFu;
        QTest::newRow("14/14 not white") << 14 << 14 << 0xE6AD59u;
        QTest::newRow("15/14") << 14 << 15 << 0xFFFFFFu;
        QTest::newRow("16/0") << 0 << 16 << 0xBDA98Au;
        QTest::newRow("16/13") << 13 << 16 << 0x6B6B6Bu;

        // No entry: the fixed no-colour shade.
        QTest::newRow("number -1 (pixel value 0)") << -1 << 1 << uint(qm::kNoColour);
        QTest::newRow("number 15") << 15 << 1 << uint(qm::kNoColour);
        QTest::newRow("palette 0") << 0 << 0 << uint(qm::kNoColour);
        QTest::newRow("palette 17") << 0 << 17 << uint(qm::kNoColour);
        QTest::newRow("palette -1") << 3 << -1 << uint(qm::kNoColour);
        // 256 is what EffectivePalette returns for index 255, so the lookup has to accept it and
        // answer with the no-colour shade.
        QTest::newRow("palette 256") << 3 << 256 << uint(qm::kNoColour);
    }
    void colorFind() {
        QFETCH(int, number);
        QFETCH(int, palette);
        QFETCH(uint, rgb);
        QCOMPARE(qm::PaletteColour(number, palette), qm::Rgb{rgb});
    }

    // Black at colour 4 and white at colour 14 everywhere but in palette 14,
    // which has no black at all; and the table agrees with PaletteColour.
    void blackAndWhite() {
        // p is the 1-based palette number, while kPalettes rows start at 0, hence p - 1: palette
        // 16 is read from row 15.
        for (int p = 1; p <= 16; ++p) {
            for (int n = 0; n < 15; ++n)
                QCOMPARE(qm::PaletteColour(n, p), qm::kPalettes[p - 1][n]);
            if (p == 14) {
                // All fifteen entries are scanned, since checking colour 4 alone would miss a
                // black stored under another number.
                for (int n = 0; n < 15; ++n)
                    QVERIFY(qm::PaletteColour(n, p) != 0x000000u);
                continue;
            }
            QCOMPARE(qm::PaletteColour(4, p), qm::Rgb{0x000000});
            QCOMPARE(qm::PaletteColour(14, p), qm::Rgb{0xFFFFFF});
        }
    }

    void effectivePalette_data() {
        QTest::addColumn<int>("selector");
        QTest::addColumn<int>("paletteIndex");
        QTest::addColumn<int>("palette");
        QTest::newRow("Default, index 0") << 0 << 0 << 1;
        QTest::newRow("Default, index 3") << 0 << 3 << 4;
        QTest::newRow("Default, index 15") << 0 << 15 << 16;
        QTest::newRow("Default, index 16 has no palette") << 0 << 16 << 17;
        // The result is wider than the byte index: 255 + 1 must give 256, not wrap to 0.
        QTest::newRow("Default, index 255") << 0 << 255 << 256;
        QTest::newRow("selector 7 over index 0") << 7 << 0 << 7;
        QTest::newRow("selector 5 over index 3") << 5 << 3 << 5;
        QTest::newRow("selector 1") << 1 << 15 << 1;
        // A selector from 1 to 16 wins outright; index 200 alone would have given 201.
        QTest::newRow("selector 16") << 16 << 200 << 16;
        QTest::newRow("typed text, -1, is Default") << -1 << 6 << 7;
        // 17 is beyond the sixteen palettes, so the index decides: 2 + 1 = 3.
        QTest::newRow("index past the list is Default") << 17 << 2 << 3;
    }
    void effectivePalette() {
        QFETCH(int, selector);
        QFETCH(int, paletteIndex);
        QFETCH(int, palette);
        // The cast keeps only the low byte, so index rows must stay within 0 to 255; 256 would
        // silently test index 0.
        QCOMPARE(qm::EffectivePalette(selector, static_cast<std::uint8_t>(paletteIndex)), palette);
    }

    void setPalette() {
        QCOMPARE(qm::PaletteNumber(0), 1);
        QCOMPARE(qm::PaletteNumber(15), 16);
    }
};

QTEST_APPLESS_MAIN(TestPalette)
#include "tst_palette.moc"
