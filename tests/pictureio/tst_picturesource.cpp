// A picture framed for import: the default framing is the picture's largest
// centred square as import has always made it, also for a large JPEG that the
// decoder reduces; a smaller frame is decoded more finely.

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "pictureio/picturefile.h"
#include "pictureio/picturesource.h"
#include "testpictures.h"

class TestPictureSource : public QObject {
    Q_OBJECT
  private slots:
    void defaultFramingIsTheCentredSquare_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("PNG, wide") << "PNG" << QSize(97, 61);
        QTest::newRow("PNG, tall") << "PNG" << QSize(40, 83);
        QTest::newRow("JPEG reduced by 4") << "JPEG" << QSize(2103, 1029);
        QTest::newRow("JPEG reduced by 8, tall") << "JPEG" << QSize(2050, 4117);
    }
    void defaultFramingIsTheCentredSquare() {
        QFETCH(QString, format);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("picture." + format.toLower());
        QVERIFY(qmpic::ToQImage(
                    qmtest::MakePicture(qmtest::PictureKind::Photo, size.width(), size.height()))
                    .save(path, format.toLatin1().constData()));
        const qmpic::LoadedPicture loaded = qmpic::LoadPicture(path);
        const qmpic::PictureSource& source = *loaded.source;
        QCOMPARE(QSize(source.width(), source.height()), size);
        const qm::Framing framing;
        QVERIFY(source.framed(framing, 32).picture.pixels == loaded.all.pixels);
        QVERIFY(source.framed(framing, 64).picture.pixels == loaded.grid.pixels);
        QCOMPARE(source.framed(framing, 32).resampling, qm::Resampling::Smooth);
    }

    // A frame of 300 pixels of a large JPEG is decoded whole (the default took a
    // quarter): its result is that of the part cut out and saved as a PNG.
    void smallFrameIsDecodedFinely() {
        QTemporaryDir dir;
        const qm::RgbaPicture photo =
            qmtest::MakePicture(qmtest::PictureKind::Gradient, 2048, 1100);
        QVERIFY(qmpic::ToQImage(photo).save(dir.filePath("big.jpg"), "JPEG", 95));
        QCOMPARE(qmpic::ReductionFor(2048, 1100, 0), 4);
        QCOMPARE(qmpic::ReductionFor(2048, 1100, 300), 1);
        const qmpic::LoadedPicture loaded = qmpic::LoadPicture(dir.filePath("big.jpg"));
        qm::Framing framing;
        framing.frame = qm::Frame{1000, 400, 300};
        const qm::RgbaPicture framed = loaded.source->framed(framing, 32).picture;

        QImage whole;
        QVERIFY(whole.load(dir.filePath("big.jpg")));
        QVERIFY(whole.copy(1000, 400, 300, 300).save(dir.filePath("part.png"), "PNG"));
        const qmpic::LoadedPicture part = qmpic::LoadPicture(dir.filePath("part.png"));
        QVERIFY(framed.pixels == part.all.pixels);
    }
};

QTEST_GUILESS_MAIN(TestPictureSource)
#include "tst_picturesource.moc"
