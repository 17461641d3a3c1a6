// The garment model cards and the preview pop-up.

#include <QComboBox>
#include <QMouseEvent>
#include <QtTest>

#include "formfixture.h"
#include "windows/garmentpreview.h"

using namespace uitest;

namespace {

const QRgb kCard = qRgb(160, 216, 231);
const QRgb kCyan = qRgb(0, 255, 255);

// A point inside the piece that each card shows in cyan, and one inside a piece it
// does not (white).
struct Piece {
    const char* name;
    QPoint cyan;
    QPoint white;
};
const Piece kPieces[] = {
    {"front", {55, 40}, {27, 28}},
    {"back", {55, 40}, {84, 28}},
    {"left", {27, 28}, {55, 40}},
    {"right", {84, 28}, {55, 40}},
};

void SendMove(QWidget* to, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, to->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(to, &move);
}

void SendLeave(QWidget* to) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(to, &leave);
}

void Enter(MainWindow& form, int section) {
    switch (section) {
        case 0:
            form.onSectionEntered(0);
            break;
        case 1:
            form.onSectionEntered(1);
            break;
        case 2:
            form.onSectionEntered(2);
            break;
        default:
            form.onSectionEntered(3);
    }
}

const SectionPicture* Section(MainWindow& form, int section) {
    const SectionPicture* images[] = {form.sectionPictures[0], form.sectionPictures[1],
                                      form.sectionPictures[2], form.sectionPictures[3]};
    return images[section];
}

// The offscreen platform says at every showing that it cannot raise windows or
// shape them; a thousand showings would bury the test's own output.
QtMessageHandler gPreviousHandler = nullptr;
void QuietOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    gPreviousHandler(type, context, text);
}

}  // namespace

class TestMouseOver : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { gPreviousHandler = qInstallMessageHandler(QuietOffscreenNotices); }
    void cards_data();
    void cards();
    void windowShape();
    void placement();
    void madeOnFirstEntry();
    void composition_data();
    void composition();
    void followsPaletteChoice();
    void neverDrawnSection();
    void hiding();
    void nothingAccumulates();
    void enteringASectionPicture();
};

void TestMouseOver::cards_data() {
    QTest::addColumn<int>("piece");
    for (int i = 0; i < 4; ++i)
        QTest::newRow(kPieces[i].name) << i;
}

