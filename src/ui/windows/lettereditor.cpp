/*
 * Shows one letter of the save as editable fields and writes it back only on Apply, or when the
 * user agrees to it on leaving the letter. Showing the dialog or choosing a slot runs
 * showLetter(), which fills the fields and then snapshots them in `shown_`; unapplied changes are
 * whatever differs from that snapshot. `current_` is the slot that the fields belong to, so it may
 * move only after settleUnapplied() has dealt with the edits. Handlers run their work through
 * guarded(). The header estimate and the paper preview follow the fields and don't touch the save.
 */
#include "windows/lettereditor.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QValidator>
#include <algorithm>
#include <exception>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "save/errors.h"
#include "widgets/accessnames.h"
#include "widgets/limitedtextedit.h"
#include "widgets/windowlook.h"
#include "windows/paperpreview.h"

namespace {

constexpr int kClientWidth = 292;
constexpr int kClientHeight = 510;
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kInvalidBackground(0xFF, 0xE1, 0xE1);

// QString holds UTF-16 code units, the same width as char16_t, so the units are copied as they
// are. The length is passed along, so a zero unit inside the text doesn't cut it short.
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
    State validate(QString& input, int&) const override {
        // Too long or a non-digit is Invalid, not Intermediate, so QLineEdit drops the keystroke
        // and keeps the text it had. Empty input passes the loop and is Acceptable, which lets the
        // user clear the field before typing a new number. With `max` 2, "99" can be typed and
        // "100" cannot.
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

// -------------------------------------------------------------------- estimate

QString EstimateHeaderText(const QString& header, const QString& name, long long position) {
    // The game keeps the low 8 bits of the position (Apply stores no more), and
    // 0 means the letter has no name in it.
    const long long stored = position & 0xFF;
    // A position of 256 gives 256 & 0xFF = 0, so it counts as no name, just like 0 itself.
    if (stored == 0 || name.isEmpty())
        return header;
    // The position counts the characters before the name. Header "Dear ," with name "Bob" at 5
    // gives "Dear Bob,"; at 40 it is held to the header's 6 characters and the name lands at the
    // end, "Dear ,Bob".
    const qsizetype k = std::min<qsizetype>(static_cast<qsizetype>(stored), header.size());
    return header.left(k) + name + header.mid(k);
}

// ---------------------------------------------------------------------- LetterEditor

LetterEditor::LetterEditor(SaveDocument& document, Prompts& prompts, QWidget* parent)
    : QDialog(parent, kToolWindowFlags), document_(document), prompts_(prompts) {
    // No letter is read yet: the fields stay empty until onShown() loads one. `document` and
    // `prompts` are kept by reference and have to outlive the dialog.
    createControls();
}

void LetterEditor::createControls() {
    setWindowTitle(tr("Letter Editor"));
    QFont font(QStringLiteral("Tahoma"));
    // Where Tahoma is missing, a face of about its width keeps the labels within
    // the places they were given.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Verdana"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    // Sizes are in pixels because every control below sits at fixed pixel coordinates. The font is
    // set before the labels are made, since each of them measures its text once, on creation.
    font.setPixelSize(11);
    setFont(font);
    SetFixedWhiteFace(*this, kClientWidth, kClientHeight);
    CentreOnScreen(*this);

    // The three helpers make children of the dialog, which deletes them. adjustSize() runs after
    // the text and font are in place, so width() can be relied on for the placing further down.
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
    auto textEdit = [this](const char* name, int limit, int x, int y, int w, int h) {
        auto* m = new LimitedTextEdit(this, limit);
        m->setObjectName(QLatin1String(name));
        m->setGeometry(x, y, w, h);
        return m;
    };
    const QString bar = QStringLiteral(" | ");

    letterLabel = label("letterLabel", tr("Letter:"), 8, 11, false);
    letterBox = new QComboBox(this);
    letterBox->setObjectName(QStringLiteral("letterBox"));
    letterBox->setGeometry(224, 8, 58, 21);
    letterBox->setEditable(true);
    // Typed text must not add items: the list has to stay in step with LetterSlotTable, because an
    // item's index serves as the slot number for document_.letter() and storeLetter().
    letterBox->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer the box holds just what was typed, and onLetterChosen() matches that
    // text against the slot names itself.
    letterBox->setCompleter(nullptr);
    for (const qm::LetterSlot& slot : qm::LetterSlotTable)
        letterBox->addItem(
            QString::fromLatin1(slot.label().data(), static_cast<qsizetype>(slot.label().size())));
    letterBox->setCurrentIndex(0);

    namePositionLabel =
        label("namePositionLabel", tr("Name Position (0-32, 0 = not included):"), 8, 35, false);
    namePositionEdit = lineEdit("namePositionEdit", 225, 32, 57, 21);
    namePositionEdit->setValidator(new TypedDigits(namePositionEdit, 2));

    presentLabel = label("presentLabel", tr("Present Hex (FFF1 = no present):"), 8, 62, false);
    presentEdit = lineEdit("presentEdit", 224, 59, 58, 21);

    paperStyleLabel = label("paperStyleLabel", tr("Paper Style (00-67):"), 8, 89, false);
    paperStyleEdit = lineEdit("paperStyleEdit", 225, 86, 53, 21);
    // The mask takes two digits, and text() leaves out the blanks. A half-filled field therefore
    // reads as one character, which paperStyleValid() turns down by its size.
    paperStyleEdit->setInputMask(QStringLiteral("99;_"));

    headerLabel = label("headerLabel", tr("Header:"), 8, 116, false);
    previewButton = new QPushButton(QStringLiteral(">"), this);
    previewButton->setObjectName(QStringLiteral("previewButton"));
    previewButton->setGeometry(256, 113, 26, 16);

    headerEdit = textEdit("headerEdit", 30, 8, 135, 273, 38);
    headerEstimate = new QPlainTextEdit(this);
    headerEstimate->setObjectName(QStringLiteral("headerEstimate"));
    headerEstimate->setGeometry(8, 179, 273, 38);
    headerEstimate->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headerEstimate->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headerEstimate->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    headerEstimate->document()->setDocumentMargin(2);
    headerEstimate->setReadOnly(true);
    headerEstimate->setEnabled(false);

    upperUnderscoreMark = label("upperUnderscoreMark", QStringLiteral("__"), 134, 219, false);
    inGameViewLabel = label("inGameViewLabel", tr("In-Game View"), 215, 223, true);
    // A longer caption ends where the estimate ends.
    inGameViewLabel->move(
        std::min(215, headerEstimate->geometry().right() + 1 - inGameViewLabel->width()), 223);
    bodyLabel = label("bodyLabel", tr("Body:"), 8, 235, false);
    upperEstimationLabel = label("upperEstimationLabel", tr("Estimation"), 97, 235, true);
    upperBarMark = label("upperBarMark", bar, 155, 235, false);

    bodyEdit = textEdit("bodyEdit", 190, 13, 254, 172, 113);

    bodyWrapNote = label("bodyWrapNote", tr("Body text will wrap"), 190, 302, true);
    // Two lines rather than past the window's edge in a wider face.
    bodyWrapNote->setWordWrap(true);
    // 292 - 190 - 4 leaves 98 pixels for the note. The width has to be fixed before adjustSize(),
    // which then works out the height of the wrapped text.
    bodyWrapNote->setFixedWidth(kClientWidth - 190 - 4);
    bodyWrapNote->adjustSize();
    lowerEstimationLabel = label("lowerEstimationLabel", tr("Estimation"), 97, 373, true);
    lowerBarMark = label("lowerBarMark", bar, 155, 381, false);
    lowerUnderscoreMark = label("lowerUnderscoreMark", QStringLiteral("__"), 134, 381, false);

    footerLabel = label("footerLabel", tr("Footer:"), 8, 389, false);
    footerEdit = textEdit("footerEdit", 30, 8, 408, 273, 48);
    nameLabel = label("nameLabel", tr("Name:"), 8, 462, false);
    nameEdit = lineEdit("nameEdit", 8, 481, 192, 21);
    nameEdit->setMaxLength(8);
    applyButton = new QPushButton(tr("Apply"), this);
    applyButton->setObjectName(QStringLiteral("applyButton"));
    applyButton->setGeometry(207, 480, 75, 21);

    // Enter in a field types nothing and applies nothing.
    for (QPushButton* b : {applyButton, previewButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    setTabOrder(letterBox, namePositionEdit);
    setTabOrder(namePositionEdit, presentEdit);
    setTabOrder(presentEdit, paperStyleEdit);
    setTabOrder(paperStyleEdit, previewButton);
    setTabOrder(previewButton, headerEdit);
    setTabOrder(headerEdit, bodyEdit);
    setTabOrder(bodyEdit, footerEdit);
    setTabOrder(footerEdit, nameEdit);
    setTabOrder(nameEdit, applyButton);

    // Names for screen readers.
    NameFromLabel(letterLabel, letterBox);
    NameFromLabel(namePositionLabel, namePositionEdit);
    NameFromLabel(presentLabel, presentEdit);
    NameFromLabel(paperStyleLabel, paperStyleEdit);
    NameFromLabel(headerLabel, headerEdit);
    NameFromLabel(bodyLabel, bodyEdit);
    NameFromLabel(footerLabel, footerEdit);
    NameFromLabel(nameLabel, nameEdit);
    headerEstimate->setAccessibleName(tr("Header estimation (in-game view)"));

    // What the estimates are, where they are shown.
    const QString inGame =
        tr("In-Game View: the header as the game shows it, with the name put "
           "in at the name position (an estimate)");
    for (QWidget* w :
         {static_cast<QWidget*>(headerEstimate), static_cast<QWidget*>(inGameViewLabel)})
        w->setToolTip(inGame);
    const QString wrap =
        tr("Estimation: about where the game ends a line of the body; the exact place "
           "depends on the game's own font");
    for (QLabel* mark : {upperEstimationLabel, upperBarMark, upperUnderscoreMark,
                         lowerEstimationLabel, lowerBarMark, lowerUnderscoreMark})
        mark->setToolTip(wrap);
    previewButton->setAccessibleName(tr("Preview paper style"));

    // Events to handlers.
    connect(letterBox, &QComboBox::activated, this, [this] { onLetterChosen(); });
    // textEdited comes from the user's typing and not from setCurrentIndex(), so each keystroke in
    // the box is handled as a choice of slot.
    connect(letterBox->lineEdit(), &QLineEdit::textEdited, this, [this] { onLetterChosen(); });
    // textChanged, unlike textEdited, also fires when code sets the text. That is why showLetter()
    // and clearFields() block the fields' signals while they fill them.
    connect(headerEdit, &QPlainTextEdit::textChanged, this, &LetterEditor::onHeaderChanged);
    connect(nameEdit, &QLineEdit::textChanged, this, &LetterEditor::onNameChanged);
    connect(namePositionEdit, &QLineEdit::textChanged, this, &LetterEditor::onNamePositionChanged);
    connect(paperStyleEdit, &QLineEdit::textChanged, this, &LetterEditor::onPaperStyleChanged);
    connect(paperStyleEdit, &QLineEdit::textEdited, this, [this] {
        // Once the user picks a style, the note about the stored one is done.
        storedStyleNote_.clear();
        paperStyleEdit->setToolTip({});
    });
    connect(applyButton, &QPushButton::clicked, this, &LetterEditor::onApplyClicked);
    connect(previewButton, &QPushButton::clicked, this, &LetterEditor::onPreviewClicked);
}

// A caller that must know whether `body` reached its end sets a flag as the last step inside it,
// as apply() does with `stored`.
void LetterEditor::guarded(const std::function<void()>& body) {
    ShowErrors(prompts_, this, body);
}

void LetterEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Loading the letter again then would throw away what the user has typed.
    if (!event->spontaneous())
        onShown();
}

void LetterEditor::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Minimising is spontaneous too and leaves the preview alone; it is put away when the dialog
    // itself is hidden.
    if (!event->spontaneous())
        onHidden();
}

// ------------------------------------------------------------------- handlers

void LetterEditor::onShown() {
    guarded([&] {
        {
            const QSignalBlocker quiet(letterBox);
            // `current_` outlives hiding, so the dialog opens again on the letter it was left on.
            letterBox->setCurrentIndex(current_);
        }
        showLetter();
    });
}

void LetterEditor::onHidden() {
    if (paperPreview)
        paperPreview->hidePreview();
}

void LetterEditor::onLetterChosen() {
    guarded([&] {
        // This has to come before `current_` changes, since apply() writes to the slot in
        // `current_`. The box already shows the new choice at this point, which is why the
        // question takes its slot name from `current_` and not from the box.
        if (!settleUnapplied()) {
            // Stay on the letter being edited.
            const QSignalBlocker quiet(letterBox);
            letterBox->setCurrentIndex(current_);
            return;
        }
        // Typed text counts as the slot it names, in any case.
        const int index = letterBox->findText(letterBox->currentText(), Qt::MatchFixedString);
        // Text that names no slot, such as a half-typed name, gives -1. `current_` then stays and
        // showLetter() reloads the same letter.
        if (index >= 0)
            current_ = index;
        showLetter();
    });
}

// QDialog sends both Esc and the window's close button here. `close` stays false when the user
// cancels or the edits can't be stored, and the dialog then stays open with the edits in it.
void LetterEditor::reject() {
    bool close = false;
    guarded([&] { close = settleUnapplied(); });
    if (close)
        QDialog::reject();
}

bool LetterEditor::hasUnappliedChanges() const {
    // The comparison is with what the fields showed after loading, not with the save. A field
    // typed over and then typed back counts as unchanged.
    return fieldTexts() != shown_;
}

// True means the caller may leave the letter: nothing was edited, the edits were stored, or the
// user gave them up. False means stay.
bool LetterEditor::settleUnapplied() {
    if (!hasUnappliedChanges())
        return true;
    const QString question = tr("Apply your changes to %1?").arg(letterBox->itemText(current_));
    switch (prompts_.askUnapplied(this, question)) {
        case Prompts::Unapplied::Apply:
            return apply();
        case Prompts::Unapplied::Discard:
            // Discard leaves the typed text in the fields. Both callers get rid of it:
            // onLetterChosen() loads a letter straight away, and after reject() the next onShown()
            // does.
            return true;
        case Prompts::Unapplied::Cancel:
            break;
    }
    return false;
}

void LetterEditor::showLetter() {
    qm::LetterTexts texts;
    try {
        texts = document_.letter(current_);
    } catch (...) {
        // Never leave another letter's texts under this slot for Apply to write.
        clearFields();
        // The snapshot is taken of the emptied fields, so the blank form doesn't count as an
        // unapplied change. The exception goes on to guarded() in the caller.
        shown_ = fieldTexts();
        throw;
    }

    // Filled in this order; the handlers of the fields are quiet meanwhile and the
    // final state is set below.
    {
        const QSignalBlocker q2(headerEdit), q1(bodyEdit), q3(footerEdit), q4(paperStyleEdit),
            q5(presentEdit), q6(nameEdit), q7(namePositionEdit);
        headerEdit->setText(FromU16(texts.header));
        bodyEdit->setText(FromU16(texts.body));
        footerEdit->setText(FromU16(texts.footer));
        const QString style = FromU16(texts.paperStyle);
        // A stored style past 99 has three digits; the field holds two. It is shown
        // empty (and so invalid) and stays stored as long as nothing else is chosen.
        paperStyleEdit->setText(style.size() == 2 ? style : QString());
        storedStyleNote_.clear();
        // "67" is valid. "68" is shown but gets the note, and "120" leaves the field empty and
        // gets the note as well.
        const bool styleValid = style.size() == 2 && style.toInt() < 68;
        if (!styleValid)
            // As a paragraph, so that the hint wraps.
            storedStyleNote_ = tr("<p>This letter's paper style is %1, which is not one of 00 "
                                  "to 67. It stays as it is unless you choose one of those "
                                  "and apply.</p>")
                                   .arg(style);
        paperStyleEdit->setToolTip(storedStyleNote_);
        presentEdit->setText(FromU16(texts.present));
        nameEdit->setText(FromU16(texts.name));
        namePositionEdit->setText(FromU16(texts.namePosition));
    }
    const long long position = qm::ParseDecimalText(texts.namePosition);
    // The header's own signal was blocked above, so the estimate is made here. With an empty name
    // or position 0 it is the header alone.
    headerEstimate->setPlainText(LimitedTextEdit::shownForm(
        EstimateHeaderText(headerEdit->text(), nameEdit->text(), position)));
    // Called by hand because the style field was blocked too: it sets both buttons and the field's
    // colour, and loads the style into the preview.
    onPaperStyleChanged();
    // Taken last, and from the fields instead of `texts`, because the two can differ. A stored
    // style "120" shows as an empty field; compared with `texts`, the letter would look edited
    // before anyone had touched it.
    shown_ = fieldTexts();
}

// With the signals blocked, onPaperStyleChanged() doesn't run for the emptied style, so the two
// buttons are disabled here directly.
void LetterEditor::clearFields() {
    const QSignalBlocker q2(headerEdit), q1(bodyEdit), q3(footerEdit), q4(paperStyleEdit),
        q5(presentEdit), q6(nameEdit), q7(namePositionEdit);
    for (LimitedTextEdit* m : {headerEdit, bodyEdit, footerEdit})
        m->clear();
    for (QLineEdit* e : {paperStyleEdit, presentEdit, nameEdit, namePositionEdit})
        e->clear();
    headerEstimate->clear();
    storedStyleNote_.clear();
    paperStyleEdit->setToolTip({});
    applyButton->setEnabled(false);
    previewButton->setEnabled(false);
}

void LetterEditor::onHeaderChanged() {
    guarded([&] { estimateHeader(); });
}

void LetterEditor::onNameChanged() {
    guarded([&] { estimateHeader(); });
}

void LetterEditor::onNamePositionChanged() {
    guarded([&] { estimateHeader(); });
}

// Shared by the handlers of the header, the name and the position, as a change to one of them can
// move or alter the name in the estimate.
void LetterEditor::estimateHeader() {
    const QString position = namePositionEdit->text();
    const QString name = nameEdit->text();
    if (position.isEmpty() || name.isEmpty())
        return;
    // Throws for a text that is no number; the estimate then stays as it was.
    const long long k = qm::ParseDecimalText(ToU16(position));
    headerEstimate->setPlainText(
        LimitedTextEdit::shownForm(EstimateHeaderText(headerEdit->text(), name, k)));
}

bool LetterEditor::paperStyleValid() const {
    const QString digits = paperStyleEdit->text();
    // The size is checked first, so at(0) and at(1) exist. The highest style that passes is "67".
    return digits.size() == 2 && digits.at(0).isDigit() && digits.at(1).isDigit() &&
           digits.toInt() < 68;
}

QString LetterEditor::paperStyle() const {
    return paperStyleValid() ? paperStyleEdit->text() : QString();
}

void LetterEditor::markPaperStyle(bool valid) {
    QPalette p = paperStyleEdit->palette();
    // The valid colour is read from the dialog's own palette, so the field goes back to the normal
    // background after having been marked.
    p.setColor(QPalette::Base, valid ? palette().color(QPalette::Base) : kInvalidBackground);
    paperStyleEdit->setPalette(p);
}

void LetterEditor::onPaperStyleChanged() {
    guarded([&] {
        const bool valid = paperStyleValid();
        applyButton->setEnabled(valid);
        // A build without a preview (or without a paper host) has none: ">" tells why instead.
        const QString unavailable = paperPreview ? paperPreview->unavailableReason() : QString();
        // Preview needs a valid style and a preview that is available, while Apply above needs the
        // style alone. A missing preview therefore doesn't stop the user from storing a letter.
        previewButton->setEnabled(valid && unavailable.isEmpty());
        previewButton->setToolTip(unavailable.isEmpty() ? tr("Preview paper style") : unavailable);
        previewButton->setAccessibleDescription(unavailable);
        markPaperStyle(valid);
        // The preview gets each valid style as it is entered, whether or not its window is open,
        // so onPreviewClicked() only has to show it.
        if (valid && paperPreview)
            paperPreview->loadPaperStyle(paperStyleEdit->text());
    });
}

// Both the snapshot in `shown_` and the texts to store come from here, so they are converted alike
// and can be compared field by field.
qm::LetterTexts LetterEditor::fieldTexts() const {
    qm::LetterTexts t;
    t.header = ToU16(headerEdit->text());
    t.body = ToU16(bodyEdit->text());
    t.footer = ToU16(footerEdit->text());
    t.name = ToU16(nameEdit->text());
    t.namePosition = ToU16(namePositionEdit->text());
    t.paperStyle = ToU16(paperStyleEdit->text());
    t.present = ToU16(presentEdit->text());
    return t;
}

void LetterEditor::onApplyClicked() {
    guarded([&] {
        // Checked again for calls that don't come from a click. This returns silently, whereas
        // apply() explains a bad style, because settleUnapplied() can reach it while the button is
        // disabled.
        if (!applyButton->isEnabled() || !paperStyleValid() || !document_.loaded())
            return;
        apply();
    });
}

bool LetterEditor::apply() {
    if (!document_.loaded())
        return false;
    // Reached when the user answers Apply on leaving a letter whose style field is empty or past
    // 67. Returning false keeps the user on that letter with the edits intact.
    if (!paperStyleValid()) {
        prompts_.error(this, tr("Choose a paper style from 00 to 67 to apply %1.")
                                 .arg(letterBox->itemText(current_)));
        return false;
    }
    bool stored = false;
    guarded([&] {
        const qm::LetterTexts texts = fieldTexts();
        // A text field showing what was loaded keeps its stored units: reading keeps
        // only their low bytes, so writing the text back could change them.
        qm::KeptLetterFields keep;
        // If only the header was edited, keep.header is false and the other three are true. This
        // must be worked out before `shown_` is replaced below.
        keep.header = texts.header == shown_.header;
        keep.body = texts.body == shown_.body;
        keep.footer = texts.footer == shown_.footer;
        keep.name = texts.name == shown_.name;
        document_.storeLetter(current_, texts, keep);
        // The snapshot moves on only once storeLetter() has returned. If it throws, `shown_` keeps
        // the old texts, the edits still count as unapplied and `stored` stays false.
        shown_ = texts;
        stored = true;
    });
    return stored;
}

void LetterEditor::onPreviewClicked() {
    guarded([&] {
        // `paperPreview` may be null, so it is tested here as in onHidden() and
        // onPaperStyleChanged().
        if (!previewButton->isEnabled() || !paperPreview)
            return;
        paperPreview->showPreview();
    });
}
