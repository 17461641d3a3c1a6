/*
 * Lets the user edit one letter of the loaded save in a fixed-size dialog. ShowLetter reads the
 * texts of slot current_ from the working copy into the fields, and Button1Click gathers them
 * again through fieldTexts and stores them under the same slot. In between, changes to header,
 * name or position refresh the estimate in Memo4, and the paper style decides whether Apply and
 * the preview button are enabled. Loading runs with the fields' signals blocked, so ShowLetter
 * must set the estimate and the button state itself afterwards. LimitedMemo supplies the memos
 * that keep typed, pasted and composed text within a length.
 */
#include "letteredit.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QValidator>
#include <algorithm>
#include <exception>

#include "prompts.h"
#include "quiltmarkform.h"
#include "save/errors.h"
#include "windowlook.h"

namespace {

constexpr int kClientWidth = 292;
constexpr int kClientHeight = 510;
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kInvalidBackground(0xFF, 0xE1, 0xE1);

// QString already holds UTF-16, so the units are copied without conversion. The length is passed
// explicitly, which keeps a null character inside the text from ending it early.
std::u16string ToU16(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

QString FromU16(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// Typed input: digits only, at most `max` of them. Text set from code is not
// checked, so a longer stored value shows whole.
class TypedDigits : public QValidator {
  public:
    TypedDigits(QObject* parent, int max) : QValidator(parent), max_(max) {}
    // Invalid makes the line edit refuse the change, so a third digit does not appear when max is
    // 2. Empty text passes, because the loop finds nothing to refuse; without that the field could
    // not be cleared before typing a new number.
    State validate(QString& input, int&) const override {
        if (input.size() > max_)
            return Invalid;
        for (QChar c : input)
            if (c < u'0' || c > u'9')
                return Invalid;
        return Acceptable;
    }

  private:
    int max_;
};

}  // namespace

// ----------------------------------------------------------------- LimitedMemo

LimitedMemo::LimitedMemo(QWidget* parent, int limit) : QPlainTextEdit(parent), limit_(limit) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab then moves on to the next field, which the tab order set in createControls relies on,
    // instead of typing a tab into the letter.
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
}

QString LimitedMemo::text() const {
    // toPlainText() would also turn no-break spaces into plain ones.
    QString text = document()->toRawText();
    // Raw text ends paragraphs with U+2029 and marks soft breaks with U+2028. One character
    // replaces one, so the length still agrees with the count that room() works with.
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return text;
}

// Each CR LF pair becomes one line feed, so a break counts once against the limit. The limit
// itself is not applied here: a stored text that is longer is shown whole, and room() then goes
// negative.
void LimitedMemo::setText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(plain);
}

// The characters that can still be inserted. A selection counts as free, since the insertion
// replaces it: with a limit of 30, 30 characters present and 5 of them selected, the result is 30
// - (30 - 5) = 5. The result is negative for a text over the limit, so callers that cut text to it
// clamp it at 0 first.
int LimitedMemo::room() const {
    const QTextCursor cursor = textCursor();
    // characterCount() includes the paragraph separator that closes the document, so an empty one
    // reports 1.
    const int length = document()->characterCount() - 1;
    return limit_ - (length - (cursor.selectionEnd() - cursor.selectionStart()));
}

void LimitedMemo::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly()) {
        const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const QString typed = event->text();
        const bool command =
            event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Enter is tested by key because its text is a control character that isPrint() refuses.
        // Backspace, arrows and shortcuts do not count as inserting, so they still work in a full
        // memo.
        const bool inserts = lineBreak || (!command && !typed.isEmpty() && typed.at(0).isPrint());
        if (inserts && room() < (lineBreak ? 1 : typed.size())) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Pasted and dropped text arrives here without passing keyPressEvent, so it needs its own check.
// What fits is kept: with 28 of 30 characters used, "abcd" goes in as "ab".
void LimitedMemo::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    textCursor().insertText(text.left(std::max(0, room())));
    ensureCursorVisible();
}