void TestMouseOver::cards() {
    QFETCH(int, piece);
    const Piece& p = kPieces[piece];
    // Looked up in any case.
    QCOMPARE(LoadModelView(QString::fromLatin1(p.name).toUpper()),
             LoadModelView(QLatin1String(p.name)));
    const QImage card = LoadModelView(QLatin1String(p.name));
    QCOMPARE(card.size(), QSize(115, 177));
    QVERIFY(card.hasAlphaChannel());
    QCOMPARE(card.depth(), 32);

    // Transparent only at the corners: 22 pixels each.
    const QImage argb = card.convertToFormat(QImage::Format_ARGB32);
    int corners[4] = {};
    for (int y = 0; y < 177; ++y)
        for (int x = 0; x < 115; ++x) {
            const int alpha = qAlpha(argb.pixel(x, y));
            if (alpha == 255)
                continue;
            QVERIFY2(alpha == 0, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            QVERIFY2((x < 10 || x > 104) && (y < 10 || y > 166),
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            ++corners[(x > 57 ? 1 : 0) + (y > 88 ? 2 : 0)];
        }
    for (const int n : corners)
        QCOMPARE(n, 22);

    // The place of the section is plain card colour; the right edge is darker.
    for (int y = 90; y <= 153; ++y)
        for (int x = 24; x <= 87; ++x)
            if (argb.pixel(x, y) != (kCard | 0xFF000000u))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is not card colour").arg(x).arg(y)));
    QCOMPARE(argb.pixel(5, 100), kCard | 0xFF000000u);
    QVERIFY(qGray(argb.pixel(113, 100)) < qGray(kCard));

    QCOMPARE(argb.pixel(p.cyan), kCyan | 0xFF000000u);
    QCOMPARE(argb.pixel(p.white), qRgb(255, 255, 255));
    // The shirt keeps to its place.
    for (int y = 0; y < 177; ++y)
        for (int x = 0; x < 115; ++x)
            if (qAlpha(argb.pixel(x, y)) == 255 && (argb.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                QVERIFY(x >= 17 && x <= 94 && y >= 10 && y <= 56);
}

void TestMouseOver::windowShape() {
    Fixture f;
    MainWindow& form = f.start();
    auto* popup = new GarmentPreview(*f.document, *f.selection, form);
    QVERIFY(!popup->isVisible());
    QCOMPARE(popup->size(), QSize(115, 177));
    QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The outline follows the cards' corners.
    const QRegion mask = popup->mask();
    const QImage card = LoadModelView(QStringLiteral("front"));
    for (int y = 0; y < 177; ++y)
        for (int x = 0; x < 115; ++x)
            QCOMPARE(mask.contains(QPoint(x, y)), qAlpha(card.pixel(x, y)) == 255);
}

void TestMouseOver::placement() {
    Fixture f;
    MainWindow& form = f.start();
    form.move(300, 200);
    form.show();
    auto* popup = new GarmentPreview(*f.document, *f.selection, form);
    f.windows().garmentPreview = popup;
    QPoint at[4];
    for (int k = 0; k < 4; ++k) {
        Enter(form, k);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->section(), k);
        at[k] = popup->pos();
        QCOMPARE(at[k], form.frameGeometry().topLeft() + GarmentPreview::placeFor(k));
        popup->onMouseLeft();
    }
    QCOMPARE(at[0], form.frameGeometry().topLeft() + QPoint(-18, -60));
    QCOMPARE(at[1] - at[0], QPoint(88, 0));
    QCOMPARE(at[2] - at[0], QPoint(0, 72));
    QCOMPARE(at[3] - at[0], QPoint(88, 72));
}

// The program gives a maker, not a window: nothing of the preview exists until
// the pointer first comes onto a section, and then the one made is kept.
void TestMouseOver::madeOnFirstEntry() {
    Fixture f;
    MainWindow& form = f.start();
    form.show();
    int made = 0;
    f.windows().garmentPreview.setMaker([&] {
        ++made;
        return new GarmentPreview(*f.document, *f.selection, form);
    });
    QCOMPARE(f.windows().garmentPreview.made(), nullptr);
    QVERIFY(form.findChildren<GarmentPreview*>().isEmpty());
    Enter(form, 2);
    GarmentPreview* popup = f.windows().garmentPreview.made();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->section(), 2);
    popup->onMouseLeft();
    Enter(form, 1);
    QCOMPARE(f.windows().garmentPreview.made(), popup);
    QCOMPARE(made, 1);
    QCOMPARE(form.findChildren<GarmentPreview*>().size(), 1);
}

void TestMouseOver::composition_data() {
    cards_data();
}

void TestMouseOver::composition() {
    QFETCH(int, piece);
    Fixture f;
    MainWindow& form = f.start();
    auto* popup = new GarmentPreview(*f.document, *f.selection, form);
    f.windows().garmentPreview = popup;
    Enter(form, piece);

    const QImage shown = popup->composition();
    QCOMPARE(shown.size(), QSize(115, 177));
    // The section, unscaled, at (24, 90).
    const QImage& section = Section(form, piece)->picture();
    QCOMPARE(shown.copy(24, 90, 64, 64), section.convertToFormat(shown.format()));
    // The card around it, the piece in cyan, the corners over the button face.
    QCOMPARE(shown.pixel(kPieces[piece].cyan), kCyan | 0xFF000000u);
    QCOMPARE(shown.pixel(23, 100), kCard | 0xFF000000u);
    QCOMPARE(shown.pixel(24, 154), kCard | 0xFF000000u);
    const QRgb face = popup->palette().color(QPalette::Button).rgb();
    QVERIFY(face != (kCard | 0xFF000000u));
    for (const QPoint corner : {QPoint(0, 0), QPoint(114, 0), QPoint(0, 176), QPoint(114, 176)})
        QCOMPARE(shown.pixel(corner), face);
    // What it paints is what it composes.
    QCOMPARE(popup->grab().toImage().convertToFormat(shown.format()).copy(24, 90, 64, 64),
             shown.copy(24, 90, 64, 64));
}

// The pop-up for the fourth section picture shows section 4 exactly as the main window does now.
void TestMouseOver::followsPaletteChoice() {
    Fixture f;
    MainWindow& form = f.start();
    auto* popup = new GarmentPreview(*f.document, *f.selection, form);
    f.windows().garmentPreview = popup;
    form.paletteBox->setCurrentIndex(9);
    form.onPaletteChosen();
    form.onSectionEntered(3);
    const QImage expected = ExpectedSection(f.record(0), 3, 9);
    QCOMPARE(Difference(popup->composition().copy(24, 90, 64, 64), expected), QString());
}

void TestMouseOver::neverDrawnSection() {
    Fixture f;
    f.beforeLoad = [](const StartupContext&) { return false; };
    f.form = f.makeWindow(f.setup());
    MainWindow& form = *f.form;
    auto* popup = new GarmentPreview(*f.document, *f.selection, form);
    f.windows().garmentPreview = popup;
    form.onSectionEntered(0);
    const QImage shown = popup->composition();
    QCOMPARE(shown.pixel(24, 90), kCard | 0xFF000000u);
    QCOMPARE(shown.pixel(55, 40), kCyan | 0xFF000000u);
}

void TestMouseOver::hiding() {
    Fixture f;
    MainWindow& form = f.start();
    auto* popup = new GarmentPreview(*f.document, *f.selection, form);
    f.windows().garmentPreview = popup;

    form.onSectionEntered(1);
    QVERIFY(popup->holdsModelView());
    // Over the section and below it the pop-up stays.
    for (const QPoint at : {QPoint(30, 90), QPoint(60, 153), QPoint(60, 170), QPoint(5, 176)}) {
        SendMove(popup, at);
        QVERIFY2(popup->isVisible(), qPrintable(QStringLiteral("y %1").arg(at.y())));
    }
    // Up over the shirt it goes at once.
    SendMove(popup, QPoint(60, 89));
    QVERIFY(!popup->isVisible());
    QVERIFY(!popup->holdsModelView());
    SendLeave(popup);
    QVERIFY(!popup->isVisible());

    // Leaving it hides it and lets its card go.
    form.onSectionEntered(2);
    QVERIFY(popup->isVisible());
    QVERIFY(popup->holdsModelView());
    SendLeave(popup);
    QVERIFY(!popup->isVisible());
    QVERIFY(!popup->holdsModelView());
}

void TestMouseOver::nothingAccumulates() {
    Fixture f;
    MainWindow& form = f.start();
    auto* popup = new GarmentPreview(*f.document, *f.selection, form);
    f.windows().garmentPreview = popup;
    const int before = LoadedModelView::live();
    for (int i = 0; i < 1000; ++i) {
        Enter(form, i % 4);
        QCOMPARE(LoadedModelView::live(), before + 1);
        if (i % 2 == 0) {
            SendLeave(popup);
        } else {
            SendMove(popup, QPoint(50, 10));
            SendLeave(popup);
        }
        QCOMPARE(LoadedModelView::live(), before);
    }
    // Entered twice without leaving, still one.
    form.onSectionEntered(0);
    form.onSectionEntered(1);
    QCOMPARE(LoadedModelView::live(), before + 1);
    SendLeave(popup);
    QCOMPARE(LoadedModelView::live(), before);
}

// The pointer coming into a section picture of the shown window opens the pop-up.
void TestMouseOver::enteringASectionPicture() {
    Fixture f;
    MainWindow& form = f.start();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* popup = new GarmentPreview(*f.document, *f.selection, form);
    f.windows().garmentPreview = popup;
    QEnterEvent enter(QPointF(10, 10), form.sectionPictures[2]->mapTo(&form, QPointF(10, 10)),
                      form.sectionPictures[2]->mapToGlobal(QPointF(10, 10)));
    QApplication::sendEvent(form.sectionPictures[2], &enter);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->section(), 2);
}

QTEST_MAIN(TestMouseOver)
#include "tst_mouseover.moc"
