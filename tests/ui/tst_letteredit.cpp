// The letter editor: loading, the header estimate, the paper style field, Apply
// and what reaches the saved file, on the offscreen platform.

#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "letterfixture.h"

#ifndef QM_CLI_BINARY
#error "QM_CLI_BINARY must name the quiltmark-cli executable"
#endif

using namespace uitest;

Q_DECLARE_METATYPE(qm::LetterTexts)

namespace {

constexpr int kP1_1 = 0, kP2_3 = 12, kP2_5 = 14, kP3_4 = 23;

const qm::LetterTexts kGreeting =
    Letter(u"Dear ,", u"Ann", u"5", u"07", u"Thank you for the\r\nlovely shirt!", u"Your friend");

// Replaces a field's text as typing would, with its change handler running.
void Retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

void Retype(LimitedMemo* memo, const QString& text) {
    memo->selectAll();
    memo->textCursor().removeSelectedText();
    QTest::keyClicks(memo, text);
}

QString Text(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

}  // namespace

class TestLetterEdit : public QObject {
    Q_OBJECT

  private slots:
    void showsStoredLetter();
    void estimate_data();
    void estimate();
    void estimateFollowsTyping();
    void paperStyleField_data();
    void paperStyleField();
    void applyWithoutChangesKeepsRecord_data();
    void applyWithoutChangesKeepsRecord();
    void typingLimits();
    void unappliedChangesAreLost();
    void applyThenSaveReachesFile();
    void invalidNumbersWriteNothing_data();
    void invalidNumbersWriteNothing();
    void lettersCommandOpensModalEditor();
    void lettersCommandRefusedWithoutSave();
    void previewFollowsEditor();
    void labelsFit();
};

void TestLetterEdit::showsStoredLetter() {
    LetterFixture l(LetterFixture::SaveWith(
        {{kP1_1, kGreeting},
         {kP2_3, Letter(u"Hi!", u"Bob", u"0", u"42", u"A\r\nB", u"Bye", u"1234")}}));
    TForm9& e = l.open();
    QCOMPARE(e.windowTitle(), QStringLiteral("Letter Editor"));
    QCOMPARE(e.size(), QSize(292, 510));
    QCOMPARE(e.ComboBox1->count(), 40);
    QCOMPARE(e.ComboBox1->itemText(39), QStringLiteral("P4-10"));
    QCOMPARE(e.ComboBox1->currentText(), QStringLiteral("P1-1"));
    QCOMPARE(e.Memo2->text(), QStringLiteral("Dear ,"));
    QCOMPARE(e.Memo1->text(), QStringLiteral("Thank you for the\nlovely shirt!"));
    QCOMPARE(e.Memo1->document()->blockCount(), 2);
    QCOMPARE(e.Memo3->text(), QStringLiteral("Your friend"));
    QCOMPARE(e.Edit1->text(), QStringLiteral("Ann"));
    QCOMPARE(e.Edit2->text(), QStringLiteral("5"));
    QCOMPARE(e.Edit3->displayText(), QStringLiteral("07"));
    QCOMPARE(e.Edit4->text(), QStringLiteral("FFF1"));
    QCOMPARE(e.Memo4->toPlainText(), QStringLiteral("Dear Ann,"));
    QVERIFY(!e.Memo4->isEnabled());

    // Another slot from the chooser; position 0 shows the name but not in the estimate.
    e.ComboBox1->setCurrentIndex(kP2_3);
    emit e.ComboBox1->activated(kP2_3);
    QCOMPARE(e.CurrentLetter(), kP2_3);
    QCOMPARE(e.Memo2->text(), QStringLiteral("Hi!"));
    QCOMPARE(e.Memo1->text(), QStringLiteral("A\nB"));
    QCOMPARE(e.Edit1->text(), QStringLiteral("Bob"));
    QCOMPARE(e.Edit2->text(), QStringLiteral("0"));
    QCOMPARE(e.Edit3->text(), QStringLiteral("42"));
    QCOMPARE(e.Edit4->text(), QStringLiteral("1234"));
    QCOMPARE(e.Memo4->toPlainText(), QStringLiteral("Hi!"));

    // Typed text naming a slot, in any case, chooses it; text naming none keeps the
    // slot and shows its letter again.
    QTest::keyClicks(e.ComboBox1->lineEdit(), QString());
    e.ComboBox1->lineEdit()->selectAll();
    QTest::keyClicks(e.ComboBox1->lineEdit(), QStringLiteral("p1-1"));
    QCOMPARE(e.CurrentLetter(), kP1_1);
    QCOMPARE(e.Memo2->text(), QStringLiteral("Dear ,"));
    Retype(e.Memo2, QStringLiteral("typed"));
    QTest::keyClicks(e.ComboBox1->lineEdit(), QStringLiteral("x"));
    QCOMPARE(e.CurrentLetter(), kP1_1);
    QCOMPARE(e.Memo2->text(), QStringLiteral("Dear ,"));
    QCOMPARE(l.f.prompts.shown.size(), 0);
}

void TestLetterEdit::estimate_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("expected");  // "(before)": left as it was
    QTest::addColumn<QString>("error");

