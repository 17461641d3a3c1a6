// Every text a person reads goes through Qt's translation: under a pseudo
// translation that wraps each translated text in "⟦…⟧", the windows are walked
// and any visible text that is not wrapped fails the test. It is the guard that
// new texts stay translatable. A window is one row of the table below.
//
// Texts that are data, not words of the program, are let through (Data()):
// texts without a letter (numbers, "--", "50 %"), slot labels ("P1-3", "SP2-7"),
// and what a translated text carries inside its brackets (a file name, a slot).

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

#include "formfixture.h"
#include "pictureio/picturefile.h"
#include "pseudotranslator.h"
#include "widgets/patterntoolbar.h"
#include "windows/converterwindow.h"
#include "windows/designswindow.h"
#include "windows/garmentpreview.h"
#include "windows/importpicturedialog.h"
#include "windows/lettereditor.h"
#include "windows/patterneditor.h"
#include "windows/patternnameeditor.h"
#include "windows/pictureframer.h"
#include "windows/replacecolourdialog.h"
#include "windows/screenshotcomposer.h"

using namespace uitest;

namespace {

// A window to walk: made over the fixture's open save (the main window is
// there to be a parent; it is not walked here), then `act` drives it to show
// more (a message, a second state) before the walk. Add a row for each window.
// A borrowed window (the main window) is the fixture's, not the test's to delete.
struct WindowRow {
    const char* name;
    std::function<QWidget*(Fixture&)> make;
    std::function<void(QWidget&, Fixture&)> act;
    bool borrowed = false;
};

// A widget with `inside` in a window of its own, for the parts that are not
// windows themselves.
QWidget* Host(QWidget* inside) {
    auto* host = new QWidget;
    auto* layout = new QVBoxLayout(host);
    layout->addWidget(inside);
    return host;
}

const std::vector<WindowRow>& Windows() {
    static const std::vector<WindowRow> rows{
        {"converter", [](Fixture& f) { return new ConverterWindow(f.prompts, f.form.get()); },
         [](QWidget& window, Fixture& f) {
             // A conversion, for its progress, its end and its message.
             const fs::path acs = f.user / "shirt.acs";
             Bytes design(700);
             for (std::size_t i = 0; i < design.size(); ++i)
                 design[i] = static_cast<std::uint8_t>(i * 7 + 3);
             design[16] = 3;
             qmtest::WriteFile(acs, design);
             f.prompts.openFiles.append(Q(acs));
             static_cast<ConverterWindow&>(window).openButton->click();
         }},
        {"replace colour",
         [](Fixture& f) {
             return new ReplaceColourDialog(f.form.get(),
                                            [](int value) { return qRgb(value * 16, 0, 0); });
         },
         {}},
        {"screenshot composer",
         [](Fixture& f) {
             return new ScreenshotComposer(*f.document, *f.selection, f.prompts, Q(f.program),
                                           *f.form);
         },
         [](QWidget& window, Fixture& f) {
             // Its message once the picture is taken.
             const qsizetype before = f.prompts.shown.size();
             QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
             QCOMPARE(f.prompts.shown.size(), before + 1);
             window.show();
         }},
        {"garment preview",
         [](Fixture& f) { return new GarmentPreview(*f.document, *f.selection, *f.form); },
         [](QWidget& window, Fixture&) { static_cast<GarmentPreview&>(window).showSection(1); }},
        {"pattern tool bar", [](Fixture&) { return Host(new PatternToolBar(nullptr)); }, {}},
        {"picture framer", [](Fixture&) { return Host(new PictureFramer(nullptr)); }, {}},
        {"main window", [](Fixture& f) -> QWidget* { return f.form.get(); }, {}, true},
        {"designs",
         [](Fixture& f) -> QWidget* {
             DesignsWindow::Setup setup;
             setup.prompts = &f.prompts;
             setup.commands = &f.windows().commands();
             return new DesignsWindow(*f.document, *f.selection, std::move(setup), f.form.get());
         },
         {}},
        {"letter editor",
         [](Fixture& f) -> QWidget* {
             return new LetterEditor(*f.document, f.prompts, f.form.get());
         },
         {}},
        {"pattern editor",
         [](Fixture& f) -> QWidget* {
             return new PatternEditor(*f.document, *f.selection, f.prompts, f.form.get());
         },
         {}},
        {"pattern name editor",
         [](Fixture& f) -> QWidget* {
             return new PatternNameEditor(*f.document, f.prompts, f.form.get());
         },
         {}},
        {"import picture",
         [](Fixture& f) -> QWidget* {
             QImage image(32, 32, QImage::Format_RGB32);
             image.fill(Qt::red);
             return new ImportPictureDialog(qmpic::PreparePicture(image, QStringLiteral("red.png")),
                                            f.document->record(0), QStringLiteral("red.png"),
                                            f.form.get());
         },
         {}},
    };
    return rows;
}

bool Wrapped(const QString& text) {
    return text.startsWith(QChar(PseudoTranslator::kOpen)) &&
           text.endsWith(QChar(PseudoTranslator::kClose));
}

bool Data(const QString& text) {
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    static const QRegularExpression slot(QStringLiteral("^(P[1-4]|NPC|G|SP[1-4])-\\d{1,2}$"));
    return !text.contains(letter) || slot.match(text).hasMatch();
}

// The width a label or button needs to show its text whole (0 for others): the
// text with the frame and margins about it. (A push button's size hint is no
// measure: the style makes it at least 80 pixels wide, whatever its text.)
int TextWidth(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return label->wordWrap() || label->text().isEmpty() ? 0 : label->minimumSizeHint().width();
    if (const auto* tool = qobject_cast<const QToolButton*>(&w))
        return tool->minimumSizeHint().width();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        const QStyle* style = button->style();
        return button->text().isEmpty()
                   ? 0
                   : button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
                         style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    return 0;
}

// Every text of `window` and its visible widgets that a person reads or hears,
// each as "where: text", that is neither translated nor data; and every label
// or button narrower than its text, which a longer translation would clip.
QStringList UntranslatedTexts(QWidget& window) {
    QStringList found;
    auto check = [&found](const QObject* object, const char* what, const QString& text) {
        if (text.isEmpty() || Wrapped(text) || Data(text))
            return;
        found.append(QStringLiteral("%1 \"%2\" %3: \"%4\"")
                         .arg(QLatin1String(object->metaObject()->className()),
                              object->objectName(), QLatin1String(what), text));
    };
    QList<QWidget*> widgets{&window};
    widgets += window.findChildren<QWidget*>();
    for (QWidget* w : std::as_const(widgets)) {
        if (!w->isVisible() && !qobject_cast<QMenu*>(w))
            continue;
        if (w->isWindow())
            check(w, "title", w->windowTitle());
        check(w, "tool tip", w->toolTip());
        check(w, "status tip", w->statusTip());
        check(w, "what's this", w->whatsThis());
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
            check(w, "accessible name", a->text(QAccessible::Name));
            check(w, "accessible description", a->text(QAccessible::Description));
        }
        if (auto* label = qobject_cast<QLabel*>(w))
            check(w, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            check(w, "text", button->text());
        const int needs = TextWidth(*w);
        const QRect inWindow(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (w->width() < needs || (needs > 0 && !window.rect().contains(inWindow)))
            found.append(QStringLiteral("%1 \"%2\" clipped: %3 wide at x %4, needs %5 in %6")
                             .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                             .arg(w->width())
                             .arg(inWindow.x())
                             .arg(needs)
                             .arg(window.width()));
        if (auto* group = qobject_cast<QGroupBox*>(w))
            check(w, "title", group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            check(w, "placeholder", edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                check(w, "item", combo->itemText(i));
        if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                check(w, "header",
                      header->model()->headerData(i, header->orientation()).toString());
        for (const QAction* action : w->actions()) {
            check(action, "text", action->text());
            check(action, "tool tip", action->toolTip());
            check(action, "status tip", action->statusTip());
        }
    }
    return found;
}

}  // namespace

class TestPseudoTranslation : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void walkFindsAnUntranslatedText();

  private:
    std::unique_ptr<PseudoTranslator> translator_;
};

void TestPseudoTranslation::init() {
    translator_ = std::make_unique<PseudoTranslator>();
    QVERIFY(QCoreApplication::installTranslator(translator_.get()));
}

void TestPseudoTranslation::cleanup() {
    translator_.reset();
}

void TestPseudoTranslation::everyTextIsTranslated_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(Windows().size()); ++i)
        QTest::newRow(Windows()[static_cast<std::size_t>(i)].name) << i;
}

