// "screenshot.bmp" in both styles, and the screenshot composer.

#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "formfixture.h"
#include "windows/garmentpreview.h"
#include "windows/screenshotcomposer.h"

using namespace uitest;

namespace {

// Compared whole with the prompt's text, so a new wording in the window must be made here too.
const QString kQuestion = QStringLiteral("Would you like to use the new screenshot style?");

QImage ReadBmp(const fs::path& path) {
    QImage image;
    // The format is named, so a file of another kind under this name fails to load. The null image
    // returned then is 0 x 0, which the callers' size checks catch before any pixel is compared.
    if (!image.load(Q(path), "BMP"))
        return {};
    // RGB32 gives every pixel an alpha of 255, so pixel() can be compared directly with qRgb()
    // values.
    return image.convertToFormat(QImage::Format_RGB32);
}

// The BMP header's bits per pixel.
int BitsPerPixel(const fs::path& path) {
    const Bytes bytes = qmtest::ReadFile(path);
    if (bytes.size() < 30 || bytes[0] != 'B' || bytes[1] != 'M')
        return -1;
    // Low byte first: the bytes 24 and 0 give 24. The size check above is what makes index 29
    // valid.
    return bytes[28] | bytes[29] << 8;
}

void ChoosePalette(MainWindow& form, int index) {
    // QComboBox emits activated() only for a choice made by the user, so the handler is called
    // here as well as setting the index.
    form.paletteBox->setCurrentIndex(index);
    form.onPaletteChosen();
}

// A 64 x 64 picture inside `shot` at `at` equals `section`.
QString SectionAt(const QImage& shot, QPoint at, const QImage& section) {
    // An empty string means the two pictures are equal, which is why the tests compare the result
    // with QString().
    return Difference(shot.copy(QRect(at, QSize(64, 64))), section);
}

}  // namespace

class TestScreenshot : public QObject {
    Q_OBJECT

  private slots:
    void oldStyle();
    void composerLayout();
    void newStyle();
    void noSecondPictureWhileShown();
    void unwritableTarget_data();
    void unwritableTarget();
};

