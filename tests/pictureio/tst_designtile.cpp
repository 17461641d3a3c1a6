// Design tiles and the contact sheet: the picture is the pattern as the core
// renders it, and the sheet holds exactly the non-empty slots, group by group.

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include "patterns/palette.h"
#include "patterns/patternrecord.h"
#include "pictureio/designtile.h"
#include "pictures/picture.h"
#include "save/savewindow.h"
#include "synthsave.h"

namespace {

qm::PatternRecord Known(int seed) {
    return qm::PatternRecord::FromBytes(qmtest::KnownRecord(seed));
}

}  // namespace

class TestDesignTile : public QObject {
    Q_OBJECT
  private slots:
    void pictureIsTheRenderedPattern_data() {
        QTest::addColumn<int>("selector");
        QTest::newRow("record's own palette") << 0;
        QTest::newRow("palette 5 chosen") << 5;
        QTest::newRow("typed text naming no palette") << -1;
    }
    void pictureIsTheRenderedPattern() {
        QFETCH(int, selector);
        const qm::PatternRecord record = Known(7);
        const QImage picture = qmpic::DesignPicture(record.bytes, selector);
        const qm::RgbaPicture expected = qm::RenderPatternPicture(
            record.bytes, qm::EffectivePalette(selector, record.PaletteIndex()), 1, false);
        QCOMPARE(picture.size(), QSize(64, 64));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                QCOMPARE(picture.pixel(x, y), QRgb(expected.at(x, y)));
    }

    void sheetHoldsEveryDesignGroupByGroup() {
        qm::SaveWindow window;                // all zero: every slot empty
        const int designs[] = {0, 1, 2, 60};  // P1-1..P1-3, SP1-1
        for (int slot : designs)
            qm::WriteRecord(window, slot, Known(slot + 1));
        const QFont font = QGuiApplication::font();
        const qmpic::DesignTileLayout tile = qmpic::LayOutDesignTile(2, font);

        const QImage wide = qmpic::ContactSheet(window, 0, 8, 2, font);
        const QImage narrow = qmpic::ContactSheet(window, 0, 2, 2, font);
        // Two groups; P1 takes one row of 8, or two rows of 2.
        QCOMPARE(narrow.width() - wide.width(), -6 * tile.size.width());
        QCOMPARE(narrow.height() - wide.height(), tile.size.height());

        // The first tile's picture is P1-1, drawn 2 x 2 per pattern pixel.
        QImage expected = qmpic::DesignPicture(qm::ReadRecord(window, 0).bytes, 0);
        expected = expected.scaled(128, 128);
        bool found = false;
        for (int top = 0; top + 128 <= wide.height() && !found; ++top)
            found = wide.copy(tile.picture.left() + 8, top, 128, 128) == expected;
        QVERIFY2(found, "P1-1's picture is not on the sheet where the first tile lies");

        // An empty save still gives a picture, and bad arguments are refused.
        QVERIFY(!qmpic::ContactSheet(qm::SaveWindow(), 0, 4, 1, font).isNull());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, qmpic::ContactSheet(window, 0, 0, 1, font));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, qmpic::ContactSheet(window, 0, 4, 5, font));
    }

    void namesStayOnOneLine() {
        // A name from a save may hold any code: line breaks and tabs show as spaces.
        const QFont font = QGuiApplication::font();
        const qmpic::DesignTileLayout tile = qmpic::LayOutDesignTile(1, font);
        const QImage picture = qmpic::DesignPicture(Known(3).bytes, 0);
        auto paint = [&](const QString& name) {
            QImage image(tile.size, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            qmpic::PaintDesignTile(painter, {0, 0}, tile, {picture, "P1-1", name});
            return image;
        };
        QCOMPARE(paint(QStringLiteral("a\nb\tc\u2028d")), paint(QStringLiteral("a b c d")));
    }

    void emptyTileIsOutlinedNotFilled() {
        const QFont font = QGuiApplication::font();
        const qmpic::DesignTileLayout tile = qmpic::LayOutDesignTile(1, font);
        QImage image(tile.size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(font);
            qmpic::PaintDesignTile(painter, {0, 0}, tile, {QImage(), "P1-2", "ignored"});
        }
        QCOMPARE(image.pixel(tile.picture.center()), QColor(Qt::white).rgb());
        QVERIFY(image.pixel(tile.picture.topLeft()) != QColor(Qt::white).rgb());
    }
};

QTEST_MAIN(TestDesignTile)
#include "tst_designtile.moc"
