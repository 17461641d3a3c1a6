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

// addColumn and QFETCH hand a row's value over through Qt's meta type system, so a whole letter
// can be a test column only once its type is declared here. The macro has to stand at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(qm::LetterTexts)

namespace {

// Indexes into the 40 letter slots, counted from 0 with ten to a player: P2-3 is (2 - 1) * 10 + (3
// - 1) = 12, and P3-4 is 2 * 10 + 3 = 23. The same number serves as index in the chooser, in
// LetterSlotTable and in the JSON array.
constexpr int kP1_1 = 0, kP2_3 = 12, kP2_5 = 14, kP3_4 = 23;

// Position 5 puts the name after the first five characters, "Dear ", so this letter reads "Dear
// Ann,". No present is given; showsStoredLetter finds FFF1 in that field. Paper style 07 is why
// tests that open this letter see "load 07" as the preview's first call.
const qm::LetterTexts kGreeting =
    Letter(u"Dear ,", u"Ann", u"5", u"07", u"Thank you for the\r\nlovely shirt!", u"Your friend");

// Replaces a field's text as typing would, with its change handler running.
void Retype(QLineEdit* edit, const QString& text) {
    // Deleting the old text first is a change of its own: handlers see an empty field before the
    // first key arrives. With an empty `text` the field simply stays empty, which
    // estimateFollowsTyping uses to clear the name.
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

// The same for the multi-line fields, where the selection is removed through a text cursor. `text`
// should hold no line breaks; the tests send those as a separate Key_Return.
void Retype(LimitedTextEdit* memo, const QString& text) {
    memo->selectAll();
    memo->textCursor().removeSelectedText();
    QTest::keyClicks(memo, text);
}

// Letters hold their texts as UTF-16, as QString does, so nothing is lost or replaced in the
// conversion and the result can be compared with a field's text directly.
QString Text(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

}  // namespace

// Each test builds its own fixture with its own save, so no test relies on what another one left
// behind and they can run singly. A function with a _data partner runs once for each row, with a
// new fixture each time.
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
    void storedUnitsSurviveApply_data();
    void storedUnitsSurviveApply();
    void applyThenSaveReachesFile();
    void invalidNumbersWriteNothing_data();
    void invalidNumbersWriteNothing();
    void lettersCommandOpensModalEditor();
    void lettersCommandRefusedWithoutSave();
    void previewFollowsEditor();
    void labelsFit();
};

// Follows two stored letters from the save into the fields, then changes slots in the two ways a
// user can: by picking from the list and by typing a slot's name.
void TestLetterEdit::showsStoredLetter() {
    LetterFixture l(LetterFixture::SaveWith(
        {{kP1_1, kGreeting},
         {kP2_3, Letter(u"Hi!", u"Bob", u"0", u"42", u"A\r\nB", u"Bye", u"1234")}}));
    LetterEditor& e = l.open();
    QCOMPARE(e.windowTitle(), QStringLiteral("Letter Editor"));
    QCOMPARE(e.size(), QSize(292, 510));
    QCOMPARE(e.letterBox->count(), 40);
    QCOMPARE(e.letterBox->itemText(39), QStringLiteral("P4-10"));
    QCOMPARE(e.letterBox->currentText(), QStringLiteral("P1-1"));
    QCOMPARE(e.headerEdit->text(), QStringLiteral("Dear ,"));
    QCOMPARE(e.bodyEdit->text(), QStringLiteral("Thank you for the\r\nlovely shirt!"));
    // The CR LF in the body is two units of the text but one paragraph break in the document, so
    // the 2 blocks show that it was turned into a real line break.
    QCOMPARE(e.bodyEdit->document()->blockCount(), 2);
    QCOMPARE(e.footerEdit->text(), QStringLiteral("Your friend"));
    QCOMPARE(e.nameEdit->text(), QStringLiteral("Ann"));
    QCOMPARE(e.namePositionEdit->text(), QStringLiteral("5"));
    QCOMPARE(e.paperStyleEdit->displayText(), QStringLiteral("07"));
    QCOMPARE(e.presentEdit->text(), QStringLiteral("FFF1"));
    QCOMPARE(e.headerEstimate->toPlainText(), QStringLiteral("Dear Ann,"));
    QVERIFY(!e.headerEstimate->isEnabled());

    // Another slot from the chooser; position 0 shows the name but not in the estimate.
    e.letterBox->setCurrentIndex(kP2_3);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it to have the editor switch letters.
    emit e.letterBox->activated(kP2_3);
    QCOMPARE(e.currentLetter(), kP2_3);
    QCOMPARE(e.headerEdit->text(), QStringLiteral("Hi!"));
    QCOMPARE(e.bodyEdit->text(), QStringLiteral("A\r\nB"));
    QCOMPARE(e.nameEdit->text(), QStringLiteral("Bob"));
    QCOMPARE(e.namePositionEdit->text(), QStringLiteral("0"));
    QCOMPARE(e.paperStyleEdit->text(), QStringLiteral("42"));
    QCOMPARE(e.presentEdit->text(), QStringLiteral("1234"));
    QCOMPARE(e.headerEstimate->toPlainText(), QStringLiteral("Hi!"));

    // Typed text naming a slot, in any case, chooses it; text naming none keeps the
    // slot and shows its letter again.
    QTest::keyClicks(e.letterBox->lineEdit(), QString());
    // With everything selected the first key replaces the old name. The prefixes "p", "p1" and
    // "p1-" are no slot names; the fourth key completes one.
    e.letterBox->lineEdit()->selectAll();
    QTest::keyClicks(e.letterBox->lineEdit(), QStringLiteral("p1-1"));
    QCOMPARE(e.currentLetter(), kP1_1);
    QCOMPARE(e.headerEdit->text(), QStringLiteral("Dear ,"));
    Retype(e.headerEdit, QStringLiteral("typed"));
    // The answer has to be queued before the key is sent, because the question about the unapplied
    // header comes up while that key is being handled.
    l.f.prompts.unappliedAnswers.append(Prompts::Unapplied::Discard);
    QTest::keyClicks(e.letterBox->lineEdit(), QStringLiteral("x"));
    QCOMPARE(e.currentLetter(), kP1_1);
    QCOMPARE(e.headerEdit->text(), QStringLiteral("Dear ,"));
    // Exactly one question in the whole test: the earlier changes of slot had no edits to lose, so
    // they must not have asked.
    QCOMPARE(l.f.prompts.shown.size(), 1);
    QCOMPARE(l.f.prompts.shown[0].text, QStringLiteral("Apply your changes to P1-1?"));
}

// The position is the number of header characters that stand before the name: 5 in "Dear ," gives
// "Dear " + "Ann" + ",". Position 0 means the name is not shown, and a position beyond the
// header's end appends it.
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
    // The smallest position that shows the name: one header character, "D", comes before it.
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
    // The position counts as a number, not as text, so a leading zero makes no difference.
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
    // An empty position is passed over silently here, as it occurs while the user retypes the
    // field. Apply treats it as an error; see invalidNumbersWriteNothing_data.
    QTest::newRow("empty position: unchanged") << "Dear ,"
                                               << "Ann"
                                               << "" << before << "";
    QTest::newRow("minus sign") << "Dear ,"
                                << "Ann"
                                << "-" << before << "'-' is not a valid integer value";
    QTest::newRow("letter") << "Dear ,"
                            << "Ann"
                            << "x5" << before << "'x5' is not a valid integer value";
    // The name is looked at before the number: without a name there is nothing to insert, so even
    // a position that is no number raises no error.
    QTest::newRow("no number, no name") << "Dear ,"
                                        << ""
                                        << "x" << before << "";
}