void LimitedMemo::inputMethodEvent(QInputMethodEvent* event) {
    // Text composed through an input method (dead keys, compose sequences) counts
    // as typed.
    const QString commit = event->commitString();
    if (isReadOnly() || commit.size() <= room()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The event is rebuilt with a shortened commit string. The preedit text, attributes and
    // replacement range are carried over, so that the composition in progress goes on as the input
    // method expects.
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(commit.left(std::max(0, room())), event->replacementStart(),
                        event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}

// -------------------------------------------------------------------- estimate

QString EstimateHeaderText(const QString& header, const QString& name, long long position) {
    // The game keeps the low 8 bits of the position (Apply stores no more), and
    // 0 means the letter has no name in it.
    const long long stored = position & 0xFF;
    if (stored == 0 || name.isEmpty())
        return header;
    // A position past the end puts the name at the end. For the header "Dear !" and position 5,
    // the name lands between "Dear " and "!". Position 300 is stored as 300 - 256 = 44, which is
    // past the end of that header, and 256 is stored as 0, so no name is shown.
    const qsizetype k = std::min<qsizetype>(static_cast<qsizetype>(stored), header.size());
    return header.left(k) + name + header.mid(k);
}

// ---------------------------------------------------------------------- TForm9

TForm9::TForm9(TForm1& main, Prompts& prompts, QWidget* parent)
    : QDialog(parent, kToolWindowFlags), main_(main), prompts_(prompts) {
    createControls();
    FormCreate();
}

void TForm9::createControls() {
    setWindowTitle(QStringLiteral("Letter Editor"));
    QFont font(QStringLiteral("Tahoma"));
    // Where Tahoma is missing, a face of about its width keeps the labels within
    // the places they were given.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Verdana"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    // In pixels, like the positions below; a point size would vary with the screen's resolution
    // and push the labels out of place.
    font.setPixelSize(11);
    setFont(font);
    SetFixedWhiteFace(*this, kClientWidth, kClientHeight);
    CentreOnScreen(*this);

    auto label = [this](const char* name, const QString& text, int x, int y, bool grey) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        if (grey) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, kGrey);
            l->setPalette(p);
        }
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    auto lineEdit = [this](const char* name, int x, int y, int w, int h) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(x, y, w, h);
        return e;
    };
    auto memo = [this](const char* name, int limit, int x, int y, int w, int h) {
        auto* m = new LimitedMemo(this, limit);
        m->setObjectName(QLatin1String(name));
        m->setGeometry(x, y, w, h);
        return m;
    };
    const QString bar = QStringLiteral(" | ");

    Label16 = label("Label16", QStringLiteral("Letter:"), 8, 11, false);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(224, 8, 58, 21);
    ComboBox1->setEditable(true);
    // Typed text must not become a new item, because an item's index is used as the slot number.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCompleter(nullptr);
    // Items go in table order, so that the combo box index can serve as current_ and be passed to
    // LoadLetter and StoreLetter.
    for (const qm::LetterSlot& slot : qm::LetterSlotTable)
        ComboBox1->addItem(
            QString::fromLatin1(slot.label().data(), static_cast<qsizetype>(slot.label().size())));
    ComboBox1->setCurrentIndex(0);

    Label5 =
        label("Label5", QStringLiteral("Name Position (0-32, 0 = not included):"), 8, 35, false);
    Edit2 = lineEdit("Edit2", 225, 32, 57, 21);
    Edit2->setValidator(new TypedDigits(Edit2, 2));

    Label7 = label("Label7", QStringLiteral("Present Hex (FFF1 = no present):"), 8, 62, false);
    Edit4 = lineEdit("Edit4", 224, 59, 58, 21);

    Label6 = label("Label6", QStringLiteral("Paper Style (00-67):"), 8, 89, false);
    Edit3 = lineEdit("Edit3", 225, 86, 53, 21);
    // Two digits, with "_" shown for an empty place. text() leaves the blanks out, so a
    // half-filled field gives one character and fails PaperStyleValid.
    Edit3->setInputMask(QStringLiteral("99;_"));

    Label1 = label("Label1", QStringLiteral("Header:"), 8, 116, false);
    Button2 = new QPushButton(QStringLiteral(">"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(256, 113, 26, 16);

    Memo2 = memo("Memo2", 30, 8, 135, 273, 38);
    Memo4 = new QPlainTextEdit(this);
    Memo4->setObjectName(QStringLiteral("Memo4"));
    Memo4->setGeometry(8, 179, 273, 38);
    Memo4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo4->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo4->document()->setDocumentMargin(2);
    Memo4->setReadOnly(true);
    Memo4->setEnabled(false);

    Label11 = label("Label11", QStringLiteral("__"), 134, 219, false);
    Label8 = label("Label8", QStringLiteral("In-Game View"), 215, 223, true);
    Label3 = label("Label3", QStringLiteral("Body:"), 8, 235, false);
    Label13 = label("Label13", QStringLiteral("Estimation"), 97, 235, true);
    Label9 = label("Label9", bar, 155, 235, false);

    Memo1 = memo("Memo1", 190, 13, 254, 172, 113);

    Label15 = label("Label15", QStringLiteral("Body text will wrap"), 190, 302, true);
    // Two lines rather than past the window's edge in a wider face.
    Label15->setWordWrap(true);
    // The width, 292 - 190 - 4 = 98 pixels, has to be fixed before adjustSize(), which then finds
    // the height the wrapped text needs.
    Label15->setFixedWidth(kClientWidth - 190 - 4);
    Label15->adjustSize();
    Label14 = label("Label14", QStringLiteral("Estimation"), 97, 373, true);
    Label10 = label("Label10", bar, 155, 381, false);
    Label12 = label("Label12", QStringLiteral("__"), 134, 381, false);

    Label2 = label("Label2", QStringLiteral("Footer:"), 8, 389, false);
    Memo3 = memo("Memo3", 30, 8, 408, 273, 48);
    Label4 = label("Label4", QStringLiteral("Name:"), 8, 462, false);
    Edit1 = lineEdit("Edit1", 8, 481, 192, 21);
    Edit1->setMaxLength(8);
    Button1 = new QPushButton(QStringLiteral("Apply"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(207, 480, 75, 21);

    // Enter in a field types nothing and applies nothing.
    for (QPushButton* b : {Button1, Button2}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would click
        // one.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    setTabOrder(ComboBox1, Edit2);
    setTabOrder(Edit2, Edit4);
    setTabOrder(Edit4, Edit3);
    setTabOrder(Edit3, Button2);
    setTabOrder(Button2, Memo2);
    setTabOrder(Memo2, Memo1);
    setTabOrder(Memo1, Memo3);
    setTabOrder(Memo3, Edit1);
    setTabOrder(Edit1, Button1);

    // Events to handlers.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(); });
    // textChanged also fires for text set from code, which is why ShowLetter and clearFields block
    // these signals while they fill the fields.
    connect(Memo2, &QPlainTextEdit::textChanged, this, &TForm9::Memo2Change);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm9::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TForm9::Edit2Change);
    connect(Edit3, &QLineEdit::textChanged, this, &TForm9::Edit3Change);
    connect(Edit3, &QLineEdit::textEdited, this, [this] {
        // Once the user picks a style, the note about the stored one is done.
        storedStyleNote_.clear();
        Edit3->setToolTip({});
    });
    connect(Button1, &QPushButton::clicked, this, &TForm9::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm9::Button2Click);
}

// Handlers put work that may throw in here, since Qt does not support exceptions that leave a
// handler and pass through its event loop.
void TForm9::guarded(const std::function<void()>& body) {
    ShowErrors(prompts_, this, body);
}

void TForm9::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Reloading the letter then would overwrite edits that have not been applied.
    if (!event->spontaneous())
        FormShow();
}

void TForm9::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

// ------------------------------------------------------------------- handlers

void TForm9::FormCreate() {
    current_ = 0;
}

// current_ keeps its value while the dialog is closed, so it opens again on the last letter. The
// texts are read afresh from the working copy, and edits that were not applied are gone.
void TForm9::FormShow() {
    guarded([&] {
        {
            const QSignalBlocker quiet(ComboBox1);
            ComboBox1->setCurrentIndex(current_);
        }
        ShowLetter();
    });
}

void TForm9::FormHide() {
    if (Form11)
        Form11->HidePreview();
}

void TForm9::ComboBox1Change() {
    guarded([&] {
        // Typed text counts as the slot it names, in any case.
        const int index = ComboBox1->findText(ComboBox1->currentText(), Qt::MatchFixedString);
        // Text that names no slot gives -1 and leaves current_ alone; ShowLetter then loads the
        // same letter again.
        if (index >= 0)
            current_ = index;
        ShowLetter();
    });
}

// Loads into a local first, so the fields are filled only after the whole letter was read. Callers
// run it inside guarded, which receives the exception passed on below.
void TForm9::ShowLetter() {
    qm::LetterTexts texts;
    try {
        texts = qm::LoadLetter(main_.save().workingCopy(), current_);
    } catch (...) {
        // Never leave another letter's texts under this slot for Apply to write.
        clearFields();
        throw;
    }

    // Filled in this order; the handlers of the fields are quiet meanwhile and the
    // final state is set below.
    {
        // Without the blockers, setting the header would at once run an estimate with the previous
        // letter's name and position.
        const QSignalBlocker q2(Memo2), q1(Memo1), q3(Memo3), q4(Edit3), q5(Edit4), q6(Edit1),
            q7(Edit2);
        Memo2->setText(FromU16(texts.header));
        Memo1->setText(FromU16(texts.body));
        Memo3->setText(FromU16(texts.footer));
        const QString style = FromU16(texts.paperStyle);
        // A stored style past 99 has three digits; the field holds two. It is shown
        // empty (and so invalid) and stays stored as long as nothing else is chosen.
        Edit3->setText(style.size() == 2 ? style : QString());
        storedStyleNote_.clear();
        // Both conditions are needed: "67" passes, "68" has two digits but is out of range, and
        // "100" is too long.
        const bool styleValid = style.size() == 2 && style.toInt() < 68;
        if (!styleValid)
            // As a paragraph, so that the hint wraps.
            storedStyleNote_ = QStringLiteral(
                                   "<p>This letter's paper style is %1, which is not one of 00 "
                                   "to 67. It stays as it is unless you choose one of those "
                                   "and apply.</p>")
                                   .arg(style);
        Edit3->setToolTip(storedStyleNote_);
        Edit4->setText(FromU16(texts.present));
        Edit1->setText(FromU16(texts.name));
        Edit2->setText(FromU16(texts.namePosition));
    }
    const long long position = qm::ParseDecimalText(texts.namePosition);
    // Set directly, because EstimateHeader returns early when the name is empty and would leave
    // the previous letter's header on show.
    Memo4->setPlainText(EstimateHeaderText(Memo2->text(), Edit1->text(), position));
    // Called by hand, as the blocked signal did not run it; it sets the buttons and the field's
    // colour and hands a valid style to Form11.
    Edit3Change();
}

void TForm9::clearFields() {
    const QSignalBlocker q2(Memo2), q1(Memo1), q3(Memo3), q4(Edit3), q5(Edit4), q6(Edit1),
        q7(Edit2);
    for (LimitedMemo* m : {Memo2, Memo1, Memo3})
        m->clear();
    for (QLineEdit* e : {Edit3, Edit4, Edit1, Edit2})
        e->clear();
    Memo4->clear();
    storedStyleNote_.clear();
    Edit3->setToolTip({});
    // Edit3Change does not run while the signals are blocked, so the buttons are disabled here.
    // This keeps Apply from storing the emptied fields.
    Button1->setEnabled(false);
    Button2->setEnabled(false);
}

void TForm9::Memo2Change() {
    guarded([&] { EstimateHeader(); });
}

void TForm9::Edit1Change() {
    guarded([&] { EstimateHeader(); });
}

void TForm9::Edit2Change() {
    guarded([&] { EstimateHeader(); });
}

// Runs on every change, so typing "12" estimates for position 1 first and then for 12.
void TForm9::EstimateHeader() {
    const QString position = Edit2->text();
    const QString name = Edit1->text();
    if (position.isEmpty() || name.isEmpty())
        return;
    // Throws for a text that is no number; the estimate then stays as it was.
    const long long k = qm::ParseDecimalText(ToU16(position));
    Memo4->setPlainText(EstimateHeaderText(Memo2->text(), name, k));
}

bool TForm9::PaperStyleValid() const {
    const QString digits = Edit3->text();
    // The length test comes first, since at(0) and at(1) need two characters. toInt() reads base
    // 10, so the leading zero in "07" does no harm.
    return digits.size() == 2 && digits.at(0).isDigit() && digits.at(1).isDigit() &&
           digits.toInt() < 68;
}

QString TForm9::PaperStyle() const {
    return PaperStyleValid() ? Edit3->text() : QString();
}

void TForm9::markPaperStyle(bool valid) {
    QPalette p = Edit3->palette();
    // The normal colour is taken from the dialog, because Edit3's own palette may still hold the
    // invalid background from an earlier call.
    p.setColor(QPalette::Base, valid ? palette().color(QPalette::Base) : kInvalidBackground);
    Edit3->setPalette(p);
}

// The one place that enables Apply and the preview button. Buttons and colour are set before
// Form11 loads the style, so they are already right if the loading throws.
void TForm9::Edit3Change() {
    guarded([&] {
        const bool valid = PaperStyleValid();
        Button1->setEnabled(valid);
        Button2->setEnabled(valid);
        markPaperStyle(valid);
        if (valid && Form11)
            Form11->LoadPaperStyle(Edit3->text());
    });
}

qm::LetterTexts TForm9::fieldTexts() const {
    qm::LetterTexts t;
    t.header = ToU16(Memo2->text());
    QString body = Memo1->text();
    // LimitedMemo::text() yields bare line feeds, so this cannot double a carriage return. The
    // stored body grows by one character per break: "Hi\nBo" goes from 5 to 6. Header and footer
    // keep the bare line feed.
    body.replace(u'\n', QStringLiteral("\r\n"));
    t.body = ToU16(body);
    t.footer = ToU16(Memo3->text());
    t.name = ToU16(Edit1->text());
    t.namePosition = ToU16(Edit2->text());
    t.paperStyle = ToU16(Edit3->text());
    t.present = ToU16(Edit4->text());
    return t;
}

void TForm9::Button1Click() {
    guarded([&] {
        // Tested again here because a disabled button stops clicks but not a direct call of the
        // handler.
        if (!Button1->isEnabled() || !PaperStyleValid() || !main_.save().loaded())
            return;
        // current_ is the letter on show, since ComboBox1Change reloads the fields after changing
        // it. The texts go into the working copy in memory.
        qm::StoreLetter(main_.save().workingCopy(), main_.save().window(), current_, fieldTexts());
    });
}

void TForm9::Button2Click() {
    guarded([&] {
        if (!Button2->isEnabled() || !Form11)
            return;
        // Form11 was already given the style by Edit3Change when the field became valid, so it
        // only has to be shown; FormHide hides it again with this dialog.
        Form11->ShowPreview();
    });
}
