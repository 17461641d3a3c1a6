// The pattern name editor: choosing a slot, reading and writing the three text
// fields, the bytes around them, fields left alone, typing limits and the state
// kept between openings.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "formfixture.h"
#include "widgets/windowlook.h"
#include "windows/patternnameeditor.h"

using namespace uitest;

namespace {

constexpr int kSlot = qmtest::kKnownSlot2;  // SP1-1
constexpr int kG3 = 54;

// Types each character as a key press carrying it as text, whatever its code.
void TypeText(QWidget* to, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(to, &release);
    }
}

// A known record with recognisable bytes between and before the text fields.
Bytes NamedRecord() {
    Bytes record = qmtest::KnownRecord(2);
    record[0x822] = 0xE1;
    for (std::size_t i = 0x833; i <= 0x838; ++i)
        record[i] = static_cast<std::uint8_t>(0xE2 + i - 0x833);
    for (std::size_t i = 0x849; i <= 0x84C; ++i)
        record[i] = static_cast<std::uint8_t>(0xF0 + i - 0x849);
    return record;
}

void PutBytes(Bytes& record, std::size_t offset, std::size_t length, const QByteArray& bytes) {
    std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(offset), length, std::uint8_t{0});
    std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
}

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

struct FieldInfo {
    std::size_t offset;
    std::size_t bytes;
};
constexpr FieldInfo kName{0x84D, 32}, kCreator{0x839, 16}, kTown{0x823, 16};

// The main window on a save whose slot SP1-1 holds `record`, its list on P1-1,
// with the name editor created and open (as modeless, so the test can go on).
class Naming {
  public:
    explicit Naming(const Bytes& record = NamedRecord()) : f(Save(record)) {
        MainWindow& form = f.start();
        f.windows().patternNameEditor = names =
            new PatternNameEditor(*f.document, f.prompts, &form);
        f.prompts.clear();
        open();
    }
    static Bytes Save(const Bytes& record) {
        Bytes save = qmtest::MakeSyntheticSave();
        qmtest::PutRecord(save, kSlot, record);
        qmtest::FixChecksums(save);
        return save;
    }

    // Opens the window as Pattern Info does, on the main window's selected slot.
    void open() {
        names->chooseSlot(f.form->currentSlot());
        names->show();
        QVERIFY(QTest::qWaitForWindowExposed(names));
    }
    // Picks a slot from the selector's list.
    void choose(const QString& label) {
        const int item = names->slotBox->findText(label);
        QVERIFY(item >= 0);
        names->slotBox->setCurrentIndex(item);
        emit names->slotBox->activated(item);
    }
    // Replaces what the selector's text reads by typing.
    void typeSlot(const QString& text) {
        QLineEdit* line = names->slotBox->lineEdit();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        TypeText(line, text);
    }
    // Replaces a field's text by typing (an empty text clears it).
    static void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            TypeText(edit, text);
    }
    void apply() { QTest::mouseClick(names->applyButton, Qt::LeftButton); }

    Bytes record(int slot = kSlot) const { return f.record(slot); }
    Bytes window() const {
        const auto all = f.form->document().imageForTests().window().all();
        return Bytes(all.begin(), all.end());
    }

    Fixture f;
    PatternNameEditor* names = nullptr;  // owned by the main window
};

}  // namespace

class TestNameEditor : public QObject {
    Q_OBJECT

  private slots:
    void layout();
    void applyWritesField_data();
    void applyWritesField();
    void allFieldsLeaveTheBytesAround();
    void readsBothByteOrders_data();
    void readsBothByteOrders();
    void untouchedFieldKeepsItsBytes();
    void chosenSlotNotTheMainList();
    void noSlotWritesNothing();
    void opensOnTheSelectedSlot();
    void typingLimits();
};