    const QString before = QStringLiteral("(before)");
    QTest::newRow("name inserted") << "Dear ,"
                                   << "Ann"
                                   << "5"
                                   << "Dear Ann,"
                                   << "";
    QTest::newRow("at the start") << "Dear ,"
                                  << "Ann"
                                  << "1"
                                  << "DAnnear ,"
                                  << "";
    QTest::newRow("position 0: header alone") << "Dear ,"
                                              << "Ann"
                                              << "0"
                                              << "Dear ,"
                                              << "";
    QTest::newRow("position 00 is 0 too") << "Dear ,"
                                          << "Ann"
                                          << "00"
                                          << "Dear ,"
                                          << "";
    QTest::newRow("past the end: appended") << "Hello Tom!"
                                            << "Ann"
                                            << "32"
                                            << "Hello Tom!Ann"
                                            << "";
    QTest::newRow("empty header") << ""
                                  << "Ann"
                                  << "3"
                                  << "Ann"
                                  << "";
    QTest::newRow("empty name: unchanged") << "Dear ,"
                                           << ""
                                           << "5" << before << "";
    QTest::newRow("empty position: unchanged") << "Dear ,"
                                               << "Ann"
                                               << "" << before << "";
    QTest::newRow("minus sign") << "Dear ,"
                                << "Ann"
                                << "-" << before << "'-' is not a valid integer value";
    QTest::newRow("letter") << "Dear ,"
                            << "Ann"
                            << "x5" << before << "'x5' is not a valid integer value";
    QTest::newRow("no number, no name") << "Dear ,"
                                        << ""
                                        << "x" << before << "";
}

void TestLetterEdit::estimate() {
    QFETCH(QString, header);
    QFETCH(QString, name);
    QFETCH(QString, position);
    QFETCH(QString, expected);
    QFETCH(QString, error);

    LetterFixture l(LetterFixture::SaveWith({{kP1_1, kGreeting}}));
    TForm9& e = l.open();
    {
        const QSignalBlocker q1(e.Memo2), q2(e.Edit1), q3(e.Edit2);
        e.Memo2->setText(header);
        e.Edit1->setText(name);
        e.Edit2->setText(position);  // from code, past the field's own refusals
    }
    e.Memo4->setPlainText(QStringLiteral("(before)"));
    // All three fields run the same estimate.
    for (const auto handler : {&TForm9::Memo2Change, &TForm9::Edit1Change, &TForm9::Edit2Change}) {
        l.f.prompts.clear();
        (e.*handler)();
        QCOMPARE(e.Memo4->toPlainText(), expected);
        QCOMPARE(l.f.prompts.errors(), error.isEmpty() ? QStringList() : QStringList{error});
    }
}