// Answering No: the four sections with their frames, 146 x 146, replaced
// without a question by the next one.
void TestScreenshot::oldStyle() {
    Fixture f;
    MainWindow& form = f.start();
    f.prompts.clear();
    const fs::path file = f.program / "screenshot.bmp";
    // The file goes to the program's folder, not the working folder.
    QVERIFY(fs::current_path() != f.program);

    // Index 0 stands for the record's own palette, 12 for palette 12. The second round starts with
    // the first round's file in place.
    for (const int palette : {0, 12}) {
        ChoosePalette(form, palette);
        f.prompts.answers.append(false);
        form.onScreenshotClicked();
        // The question and the message. A question about replacing the file would make it three in
        // the second round.
        QCOMPARE(f.prompts.shown.size(), 2);
        QCOMPARE(f.prompts.shown[0].kind, ScriptedPrompts::Kind::Question);
        QCOMPARE(f.prompts.shown[0].text, kQuestion);
        QCOMPARE(f.prompts.messages(), QStringList{QStringLiteral("Extracted to ") + Q(file)});
        f.prompts.clear();

        QCOMPARE(BitsPerPixel(file), 24);
        const QImage shot = ReadBmp(file);
        // Two frames of 66 (64 pixels and a line on either side) and a gap of 14: 66 + 14 + 66 =
        // 146. The frames cover 0 to 65 and 80 to 145.
        QCOMPARE(shot.size(), QSize(146, 146));
        // First and last rows and columns are the outer frame lines (with the white
        // gap between two frames).
        const QRgb frame = form.penColour().rgb();
        for (int i = 0; i < 146; ++i) {
            if (i > 65 && i < 80)
                continue;
            for (const QPoint p : {QPoint(i, 0), QPoint(i, 145), QPoint(0, i), QPoint(145, i)})
                QVERIFY2(shot.pixel(p) == frame,
                         qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        }
        // The sections inside, the white gap between the frames.
        const int pal = palette == 0 ? OwnPalette(f.record(0)) : palette;
        const Bytes record = f.record(0);
        QCOMPARE(SectionAt(shot, {1, 1}, ExpectedSection(record, 0, pal)), QString());
        QCOMPARE(SectionAt(shot, {81, 1}, ExpectedSection(record, 1, pal)), QString());
        QCOMPARE(SectionAt(shot, {1, 81}, ExpectedSection(record, 2, pal)), QString());
        QCOMPARE(SectionAt(shot, {81, 81}, ExpectedSection(record, 3, pal)), QString());
        // Pixel 72 lies in the gap of 66 to 79, across and down, and 65 is the right line of the
        // upper left frame. White at (72, 0) shows that the top line stops between the frames.
        QCOMPARE(shot.pixel(72, 40), qRgb(255, 255, 255));
        QCOMPARE(shot.pixel(40, 72), qRgb(255, 255, 255));
        QCOMPARE(shot.pixel(65, 40), frame);
        QCOMPARE(shot.pixel(72, 0), qRgb(255, 255, 255));
    }
    // The exact list of names also catches a temporary file left behind. It is sorted because
    // directory_iterator gives no fixed order.
    QStringList left;
    for (const auto& entry : fs::directory_iterator(f.program))
        left.append(Q(entry.path().filename()));
    left.sort();
    QCOMPARE(left, (QStringList{"save.tmp", "screenshot.bmp"}));
}

void TestScreenshot::composerLayout() {
    Fixture f;
    MainWindow& form = f.start();
    auto* composer =
        new ScreenshotComposer(*f.document, *f.selection, f.prompts, Q(f.program), form);
    QVERIFY(!composer->isVisible());
    QCOMPARE(composer->size(), QSize(495, 200));
    QVERIFY(composer->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(composer->captureTimer->interval(), 1000);
    QVERIFY(composer->captureTimer->isSingleShot());
    QVERIFY(!composer->captureTimer->isActive());
    // The cards are 115 wide and 121 apart, so 6 pixels separate them. A section starts 96 below
    // its card's top, and 26 from the left edge on front and back but 25 on the sleeves.
    const std::pair<QLabel*, QRect> places[] = {
        {composer->frontCard, {8, 8, 115, 177}},     {composer->backCard, {129, 8, 115, 177}},
        {composer->leftCard, {250, 8, 115, 177}},    {composer->rightCard, {371, 8, 115, 177}},
        {composer->frontSection, {34, 104, 64, 64}}, {composer->backSection, {155, 104, 64, 64}},
        {composer->leftSection, {275, 104, 64, 64}}, {composer->rightSection, {396, 104, 64, 64}},
    };
    for (const auto& [label, place] : places)
        QCOMPARE(label->geometry(), place);
    // The names must keep the order of the first four entries of places, as k indexes both. The
    // images are brought to one format because QImage's comparison takes the format into account.
    const char* views[] = {"front", "back", "left", "right"};
    for (int k = 0; k < 4; ++k)
        QCOMPARE(places[k].first->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 LoadModelView(QLatin1String(views[k])).convertToFormat(QImage::Format_ARGB32));
}

// Answering Yes: a second later, the cards with the sections as they were shown
// when the composer came up; then the message, and the composer is gone.
void TestScreenshot::newStyle() {
    Fixture f;
    MainWindow& form = f.start();
    auto* composer =
        new ScreenshotComposer(*f.document, *f.selection, f.prompts, Q(f.program), form);
    // The click shows the composer held here, so the test can read its timer and visibility
    // through its own pointer.
    f.windows().screenshotComposer = composer;
    // Palette 5 is set before the click and 14 after it; the sections in the file must still be in
    // 5.
    ChoosePalette(form, 5);
    f.prompts.clear();
    const fs::path file = f.program / "screenshot.bmp";
    // Ten bytes of 1 are no BMP, so ReadBmp() below succeeds only if the file was really replaced.
    qmtest::WriteFile(file, Bytes(10, 1));  // an older one is replaced

    bool visibleAtMessage = false;
    // The state has to be caught while the message is being shown, since the composer is already
    // hidden once the wait below ends.
    f.prompts.onShow = [&](const ScriptedPrompts::Shown& shown) {
        if (shown.kind == ScriptedPrompts::Kind::Message)
            visibleAtMessage = composer->isVisible();
    };
    f.prompts.answers.append(true);
    QElapsedTimer clock;
    clock.start();
    form.onScreenshotClicked();
    QVERIFY(composer->isVisible());
    QVERIFY(composer->captureTimer->isActive());
    // Later changes on the main window do not reach the picture.
    ChoosePalette(form, 14);

    // The wait runs the event loop, without which the timer could not fire.
    QTRY_VERIFY_WITH_TIMEOUT(!composer->isVisible(), 5000);
    // The interval is 1000 ms, but a QTimer is coarse by default and may fire 5% early, at 950.
    // The bound leaves room for that.
    QVERIFY(clock.elapsed() >= 900);
    QVERIFY(visibleAtMessage);
    QVERIFY(!composer->captureTimer->isActive());
    QCOMPARE(f.prompts.messages(), QStringList{QStringLiteral("Extracted to ") + Q(file)});
    QVERIFY(f.prompts.errors().isEmpty());

    const QImage shot = ReadBmp(file);
    QCOMPARE(shot.size(), QSize(495, 200));
    const Bytes record = f.record(0);
    const QPoint sections[] = {{34, 104}, {155, 104}, {275, 104}, {396, 104}};
    for (int k = 0; k < 4; ++k)
        QCOMPARE(SectionAt(shot, sections[k], ExpectedSection(record, k, 5)), QString());
    // Cards around them, their pieces in cyan, their corners on white.
    const QRgb cyan = qRgb(0, 255, 255), card = qRgb(160, 216, 231), white = qRgb(255, 255, 255);
    QCOMPARE(shot.pixel(8 + 55, 8 + 40), cyan);     // front
    QCOMPARE(shot.pixel(129 + 55, 8 + 40), cyan);   // back
    QCOMPARE(shot.pixel(250 + 27, 8 + 28), cyan);   // left sleeve
    QCOMPARE(shot.pixel(371 + 84, 8 + 28), cyan);   // right sleeve
    // The left card has cyan at 27 and the right card at 84, so white at 84 here shows that the
    // two were not exchanged.
    QCOMPARE(shot.pixel(250 + 84, 8 + 28), white);  // the other sleeve
    QCOMPARE(shot.pixel(8 + 24, 8 + 100), card);    // left of section 1
    // The last pixel of a card is its start plus its size less one: 8 + 115 - 1 = 122 across, 8 +
    // 177 - 1 = 184 down. The point (125, 100) is in the gap between front and back.
    for (const QPoint p : {QPoint(8, 8), QPoint(122, 8), QPoint(371, 184), QPoint(485, 184),
                           QPoint(0, 0), QPoint(494, 199), QPoint(125, 100)})
        QCOMPARE(shot.pixel(p), white);
}

void TestScreenshot::noSecondPictureWhileShown() {
    Fixture f;
    MainWindow& form = f.start();
    auto* composer =
        new ScreenshotComposer(*f.document, *f.selection, f.prompts, Q(f.program), form);
    f.windows().screenshotComposer = composer;
    f.prompts.clear();
    // Two answers are ready, so a second question would be answered Yes as well and could not hide
    // a second picture.
    f.prompts.answers = {true, true};
    form.onScreenshotClicked();
    // Well under the timer's 1000 ms, so the second click comes while the composer is still up.
    QTest::qWait(300);
    form.onScreenshotClicked();
    QTRY_VERIFY_WITH_TIMEOUT(!composer->isVisible(), 5000);
    // Longer than one more interval, so a picture begun by the second click would have given its
    // message by now.
    QTest::qWait(1300);
    QCOMPARE(f.prompts.messages().size(), 1);
    QVERIFY(!composer->isVisible());
}

// "screenshot.bmp" cannot be written: the error box, no message, no retry.
void TestScreenshot::unwritableTarget_data() {
    QTest::addColumn<bool>("newStyle");
    QTest::newRow("old style") << false;
    QTest::newRow("new style") << true;
}

void TestScreenshot::unwritableTarget() {
    QFETCH(bool, newStyle);
    Fixture f;
    MainWindow& form = f.start();
    auto* composer =
        new ScreenshotComposer(*f.document, *f.selection, f.prompts, Q(f.program), form);
    f.windows().screenshotComposer = composer;
    f.prompts.clear();
    // A folder of that name blocks the file whatever rights the user running the test has.
    fs::create_directory(f.program / "screenshot.bmp");

    f.prompts.answers.append(newStyle);
    form.onScreenshotClicked();
    // In the new style the error comes only after the timer has fired; in the old style it is
    // there when the click returns.
    if (newStyle)
        QTRY_VERIFY_WITH_TIMEOUT(!f.prompts.errors().isEmpty(), 5000);
    QVERIFY(!composer->isVisible());
    QVERIFY(!composer->captureTimer->isActive());
    QCOMPARE(f.prompts.errors().size(), 1);
    QVERIFY2(f.prompts.errors().first().contains(Q(f.program / "screenshot.bmp")),
             qPrintable(f.prompts.errors().first()));
    QVERIFY(f.prompts.messages().isEmpty());
    // Outlasts another interval, so a retry would show up as a third prompt in the count below.
    QTest::qWait(newStyle ? 1300 : 0);
    QCOMPARE(f.prompts.shown.size(), 2);
    QVERIFY(fs::is_directory(f.program / "screenshot.bmp"));
    // No temporary file left behind.
    QStringList left;
    for (const auto& entry : fs::directory_iterator(f.program))
        left.append(Q(entry.path().filename()));
    left.sort();
    QCOMPARE(left, (QStringList{"save.tmp", "screenshot.bmp"}));
}

// Makes the QApplication that widgets need and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