void TestNameEditor::layout() {
    Naming n;
    PatternNameEditor& w = *n.names;
    QCOMPARE(w.windowTitle(), QStringLiteral("Pattern Name Editor"));
    // At least as wide as its place, and wide enough for its title beside the
    // title bar's buttons; the fields take the extra width.
    QCOMPARE(w.height(), 174);
    QCOMPARE(w.width(), std::max(225, TitleFitWidth(w)));
    const int extra = w.width() - 225;
    QCOMPARE(w.slotBox->geometry(), QRect(8, 16, 145, 21));
    // Opened on the main window's selected slot.
    QCOMPARE(w.slotBox->currentText(), QStringLiteral("P1-1"));
    QCOMPARE(w.slotBox->count(), 316);
    QCOMPARE(w.slotBox->itemText(0), QStringLiteral("P1-1"));
    QCOMPARE(w.slotBox->itemText(kG3), QStringLiteral("G-3"));
    QCOMPARE(w.slotBox->itemText(315), QStringLiteral("SP4-64"));
    const struct {
        QLabel* label;
        QString text;
        QPoint at;
        QLineEdit* edit;
        int y;
    } rows[] = {
        {w.patternNameLabel, QStringLiteral("Pattern Name:"), {8, 54}, w.patternNameEdit, 51},
        {w.creatorNameLabel, QStringLiteral("Pattern Creator:"), {8, 81}, w.creatorNameEdit, 78},
        {w.creatorTownLabel, QStringLiteral("Creator's Town:"), {8, 109}, w.creatorTownEdit, 106}};
    for (const auto& row : rows) {
        QCOMPARE(row.label->text(), row.text);
        QCOMPARE(row.label->pos(), row.at);
        // The label ends before its field starts.
        QVERIFY2(row.label->x() + row.label->sizeHint().width() <= 94, qPrintable(row.text));
        QCOMPARE(row.edit->geometry(), QRect(94, row.y, 121 + extra, 21));
    }
    QCOMPARE(w.patternNameEdit->text(), QStringLiteral("Name1"));
    QCOMPARE(w.applyButton->geometry(), QRect(80 + extra / 2, 143, 59, 24));
    QCOMPARE(w.applyButton->text(), QStringLiteral("Apply"));
    QCOMPARE(*w.baseOffset(), qm::PatternOffset(0) + 0x823u);
    // The count line fits between the last field and Apply.
    QVERIFY(w.countLabel->geometry().top() >= w.creatorTownEdit->geometry().bottom());
    QVERIFY(w.countLabel->geometry().bottom() < w.applyButton->geometry().top());
}

void TestNameEditor::applyWritesField_data() {
    QTest::addColumn<int>("edit");  // 1, 2 or 3
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");  // the field's bytes before the zeros
    QTest::addColumn<QString>("readBack");

    QTest::newRow("name AB") << 1 << "AB" << Hex("41004200") << "AB";
    QTest::newRow("creator cleared") << 2 << "" << QByteArray() << "";
    QTest::newRow("name of 16 characters")
        << 1 << "ABCDEFGHIJKLMNOP"
        << Hex("4100420043004400450046004700480049004a004b004c004d004e004f005000")
        << "ABCDEFGHIJKLMNOP";
    QTest::newRow("name of 15 characters")
        << 1 << "ABCDEFGHIJKLMNO"
        << Hex("4100420043004400450046004700480049004a004b004c004d004e004f00") << "ABCDEFGHIJKLMNO";
    QTest::newRow("town of 8 characters")
        << 3 << "Oakhaven" << Hex("4f0061006b0068006100760065006e00") << "Oakhaven";
    QTest::newRow("e acute") << 1 << QStringLiteral("\u00e9") << Hex("e900")
                             << QStringLiteral("\u00e9");
    QTest::newRow("code 0x3042") << 1 << QStringLiteral("\u3042") << Hex("4230") << "B0";
}

