// The converter window: .acs to .pat beside it, progress, preview and failures.

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "formfixture.h"
#include "windows/converterwindow.h"

using namespace uitest;

namespace {

// A design whose picture bytes are all distinct from their neighbours, with the
// given palette byte and noise in the bytes the converter does not read.
Bytes Design(std::uint8_t palette, std::size_t size = 530) {
    // Byte i is i * 7 + 3 modulo 256, so byte 20 is 143 and byte 21 is 150. A byte moved to a
    // neighbouring place is noticed. The default of 530 bytes is 18 ahead of the picture plus 512
    // of picture.
    Bytes acs(size);
    for (std::size_t i = 0; i < size; ++i)
        acs[i] = static_cast<std::uint8_t>(i * 7 + 3);
    if (size > 16)
        acs[16] = palette;
    // The first two picture bytes get four different nibbles, 1 to 4, so that swapped halves or
    // swapped bytes show up. The size checks keep very short designs from being written past their
    // end.
    if (size > 19) {
        acs[18] = 0x12;
        acs[19] = 0x34;
    }
    return acs;
}

// Records every text the label shows as it is painted, in order, without repeats.
class PaintedTexts : public QObject {
  public:
    // The label is not owned and must outlive this object's use of it. Qt removes the filter by
    // itself when this object is destroyed.
    explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
    QStringList texts;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The filter runs just before the label handles the paint event, so the text read is the
        // one about to be drawn. A text that was set but replaced before a paint is never
        // recorded.
        if (event->type() == QEvent::Paint && (texts.isEmpty() || texts.last() != label_->text()))
            texts.append(label_->text());
        // False passes the event on; true would keep the label from painting at all.
        return false;
    }

  private:
    QLabel* label_;
};

// White with a small dark mark drawn from (13, 10) on.
bool ShowsQuestionMark(const QImage& preview) {
    int marked = 0, darkest = 255;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = preview.pixel(x, y);
            // The mask drops the alpha byte, so white counts as white in formats with and without
            // alpha.
            if ((p & 0xFFFFFF) == 0xFFFFFF)
                continue;
            if (x < 13 || y < 10 || qRed(p) != qBlue(p) || qRed(p) != qGreen(p))
                return false;
            ++marked;
            darkest = qMin(darkest, qGray(p));
        }
    // At least 5 marked pixels rule out a blank picture, fewer than 60 of the 1024 rule out a
    // design, and one pixel darker than 64 rules out a faint smudge. The range leaves room for
    // different fonts.
    return marked >= 5 && marked < 60 && darkest < 64;
}

// Where the label is, and whether it shows its whole text inside the window
// without covering the preview.
QString LabelFits(const ConverterWindow& form) {
    const QRect place = form.progressLabel->geometry();
    const int needed =
        form.progressLabel->fontMetrics().horizontalAdvance(form.progressLabel->text());
    // QRect::right() is the last pixel inside, so in a window 164 wide it may be 163 at most. The
    // preview covers x = 97 to 128, and the label has to start at 130 or later.
    if (place.right() >= form.width() || place.left() <= 129 || place.width() < needed ||
        place.height() < form.progressLabel->fontMetrics().height())
        return QStringLiteral("\"%1\" at %2,%3 %4x%5, needs %6")
            .arg(form.progressLabel->text())
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height())
            .arg(needed);
    return {};
}

// The sixteen steps of the progress text: 6%, 12% and so on up to 96%. There is no 100%; "Done!"
// takes its place.
QStringList Percentages() {
    QStringList texts;
    for (int t = 1; t <= 16; ++t)
        texts.append(QString::number(6 * t) + QLatin1Char('%'));
    return texts;
}

}  // namespace

class TestConvert : public QObject {
    Q_OBJECT

  private slots:
    void window();
    void conversion_data();
    void conversion();
    void failures_data();
    void failures();
    void cancelChangesNothing();
    void convertButtonOpensItModally();
};

