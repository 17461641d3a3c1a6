// Pictures into pattern pixels: colour difference, reduction, quantisation and
// PNG writing.

#include <lcms2.h>

#include <QImage>
#include <QtTest>

#include <cmath>
#include <limits>
#include <random>

#include "patterns/palette.h"
#include "patterns/patternrecord.h"
#include "pictures/colour.h"
#include "pictures/framing.h"
#include "pictures/picture.h"
#include "pictures/png.h"
#include "pictures/quantise.h"
#include "testpictures.h"

Q_DECLARE_METATYPE(qmtest::PictureKind)
Q_DECLARE_METATYPE(qm::RgbaPicture)
Q_DECLARE_METATYPE(qm::Frame)

namespace {

// A record whose pixels are random values 0..15 in the given palette.
qm::PatternRecord RandomRecord(int palette, std::uint32_t seed) {
    std::mt19937 random(seed);
    qm::PatternRecord r;
    for (std::size_t i = 0; i < qm::kPixelDataBytes; ++i)
        r.bytes[i] = static_cast<std::uint8_t>(random());
    r.SetPaletteIndex(static_cast<std::uint8_t>(palette - 1));
    return r;
}

QString FirstDifference(const qm::PatternRecord& expected, const qm::Quantised& q) {
    for (int s = 0; s < 4; ++s)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (q.values[static_cast<std::size_t>(s)][static_cast<std::size_t>(y) * 32 + x] !=
                    expected.Pixel(s, x, y))
                    return QStringLiteral("section %1 (%2, %3)").arg(s).arg(x).arg(y);
    return {};
}

// Per-pixel nearest colour over every palette, no shortcuts: the least total error.
double ExhaustiveBest(const qm::RgbaPicture& picture, int* bestPalette) {
    double best = std::numeric_limits<double>::infinity();
    for (int p = 0; p < 16; ++p) {
        double total = 0;
        for (const qm::Argb px : picture.pixels) {
            const qm::Lab lab = qm::SrgbToLab(px & 0xFFFFFF);
            double nearest = std::numeric_limits<double>::infinity();
            for (const qm::Lab& c : qm::PaletteLab()[static_cast<std::size_t>(p)])
                nearest = std::min(nearest, qm::DeltaE2000(lab, c));
            total += nearest;
        }
        if (total < best) {
            best = total;
            *bestPalette = p + 1;
        }
    }
    return best;
}

qm::Lab MeanLab(const qm::Quantised& q) {
    qm::Lab sum;
    for (const std::uint8_t v : q.values[0]) {
        const qm::Lab& c = qm::PaletteLab()[static_cast<std::size_t>(q.palette - 1)][v - 1u];
        sum.L += c.L;
        sum.a += c.a;
        sum.b += c.b;
    }
    return {sum.L / 1024, sum.a / 1024, sum.b / 1024};
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

  private slots:
    // Published reference pairs, then random colours against Little CMS's own
    // implementation; the cheap lower bound never exceeds the true value.
    void deltaE2000_data() {
        QTest::addColumn<double>("l1");
        QTest::addColumn<double>("a1");
        QTest::addColumn<double>("b1");
        QTest::addColumn<double>("l2");
        QTest::addColumn<double>("a2");
        QTest::addColumn<double>("b2");
        QTest::addColumn<double>("expected");
        QTest::newRow("blue hue") << 50.0 << 2.6772 << -79.7751 << 50.0 << 0.0 << -82.7485
                                  << 2.0425;
        QTest::newRow("blue, unit")
            << 50.0 << -1.3802 << -84.2814 << 50.0 << 0.0 << -82.7485 << 1.0000;
        QTest::newRow("from grey") << 50.0 << 0.0 << 0.0 << 50.0 << -1.0 << 2.0 << 2.3669;
        QTest::newRow("hue wrap") << 50.0 << 2.5 << 0.0 << 50.0 << 0.0 << -2.5 << 4.3065;
        QTest::newRow("large") << 50.0 << 2.5 << 0.0 << 73.0 << 25.0 << -18.0 << 27.1492;
        QTest::newRow("green") << 60.2574 << -34.0099 << 36.2677 << 60.4626 << -34.1751 << 39.4387
                               << 1.2644;
        QTest::newRow("dark") << 2.0776 << 0.0795 << -1.1350 << 0.9033 << -0.0636 << -0.5514
                              << 0.9082;
        QTest::newRow("same") << 40.0 << 10.0 << -20.0 << 40.0 << 10.0 << -20.0 << 0.0;
    }
    void deltaE2000() {
        QFETCH(double, l1);
        QFETCH(double, a1);
        QFETCH(double, b1);
        QFETCH(double, l2);
        QFETCH(double, a2);
        QFETCH(double, b2);
        QFETCH(double, expected);
        const qm::Lab x{l1, a1, b1}, y{l2, a2, b2};
        QVERIFY2(std::fabs(qm::DeltaE2000(x, y) - expected) < 1e-4,
                 qPrintable(QString::number(qm::DeltaE2000(x, y), 'f', 6)));
        QCOMPARE(qm::DeltaE2000(x, y), qm::DeltaE2000(y, x));
    }

    void deltaE2000AgreesWithLittleCms() {
        std::mt19937 random(7);
        for (int i = 0; i < 20000; ++i) {
            const qm::Lab x = qm::SrgbToLab(random() & 0xFFFFFF);
            // Near pairs as well as far ones: those decide the nearest colour.
            const qm::Lab y = i % 2 ? qm::SrgbToLab(random() & 0xFFFFFF)
                                    : qm::Lab{x.L + (random() % 100) / 20.0 - 2.5,
                                              x.a + (random() % 100) / 20.0 - 2.5,
                                              x.b + (random() % 100) / 20.0 - 2.5};
            cmsCIELab cx{x.L, x.a, x.b}, cy{y.L, y.a, y.b};
            const double ours = qm::DeltaE2000(x, y);
            const double theirs = cmsCIE2000DeltaE(&cx, &cy, 1, 1, 1);
            QVERIFY2(
                std::fabs(ours - theirs) < 1e-9,
                qPrintable(QStringLiteral("pair %1: %2 against %3").arg(i).arg(ours).arg(theirs)));
            // Below the limit the exact value; above it, anything above the limit.
            const double limit = (random() % 400) / 10.0;
            const double within = qm::DeltaE2000Within(x, y, limit);
            if (ours <= limit)
                QCOMPARE(within, ours);
            else
                QVERIFY(within > limit * 0.999999 && within <= ours * 1.000001);
        }
    }

    // The nearest-colour search rules candidates out by lower bounds and settles on
    // the likeliest; whatever it skips, it must find what measuring all 15 finds,
    // the first of equals included. The colours are those dithering asks for:
    // anywhere in the Lab box, and often all but halfway between two candidates.
    void nearestCandidateIsExhaustiveNearest() {
        std::mt19937 random(11);
        std::uniform_real_distribution<double> unit(0, 1);
        auto anyLab = [&] {
            return qm::Lab{100 * unit(random), -128 + 255 * unit(random),
                           -128 + 255 * unit(random)};
        };
        for (int set = 0; set < 40; ++set) {
            std::array<qm::Lab, 15> colours;
            if (set < 16) {
                colours = qm::PaletteLab()[static_cast<std::size_t>(set)];
            } else {
                for (qm::Lab& c : colours)
                    c = set % 2 ? anyLab() : qm::SrgbToLab(random() & 0xFFFFFF);
                colours[9] = colours[4];  // equal candidates: the first must win
                colours[12] = qm::Lab{50, 0, 0};
            }
            const qm::MatchCandidates candidates = qm::MakeMatchCandidates(colours);
            for (int i = 0; i < 1500; ++i) {
                qm::Lab x;
                switch (i % 4) {
                    case 0:  // a colour of the set itself, or the same nudged
                        x = colours[random() % 15];
                        x.a += i % 8 ? 0.0 : 1e-9;
                        break;
                    case 1: {  // between two of them
                        const qm::Lab &p = colours[random() % 15], &q = colours[random() % 15];
                        const double f = unit(random);
                        x = {p.L + f * (q.L - p.L), p.a + f * (q.a - p.a), p.b + f * (q.b - p.b)};
                        break;
                    }
                    case 2:
                        x = anyLab();
                        break;
                    default:
                        x = qm::SrgbToLab(random() & 0xFFFFFF);
                }
                const qm::MatchColour target = qm::MakeMatchColour(x);
                const std::array<double, 15> bounds =
                    qm::DeltaE2000LowerBoundsSquared(target, candidates);
                std::size_t nearest = 0;
                double least = std::numeric_limits<double>::infinity();
                for (std::size_t c = 0; c < 15; ++c) {
                    const double e = qm::DeltaE2000(x, colours[c]);
                    QVERIFY2(bounds[c] <= e * e,
                             qPrintable(QStringLiteral("set %1, colour %2, candidate %3: bound %4, "
                                                       "difference %5")
                                            .arg(set)
                                            .arg(i)
                                            .arg(c)
                                            .arg(bounds[c])
                                            .arg(e * e)));
                    if (e < least) {
                        least = e;
                        nearest = c;
                    }
                }
                const qm::Nearest found = qm::NearestCandidate(target, candidates, true);
                QVERIFY2(found.index == nearest,
                         qPrintable(QStringLiteral("set %1, colour %2: %3 against %4")
                                        .arg(set)
                                        .arg(i)
                                        .arg(found.index)
                                        .arg(nearest)));
                QCOMPARE(found.error, least);
                const qm::Nearest quick = qm::NearestCandidate(target, candidates, false);
                QCOMPARE(quick.index, nearest);
                QVERIFY(quick.error >= least);
            }
        }
    }

    // A drawn pattern imports back exactly, in every palette: at 1x and enlarged 8x.
    void renderedPatternImportsExactly_data() {
        QTest::addColumn<int>("palette");
        for (int p = 1; p <= 16; ++p)
            QTest::addRow("palette %d", p) << p;
    }
    void renderedPatternImportsExactly() {
        QFETCH(int, palette);
        const qm::PatternRecord record = RandomRecord(palette, 100 + palette);
        for (const int scale : {1, 8}) {
            const qm::RgbaPicture drawn =
                qm::RenderPatternPicture(record.bytes, palette, scale, true);
            QVERIFY(qm::IsPatternGrid(drawn));
            const qm::RgbaPicture picture = qm::ReduceByAreaAverage(drawn, 64);
            for (const qm::Dithering d : {qm::Dithering::None, qm::Dithering::FloydSteinberg}) {
                const qm::Quantised q = qm::QuantiseAutomatic(picture, d);
                QCOMPARE(q.palette, palette);
                QCOMPARE(q.totalError, 0.0);
                const QString diff = FirstDifference(record, q);
                QVERIFY2(diff.isEmpty(),
                         qPrintable(QStringLiteral("scale %1: %2").arg(scale).arg(diff)));
                qm::PatternRecord back;
                qm::ApplyQuantised(back, q);
                QVERIFY(std::equal(back.bytes.begin(), back.bytes.begin() + qm::kPixelDataBytes,
                                   record.bytes.begin()));
                QCOMPARE(back.PaletteIndex(), record.PaletteIndex());
            }
        }
    }

    void transparentPixelsBecomeZero() {
        qm::RgbaPicture picture(32, 32, 0xFF000000u);  // opaque black
        picture.at(0, 0) = 0x00FF0000u;                // transparent red
        picture.at(1, 0) = 0x7FFFFFFFu;                // alpha 127: transparent
        picture.at(2, 0) = 0x80FFFFFFu;                // alpha 128: opaque white
        const qm::Quantised q = qm::QuantisePicture(picture, 1, qm::Dithering::FloydSteinberg);
        QCOMPARE(q.opaquePixels, 1024 - 2);
        for (const auto& section : q.values) {  // the same in all four sections
            QCOMPARE(section[0], std::uint8_t{0});
            QCOMPARE(section[1], std::uint8_t{0});
            QCOMPARE(section[2], std::uint8_t{15});  // white
            QCOMPARE(section[3], std::uint8_t{5});   // black
        }
        // Nothing opaque at all: every value 0, no error.
        const qm::Quantised none =
            qm::QuantiseAutomatic(qm::RgbaPicture(64, 64, 0), qm::Dithering::None);
        QCOMPARE(none.opaquePixels, 0);
        QCOMPARE(none.meanError(), 0.0);
        for (const auto& section : none.values)
            QVERIFY(
                std::all_of(section.begin(), section.end(), [](std::uint8_t v) { return v == 0; }));
    }

    // Automatic is the palette an exhaustive per-pixel search finds best, with the
    // same total error.
    void automaticIsExhaustiveBest_data() {
        QTest::addColumn<qmtest::PictureKind>("kind");
        for (const auto& [kind, name] : qmtest::PictureKinds())
            QTest::newRow(name.c_str()) << kind;
    }
    void automaticIsExhaustiveBest() {
        QFETCH(qmtest::PictureKind, kind);
        const qm::RgbaPicture picture =
            qm::ReduceByAreaAverage(qmtest::MakePicture(kind, 320, 240), 64);
        int exhaustivePalette = 0;
        const double exhaustive = ExhaustiveBest(picture, &exhaustivePalette);
        const qm::Quantised automatic = qm::QuantiseAutomatic(picture, qm::Dithering::None);
        QCOMPARE(automatic.palette, exhaustivePalette);
        QVERIFY2(
            std::fabs(automatic.totalError - exhaustive) < 1e-6 * (1 + exhaustive),
            qPrintable(QStringLiteral("%1 against %2").arg(automatic.totalError).arg(exhaustive)));
    }

    void tiesGoToThePreferredPalette() {
        // Black and white only: no error in every palette that has both.
        qm::RgbaPicture picture(32, 32, 0xFFFFFFFFu);
        for (int x = 0; x < 32; ++x)
            picture.at(x, x) = 0xFF000000u;
        QCOMPARE(qm::QuantiseAutomatic(picture, qm::Dithering::None).palette, 1);
        QCOMPARE(qm::QuantiseAutomatic(picture, qm::Dithering::None, 9).palette, 9);
        // Palette 14 has no black, so it does not tie.
        QCOMPARE(qm::QuantiseAutomatic(picture, qm::Dithering::None, 14).palette, 1);
    }

    // Error diffusion mixes palette colours so that an area's average comes near a
    // colour the palette lacks; without it the area is one flat colour.
    void ditheringMixesColours() {
        const qm::RgbaPicture grey(32, 32, 0xFF6A6A6Au);
        const qm::Lab target = qm::SrgbToLab(0x6A6A6A);
        const qm::Quantised plain = qm::QuantisePicture(grey, 1, qm::Dithering::None);
        const qm::Quantised mixed = qm::QuantisePicture(grey, 1, qm::Dithering::FloydSteinberg);
        auto distance = [&target](const qm::Lab& c) {
            return std::hypot(c.L - target.L, c.a - target.a, c.b - target.b);
        };
        QVERIFY(std::all_of(plain.values[0].begin(), plain.values[0].end(),
                            [&](std::uint8_t v) { return v == plain.values[0][0]; }));
        QVERIFY(distance(MeanLab(mixed)) < distance(MeanLab(plain)) / 3);
        // Its error against the picture's own colours is larger, and reported so.
        QVERIFY(mixed.totalError > plain.totalError);
    }

    void reductionAveragesCoveredArea() {
        // 3 x 3 to 2 x 2: each new pixel covers 1.5 x 1.5 old ones.
        qm::RgbaPicture picture(3, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                picture.at(x, y) = 0xFF000000u | static_cast<qm::Argb>(20 * (3 * y + x)) << 8;
        const qm::RgbaPicture out = qm::ReduceByAreaAverage(picture, 2);
        const double w[2][3] = {{1, 0.5, 0}, {0, 0.5, 1}};
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                double sum = 0, weight = 0;
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < 3; ++x) {
                        sum += w[i][x] * w[j][y] * 20 * (3 * y + x);
                        weight += w[i][x] * w[j][y];
                    }
                QCOMPARE(static_cast<int>((out.at(i, j) >> 8) & 0xFF),
                         static_cast<int>(std::lround(sum / weight)));
                QCOMPARE(out.at(i, j) >> 24, 0xFFu);
            }
        // A transparent pixel's colour does not bleed into the average.
        qm::RgbaPicture mixed(2, 2, 0x00000000u);
        mixed.at(0, 0) = 0xFFFF0000u;
        QCOMPARE(qm::ReduceByAreaAverage(mixed, 1).at(0, 0), 0x40FF0000u);
        // Uniform blocks of any size come out exactly; other pictures are no grid.
        QVERIFY(!qm::IsPatternGrid(qmtest::MakePicture(qmtest::PictureKind::Logo, 128, 128)));
        QVERIFY(!qm::IsPatternGrid(qm::RgbaPicture(64, 128)));
        const qm::RgbaPicture cropped =
            qm::CropToSquare(qmtest::MakePicture(qmtest::PictureKind::Gradient, 60, 40));
        QCOMPARE(cropped.width, 40);
        QCOMPARE(cropped.at(0, 0),
                 qmtest::MakePicture(qmtest::PictureKind::Gradient, 60, 40).at(10, 0));
    }