// Calls the three change handlers directly on field contents set from code, so a row can also hold
// positions that the field would refuse from the keyboard, such as "x5".
void TestLetterEdit::estimate() {
    QFETCH(QString, header);
    QFETCH(QString, name);
    QFETCH(QString, position);
    QFETCH(QString, expected);
    QFETCH(QString, error);

    LetterFixture l(LetterFixture::SaveWith({{kP1_1, kGreeting}}));
    LetterEditor& e = l.open();
    {
        // Without the blockers each setText would run the estimate on a half-filled set of fields,
        // and a bad position could report its error before the handlers under test are called.
        const QSignalBlocker q1(e.headerEdit), q2(e.nameEdit), q3(e.namePositionEdit);
        e.headerEdit->setText(header);
        e.nameEdit->setText(name);
        e.namePositionEdit->setText(position);  // from code, past the field's own refusals
    }
    // A marker that no estimate produces. Rows expecting "(before)" thereby show that the handler
    // left the box alone and did not write the same text again.
    e.headerEstimate->setPlainText(QStringLiteral("(before)"));
    // All three fields run the same estimate.
    for (const auto handler : {&LetterEditor::onHeaderChanged, &LetterEditor::onNameChanged,
                               &LetterEditor::onNamePositionChanged}) {
        // Cleared for each handler, so each must report the error itself and report it exactly
        // once.
        l.f.prompts.clear();
        (e.*handler)();
        QCOMPARE(e.headerEstimate->toPlainText(), expected);
        QCOMPARE(l.f.prompts.errors(), error.isEmpty() ? QStringList() : QStringList{error});
    }
}