void TestLetterEdit::estimateFollowsTyping() {
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, kGreeting}}));
    TForm9& e = l.open();
    Retype(e.Edit1, QStringLiteral("Jo"));
    QCOMPARE(e.Memo4->toPlainText(), QStringLiteral("Dear Jo,"));
    Retype(e.Memo2, QStringLiteral("Well ,"));
    QCOMPARE(e.Memo4->toPlainText(), QStringLiteral("Well Jo,"));
    // An empty name leaves the estimate; it follows again once there is one.
    Retype(e.Edit1, QString());
    QCOMPARE(e.Memo4->toPlainText(), QStringLiteral("Well Jo,"));
    Retype(e.Memo2, QStringLiteral("Hiya ,"));
    QCOMPARE(e.Memo4->toPlainText(), QStringLiteral("Well Jo,"));
    QTest::keyClicks(e.Edit1, QStringLiteral("Al"));
    QCOMPARE(e.Memo4->toPlainText(), QStringLiteral("Hiya Al,"));
    Retype(e.Edit2, QStringLiteral("0"));
    QCOMPARE(e.Memo4->toPlainText(), QStringLiteral("Hiya ,"));

    // The position takes two digits and nothing else.
    Retype(e.Edit2, QStringLiteral("-1a23"));
    QCOMPARE(e.Edit2->text(), QStringLiteral("12"));
    QCOMPARE(e.Memo4->toPlainText(), QStringLiteral("Hiya ,Al"));
    QCOMPARE(l.f.prompts.shown.size(), 0);
}

void TestLetterEdit::paperStyleField_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");  // empty: nothing typed after loading
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("loads");  // pages asked of the preview after loading

    QTest::newRow("stored 07") << "7"
                               << ""
                               << "07" << true << QStringList{"load 07"};
    QTest::newRow("stored 67") << "67"
                               << ""
                               << "67" << true << QStringList{"load 67"};
    QTest::newRow("stored 68") << "68"
                               << ""
                               << "68" << false << QStringList{};
    QTest::newRow("stored 150") << "150"
                                << ""
                                << "__" << false << QStringList{};
    QTest::newRow("typed 5") << "7"
                             << "5"
                             << "5_" << false << QStringList{"load 07"};
    QTest::newRow("typed 50") << "7"
                              << "50"
                              << "50" << true << QStringList{"load 07", "load 50"};
    QTest::newRow("typed 68") << "7"
                              << "68"
                              << "68" << false << QStringList{"load 07"};
    QTest::newRow("typed 00") << "150"
                              << "00"
                              << "00" << true << QStringList{"load 00"};
    QTest::newRow("letters refused") << "7"
                                     << "a4b"
                                     << "4_" << false << QStringList{"load 07"};
}

void TestLetterEdit::paperStyleField() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, valid);
    QFETCH(QStringList, loads);

    qm::LetterTexts letter = kGreeting;
    letter.paperStyle = stored.toStdU16String();
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, letter}}));
    TForm9& e = l.open();
    if (!typed.isEmpty()) {
        e.Edit3->clear();
        e.Edit3->setCursorPosition(0);
        QTest::keyClicks(e.Edit3, typed);
    }
    QCOMPARE(e.Edit3->displayText(), shown);
    QCOMPARE(e.PaperStyleValid(), valid);
    QCOMPARE(e.Button1->isEnabled(), valid);
    QCOMPARE(e.Button2->isEnabled(), valid);
    QCOMPARE(l.preview.loads(), loads);
    // An invalid field says so; a stored value it cannot show is named on it.
    QCOMPARE(e.Edit3->palette().color(QPalette::Base) != e.Edit1->palette().color(QPalette::Base),
             !valid);
    if (stored.toInt() >= 68 && typed.isEmpty())
        QVERIFY2(e.Edit3->toolTip().contains(stored), qPrintable(e.Edit3->toolTip()));

    // Apply writes what the field holds, or nothing at all while it is invalid.
    const Bytes before = l.workingCopy();
    QTest::mouseClick(e.Button1, Qt::LeftButton);
    e.Button1Click();
    const Bytes after = l.workingCopy();
    const std::uint8_t byte = after[qm::LetterSlotTable[kP1_1].offset + qm::letter::kPaperStyle];
    if (valid)
        QCOMPARE(int(byte), e.Edit3->text().toInt());
    else
        QVERIFY(after == before);
    QCOMPARE(l.f.prompts.shown.size(), 0);
}

void TestLetterEdit::applyWithoutChangesKeepsRecord_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<qm::LetterTexts>("letter");
    QTest::newRow("name kept at position 0")
        << kP2_3 << Letter(u"Hello!", u"Ann", u"0", u"12", u"Body", u"Bye", u"00A5");
    // Longer than the fields let the user type: header and footer 33, position 3 digits.
    QTest::newRow("longer than typing allows")
        << kP3_4
        << Letter(u"abcdefghijklmnopqrstuvwxyz0123456", u"ABCDEFGH", u"255", u"67",
                  u"line one\r\n\r\nline three \u00A0 with a no-break space",
                  u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456");
}