void TestNameEditor::applyWritesField() {
    QFETCH(int, edit);
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);

    Naming n;
    const Bytes original = n.record();
    n.choose(QStringLiteral("SP1-1"));
    QCOMPARE(n.names->patternNameEdit->text(), QStringLiteral("Name2"));
    QCOMPARE(n.names->creatorNameEdit->text(), QStringLiteral("Maker"));
    QCOMPARE(n.names->creatorTownEdit->text(), QStringLiteral("Town"));

    QLineEdit* const edits[] = {n.names->patternNameEdit, n.names->creatorNameEdit,
                                n.names->creatorTownEdit};
    const FieldInfo fields[] = {kName, kCreator, kTown};
    QLineEdit* target = edits[edit - 1];
    const FieldInfo field = fields[edit - 1];
    Naming::type(target, text);
    n.apply();
    QVERIFY(n.names->isVisible());
    QVERIFY(n.f.prompts.shown.isEmpty());

    Bytes expected = original;
    PutBytes(expected, field.offset, field.bytes, stored);
    QCOMPARE(n.record(), expected);

    n.choose(QStringLiteral("SP1-1"));
    QCOMPARE(target->text(), readBack);
}

void TestNameEditor::allFieldsLeaveTheBytesAround() {
    Naming n;
    const Bytes original = n.record();
    n.choose(QStringLiteral("SP1-1"));
    Naming::type(n.names->patternNameEdit, QStringLiteral("ABCDEFGHIJKLMNOP"));
    Naming::type(n.names->creatorNameEdit, QStringLiteral("ABCDEFGH"));
    Naming::type(n.names->creatorTownEdit, QStringLiteral("ABCDEFGH"));
    n.apply();
    const Bytes after = n.record();
    QCOMPARE(after[0x822], original[0x822]);
    for (std::size_t i = 0x833; i <= 0x838; ++i)
        QCOMPARE(after[i], original[i]);
    for (std::size_t i = 0x849; i <= 0x84C; ++i)
        QCOMPARE(after[i], original[i]);
    // Nothing outside the three fields changed, in this slot or any other.
    Bytes expected = n.f.original;
    Bytes record = original;
    for (const FieldInfo field : {kName, kCreator, kTown})
        for (std::size_t i = 0; i < field.bytes; i += 2) {
            record[field.offset + i] = static_cast<std::uint8_t>('A' + i / 2);
            record[field.offset + i + 1] = 0;
        }
    qmtest::PutRecord(expected, kSlot, record);
    const Bytes window(expected.begin() + qm::kWindowStart, expected.begin() + qm::kWindowEnd);
    QCOMPARE(n.window(), window);
}

void TestNameEditor::readsBothByteOrders_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("low byte first") << Hex("41004200") << "AB";
    QTest::newRow("high byte first") << Hex("00410042") << "AB";
    QTest::newRow("zeros inside") << Hex("4100000000004200") << "AB";
    QTest::newRow("code 0x3042") << Hex("4230") << "B0";
}

void TestNameEditor::readsBothByteOrders() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    Bytes record = NamedRecord();
    PutBytes(record, kName.offset, kName.bytes, stored);
    Naming n(record);
    n.choose(QStringLiteral("SP1-1"));
    QCOMPARE(n.names->patternNameEdit->text(), shown);
}

void TestNameEditor::untouchedFieldKeepsItsBytes() {
    // A name stored as the one character U+3042 reads back as "B0"; written back
    // from the field it would become 42 00 30 00.
    Bytes record = NamedRecord();
    PutBytes(record, kName.offset, kName.bytes, Hex("4230"));
    Naming n(record);
    n.choose(QStringLiteral("SP1-1"));
    QCOMPARE(n.names->patternNameEdit->text(), QStringLiteral("B0"));

    // Apply with nothing typed writes nothing.
    const Bytes before = n.window();
    n.apply();
    QCOMPARE(n.window(), before);

    // Apply after changing the creator writes the creator only.
    Naming::type(n.names->creatorNameEdit, QStringLiteral("Jo"));
    n.apply();
    Bytes expected = record;
    PutBytes(expected, kCreator.offset, kCreator.bytes, Hex("4a006f00"));
    QCOMPARE(n.record(), expected);

    // Typing in the name, even the same text again, writes it as shown.
    Naming::type(n.names->patternNameEdit, QStringLiteral("B0"));
    n.apply();
    PutBytes(expected, kName.offset, kName.bytes, Hex("42003000"));
    QCOMPARE(n.record(), expected);

    // A cleared field is a change: zeros.
    Naming::type(n.names->patternNameEdit, QString());
    n.apply();
    PutBytes(expected, kName.offset, kName.bytes, QByteArray());
    QCOMPARE(n.record(), expected);
}