void TestLetterEdit::estimateFollowsTyping() {
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, kGreeting}}));
    LetterEditor& e = l.open();
    // Retype passes through the empty name, which leaves the estimate, and through "J", which
    // gives "Dear J,", before it arrives at "Dear Jo,".
    Retype(e.nameEdit, QStringLiteral("Jo"));
    QCOMPARE(e.headerEstimate->toPlainText(), QStringLiteral("Dear Jo,"));
    Retype(e.headerEdit, QStringLiteral("Well ,"));
    QCOMPARE(e.headerEstimate->toPlainText(), QStringLiteral("Well Jo,"));
    // An empty name leaves the estimate; it follows again once there is one.
    Retype(e.nameEdit, QString());
    QCOMPARE(e.headerEstimate->toPlainText(), QStringLiteral("Well Jo,"));
    Retype(e.headerEdit, QStringLiteral("Hiya ,"));
    QCOMPARE(e.headerEstimate->toPlainText(), QStringLiteral("Well Jo,"));
    // The name's return picks up the header typed in the meantime: the estimate is built from the
    // fields as they are now, not from the last one shown.
    QTest::keyClicks(e.nameEdit, QStringLiteral("Al"));
    QCOMPARE(e.headerEstimate->toPlainText(), QStringLiteral("Hiya Al,"));
    Retype(e.namePositionEdit, QStringLiteral("0"));
    QCOMPARE(e.headerEstimate->toPlainText(), QStringLiteral("Hiya ,"));

    // The position takes two digits and nothing else.
    Retype(e.namePositionEdit, QStringLiteral("-1a23"));
    // Key by key: "-" is refused, "1" taken, "a" refused, "2" taken, and "3" is one digit too
    // many.
    QCOMPARE(e.namePositionEdit->text(), QStringLiteral("12"));
    // "Hiya ," has 6 characters, so position 12 lies past its end and the name is appended.
    QCOMPARE(e.headerEstimate->toPlainText(), QStringLiteral("Hiya ,Al"));
    // Emptying the position while retyping it must not have raised an error on the way.
    QCOMPARE(l.f.prompts.shown.size(), 0);
}

// A style is valid when both digits are there and the number is 0 to 67. The preview is asked for
// a page only when the field becomes valid, so `loads` also shows which intermediate states were
// passed over.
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
    // Two digits, so the field can show it, but one above the highest style: it is displayed,
    // marked invalid and never loaded.
    QTest::newRow("stored 68") << "68"
                               << ""
                               << "68" << false << QStringList{};
    // Three digits do not fit the field, which therefore stays blank ("__"). The tool tip is then
    // the only place where the user can see the stored 150.
    QTest::newRow("stored 150") << "150"
                                << ""
                                << "__" << false << QStringList{};
    // 5 is within the range, but the second place is still blank, so the field is incomplete and
    // thus invalid. The one load comes from opening the letter.
    QTest::newRow("typed 5") << "7"
                             << "5"
                             << "5_" << false << QStringList{"load 07"};
    QTest::newRow("typed 50") << "7"
                              << "50"
                              << "50" << true << QStringList{"load 07", "load 50"};
    QTest::newRow("typed 68") << "7"
                              << "68"
                              << "68" << false << QStringList{"load 07"};
    // Starts from a letter whose own style cannot be loaded, so the single load comes from typing.
    // It also shows that 00 is a style and not an empty field.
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
    LetterEditor& e = l.open();
    if (!typed.isEmpty()) {
        // The field keeps blanks for missing digits, so the cursor is put on the first place;
        // typing then fills it from the left, "5" giving "5_".
        e.paperStyleEdit->clear();
        e.paperStyleEdit->setCursorPosition(0);
        QTest::keyClicks(e.paperStyleEdit, typed);
    }
    QCOMPARE(e.paperStyleEdit->displayText(), shown);
    QCOMPARE(e.paperStyleValid(), valid);
    QCOMPARE(e.applyButton->isEnabled(), valid);
    QCOMPARE(e.previewButton->isEnabled(), valid);
    QCOMPARE(l.preview.loads(), loads);
    // An invalid field says so; a stored value it cannot show is named on it.
    QCOMPARE(e.paperStyleEdit->palette().color(QPalette::Base) !=
                 e.nameEdit->palette().color(QPalette::Base),
             !valid);
    // Only for a stored value still in place: once something is typed, as in the row going from
    // 150 to 00, the tool tip need not name the old number.
    if (stored.toInt() >= 68 && typed.isEmpty())
        QVERIFY2(e.paperStyleEdit->toolTip().contains(stored),
                 qPrintable(e.paperStyleEdit->toolTip()));

    // Apply writes what the field holds, or nothing at all while it is invalid.
    const Bytes before = l.workingCopy();
    // A disabled button swallows the click, so the handler is also called directly to show that it
    // refuses an invalid style by itself. With a valid style Apply runs twice, and the second run
    // must leave the same byte.
    QTest::mouseClick(e.applyButton, Qt::LeftButton);
    e.onApplyClicked();
    const Bytes after = l.workingCopy();
    // The style is a single byte in the record, stored as a number and not as digits: "07" in the
    // field is the byte 7.
    const std::uint8_t byte = after[qm::LetterSlotTable[kP1_1].offset + qm::letter::kPaperStyle];
    if (valid)
        QCOMPARE(int(byte), e.paperStyleEdit->text().toInt());
    else
        QVERIFY(after == before);
    // An invalid style is refused without a message, unlike a bad position or present; the field's
    // colour and the disabled buttons are the notice.
    QCOMPARE(l.f.prompts.shown.size(), 0);
}