void TestLetterEdit::applyWithoutChangesKeepsRecord() {
    QFETCH(int, slot);
    QFETCH(qm::LetterTexts, letter);
    LetterFixture l(LetterFixture::SaveWith({{slot, letter}}));
    TForm9& e = l.open();
    e.ComboBox1->setCurrentIndex(slot);
    e.ComboBox1Change();
    QCOMPARE(e.Edit1->text(), Text(letter.name));
    QCOMPARE(e.Edit2->text(), Text(letter.namePosition));
    QCOMPARE(e.Memo2->text(), Text(letter.header));

    Bytes expected = l.f.original;
    e.Button1Click();
    QCOMPARE(l.f.prompts.shown.size(), 0);
    // Every byte as stored; the checksums too, as nothing changed.
    QVERIFY(l.workingCopy() == expected);
    QVERIFY(qm::LoadLetter(l.f.form->save().workingCopy(), slot) ==
            qm::DecodeLetter(LetterBytes(expected, slot)));
}

void TestLetterEdit::typingLimits() {
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, Letter(u"", u"", u"0", u"07")}}));
    TForm9& e = l.open();
    const QString many(200, QLatin1Char('m'));
    QTest::keyClicks(e.Memo2, many);
    QCOMPARE(e.Memo2->text().size(), 30);
    QTest::keyClicks(e.Memo3, many);
    QCOMPARE(e.Memo3->text().size(), 30);
    QTest::keyClicks(e.Edit1, many);
    QCOMPARE(e.Edit1->text().size(), 8);

    // The body counts a line break as one of its 190, as it is stored.
    QTest::keyClicks(e.Memo1, QString(100, QLatin1Char('a')));
    QTest::keyClick(e.Memo1, Qt::Key_Return);
    QTest::keyClicks(e.Memo1, many);
    QCOMPARE(e.Memo1->text().size(), 190);
    QCOMPARE(e.Memo1->text().at(100), QLatin1Char('\n'));
    QTest::keyClick(e.Memo1, Qt::Key_Return);
    QCOMPARE(e.Memo1->text().size(), 190);

    // Pasting stops at the limit as well; a full field still lets text be replaced.
    e.Memo2->clear();
    QTest::keyClicks(e.Memo2, QStringLiteral("0123456789"));
    QApplication::clipboard()->setText(QString(40, QLatin1Char('p')));
    e.Memo2->paste();
    QCOMPARE(e.Memo2->text(), QStringLiteral("0123456789") + QString(20, QLatin1Char('p')));
    e.Memo2->selectAll();
    QTest::keyClicks(e.Memo2, QStringLiteral("new"));
    QCOMPARE(e.Memo2->text(), QStringLiteral("new"));

    // So does text composed through an input method.
    QInputMethodEvent composed;
    composed.setCommitString(QString(40, QChar(0x00E9)));
    QApplication::sendEvent(e.Memo2, &composed);
    QCOMPARE(e.Memo2->text(), QStringLiteral("new") + QString(27, QChar(0x00E9)));
}

void TestLetterEdit::unappliedChangesAreLost() {
    LetterFixture l(
        LetterFixture::SaveWith({{kP1_1, kGreeting}, {kP2_5, Letter(u"Yo", u"Cy", u"2", u"33")}}));
    TForm9& e = l.open();
    e.ComboBox1->setCurrentIndex(kP2_5);
    e.ComboBox1Change();
    Retype(e.Memo2, QStringLiteral("changed"));
    Retype(e.Edit1, QStringLiteral("Changed"));

    // Another slot and back.
    e.ComboBox1->setCurrentIndex(kP1_1);
    e.ComboBox1Change();
    e.ComboBox1->setCurrentIndex(kP2_5);
    e.ComboBox1Change();
    QCOMPARE(e.Memo2->text(), QStringLiteral("Yo"));
    QCOMPARE(e.Edit1->text(), QStringLiteral("Cy"));
    QCOMPARE(e.Memo4->toPlainText(), QStringLiteral("YoCy"));

    // Closing and opening again: the same slot, as stored.
    Retype(e.Memo2, QStringLiteral("changed"));
    e.hide();
    e.show();
    QCOMPARE(e.CurrentLetter(), kP2_5);
    QCOMPARE(e.ComboBox1->currentText(), QStringLiteral("P2-5"));
    QCOMPARE(e.Memo2->text(), QStringLiteral("Yo"));
    QVERIFY(l.workingCopy() == l.f.original);
}