void TestPseudoTranslation::everyTextIsTranslated() {
    QFETCH(int, row);
    const WindowRow& window = Windows()[static_cast<std::size_t>(row)];
    Fixture f;
    f.start();
    // What the main window asked as it started is its own.
    const qsizetype startPrompts = f.prompts.shown.size();
    QWidget* const shown = window.make(f);
    std::unique_ptr<QWidget> owned(window.borrowed ? nullptr : shown);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    if (window.act)
        window.act(*shown, f);
    if (QTest::currentTestFailed())
        return;

    QStringList untranslated = UntranslatedTexts(*shown);
    for (const ScriptedPrompts::Shown& prompt : f.prompts.shown.mid(startPrompts))
        if (!Wrapped(prompt.text) && !Data(prompt.text))
            untranslated.append(QStringLiteral("prompt: \"%1\"").arg(prompt.text));
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

// The walk is no guard if it finds nothing: a text set without tr() is found
// wherever it is shown, and data is not.
void TestPseudoTranslation::walkFindsAnUntranslatedText() {
    QWidget window;
    window.setWindowTitle(tr("Window"));
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("Plain words"), &window);
    label->setObjectName(QStringLiteral("plain"));
    layout->addWidget(label);
    auto* button = new QPushButton(tr("Fine"), &window);
    button->setToolTip(QStringLiteral("Plain tip"));
    layout->addWidget(button);
    layout->addWidget(new QLabel(QStringLiteral("SP2-7"), &window));
    layout->addWidget(new QLabel(QStringLiteral("50 %"), &window));
    auto* combo = new QComboBox(&window);
    combo->addItems({tr("First"), QStringLiteral("Second")});
    layout->addWidget(combo);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QStringList found = UntranslatedTexts(window);
    QCOMPARE(found.filter(QStringLiteral("\"Plain words\"")).size(), 2);  // text, accessible name
    QCOMPARE(found.filter(QStringLiteral("tool tip: \"Plain tip\"")).size(), 1);
    QCOMPARE(found.filter(QStringLiteral("item: \"Second\"")).size(), 1);
    QVERIFY2(found.filter(QStringLiteral("SP2-7")).isEmpty(), qPrintable(found.join('\n')));
    QVERIFY2(found.filter(QStringLiteral("50 %")).isEmpty(), qPrintable(found.join('\n')));
    QVERIFY2(found.filter(QStringLiteral("Fine")).isEmpty(), qPrintable(found.join('\n')));

    // A label too narrow for its text.
    label->setText(tr("A text much longer than the label is wide"));
    label->setFixedWidth(40);
    QCOMPARE(UntranslatedTexts(window).filter(QStringLiteral("\"plain\" clipped")).size(), 1);
}

QTEST_MAIN(TestPseudoTranslation)
#include "tst_pseudotranslation.moc"