// Letters that the fields could spoil merely by showing them: a name that position 0 hides, a
// present with leading zeros, and texts longer than the 30 characters and two digits that can be
// typed.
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
    LetterEditor& e = l.open();
    // Changing the index from code does not count as the user's choice, so the handler that loads
    // the slot's letter is called by hand.
    e.letterBox->setCurrentIndex(slot);
    e.onLetterChosen();
    QCOMPARE(e.nameEdit->text(), Text(letter.name));
    QCOMPARE(e.namePositionEdit->text(), Text(letter.namePosition));
    QCOMPARE(e.headerEdit->text(), Text(letter.header));

    Bytes expected = l.f.original;
    e.onApplyClicked();
    QCOMPARE(l.f.prompts.shown.size(), 0);
    // Every byte as stored; the checksums too, as nothing changed.
    QVERIFY(l.workingCopy() == expected);
    // Reads the letter back through the program's own loader as well, to compare it with the
    // letter decoded straight from the expected bytes.
    QVERIFY(qm::LoadLetter(l.f.form->document().imageForTests().workingCopy(), slot) ==
            qm::DecodeLetter(LetterBytes(expected, slot)));
}

// The fields stop typing short of the room in the record: 30 of 33 units in header and footer, 8
// of 9 in the name, 190 of 193 in the body. Longer stored texts are still shown and kept, as
// applyWithoutChangesKeepsRecord checks.
void TestLetterEdit::typingLimits() {
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, Letter(u"", u"", u"0", u"07")}}));
    LetterEditor& e = l.open();
    const QString many(200, QLatin1Char('m'));
    QTest::keyClicks(e.headerEdit, many);
    QCOMPARE(e.headerEdit->text().size(), 30);
    QTest::keyClicks(e.footerEdit, many);
    QCOMPARE(e.footerEdit->text().size(), 30);
    QTest::keyClicks(e.nameEdit, many);
    QCOMPARE(e.nameEdit->text().size(), 8);

    // A line break is CR LF, two of the 190 (and of the 30 in header and footer);
    // one place left takes no line break.
    QTest::keyClicks(e.bodyEdit, QString(100, QLatin1Char('a')));
    QTest::keyClick(e.bodyEdit, Qt::Key_Return);
    QTest::keyClicks(e.bodyEdit, many);
    // 100 letters, 2 units for the line break and 88 more letters make 190; the other 112 keys are
    // refused.
    QCOMPARE(e.bodyEdit->text().size(), 190);
    QCOMPARE(e.bodyEdit->text().mid(100, 2), QStringLiteral("\r\n"));
    QCOMPARE(e.bodyEdit->text().count(QLatin1Char('a')), 100);
    QCOMPARE(e.bodyEdit->text().count(QLatin1Char('m')), 88);
    // Backspace leaves 189 units. A line break would make 191, so Return does nothing, although a
    // single letter would still fit.
    QTest::keyClick(e.bodyEdit, Qt::Key_Backspace);
    QTest::keyClick(e.bodyEdit, Qt::Key_Return);
    QCOMPARE(e.bodyEdit->text().size(), 189);
    e.footerEdit->clear();
    // 27 letters and a line break make 29 units. A second break would need 31 and is refused, "x"
    // takes the last place, and "y" no longer fits.
    QTest::keyClicks(e.footerEdit, QString(27, QLatin1Char('f')));
    QTest::keyClick(e.footerEdit, Qt::Key_Return);
    QCOMPARE(e.footerEdit->text(), QString(27, QLatin1Char('f')) + QStringLiteral("\r\n"));
    QTest::keyClick(e.footerEdit, Qt::Key_Return);
    QTest::keyClicks(e.footerEdit, QStringLiteral("xy"));
    QCOMPARE(e.footerEdit->text(), QString(27, QLatin1Char('f')) + QStringLiteral("\r\nx"));
    // A selection over a line break gives its two places back.
    e.footerEdit->selectAll();
    // The first "g" replaces all 30 units at once, so the limit has to be reckoned from what
    // remains after the selection is gone; 30 of the 40 letters then fit.
    QTest::keyClicks(e.footerEdit, QString(40, QLatin1Char('g')));
    QCOMPARE(e.footerEdit->text(), QString(30, QLatin1Char('g')));

    // Pasting stops at the limit as well; a full field still lets text be replaced.
    e.headerEdit->clear();
    QTest::keyClicks(e.headerEdit, QStringLiteral("0123456789"));
    // A paste that is too long is cut, not refused: 10 characters are there, so 20 of the 40 go
    // in.
    QApplication::clipboard()->setText(QString(40, QLatin1Char('p')));
    e.headerEdit->paste();
    QCOMPARE(e.headerEdit->text(), QStringLiteral("0123456789") + QString(20, QLatin1Char('p')));
    e.headerEdit->selectAll();
    QTest::keyClicks(e.headerEdit, QStringLiteral("new"));
    QCOMPARE(e.headerEdit->text(), QStringLiteral("new"));

    // So does text composed through an input method.
    QInputMethodEvent composed;
    // Composed text arrives in one event and not as keys, so a limit kept only in key handling
    // would miss it. "new" has 3 characters, which leaves room for 27 of the 40.
    composed.setCommitString(QString(40, QChar(0x00E9)));
    QApplication::sendEvent(e.headerEdit, &composed);
    QCOMPARE(e.headerEdit->text(), QStringLiteral("new") + QString(27, QChar(0x00E9)));
}