void TestLetterEdit::applyThenSaveReachesFile() {
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, kGreeting}}));
    TForm9& e = l.open();
    e.ComboBox1->setCurrentIndex(kP2_5);
    e.ComboBox1Change();
    Retype(e.Memo2, QStringLiteral("Dear ,"));
    Retype(e.Memo1, QStringLiteral("First line"));
    QTest::keyClick(e.Memo1, Qt::Key_Return);
    QTest::keyClicks(e.Memo1, QStringLiteral("second line"));
    Retype(e.Memo3, QStringLiteral("From Tom"));
    Retype(e.Edit1, QStringLiteral("Sue"));
    Retype(e.Edit2, QStringLiteral("5"));
    Retype(e.Edit4, QStringLiteral("fff1"));
    e.Edit3->clear();
    QTest::keyClicks(e.Edit3, QStringLiteral("09"));
    QTest::mouseClick(e.Button1, Qt::LeftButton);
    QCOMPARE(l.f.prompts.shown.size(), 0);

    // Apply alone leaves the user's file as it was.
    QVERIFY(qmtest::ReadFile(l.f.savePath) == l.f.original);
    l.f.prompts.answers.append(true);
    QTest::mouseClick(l.f.form->Image14, Qt::LeftButton);
    QCOMPARE(l.f.prompts.messages(), QStringList{QStringLiteral("Saved!")});

    const Bytes saved = qmtest::ReadFile(l.f.savePath);
    // The four player checksums, by zlib: stored big-endian before each region.
    const std::size_t fields[] = {0x1140, 0x9800, 0x11EC0, 0x1A580};
    for (const std::size_t field : fields) {
        const std::uint32_t crc = qmtest::ZlibCrc(saved, field + 4, 30108);
        const std::uint32_t stored = std::uint32_t{saved[field]} << 24 |
                                     std::uint32_t{saved[field + 1]} << 16 |
                                     std::uint32_t{saved[field + 2]} << 8 | saved[field + 3];
        QCOMPARE(stored, crc);
    }
    QVERIFY(qmtest::ChecksumsValid(saved));

    QProcess cli;
    cli.start(QStringLiteral(QM_CLI_BINARY),
              {QStringLiteral("letters"), Q(l.f.savePath), QStringLiteral("--json")});
    QVERIFY(cli.waitForFinished(10000));
    QCOMPARE(cli.exitCode(), 0);
    const QJsonArray letters = QJsonDocument::fromJson(cli.readAllStandardOutput()).array();
    QCOMPARE(letters.size(), 40);
    const QJsonObject p25 = letters.at(kP2_5).toObject();
    QCOMPARE(p25.value("slot").toString(), QStringLiteral("P2-5"));
    QCOMPARE(p25.value("header").toString(), QStringLiteral("Dear ,"));
    QCOMPARE(p25.value("body").toString(), QStringLiteral("First line\r\nsecond line"));
    QCOMPARE(p25.value("footer").toString(), QStringLiteral("From Tom"));
    QCOMPARE(p25.value("name").toString(), QStringLiteral("Sue"));
    QCOMPARE(p25.value("namePosition").toString(), QStringLiteral("5"));
    QCOMPARE(p25.value("paperStyle").toString(), QStringLiteral("09"));
    QCOMPARE(p25.value("present").toString(), QStringLiteral("FFF1"));
    // The other letters are untouched.
    QCOMPARE(letters.at(kP1_1).toObject().value("name").toString(), QStringLiteral("Ann"));
}

void TestLetterEdit::invalidNumbersWriteNothing_data() {
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty position") << ""
                                    << "FFF1"
                                    << "'' is not a valid integer value";
    QTest::newRow("minus position") << "-"
                                    << "FFF1"
                                    << "'-' is not a valid integer value";
    QTest::newRow("present not hex") << "5"
                                     << "FFG1"
                                     << "'FFG1' is not a valid integer value";
    QTest::newRow("empty present") << "5"
                                   << ""
                                   << "'' is not a valid integer value";
}