void TestNameEditor::chosenSlotNotTheMainList() {
    Naming n;
    MainWindow& form = *n.f.form;
    QCOMPARE(form.currentSlot(), 0);
    const Bytes p11 = n.record(0);
    const Bytes g3 = n.record(kG3);

    n.choose(QStringLiteral("G-3"));
    QCOMPARE(*n.names->baseOffset(), qm::PatternOffset(kG3) + 0x823u);
    Naming::type(n.names->patternNameEdit, QStringLiteral("Zed"));
    n.apply();
    Bytes expected = g3;
    PutBytes(expected, kName.offset, kName.bytes, Hex("5a0065006400"));
    QCOMPARE(n.record(kG3), expected);
    QCOMPARE(n.record(0), p11);

    // Typed in any case, a slot's label chooses that slot.
    n.typeSlot(QStringLiteral("sp1-1"));
    QCOMPARE(n.names->patternNameEdit->text(), QStringLiteral("Name2"));
    n.typeSlot(QStringLiteral("g-3"));
    QCOMPARE(n.names->patternNameEdit->text(), QStringLiteral("Zed"));
}

void TestNameEditor::noSlotWritesNothing() {
    Naming n;
    const Bytes before = n.window();
    // A typed text that names no slot empties the fields and unchooses the slot.
    n.choose(QStringLiteral("SP1-1"));
    n.typeSlot(QStringLiteral("SP1-"));
    QVERIFY(!n.names->baseOffset());
    for (QLineEdit* edit :
         {n.names->patternNameEdit, n.names->creatorNameEdit, n.names->creatorTownEdit})
        QVERIFY(edit->text().isEmpty());
    Naming::type(n.names->patternNameEdit, QStringLiteral("Lost"));
    Naming::type(n.names->creatorNameEdit, QString());
    n.apply();
    QCOMPARE(n.window(), before);
    QVERIFY(n.f.prompts.shown.isEmpty());
}

void TestNameEditor::opensOnTheSelectedSlot() {
    Naming n;
    MainWindow& form = *n.f.form;
    n.choose(QStringLiteral("SP1-1"));
    Naming::type(n.names->creatorNameEdit, QStringLiteral("Kim"));
    // Closing with the text not applied asks; Cancel keeps the window as it is.
    n.f.prompts.unappliedAnswers = {Prompts::Unapplied::Cancel, Prompts::Unapplied::Apply};
    n.names->close();
    QVERIFY(n.names->isVisible());
    QCOMPARE(n.names->creatorNameEdit->text(), QStringLiteral("Kim"));
    QCOMPARE(n.record(), NamedRecord());
    n.names->close();
    QVERIFY(!n.names->isVisible());
    Bytes expected = NamedRecord();
    PutBytes(expected, kCreator.offset, kCreator.bytes, Hex("4b0069006d00"));
    QCOMPARE(n.record(), expected);
    QCOMPARE(n.f.prompts.shown.size(), 2);
    QCOMPARE(n.f.prompts.shown[1].text, QStringLiteral("Apply your changes to SP1-1?"));

    // Pattern Info (Ctrl+N) opens on the main window's selected slot, read afresh:
    // P1-1, then SP1-1 with the creator applied, and after an undo without it.
    QString shown;
    auto look = [&] {
        QTimer::singleShot(0, n.names, [&] {
            shown = n.names->slotBox->currentText() + QLatin1Char(' ') +
                    n.names->creatorNameEdit->text();
            n.names->close();
        });
        form.onPatternInfoClicked();
    };
    look();
    QCOMPARE(shown, QStringLiteral("P1-1 Maker"));
    form.selectSlot(kSlot);
    look();
    QCOMPARE(shown, QStringLiteral("SP1-1 Kim"));
    n.f.document->undo();
    look();
    QCOMPARE(shown, QStringLiteral("SP1-1 Maker"));
    QVERIFY(n.f.prompts.unexpected.isEmpty());
}