// Writes big-endian units into a letter record at `offset`.
void PutUnits(std::span<std::uint8_t> record, std::size_t offset,
              std::initializer_list<std::uint16_t> units) {
    // Two bytes for each unit, the high one first: 0x0141 becomes 01 41. No closing zero is
    // written and the following bytes keep their values, so the caller provides for the end of the
    // text.
    for (const std::uint16_t u : units) {
        record[offset++] = static_cast<std::uint8_t>(u >> 8);
        record[offset++] = static_cast<std::uint8_t>(u & 0xFF);
    }
}

// A copy of one field's raw bytes, two for each unit: the body's 193 units are 386 bytes from
// 0x042. Comparing field by field lets a failure name the field, which comparing whole saves would
// not.
QByteArray FieldBytes(const Bytes& save, int slot, std::size_t offset, std::size_t units) {
    const std::size_t at = qm::LetterSlotTable[slot].offset + offset;
    return QByteArray(reinterpret_cast<const char*>(save.data() + at),
                      static_cast<qsizetype>(2 * units));
}

// With nothing edited each byte has to survive; with one field edited that field is rewritten
// completely and the others keep even the units that their text does not show.
void TestLetterEdit::storedUnitsSurviveApply_data() {
    QTest::addColumn<QString>("edit");
    QTest::newRow("nothing edited") << "";
    QTest::newRow("body edited") << "body";
    QTest::newRow("Enter in the header") << "header";
}