// Checks the window as first shown, before any file is chosen: sizes, texts, the question mark and
// the settings of the open dialog.
void TestConvert::window() {
    ScriptedPrompts prompts;
    ConverterWindow form(prompts);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("ACS to PAT Converter"));
    QCOMPARE(form.size(), QSize(164, 42));
    QVERIFY(form.windowFlags().testFlag(Qt::Tool));
    QCOMPARE(form.openButton->geometry(), QRect(8, 8, 75, 25));
    QCOMPARE(form.openButton->text(), QStringLiteral("Open"));
    QCOMPARE(form.designPreview->geometry(), QRect(97, 2, 32, 32));
    QCOMPARE(form.progressLabel->pos(), QPoint(137, 8));
    QCOMPARE(form.progressLabel->text(), QStringLiteral("--"));
    QVERIFY(ShowsQuestionMark(form.designPreview->picture()));
    QCOMPARE(form.openDialog.filter, QStringLiteral("Anicro Desapro Save (*.acs)"));
    QCOMPARE(form.openDialog.defaultSuffix, QStringLiteral("acs"));

    QCOMPARE(LabelFits(form), QString());
    // The percentages start where "--" does.
    const QFontMetrics metrics(form.progressLabel->font());
    // The window is 164 wide and the label starts at 137, which leaves each text at most 26
    // pixels.
    for (const QString& text : Percentages())
        QVERIFY2(137 + metrics.horizontalAdvance(text) < 164, qPrintable(text));
    ExpectNothingUnscripted(prompts);
}

// The expected index is the palette byte less one, stored as a byte: 5 gives 4, and 0 wraps round
// to 255.
void TestConvert::conversion_data() {
    QTest::addColumn<int>("paletteByte");
    QTest::addColumn<int>("paletteIndex");
    QTest::addColumn<bool>("olderPat");
    QTest::newRow("palette 5, new file") << 5 << 4 << false;
    QTest::newRow("palette byte 0, replaces an older .pat") << 0 << 255 << true;
}

// Converts one design and follows it through all its results: progress as painted, the message,
// the layout of the written file and the preview.
void TestConvert::conversion() {
    QFETCH(int, paletteByte);
    QFETCH(int, paletteIndex);
    QFETCH(bool, olderPat);
    qmtest::TempDir dir;
    const fs::path input = dir / "shirt.acs";
    const fs::path output = dir / "shirt.pat";
    // 700 bytes instead of 530: a longer file is accepted, and what follows the picture must not
    // reach the output.
    const Bytes acs = Design(static_cast<std::uint8_t>(paletteByte), 700);
    qmtest::WriteFile(input, acs);
    if (olderPat)
        qmtest::WriteFile(output, Bytes(5000, 0x77));

    ScriptedPrompts prompts;
    ConverterWindow form(prompts);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Attached after the window is exposed and its first "--" has been painted, which is why the
    // list expected below begins with 6%.
    PaintedTexts painted(form.progressLabel);
    QStringList labelAtMessage;
    // Runs while a prompt is up and skips the open dialog. At the message the label must already
    // say "Done!". A failing QCOMPARE in here leaves only the lambda, but still marks the test as
    // failed.
    prompts.onShow = [&](const ScriptedPrompts::Shown& shown) {
        if (shown.kind != ScriptedPrompts::Kind::Message)
            return;
        labelAtMessage.append(form.progressLabel->text());
        // The file is complete before anything is said.
        QCOMPARE(qmtest::ReadFile(output).size(), std::size_t{2176});
    };
    prompts.openFiles.append(Q(input));
    form.onOpenClicked();

    QCOMPARE(prompts.messages(),
             QStringList{QStringLiteral(".PAT file exported to: ") + Q(output)});
    QVERIFY(prompts.errors().isEmpty());
    QCOMPARE(labelAtMessage, QStringList{QStringLiteral("Done!")});
    // Each step painted as it came.
    QCOMPARE(painted.texts, Percentages() << QStringLiteral("Done!"));
    QCOMPARE(LabelFits(form), QString());
    QVERIFY(form.openDialog.fileName.isEmpty());

    const Bytes pat = qmtest::ReadFile(output);
    QCOMPARE(pat.size(), std::size_t{2176});
    // Pairs of .acs and .pat offsets. The input holds rows of 16 bytes from offset 18; the output
    // holds 8 by 8 tiles of 32 bytes, 4 per tile row. So 22, the fifth byte of row 0, opens the
    // second tile at 32; 34, the start of row 1, goes to 4; and 146, the start of row 8, opens the
    // fifth tile at 128.
    const std::pair<int, int> moved[] = {{18, 0}, {19, 1},    {22, 32},
                                         {34, 4}, {146, 128}, {529, 511}};
    for (const auto& [from, to] : moved)
        for (const int copy : {0, 512, 1024, 1536})
            QVERIFY2(
                pat[static_cast<std::size_t>(to + copy)] == acs[static_cast<std::size_t>(from)],
                qPrintable(QStringLiteral("%1 -> %2").arg(from).arg(to + copy)));
    QCOMPARE(int(pat[0]), 0x12);
    QCOMPARE(int(pat[1]), 0x34);
    QCOMPARE(int(pat[2159]), paletteIndex);
    // Of the 128 bytes after the picture copies only the palette index at 2159 may be set; noise
    // from the design must not leak in.
    for (std::size_t i = 2048; i < 2176; ++i)
        if (i != 2159)
            QCOMPARE(int(pat[i]), 0);

    // The preview is the design in the file's palette, one pixel per pixel.
    const QImage& preview = form.designPreview->picture();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Two pixels share a byte, the left one in the high half. Byte 18 is 0x12, so pixel
            // (0, 0) has value 1 and takes colour 0, and pixel (1, 0) has value 2 and takes colour
            // 1. The palette is given as the raw byte here, not less one as in the .pat file.
            const std::uint8_t b = acs[18 + 16 * static_cast<std::size_t>(y) + x / 2];
            const int v = x % 2 == 0 ? b >> 4 : b & 0x0F;
            const QRgb want = 0xFF000000u | qm::PaletteColour(v - 1, paletteByte);
            if (preview.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("preview pixel (%1, %2)").arg(x).arg(y)));
        }
    ExpectNothingUnscripted(prompts);
}