    // The turns and mirror the framing composes, one after another, give the
    // picture that each of them applied in turn gives.
    void orientationsCompose() {
        const qm::RgbaPicture picture = qmtest::MakePicture(qmtest::PictureKind::Drawing, 7, 4);
        auto turnRight = [](const qm::RgbaPicture& p) {  // clockwise, pixel by pixel
            qm::RgbaPicture out(p.height, p.width);
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x)
                    out.at(p.height - 1 - y, x) = p.at(x, y);
            return out;
        };
        auto mirror = [](const qm::RgbaPicture& p) {
            qm::RgbaPicture out(p.width, p.height);
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x)
                    out.at(p.width - 1 - x, y) = p.at(x, y);
            return out;
        };
        std::mt19937 random(11);
        for (int run = 0; run < 20; ++run) {
            qm::Orientation o;
            qm::RgbaPicture expected = picture;
            for (int step = 0; step < 6; ++step) {
                switch (random() % 3) {
                    case 0:
                        o = qm::TurnedRight(o);
                        expected = turnRight(expected);
                        break;
                    case 1:
                        o = qm::TurnedLeft(o);
                        expected = turnRight(turnRight(turnRight(expected)));
                        break;
                    default:
                        o = qm::Mirrored(o);
                        expected = mirror(expected);
                        break;
                }
                const qm::RgbaPicture got = qm::Orient(picture, o);
                QCOMPARE(got.width, expected.width);
                QVERIFY2(got.pixels == expected.pixels,
                         qPrintable(QStringLiteral("run %1, step %2: %3 turns, mirrored %4")
                                        .arg(run)
                                        .arg(step)
                                        .arg(o.quarterTurns)
                                        .arg(o.mirrored)));
            }
        }
    }

    // Whole puts the picture in the middle of a square of its long side: the bands
    // above and below are transparent (value 0), the picture's rows are not.
    void wholeFitLeavesTransparentBands() {
        const qm::RgbaPicture wide = qmtest::MakePicture(qmtest::PictureKind::Photo, 96, 48);
        const qm::Frame whole = qm::FitFrame(96, 48, qm::Fit::Whole);
        QCOMPARE(whole, (qm::Frame{0, -24, 96}));
        const qm::RgbaPicture framed =
            qm::ResampleFrame(wide, whole, 1, 32, qm::Resampling::Smooth);
        const qm::Quantised q = qm::QuantisePicture(framed, 5, qm::Dithering::None);
        for (int y = 0; y < 32; ++y) {
            const auto row = std::span(q.values[0]).subspan(static_cast<std::size_t>(y) * 32, 32);
            const bool band = y < 8 || y >= 24;
            QVERIFY2(std::all_of(row.begin(), row.end(),
                                 [band](std::uint8_t v) { return band ? v == 0 : v != 0; }),
                     qPrintable(QStringLiteral("row %1").arg(y)));
        }
        // A frame half past the edge averages the picture with its transparent part.
        qm::RgbaPicture red(4, 4, 0xFFFF0000u);
        QCOMPARE(qm::ResampleFrame(red, {2, 0, 4}, 1, 1, qm::Resampling::Smooth).at(0, 0),
                 0x80FF0000u);
    }

    // A 64 x 64 drawing enlarged four times, among other pixels: pixel-art
    // resampling of a frame that starts on a block's corner gives its pixels back,
    // also for a frame given in the pixels of a picture decoded at half size.
    void pixelArtRestoresEnlargedDrawing_data() {
        QTest::addColumn<int>("blockX");  // where the frame starts, in blocks
        QTest::addColumn<int>("blockY");
        QTest::addColumn<int>("blocks");  // its side in blocks
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("unit");
        QTest::newRow("whole drawing") << 0 << 0 << 64 << 64 << 1;
        QTest::newRow("a quarter of it") << 16 << 8 << 32 << 32 << 1;
        QTest::newRow("a quarter, half size decoded") << 16 << 8 << 32 << 32 << 2;
        QTest::newRow("every second block") << 0 << 0 << 64 << 32 << 1;
    }
    void pixelArtRestoresEnlargedDrawing() {
        QFETCH(int, blockX);
        QFETCH(int, blockY);
        QFETCH(int, blocks);
        QFETCH(int, side);
        QFETCH(int, unit);
        std::mt19937 random(5);
        qm::RgbaPicture drawing(64, 64);
        for (qm::Argb& p : drawing.pixels)
            p = 0xFF000000u | (random() & 0xFFFFFF);
        // Blocks of 4 at (12, 20) in a picture of noise; at half size, blocks of 2.
        const int k = 4 / unit, left = 12 / unit, top = 20 / unit;
        qm::RgbaPicture picture(300 / unit, 290 / unit);
        for (qm::Argb& p : picture.pixels)
            p = 0xFF000000u | (random() & 0xFFFFFF);
        for (int y = 0; y < 64 * k; ++y)
            for (int x = 0; x < 64 * k; ++x)
                picture.at(left + x, top + y) = drawing.at(x / k, y / k);

        const qm::Frame frame{12 + 4 * blockX, 20 + 4 * blockY, 4 * blocks};
        const qm::RgbaPicture got =
            qm::ResampleFrame(picture, frame, unit, side, qm::Resampling::PixelArt);
        // Each new pixel is the block under its centre.
        const int step = blocks / side;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                QCOMPARE(got.at(x, y),
                         drawing.at(blockX + x * step + step / 2, blockY + y * step + step / 2));
        if (unit == 1) {
            QCOMPARE(qm::IsBlockDrawing(picture, frame, side), step == 1);
            // A frame off the blocks by a pixel is no block drawing.
            QVERIFY(!qm::IsBlockDrawing(picture, {frame.x + 1, frame.y, frame.size}, side));
        }
    }

    void constrainedFrames_data() {
        QTest::addColumn<int>("fit");
        QTest::addColumn<qm::Frame>("wanted");
        QTest::addColumn<qm::Frame>("kept");
        // A 90 x 60 picture: Fill keeps the frame inside it; Whole inside the
        // square of 90 around it (y from -15) and over at least one pixel.
        const int fill = static_cast<int>(qm::Fit::Fill), whole = static_cast<int>(qm::Fit::Whole);
        QTest::newRow("fill, inside") << fill << qm::Frame{10, 5, 40} << qm::Frame{10, 5, 40};
        QTest::newRow("fill, past the edges")
            << fill << qm::Frame{70, -4, 40} << qm::Frame{50, 0, 40};
        QTest::newRow("fill, too large") << fill << qm::Frame{0, 0, 80} << qm::Frame{0, 0, 60};
        QTest::newRow("fill, empty") << fill << qm::Frame{3, 3, 0} << qm::Frame{3, 3, 1};
        QTest::newRow("whole, past the edges")
            << whole << qm::Frame{-20, -20, 50} << qm::Frame{0, -15, 50};
        QTest::newRow("whole, in a band") << whole << qm::Frame{0, -15, 10} << qm::Frame{0, -9, 10};
        QTest::newRow("whole, too large") << whole << qm::Frame{0, 0, 200} << qm::Frame{0, -15, 90};
    }
    void constrainedFrames() {
        QFETCH(int, fit);
        QFETCH(qm::Frame, wanted);
        QFETCH(qm::Frame, kept);
        const qm::Frame got = qm::ConstrainFrame(wanted, 90, 60, static_cast<qm::Fit>(fit));
        QVERIFY2(got == kept,
                 qPrintable(QStringLiteral("%1, %2, %3").arg(got.x).arg(got.y).arg(got.size)));
        QVERIFY(qm::Overlaps(got, 90, 60));
    }

    void pngKeepsEveryPixel_data() {
        QTest::addColumn<qm::RgbaPicture>("picture");
        QTest::addColumn<int>("colourType");
        QTest::addColumn<int>("bitDepth");
        qm::PatternRecord record = RandomRecord(3, 5);
        QTest::newRow("pattern, value 0 transparent")
            << qm::RenderPatternPicture(record.bytes, 3, 2, true) << 3 << 4;
        QTest::newRow("pattern, no colour grey")
            << qm::RenderPatternPicture(record.bytes, 3, 1, false) << 3 << 4;
        QTest::newRow("odd width") << qm::RgbaPicture(5, 3, 0xFF123456u) << 3 << 4;
        const qm::RgbaPicture gradient = qmtest::MakePicture(qmtest::PictureKind::Gradient, 50, 40);
        QTest::newRow("many colours") << gradient << 2 << 8;
        qm::RgbaPicture translucent = gradient;
        translucent.at(3, 4) = 0x80102030u;
        QTest::newRow("many colours, translucent") << translucent << 6 << 8;
    }
    void pngKeepsEveryPixel() {
        QFETCH(qm::RgbaPicture, picture);
        QFETCH(int, colourType);
        QFETCH(int, bitDepth);
        const std::vector<std::uint8_t> png = qm::EncodePng(picture);
        QVERIFY(png.size() > 33);
        QCOMPARE(static_cast<int>(png[24]), bitDepth);  // IHDR
        QCOMPARE(static_cast<int>(png[25]), colourType);
        QImage image;
        QVERIFY(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
        image = image.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.width(), picture.width);
        QCOMPARE(image.height(), picture.height);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const qm::Argb want = picture.at(x, y);
                const QRgb got = image.pixel(x, y);
                if ((want >> 24) == 0)
                    QCOMPARE(qAlpha(got), 0);
                else
                    QCOMPARE(static_cast<qm::Argb>(got), want);
            }
    }
};

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
