// Pictures in and out of the main window: Import with the "Import Picture"
// dialog, and Export as PNG.

#include <zlib.h>

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <random>

#include "formfixture.h"
#include "patterns/palette.h"
#include "pictures/picture.h"
#include "pictures/png.h"
#include "windows/importpicturedialog.h"
#include "windows/pictureframer.h"

using namespace uitest;

namespace {

// A record in `palette` whose pixels are random values 0..15, with the names and
// other header bytes of `header`.
Bytes RandomPixels(const Bytes& header, int palette, std::uint32_t seed) {
    Bytes r = header;
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < qm::kPixelDataBytes; ++i)
        r[i] = static_cast<std::uint8_t>(random());
    r[0x86F] = static_cast<std::uint8_t>(palette - 1);
    return r;
}

// The record drawn as a picture file, pixel value 0 transparent.
void WritePicture(const fs::path& path, const Bytes& record, int scale) {
    qmtest::WriteFile(
        path, qm::EncodePng(qm::RenderPatternPicture(record, OwnPalette(record), scale, true)));
}

void PutBigEndian(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(Bytes& png, const Bytes& chunk) {  // type and data
    PutBigEndian(png, static_cast<std::uint32_t>(chunk.size() - 4));
    png.insert(png.end(), chunk.begin(), chunk.end());
    PutBigEndian(
        png, static_cast<std::uint32_t>(crc32(0, chunk.data(), static_cast<uInt>(chunk.size()))));
}

// The start of a PNG file claiming width x height pixels, with the first bytes of
// its pixel data only.
Bytes PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes chunk{'I', 'H', 'D', 'R'};
    PutBigEndian(chunk, width);
    PutBigEndian(chunk, height);
    chunk.insert(chunk.end(), {8, 6, 0, 0, 0});
    PutChunk(png, chunk);
    PutChunk(png, Bytes{'I', 'D', 'A', 'T', 0x78, 0x01, 0x00, 0x00, 0x00});
    return png;
}

// Checks inside a dialog's answer, reported after it.
QStringList problems;
#define CHECK(cond)                            \
    do {                                       \
        if (!(cond))                           \
            problems << QStringLiteral(#cond); \
    } while (false)

bool SamePixels(const Bytes& a, const Bytes& b) {
    return std::equal(a.begin(), a.begin() + qm::kPixelDataBytes, b.begin());
}

}  // namespace

class TestImportPicture : public QObject {
    Q_OBJECT

  private slots:
    void init() { problems.clear(); }

    // An enlarged picture of a pattern comes back exactly, in the grid layout and
    // the automatic palette; the slot keeps everything but pixels and palette.
    void importThroughDialog() {
        Fixture f;
        MainWindow& form = f.start();
        form.selectSlot(qmtest::kKnownSlot2);
        form.onSlotChosen();
        const Bytes before = f.record(qmtest::kKnownSlot2);
        const Bytes wanted = RandomPixels(before, 12, 7);
        const fs::path picture = f.user / "pattern.png";
        WritePicture(picture, wanted, 8);
        f.prompts.clear();

        int shown = 0;
        f.runDialog = [&](QDialog& d) {
            ++shown;
            auto& dialog = static_cast<ImportPictureDialog&>(d);
            // The title names the slot the picture goes into.
            CHECK(dialog.windowTitle() == QStringLiteral("Import Picture into SP1-1"));
            CHECK(dialog.paletteBox->count() == 17);
            CHECK(dialog.paletteBox->itemText(0).startsWith("Automatic (12, error 0.00)"));
            CHECK(dialog.paletteBox->itemText(12) == QStringLiteral("12 (error 0.00)"));
            CHECK(dialog.tiledButton->isChecked());        // 2 x 2
            CHECK(dialog.noDitheringButton->isChecked());  // no dithering
            return static_cast<int>(QDialog::Accepted);
        };
        f.prompts.openFiles.append(Q(picture));
        QTest::mouseClick(form.importButton, Qt::LeftButton);
        QCOMPARE(shown, 1);
        QCOMPARE(problems, QStringList());
        QCOMPARE(f.prompts.dialogs.size(), 1);
        QCOMPARE(f.prompts.dialogs.first().filter,
                 QStringLiteral("Patterns and pictures (*.pat *.png *.jpg *.jpeg *.bmp *.gif "
                                "*.webp);;Quiltmark Pattern File (*.pat);;Pictures (*.png *.jpg "
                                "*.jpeg *.bmp *.gif *.webp)"));
        QVERIFY(f.prompts.errors().isEmpty());
        const Bytes after = f.record(qmtest::kKnownSlot2);
        QVERIFY(SamePixels(after, wanted));
        QCOMPARE(after[0x86F], std::uint8_t{11});
        // Names, design kind and the uninterpreted bytes stay the slot's.
        QVERIFY(std::equal(after.begin() + 0x800, after.begin() + 0x86F, before.begin() + 0x800));
        QVERIFY(std::equal(after.begin() + 0x870, after.end(), before.begin() + 0x870));
        QCOMPARE(f.picturesDiffer(after, 12), QString());
        // Only the window changed; the save on disk waits for Save.
        QVERIFY(qmtest::ReadFile(f.savePath) == f.original);
    }