// The second column is only a part of the expected error text. The short design has 529 bytes, one
// less than the smallest that converts.
void TestConvert::failures_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("short design") << "short"
                                  << "is 529 bytes long";
    QTest::newRow("missing design") << "missing"
                                    << "shirt.acs";
    QTest::newRow("folder where the .pat goes") << "patfolder"
                                                << "shirt.pat";
}

// Each kind must end in a single error box and leave label, preview and disk as they were before.
void TestConvert::failures() {
    QFETCH(QString, kind);
    QFETCH(QString, errorPart);
    qmtest::TempDir dir;
    const fs::path input = dir / "shirt.acs";
    const fs::path output = dir / "shirt.pat";
    // The short design gets an older .pat beside it to show that it survives. A folder at the
    // output path makes writing fail although the design is good. For "missing" neither file is
    // made.
    if (kind == "short") {
        qmtest::WriteFile(input, Design(3, 529));
        qmtest::WriteFile(output, Bytes(100, 0x55));
    } else if (kind == "patfolder") {
        qmtest::WriteFile(input, Design(3));
        fs::create_directory(output);
    }

    ScriptedPrompts prompts;
    ConverterWindow form(prompts);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    PaintedTexts painted(form.progressLabel);
    prompts.openFiles.append(Q(input));
    form.onOpenClicked();

    QCOMPARE(prompts.shown.size(), 2);  // the dialog, then the error box
    QCOMPARE(prompts.errors().size(), 1);
    QVERIFY2(prompts.errors().first().contains(errorPart), qPrintable(prompts.errors().first()));
    QVERIFY(prompts.messages().isEmpty());
    // Nothing was written, so no progress was shown.
    QCOMPARE(form.progressLabel->text(), QStringLiteral("--"));
    // Stricter than the label check above: it also rules out progress that was painted and then
    // set back to "--".
    QVERIFY(painted.texts.isEmpty());
    QVERIFY(ShowsQuestionMark(form.designPreview->picture()));
    QVERIFY(form.openDialog.fileName.isEmpty());
    if (kind == "short")
        QVERIFY(qmtest::ReadFile(output) == Bytes(100, 0x55));
    else if (kind == "missing")
        QVERIFY(!fs::exists(output));
    else
        QVERIFY(fs::is_directory(output));
    ExpectNothingUnscripted(prompts);
}