void TestLetterEdit::storedUnitsSurviveApply() {
    QFETCH(QString, edit);
    // CR LF in header and footer, a lone LF in the header, a lone CR in the body,
    // a zero unit and a high byte inside texts, units 191 to 193 of the body.
    Bytes save = LetterFixture::SaveWith({{kP2_5, Letter(u"", u"", u"3", u"12")}});
    // A view into `save`, not a copy: the writes below change the save itself, so they must come
    // before the fixture is built from it.
    const auto record = LetterBytes(save, kP2_5);
    // The field shows less than is stored: the zero unit is skipped and 0x0141 appears as "A", its
    // low byte 0x41. Writing the shown text back would therefore change the record.
    PutUnits(record, 0x000, {'D', 'e', 'a', 'r', 0x0D, 0x0A, 0x0000, 0x0141, ',', 0x0A, '!'});
    // In the body a lone LF is the line break and comes out of the field as CR LF, while a lone CR
    // breaks nothing. In header and footer CR LF is the break.
    PutUnits(record, 0x042, {'o', 'n', 'e', 0x0D, 't', 'w', 'o', 0x0A, 'x'});
    // The last three units of the body, beyond the 190 that can be typed. They do not appear in
    // the field, but an Apply that leaves the body alone has to keep them.
    PutUnits(record, 0x042 + 2 * 190, {'Q', 'R', 'S'});
    PutUnits(record, 0x1C4, {'B', 'y', 'e', 0x0D, 0x0A, 'T', 'o', 'm'});
    PutUnits(record, 0x224, {'A', 0x016E, 'n'});
    // The units were written straight into the bytes, so the checksums over them have to be
    // brought up to date before the save is opened.
    qmtest::FixChecksums(save);
    LetterFixture l(save);
    LetterEditor& e = l.open();
    e.letterBox->setCurrentIndex(kP2_5);
    e.onLetterChosen();
    QCOMPARE(e.headerEdit->text(), QStringLiteral("Dear\r\nA,\n!"));
    QCOMPARE(e.headerEdit->document()->blockCount(), 2);
    QCOMPARE(e.bodyEdit->text(), QStringLiteral("one\rtwo\r\nx"));
    QCOMPARE(e.footerEdit->text(), QStringLiteral("Bye\r\nTom"));
    QCOMPARE(e.nameEdit->text(), QStringLiteral("Ann"));
    // A CR or LF that breaks no line shows as its symbol.
    QCOMPARE(e.bodyEdit->toPlainText(), QStringLiteral("one\u240Dtwo\nx"));
    QCOMPARE(e.headerEdit->toPlainText(), QStringLiteral("Dear\nA,\u240A!"));

    Bytes expected = l.f.original;
    if (edit == "body") {
        Retype(e.bodyEdit, QStringLiteral("new"));
        QTest::keyClick(e.bodyEdit, Qt::Key_Return);
        QTest::keyClicks(e.bodyEdit, QStringLiteral("body"));
        auto r = LetterBytes(expected, kP2_5);
        // An edited field is cleared to its full 193 units before the new text goes in, so the
        // hidden units 191 to 193 go as well. The break typed with Return is stored as a single
        // LF.
        std::fill_n(r.begin() + 0x042, 386, std::uint8_t{0});
        PutUnits(r, 0x042, {'n', 'e', 'w', 0x0A, 'b', 'o', 'd', 'y'});
    } else if (edit == "header") {
        e.headerEdit->clear();
        QTest::keyClicks(e.headerEdit, QStringLiteral("Hi"));
        QTest::keyClick(e.headerEdit, Qt::Key_Return);
        QTest::keyClicks(e.headerEdit, QStringLiteral("you"));
        auto r = LetterBytes(expected, kP2_5);
        // All 33 units of the header are cleared, the stray units behind the old text included.
        // Here the same Return key is stored as CR LF.
        std::fill_n(r.begin(), 66, std::uint8_t{0});
        PutUnits(r, 0x000, {'H', 'i', 0x0D, 0x0A, 'y', 'o', 'u'});
    }
    e.onApplyClicked();
    QCOMPARE(l.f.prompts.shown.size(), 0);
    const Bytes after = l.workingCopy();
    // The fields, then every byte (with the checksums recomputed over them).
    for (const auto& [offset, units] :
         {std::pair<std::size_t, std::size_t>{0x000, 33}, {0x042, 193}, {0x1C4, 33}, {0x224, 9}})
        QCOMPARE(FieldBytes(after, kP2_5, offset, units),
                 FieldBytes(expected, kP2_5, offset, units));
    // After an edit the checksums differ from those in `expected`, which were not recomputed, so
    // the whole save can be compared only when nothing was edited.
    if (edit.isEmpty())
        QVERIFY(after == expected);
    QVERIFY(!e.hasUnappliedChanges());
}