void TestNameEditor::typingLimits() {
    // A creator of sixteen non-zero bytes reads as sixteen characters.
    Bytes record = NamedRecord();
    PutBytes(record, kCreator.offset, kCreator.bytes, QByteArray("ABCDEFGHIJKLMNOP"));
    Naming n(record);
    n.choose(QStringLiteral("SP1-1"));
    QCOMPARE(n.names->creatorNameEdit->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));

    // It can be shortened by typing, not lengthened.
    n.names->creatorNameEdit->setFocus();
    n.names->creatorNameEdit->end(false);
    QTest::keyClick(n.names->creatorNameEdit, Qt::Key_Z);
    QCOMPARE(n.names->creatorNameEdit->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    QTest::keyClick(n.names->creatorNameEdit, Qt::Key_Backspace);
    QCOMPARE(n.names->creatorNameEdit->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
    n.apply();
    Bytes expected = record;
    PutBytes(expected, kCreator.offset, kCreator.bytes, Hex("41004200430044004500460047004800"));
    QCOMPARE(n.record(), expected);

    // Typed text stops at the field's length, and the line beneath says so.
    Naming::type(n.names->patternNameEdit, QStringLiteral("ABCDEFGHIJKLMNO"));
    QCOMPARE(n.names->countLabel->text(), QStringLiteral("15 of 16 characters"));
    Naming::type(n.names->patternNameEdit, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    QCOMPARE(n.names->patternNameEdit->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    QCOMPARE(n.names->countLabel->text(), QStringLiteral("Only 16 characters fit"));
    QTest::keyClick(n.names->patternNameEdit, Qt::Key_Backspace);
    QCOMPARE(n.names->countLabel->text(), QStringLiteral("15 of 16 characters"));
    // A paste that does not fit is cut, with the same word.
    n.names->patternNameEdit->selectAll();
    n.names->patternNameEdit->insert(QStringLiteral("A name far longer than sixteen"));
    QCOMPARE(n.names->patternNameEdit->text(), QStringLiteral("A name far longe"));
    QCOMPARE(n.names->countLabel->text(), QStringLiteral("Only 16 characters fit"));

    Naming::type(n.names->creatorTownEdit, QStringLiteral("ABCDEFGHIJ"));
    QCOMPARE(n.names->creatorTownEdit->text(), QStringLiteral("ABCDEFGH"));
    QCOMPARE(n.names->countLabel->text(), QStringLiteral("Only 8 characters fit"));
    // Typing in the middle of a full field adds nothing.
    n.names->creatorTownEdit->setCursorPosition(3);
    QTest::keyClick(n.names->creatorTownEdit, Qt::Key_X);
    QCOMPARE(n.names->creatorTownEdit->text(), QStringLiteral("ABCDEFGH"));
    QCOMPARE(n.names->countLabel->text(), QStringLiteral("Only 8 characters fit"));
    // Each field tells its limit.
    QCOMPARE(n.names->patternNameEdit->toolTip(), QStringLiteral("At most 16 characters"));
    QCOMPARE(n.names->creatorNameEdit->toolTip(), QStringLiteral("At most 8 characters"));
}

QTEST_MAIN(TestNameEditor)
#include "tst_nameeditor.moc"