void TestLetterEdit::invalidNumbersWriteNothing() {
    QFETCH(QString, position);
    QFETCH(QString, present);
    QFETCH(QString, error);
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, kGreeting}}));
    TForm9& e = l.open();
    Retype(e.Memo2, QStringLiteral("A new header"));
    Retype(e.Edit1, QStringLiteral("Zed"));
    {
        const QSignalBlocker quiet(e.Edit2);
        e.Edit2->setText(position);
    }
    Retype(e.Edit4, present);
    const Bytes copyBefore = l.workingCopy();
    const Bytes windowBefore = l.window();
    l.f.prompts.clear();

    QTest::mouseClick(e.Button1, Qt::LeftButton);
    QCOMPARE(l.f.prompts.errors(), QStringList{error});
    QVERIFY(l.workingCopy() == copyBefore);
    QVERIFY(l.window() == windowBefore);
    // The window stays as it was.
    QVERIFY(e.isVisible());
    QCOMPARE(e.Memo2->text(), QStringLiteral("A new header"));
}

void TestLetterEdit::lettersCommandOpensModalEditor() {
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, kGreeting}}));
    TForm1& form = *l.f.form;
    QWidget* modal = nullptr;
    QString header;
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        header = l.editor->Memo2->text();
        l.editor->close();
    });
    QTest::mouseClick(form.Image7, Qt::LeftButton);
    QCOMPARE(modal, l.editor.get());
    QCOMPARE(header, QStringLiteral("Dear ,"));
    QVERIFY(!l.editor->isVisible());
    // Closing hid the preview with it.
    QCOMPARE(l.preview.calls.last(), QStringLiteral("hide"));
}

void TestLetterEdit::lettersCommandRefusedWithoutSave() {
    Fixture f;
    f.beforeLoad = [](TForm1&) { return false; };
    TForm1& form = f.start(std::nullopt);
    f.prompts.openFiles.clear();
    TForm9 editor(form, f.prompts, &form);
    form.Form9 = &editor;
    QVERIFY(!form.Image7->isEnabled());
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = editor.isVisible();
        editor.close();
    });
    form.Image7Click();
    QVERIFY(!opened);
    QVERIFY(!editor.isVisible());
    form.Form9 = nullptr;
}

void TestLetterEdit::previewFollowsEditor() {
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, kGreeting}}));
    TForm9& e = l.open();
    QCOMPARE(l.preview.calls, QStringList{"load 07"});
    QTest::mouseClick(e.Button2, Qt::LeftButton);
    QCOMPARE(l.preview.calls.last(), QStringLiteral("show"));
    // Each valid change asks for its page, the same one too.
    e.Edit3->clear();
    QTest::keyClicks(e.Edit3, QStringLiteral("07"));
    e.Edit3->clear();
    QTest::keyClicks(e.Edit3, QStringLiteral("4"));
    QCOMPARE(l.preview.calls, (QStringList{"load 07", "show", "load 07"}));
    // ">" does nothing while the field is invalid.
    e.Button2Click();
    QCOMPARE(l.preview.calls.size(), 3);
    e.hide();
    QCOMPARE(l.preview.calls.last(), QStringLiteral("hide"));
}

void TestLetterEdit::labelsFit() {
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, kGreeting}}));
    TForm9& e = l.open();
    const QRect client = e.rect();
    const QList<QLabel*> labels = e.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 16);
    QList<QWidget*> controls;
    for (QWidget* w : e.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QLabel*>(w))
            controls.append(w);
    for (const QLabel* label : labels) {
        const QRect r = label->geometry();
        QVERIFY2(client.contains(r), qPrintable(label->objectName()));
        QVERIFY2(r.width() >= label->sizeHint().width() || label->wordWrap(),
                 qPrintable(label->objectName()));
        QVERIFY2(r.height() >= label->heightForWidth(r.width()) || !label->wordWrap(),
                 qPrintable(label->objectName()));
        for (const QWidget* control : controls)
            QVERIFY2(!r.intersects(control->geometry()),
                     qPrintable(label->objectName() + " under " + control->objectName()));
    }
}

QTEST_MAIN(TestLetterEdit)
#include "tst_letteredit.moc"