// Follows a letter all the way: fields, Apply into the working copy, Save into the file. The file
// is then checked by zlib's checksum and by the command line program, neither of which goes
// through the editor.
void TestLetterEdit::applyThenSaveReachesFile() {
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, kGreeting}}));
    LetterEditor& e = l.open();
    e.letterBox->setCurrentIndex(kP2_5);
    e.onLetterChosen();
    Retype(e.headerEdit, QStringLiteral("Dear ,"));
    Retype(e.bodyEdit, QStringLiteral("First line"));
    QTest::keyClick(e.bodyEdit, Qt::Key_Return);
    QTest::keyClicks(e.bodyEdit, QStringLiteral("second line"));
    Retype(e.footerEdit, QStringLiteral("From Tom"));
    Retype(e.nameEdit, QStringLiteral("Sue"));
    Retype(e.namePositionEdit, QStringLiteral("5"));
    // Typed in lower case on purpose: the present is stored as a number, and the command line
    // program prints it as "FFF1".
    Retype(e.presentEdit, QStringLiteral("fff1"));
    e.paperStyleEdit->clear();
    QTest::keyClicks(e.paperStyleEdit, QStringLiteral("09"));
    QTest::mouseClick(e.applyButton, Qt::LeftButton);
    QCOMPARE(l.f.prompts.shown.size(), 0);

    // Apply alone leaves the user's file as it was.
    QVERIFY(qmtest::ReadFile(l.f.savePath) == l.f.original);
    // Save asks a question before it writes, so the answer must be waiting before the click.
    l.f.prompts.answers.append(true);
    QTest::mouseClick(l.f.form->saveButton, Qt::LeftButton);
    QCOMPARE(l.f.prompts.messages(), QStringList{QStringLiteral("Saved!")});

    const Bytes saved = qmtest::ReadFile(l.f.savePath);
    // The four player checksums, by zlib: stored big-endian before each region.
    const std::size_t fields[] = {0x1140, 0x9800, 0x11EC0, 0x1A580};
    for (const std::size_t field : fields) {
        // A checksum takes four bytes and its region of 30108 bytes starts right behind it: for
        // the first player the field is at 0x1140 and the region at 0x1144. The fields lie 0x86C0
        // apart.
        const std::uint32_t crc = qmtest::ZlibCrc(saved, field + 4, 30108);
        // The bytes are widened before shifting; a plain byte would be promoted to a signed int,
        // which the top byte could overflow at a shift of 24.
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
    // Output that is not valid JSON would parse to an empty array, so this count also catches a
    // failed parse before single letters are looked at.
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

// Position and present are read only on Apply, and the message quotes the text just as it stands
// in the field, even when that is empty.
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
    LetterEditor& e = l.open();
    // Two valid edits beside the bad number: if Apply wrote field by field before it had checked
    // them all, these would show up in the working copy.
    Retype(e.headerEdit, QStringLiteral("A new header"));
    Retype(e.nameEdit, QStringLiteral("Zed"));
    {
        // Blocked because the position's own change handler would already report "-" as an error;
        // the message checked below has to come from Apply.
        const QSignalBlocker quiet(e.namePositionEdit);
        e.namePositionEdit->setText(position);
    }
    Retype(e.presentEdit, present);
    const Bytes copyBefore = l.workingCopy();
    const Bytes windowBefore = l.window();
    l.f.prompts.clear();

    QTest::mouseClick(e.applyButton, Qt::LeftButton);
    QCOMPARE(l.f.prompts.errors(), QStringList{error});
    QVERIFY(l.workingCopy() == copyBefore);
    QVERIFY(l.window() == windowBefore);
    // The window stays as it was.
    QVERIFY(e.isVisible());
    // The refused edits stay in the fields, so the user can correct the number and apply again
    // without retyping the rest.
    QCOMPARE(e.headerEdit->text(), QStringLiteral("A new header"));
}

void TestLetterEdit::lettersCommandOpensModalEditor() {
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, kGreeting}}));
    MainWindow& form = *l.f.form;
    QWidget* modal = nullptr;
    QString header;
    // The click does not return until the modal editor is closed, so what happens inside has to be
    // scheduled beforehand. The timer fires in the editor's own event loop, notes what it sees and
    // closes the editor; the checks follow once the click has returned.
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        header = l.editor->headerEdit->text();
        l.editor->close();
    });
    QTest::mouseClick(form.lettersButton, Qt::LeftButton);
    QCOMPARE(modal, l.editor.get());
    QCOMPARE(header, QStringLiteral("Dear ,"));
    QVERIFY(!l.editor->isVisible());
    // Closing hid the preview with it.
    QCOMPARE(l.preview.calls.last(), QStringLiteral("hide"));
}