// Opens the dialog twice, first cancelled and then confirmed with an empty name. Neither may show
// a message, change the window or create a file.
void TestConvert::cancelChangesNothing() {
    qmtest::TempDir dir;
    ScriptedPrompts prompts;
    ConverterWindow form(prompts);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    prompts.openFiles.append(std::nullopt);
    form.onOpenClicked();
    // Confirmed without a name is no file either.
    prompts.openFiles.append(QString());
    form.onOpenClicked();
    QCOMPARE(prompts.shown.size(), 2);
    QCOMPARE(form.progressLabel->text(), QStringLiteral("--"));
    QVERIFY(ShowsQuestionMark(form.designPreview->picture()));
    // Counts the entries of the folder, which was empty at the start.
    QCOMPARE(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0);
    ExpectNothingUnscripted(prompts);
}

// Convert opens the window modally, with or without a save loaded; each
// showing starts afresh.
void TestConvert::convertButtonOpensItModally() {
    for (const bool withSave : {true, false}) {
        Fixture f;
        // Returning false from the hook ends startup before a save is loaded.
        if (!withSave)
            f.beforeLoad = [](const StartupContext&) { return false; };
        MainWindow& form = withSave ? f.start() : *(f.form = f.makeWindow(f.setup()));
        // The main window is the parent and so deletes the converter with itself. It is put into
        // the fixture's windows before the button's handler runs, so that the handler shows this
        // one.
        auto* converter = new ConverterWindow(f.prompts, &form);
        f.windows().converterWindow = converter;
        QVERIFY(form.convertButton->isEnabled());

        const fs::path input = f.user / "design.acs";
        qmtest::WriteFile(input, Design(7));
        f.prompts.clear();
        f.prompts.openFiles.append(Q(input));

        // Looked at from inside the modal loop, then closed.
        QStringList seen;
        int step = 0;
        // A std::function, since the lambda has to name itself to be queued again. It captures
        // locals by reference, which holds because every showing ends before they go out of scope.
        std::function<void()> drive = [&] {
            // The timer can fire before the window is up; it then tries again after 10 ms.
            if (!converter->isVisible()) {
                QTimer::singleShot(10, drive);
                return;
            }
            seen.append(converter->isModal() ? QStringLiteral("modal")
                                             : QStringLiteral("modeless"));
            seen.append(converter->progressLabel->text());
            seen.append(ShowsQuestionMark(converter->designPreview->picture())
                            ? QStringLiteral("?")
                            : QStringLiteral("design"));
            // Only the first showing converts a file. The second just looks, to see whether
            // anything was left over from the first.
            if (step++ == 0) {
                converter->onOpenClicked();
                seen.append(converter->progressLabel->text());
                seen.append(ShowsQuestionMark(converter->designPreview->picture())
                                ? QStringLiteral("?")
                                : QStringLiteral("design"));
            }
            // Ends the modal loop, without which onConvertClicked() would not return.
            converter->reject();
        };
        for (int showing = 0; showing < 2; ++showing) {
            // Queued first because onConvertClicked() blocks until the window closes.
            QTimer::singleShot(0, drive);
            form.onConvertClicked();
            QVERIFY(!converter->isVisible());
        }
        // The first five entries come from the first showing, before and after the conversion. The
        // last three come from the second, which is back to "--" and the question mark.
        QCOMPARE(seen, (QStringList{"modal", "--", "?", "Done!", "design", "modal", "--", "?"}));
        QVERIFY(fs::exists(f.user / "design.pat"));
        QCOMPARE(f.prompts.messages(),
                 QStringList{QStringLiteral(".PAT file exported to: ") + Q(f.user / "design.pat")});
    }
}

QTEST_MAIN(TestConvert)
#include "tst_convert.moc"