    // The dialog's choices decide the result, and its preview is what the main
    // window then shows; Cancel changes nothing.
    void dialogChoices() {
        Fixture f;
        MainWindow& form = f.start();
        form.selectSlot(qmtest::kKnownSlot2);
        form.onSlotChosen();
        const Bytes before = f.record(qmtest::kKnownSlot2);
        const fs::path picture = f.user / "photo.bmp";
        QImage photo(90, 60, QImage::Format_RGB32);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 90; ++x)
                photo.setPixel(x, y, qRgb(3 * x, 4 * y, 255 - 2 * x));
        QVERIFY(photo.save(Q(picture), "BMP"));

        std::array<QImage, 4> preview;
        f.runDialog = [&](QDialog& d) {
            auto& dialog = static_cast<ImportPictureDialog&>(d);
            CHECK(dialog.wholePatternButton->isChecked());  // not a pattern: all four
            dialog.paletteBox->setCurrentIndex(3);
            dialog.ditheringButton->setChecked(true);
            preview = dialog.patternPreview->sections();
            return static_cast<int>(QDialog::Rejected);
        };
        form.importPictureFile(Q(picture));
        QCOMPARE(problems, QStringList());
        QVERIFY(f.record(qmtest::kKnownSlot2) == before);

        f.runDialog = [&](QDialog& d) {
            auto& dialog = static_cast<ImportPictureDialog&>(d);
            dialog.paletteBox->setCurrentIndex(3);
            dialog.ditheringButton->setChecked(true);
            preview = dialog.patternPreview->sections();
            return static_cast<int>(QDialog::Accepted);
        };
        form.importPictureFile(Q(picture));
        const Bytes after = f.record(qmtest::kKnownSlot2);
        QCOMPARE(after[0x86F], std::uint8_t{2});
        for (int s = 1; s < 4; ++s)
            QVERIFY(std::equal(after.begin(), after.begin() + 0x200, after.begin() + s * 0x200));
        const SectionPicture* images[] = {form.sectionPictures[0], form.sectionPictures[1],
                                          form.sectionPictures[2], form.sectionPictures[3]};
        for (int s = 0; s < 4; ++s)
            QCOMPARE(Difference(images[s]->picture(), preview[static_cast<std::size_t>(s)]),
                     QString());
    }

    // Every palette's result is shown at once, with its error and its colours;
    // clicking one chooses it as the list would.
    void everyPaletteAtOnce() {
        Fixture f;
        MainWindow& form = f.start();
        form.selectSlot(qmtest::kKnownSlot2);
        form.onSlotChosen();
        const fs::path picture = f.user / "photo.bmp";
        QImage photo(90, 60, QImage::Format_RGB32);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 90; ++x)
                photo.setPixel(x, y, qRgb(3 * x, 4 * y, 255 - 2 * x));
        QVERIFY(photo.save(Q(picture), "BMP"));

        f.runDialog = [&](QDialog& d) {
            auto& dialog = static_cast<ImportPictureDialog&>(d);
            const QString automatic = dialog.paletteBox->itemText(0);
            int checked = 0;
            for (int p = 1; p <= 16; ++p) {
                QToolButton* choice = dialog.paletteChoices[static_cast<std::size_t>(p - 1)];
                // "7: 4.12" beside "7 (error 4.12)" in the list; the automatic one marked.
                const QString error = dialog.paletteBox->itemText(p).section(' ', 2).chopped(1);
                CHECK(choice->text().startsWith(QString::number(p)));
                CHECK(choice->text().endsWith(": " + error));
                const bool isAutomatic =
                    automatic.startsWith(QStringLiteral("Automatic (%1,").arg(p));
                CHECK(choice->text().contains("(auto)") == isAutomatic);
                CHECK(choice->isChecked() == isAutomatic);
                checked += choice->isChecked();
                // The strip under the picture: the palette's 15 colours in order.
                const QImage icon = choice->icon().pixmap(choice->iconSize()).toImage();
                for (int c = 0; c < 15; ++c)
                    CHECK((icon.pixel(c * 64 / 15 + 2, 70) & 0xFFFFFF) == qm::PaletteColour(c, p));
            }
            CHECK(checked == 1);
            QTest::mouseClick(dialog.paletteChoices[4], Qt::LeftButton);
            CHECK(dialog.paletteBox->currentIndex() == 5);
            CHECK(dialog.paletteChoices[4]->isChecked());
            CHECK(!dialog.paletteChoices[3]->isChecked());
            CHECK(dialog.resultLabel->text().contains("palette 5, mean colour difference "));
            return static_cast<int>(QDialog::Accepted);
        };
        form.importPictureFile(Q(picture));
        QCOMPARE(problems, QStringList());
        QCOMPARE(f.record(qmtest::kKnownSlot2)[0x86F], std::uint8_t{4});
    }

    // The 16 small results stand in a grid of equal cells, the wider "(auto)"
    // caption included, so every picture is in line with those above and beside it.
    void resultsLineUp() {
        Fixture f;
        MainWindow& form = f.start();
        const fs::path picture = f.user / "photo.png";
        QImage photo(64, 64, QImage::Format_RGB32);
        photo.fill(qRgb(200, 40, 90));
        QVERIFY(photo.save(Q(picture), "PNG"));
        f.runDialog = [&](QDialog& d) {
            auto& dialog = static_cast<ImportPictureDialog&>(d);
            dialog.show();
            CHECK(QTest::qWaitForWindowExposed(&dialog));
            const QRect first = dialog.paletteChoices[0]->geometry();
            for (std::size_t i = 0; i < 16; ++i) {
                const QRect cell = dialog.paletteChoices[i]->geometry();
                CHECK(cell.size() == first.size());
                CHECK(cell.width() >= dialog.paletteChoices[i]->sizeHint().width());
                // Columns and rows in line.
                CHECK(cell.x() == dialog.paletteChoices[i % 8]->x());
                CHECK(cell.y() == dialog.paletteChoices[i / 8 * 8]->y());
            }
            CHECK(std::any_of(dialog.paletteChoices.begin(), dialog.paletteChoices.end(),
                              [](QToolButton* b) { return b->text().contains("(auto)"); }));
            dialog.hide();
            return static_cast<int>(QDialog::Rejected);
        };
        form.importPictureFile(Q(picture));
        QCOMPARE(problems, QStringList());
    }

    // The frame moves with the arrow keys, a picture pixel at a time (ten with
    // Shift); the preview and the chosen result follow it. The fit and the
    // resampling chosen are there again the next time.
    void framingByKeys() {
        Fixture f;
        f.start();
        // Red on the left half, dark blue on the right: the centred square is both.
        QImage picture(200, 100, QImage::Format_RGB32);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                picture.setPixel(x, y, x < 100 ? qRgb(220, 30, 30) : qRgb(20, 20, 120));
        qmtest::TempDir dir;
        QSettings settings(Q(dir / "settings.ini"), QSettings::IniFormat);
        auto open = [&] {
            return std::make_unique<ImportPictureDialog>(
                qmpic::PreparePicture(picture, QStringLiteral("halves.png")),
                f.document->record(qmtest::kKnownSlot2), QStringLiteral("halves.png"), f.form.get(),
                &settings);
        };
        auto dialog = open();
        QVERIFY(dialog->fillButton->isChecked());
        QCOMPARE(dialog->framer->frame(), (qm::Frame{50, 0, 100}));
        QCOMPARE(dialog->frameXBox->value(), 50);
        const std::array<QImage, 4> before = dialog->patternPreview->sections();
        const qm::Quantised mixed = dialog->chosenResult();

        dialog->framer->setFocus();
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(dialog->framer, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(dialog->framer, Qt::Key_Right);  // past the edge: it stays inside
        QCOMPARE(dialog->framer->frame(), (qm::Frame{100, 0, 100}));
        QCOMPARE(dialog->frameXBox->value(), 100);
        const qm::Quantised blue = dialog->chosenResult();
        QVERIFY(blue.values != mixed.values);
        QCOMPARE(std::count(blue.values[0].begin(), blue.values[0].end(), blue.values[0][0]),
                 1024);  // one colour, the blue's
        QVERIFY(Difference(dialog->patternPreview->sections()[0], before[0]) != QString());
        QTest::keyClick(dialog->framer, Qt::Key_Left);
        QCOMPARE(dialog->framer->frame().x, 99);
        QTest::keyClick(dialog->framer, Qt::Key_Up);  // already at the top
        QCOMPARE(dialog->framer->frame().y, 0);
        // Import takes what the preview shows.
        const qm::PatternRecord record = dialog->result();
        QCOMPARE(record.PaletteIndex() + 1, dialog->chosenResult().palette);

        // The numbers move it too; Fit whole picture lets it past the edges.
        dialog->fitWholeButton->setChecked(true);
        QCOMPARE(dialog->framer->frame(), (qm::Frame{0, -50, 200}));
        dialog->frameYBox->setValue(-80);
        QCOMPARE(dialog->framer->frame().y, -50);  // kept within the whole square
        dialog->pixelArtButton->click();
        dialog.reset();
        dialog = open();
        QVERIFY(dialog->fitWholeButton->isChecked());
        QVERIFY(dialog->pixelArtButton->isChecked());
        QCOMPARE(dialog->framer->frame(), (qm::Frame{0, -50, 200}));
        // Turned, the picture is 100 x 200: the whole square stands upright.
        dialog->rotateRightButton->click();
        QCOMPARE(dialog->frameSizeBox->value(), 200);
        QCOMPARE(dialog->framer->frame(), (qm::Frame{-50, 0, 200}));
        QCOMPARE(dialog->framing().orientation.quarterTurns, 1);
    }

    void badPicturesAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        QTest::addColumn<bool>("damaged");  // a picture, but cut short
        QImage good(64, 64, QImage::Format_RGB32);
        good.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        good.save(&buffer, "PNG");
        QByteArray jpeg;
        QBuffer jpegBuffer(&jpeg);
        jpegBuffer.open(QIODevice::WriteOnly);
        good.save(&jpegBuffer, "JPEG");
        QImage dot(1, 1, QImage::Format_RGB32);
        dot.fill(Qt::blue);
        QByteArray dotPng;
        QBuffer dotBuffer(&dotPng);
        dotBuffer.open(QIODevice::WriteOnly);
        dot.save(&dotBuffer, "PNG");
        const Bytes huge = PngHeaderOnly(20000, 20000);

        QTest::newRow("empty") << "empty.png" << QByteArray() << "the file is empty" << false;
        QTest::newRow("truncated PNG") << "cut.png" << png.left(png.size() / 2) << "" << true;
        QTest::newRow("truncated JPEG") << "cut.jpg" << jpeg.left(jpeg.size() / 2) << "" << true;
        QTest::newRow("text named .png")
            << "notes.png" << QByteArray("just some words\n") << "" << false;
        QTest::newRow("1 x 1") << "dot.png" << dotPng
                               << "it is 1 x 1 pixels; a pattern needs at least 32 x 32" << false;
        QTest::newRow("20000 x 20000 header")
            << "huge.png"
            << QByteArray(reinterpret_cast<const char*>(huge.data()), static_cast<int>(huge.size()))
            << "it is 20000 x 20000 pixels, more than the 64 megapixels Quiltmark reads" << false;
    }
    void badPicturesAreRefused() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        QFETCH(bool, damaged);
        Fixture f;
        MainWindow& form = f.start();
        form.selectSlot(qmtest::kKnownSlot);
        form.onSlotChosen();
        const Bytes before = f.record(qmtest::kKnownSlot);
        const fs::path path = f.user / name.toStdString();
        qmtest::WriteFile(path, std::span(reinterpret_cast<const std::uint8_t*>(content.data()),
                                          static_cast<std::size_t>(content.size())));
        f.prompts.clear();
        int shown = 0;
        f.runDialog = [&](QDialog&) {
            ++shown;
            return static_cast<int>(QDialog::Accepted);
        };
        f.prompts.openFiles.append(Q(path));
        QTest::mouseClick(form.importButton, Qt::LeftButton);
        QCOMPARE(shown, 0);
        QCOMPARE(f.prompts.errors().size(), 1);
        const QString error = f.prompts.errors().first();
        const QString start = (damaged ? QStringLiteral("\"%1\" is damaged: ")
                                       : QStringLiteral("\"%1\" is not a picture Quiltmark can "
                                                        "read: "))
                                  .arg(Q(path));
        QVERIFY2(error.startsWith(start), qPrintable(error));
        QVERIFY2(error.size() > start.size() + 3, qPrintable(error));  // says why
        if (!why.isEmpty())
            QCOMPARE(error.mid(start.size()), why);
        QVERIFY(f.record(qmtest::kKnownSlot) == before);
    }

    // Like Import, a picture is refused on an empty slot: no dialog, no change.
    void refusedOnEmptySlot() {
        Fixture f;
        MainWindow& form = f.start();
        form.selectSlot(qmtest::kEmptySlot);
        form.onSlotChosen();
        const fs::path picture = f.user / "p.png";
        WritePicture(picture, qmtest::KnownRecord(3), 1);
        int shown = 0;
        f.runDialog = [&](QDialog&) {
            ++shown;
            return static_cast<int>(QDialog::Accepted);
        };
        f.prompts.clear();
        form.importPictureFile(Q(picture));
        QCOMPARE(shown, 0);
        QVERIFY(f.prompts.shown.isEmpty());
        QVERIFY(f.record(qmtest::kEmptySlot) == qmtest::GetRecord(f.original, qmtest::kEmptySlot));
    }

    void exportPng_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("scale");
        QTest::newRow("64 x 64") << "PNG picture (*.png)" << 1;
        QTest::newRow("enlarged") << "PNG picture, enlarged (*.png)" << 8;
    }
    void exportPng() {
        QFETCH(QString, filter);
        QFETCH(int, scale);
        Fixture f;
        MainWindow& form = f.start();
        form.selectSlot(qmtest::kKnownSlot2);
        form.onSlotChosen();
        // Some pixels of value 0, and the palette selector on another palette: the
        // picture is still in the slot's own palette.
        Bytes record = RandomPixels(f.record(qmtest::kKnownSlot2), 6, 3);
        std::copy(
            record.begin(), record.end(),
            f.form->document()
                .imageForTests()
                .window()
                .bytes(qm::PatternSlotTable[qmtest::kKnownSlot2].offset, qm::kPatternRecordSize)
                .begin());
        form.paletteBox->setCurrentIndex(2);
        const fs::path out = f.user / "out.png";
        f.prompts.saveFiles.append(Q(out));
        f.prompts.selectedFilters.append(filter);
        QTest::mouseClick(form.exportButton, Qt::LeftButton);
        QVERIFY(f.prompts.errors().isEmpty());
        const Bytes png = qmtest::ReadFile(out);
        QCOMPARE(static_cast<int>(png[24]), 4);  // 4 bits per pixel
        QCOMPARE(static_cast<int>(png[25]), 3);  // with a palette
        QImage image;
        QVERIFY(image.load(Q(out), "PNG"));
        QCOMPARE(image.size(), QSize(64 * scale, 64 * scale));
        for (int s = 0; s < 4; ++s)
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const int v = PixelValueAt(record, s, x, y);
                    const QRgb got = image.pixel(((s % 2) * 32 + x) * scale + scale - 1,
                                                 ((s / 2) * 32 + y) * scale);
                    if (v == 0)
                        QCOMPARE(qAlpha(got), 0);
                    else
                        QCOMPARE(got, 0xFF000000u | qm::PaletteColour(v - 1, 6));
                }
    }
};

QTEST_MAIN(TestImportPicture)
#include "tst_importpicture.moc"