// Uses the plain fixture, started without a save, since LetterFixture opens one. The editor is
// therefore built here and registered by hand.
void TestLetterEdit::lettersCommandRefusedWithoutSave() {
    Fixture f;
    f.beforeLoad = [](const StartupContext&) { return false; };
    MainWindow& form = f.start(std::nullopt);
    f.prompts.openFiles.clear();
    LetterEditor editor(*f.document, f.prompts, &form);
    f.windows().letterEditor = &editor;
    QVERIFY(!form.lettersButton->isEnabled());
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = editor.isVisible();
        editor.close();
    });
    // The disabled button would ignore a click, so the handler is called directly: it has to
    // refuse by itself when no save is open.
    form.onLettersClicked();
    QVERIFY(!opened);
    QVERIFY(!editor.isVisible());
    // The table holds a plain pointer to an editor on this function's stack, and that editor is
    // destroyed before the fixture, so the entry is taken out first.
    f.windows().letterEditor = nullptr;
}

void TestLetterEdit::previewFollowsEditor() {
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, kGreeting}}));
    LetterEditor& e = l.open();
    QCOMPARE(l.preview.calls, QStringList{"load 07"});
    QTest::mouseClick(e.previewButton, Qt::LeftButton);
    QCOMPARE(l.preview.calls.last(), QStringLiteral("show"));
    // Each valid change asks for its page, the same one too.
    e.paperStyleEdit->clear();
    // The first digit leaves the field incomplete and asks for nothing; the second makes it valid
    // and asks for page 07 again, although that page was already loaded. The lone "4" below never
    // gets that far.
    QTest::keyClicks(e.paperStyleEdit, QStringLiteral("07"));
    e.paperStyleEdit->clear();
    QTest::keyClicks(e.paperStyleEdit, QStringLiteral("4"));
    QCOMPARE(l.preview.calls, (QStringList{"load 07", "show", "load 07"}));
    // ">" does nothing while the field is invalid.
    e.onPreviewClicked();
    // Still the three calls from before: the handler was called past the disabled button and
    // showed nothing.
    QCOMPARE(l.preview.calls.size(), 3);
    e.hide();
    QCOMPARE(l.preview.calls.last(), QStringLiteral("hide"));
}

// Checks the layout with the fonts and texts in use: each label lies inside the window, has room
// for its text and covers no control.
void TestLetterEdit::labelsFit() {
    LetterFixture l(LetterFixture::SaveWith({{kP1_1, kGreeting}}));
    LetterEditor& e = l.open();
    const QRect client = e.rect();
    const QList<QLabel*> labels = e.findChildren<QLabel*>();
    // The exact number makes a label that is added or lost noticeable here, so that it is not left
    // out of the checks below.
    QCOMPARE(labels.size(), 16);
    QList<QWidget*> controls;
    // Direct children only, because a widget's geometry is relative to its parent: the line edit
    // inside the chooser, for instance, could not be compared with the labels' rectangles.
    for (QWidget* w : e.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QLabel*>(w))
            controls.append(w);
    for (const QLabel* label : labels) {
        const QRect r = label->geometry();
        QVERIFY2(client.contains(r), qPrintable(label->objectName()));
        // A label that wraps may be narrower than its size hint; it must then be high enough for
        // its text at the width it has, which the next check covers.
        QVERIFY2(r.width() >= label->sizeHint().width() || label->wordWrap(),
                 qPrintable(label->objectName()));
        QVERIFY2(r.height() >= label->heightForWidth(r.width()) || !label->wordWrap(),
                 qPrintable(label->objectName()));
        for (const QWidget* control : controls)
            QVERIFY2(!r.intersects(control->geometry()),
                     qPrintable(label->objectName() + " under " + control->objectName()));
    }
    // The estimate's marks and captions tell what they are.
    for (const QLabel* mark : {e.upperEstimationLabel, e.upperBarMark, e.upperUnderscoreMark,
                               e.lowerEstimationLabel, e.lowerBarMark, e.lowerUnderscoreMark})
        QVERIFY2(mark->toolTip().startsWith(QStringLiteral("Estimation: about where the game ends "
                                                           "a line of the body")),
                 qPrintable(mark->objectName()));
    QVERIFY(e.inGameViewLabel->toolTip().startsWith(QStringLiteral("In-Game View: ")));
    QCOMPARE(e.headerEstimate->toolTip(), e.inGameViewLabel->toolTip());
}

// The tests need widgets, key events and the clipboard, so this main creates a full QApplication.
QTEST_MAIN(TestLetterEdit)
#include "tst_letteredit.moc"
