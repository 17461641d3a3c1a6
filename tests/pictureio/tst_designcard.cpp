// Design cards: the picture's cells read back from the drawn card are the
// design's colours, the chart's cells carry the design's numbers in a readable
// ink, and long texts stay in their place at 1x and 2x.

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <map>

#include "patterns/palette.h"
#include "patterns/patternrecord.h"
#include "pictureio/designcard.h"
#include "pictureio/designtile.h"
#include "synthsave.h"

namespace {

// Every pixel value in every section, 0 (empty) included, in a pattern that
// differs from section to section.
qm::PatternRecord Fixture(int palette) {
    qm::PatternRecord record = qm::PatternRecord::FromBytes(qmtest::KnownRecord(3));
    for (int s = 0; s < 4; ++s)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                record.SetPixel(s, x, y, (x + 2 * y + 5 * s) % 16);
    record.SetPaletteIndex(static_cast<std::uint8_t>(palette - 1));
    return record;
}

double Luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb Rgb(qm::Rgb colour) {
    return 0xFF000000u | colour;
}

}  // namespace

class TestDesignCard : public QObject {
    Q_OBJECT
  private slots:
    void pictureCellsAreTheDesignsColours_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("chart");
        QTest::newRow("1x") << 1 << false;
        QTest::newRow("1x with chart") << 1 << true;
        QTest::newRow("2x with chart") << 2 << true;
    }
    void pictureCellsAreTheDesignsColours() {
        QFETCH(int, scale);
        QFETCH(bool, chart);
        const qmpic::DesignCard card{Fixture(7), QStringLiteral("P2-3")};
        const QFont font = QGuiApplication::font();
        const QImage image = qmpic::DesignCardImage(card, font, chart, scale);
        const qmpic::DesignCardLayout layout = qmpic::LayOutDesignCard(font, chart);
        QCOMPARE(image.size(), layout.size * scale);
        QCOMPARE(layout.chart.isEmpty(), !chart);

        // Each pattern pixel is a square of cell x scale device pixels of its colour:
        // all four corners and the centre of every cell are sampled.
        const int side = layout.pictureCell * scale;
        const QPoint origin = layout.picture.topLeft() * scale;
        for (int s = 0; s < 4; ++s)
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const int value = card.record.Pixel(s, x, y);
                    const QRgb expected = Rgb(qm::PaletteColour(value - 1, 7));
                    const QPoint cell =
                        origin + QPoint(((s % 2) * 32 + x) * side, ((s / 2) * 32 + y) * side);
                    for (const QPoint at : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1),
                                            QPoint(side - 1, side - 1), QPoint(side / 2, side / 2)})
                        if (image.pixel(cell + at) != expected)
                            QFAIL(qPrintable(QStringLiteral("section %1 cell (%2, %3) at %4, %5")
                                                 .arg(s)
                                                 .arg(x)
                                                 .arg(y)
                                                 .arg(at.x())
                                                 .arg(at.y())));
                }
    }

    // The chart drawn with a recorder: every cell once, with the design's value,
    // its colour, an ink that reads on it, in a regular grid; and the drawing
    // itself shows the colour around the number and ink on every cell.
    void chartCellsCarryTheDesignsNumbers() {
        const qmpic::DesignCard card{Fixture(5), QStringLiteral("SP1-1")};
        const QFont font = QGuiApplication::font();
        constexpr int kCell = 14;
        constexpr int kScale = 2;
        const QSize size = qmpic::ChartSize(kCell, font);
        QImage image(size * kScale, QImage::Format_RGB32);
        image.setDevicePixelRatio(kScale);
        image.fill(Qt::white);
        std::map<std::tuple<int, int, int>, qmpic::ChartCell> cells;
        {
            QPainter painter(&image);
            qmpic::PaintChart(painter, QPoint(0, 0), kCell, font, card,
                              [&](const qmpic::ChartCell& c) {
                                  QVERIFY(cells.emplace(std::tuple(c.section, c.x, c.y), c).second);
                              });
        }
        QCOMPARE(cells.size(), std::size_t{4 * 32 * 32});
        for (const auto& [where, c] : cells) {
            const int value = card.record.Pixel(c.section, c.x, c.y);
            QCOMPARE(c.value, value);
            const QColor fill = QColor::fromRgb(value == 0 ? Rgb(qm::kNoColour)
                                                           : Rgb(qm::PaletteColour(value - 1, 5)));
            QCOMPARE(c.fill, fill);
            QCOMPARE(c.rect.size(), QSizeF(kCell, kCell));
            // Cells of a section lie in rows and columns, the sections 2 x 2.
            const qmpic::ChartCell& first = cells.at({c.section, 0, 0});
            QCOMPARE(c.rect.topLeft() - first.rect.topLeft(), QPointF(c.x * kCell, c.y * kCell));
            if (c.section % 2 == 1)
                QVERIFY(first.rect.left() > cells.at({c.section - 1, 31, 0}).rect.right());
            if (c.section >= 2)
                QVERIFY(first.rect.top() > cells.at({c.section - 2, 0, 31}).rect.bottom());

            // What was drawn: the fill inside the cell's corner, and the ink (the
            // number, or the stroke of an empty cell) somewhere in the cell.
            const QRect device(c.rect.topLeft().toPoint() * kScale,
                               c.rect.size().toSize() * kScale);
            QCOMPARE(QColor(image.pixel(device.topLeft() + QPoint(3, device.height() - 4))), fill);
            bool inked = false;
            for (int y = device.top() + 3; y < device.bottom() - 2 && !inked; ++y)
                for (int x = device.left() + 3; x < device.right() - 2 && !inked; ++x)
                    inked = Contrast(QColor(image.pixel(x, y)), fill) > 2.0;
            QVERIFY2(inked,
                     qPrintable(QStringLiteral("nothing drawn on cell (%1, %2) of section %3")
                                    .arg(c.x)
                                    .arg(c.y)
                                    .arg(c.section)));
        }
    }

    // Every colour of every palette gets an ink of at least the contrast that
    // text needs to be read (4.5:1).
    void inkReadsOnEveryColour() {
        for (int palette = 1; palette <= 16; ++palette)
            for (int n = 0; n < 15; ++n) {
                const QColor fill = QColor::fromRgb(Rgb(qm::PaletteColour(n, palette)));
                QVERIFY2(Contrast(qmpic::InkOn(fill), fill) >= 4.5,
                         qPrintable(QStringLiteral("palette %1 colour %2").arg(palette).arg(n)));
            }
    }

    // A name too long for its line is shortened; nothing of the texts reaches the
    // picture or the chart.
    void longTextsStayInTheirPlace_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }
    void longTextsStayInTheirPlace() {
        QFETCH(int, scale);
        const QFont font = QGuiApplication::font();
        qmpic::DesignCard plain{Fixture(2), QStringLiteral("P1-1")};
        qmpic::DesignCard wide = plain;
        plain.record.SetText(qm::kPatternNameField, u"A");
        plain.record.SetText(qm::kCreatorNameField, u"B");
        plain.record.SetText(qm::kCreatorTownField, u"C");
        wide.record.SetText(qm::kPatternNameField, u"WWWWWWWWWWWWWWWW");
        wide.record.SetText(qm::kCreatorNameField, u"WWWWWWWW");
        wide.record.SetText(qm::kCreatorTownField, u"WWWWWWWW");
        const qmpic::DesignCardLayout layout = qmpic::LayOutDesignCard(font, true);
        const QImage a = qmpic::DesignCardImage(plain, font, true, scale);
        const QImage b = qmpic::DesignCardImage(wide, font, true, scale);
        const QRect info(layout.info.topLeft() * scale, layout.info.size() * scale);
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    QVERIFY2(info.contains(x, y),
                             qPrintable(QStringLiteral("text drawn at %1, %2").arg(x).arg(y)));
                    ++differ;
                }
        QVERIFY(differ > 0);

        // In a narrow block the texts are cut short, and nothing is drawn outside it.
        QImage narrow(QSize(200, 200) * scale, QImage::Format_RGB32);
        narrow.setDevicePixelRatio(scale);
        narrow.fill(Qt::white);
        const QRect block(20, 20, 60, qmpic::CardInfoHeight(font, 60));
        {
            QPainter painter(&narrow);
            qmpic::PaintCardInfo(painter, block, font, wide);
        }
        const QRect inside(block.topLeft() * scale, block.size() * scale);
        for (int y = 0; y < narrow.height(); ++y)
            for (int x = 0; x < narrow.width(); ++x)
                if (!inside.contains(x, y))
                    QCOMPARE(narrow.pixel(x, y), QColor(Qt::white).rgb());
    }

    void cardTextsAreTheSavesOwn() {
        qm::PatternRecord record = Fixture(1);
        record.SetText(qm::kPatternNameField, u"Caf\u00e9\nLine");
        record.SetText(qm::kCreatorNameField, u"Ann");
        record.SetText(qm::kCreatorTownField, u"Elm");
        record.SetDesignKind(0);
        record.SetPaletteIndex(12);
        qmpic::DesignCardTexts texts = qmpic::CardTexts({record, QStringLiteral("G-2")});
        QCOMPARE(texts.name, QStringLiteral("Caf\u00e9 Line"));  // one line
        QCOMPARE(texts.maker, QStringLiteral("Ann"));
        QCOMPARE(texts.town, QStringLiteral("Elm"));
        QCOMPARE(texts.slot, QStringLiteral("Slot G-2"));
        QCOMPARE(texts.kind, QStringLiteral("Simple design"));
        QCOMPARE(texts.palette, QStringLiteral("Palette 13"));
        record.SetDesignKind(7);
        QCOMPARE(qmpic::CardTexts({record, QString()}).kind, QStringLiteral("Pro design"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 qmpic::DesignCardImage({record, {}}, QFont(), false, 0));
    }
};

QTEST_MAIN(TestDesignCard)
#include "tst_designcard.moc"
