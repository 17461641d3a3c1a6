#include "windows/patternnameeditor.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <string>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "pictureio/designtile.h"
#include "save/slots.h"
#include "widgets/accessnames.h"
#include "widgets/windowlook.h"

namespace {

constexpr int kClientWidth = 225;
constexpr int kClientHeight = 174;

// A typing limit: the user cannot type a field's text longer than `limit`
// characters (what does not fit of an insertion is cut off), while a longer text
// put in by the program stays whole and can only be shortened by typing. An edit
// that did not fit whole calls `cut`.
class TypingLimit : public QValidator {
  public:
    TypingLimit(QLineEdit* edit, int limit, std::function<void()> cut)
        : QValidator(edit), limit_(limit), cut_(std::move(cut)) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { shown_ = text.size(); });
    }

    State validate(QString& input, int& pos) const override {
        const qsizetype allowed = std::max<qsizetype>(limit_, shown_);
        if (input.size() <= allowed)
            return Acceptable;
        cut_();
        // The insertion ends at the cursor: drop its end.
        const qsizetype excess = input.size() - allowed;
        if (excess > pos)
            return Invalid;
        input.remove(pos - excess, excess);
        pos -= static_cast<int>(excess);
        return Acceptable;
    }

  private:
    int limit_;
    std::function<void()> cut_;
    qsizetype shown_ = 0;
};

}  // namespace

PatternNameEditor::PatternNameEditor(SaveDocument& document, Prompts& prompts, QWidget* parent)
    : QDialog(parent, kToolWindowFlags), document_(document), prompts_(prompts) {
    createControls();
}

void PatternNameEditor::createControls() {
    setWindowTitle(tr("Pattern Name Editor"));
    SetNarrowTahoma(*this);
    // Wide enough for its title ("Pattern Name Editor") beside the window
    // manager's buttons; the fields take any width it gains.
    const int width = std::max(kClientWidth, TitleFitWidth(*this));
    const int extra = width - kClientWidth;
    SetFixedWhiteFace(*this, width, kClientHeight);
    CentreOnScreen(*this);

    slotBox = new QComboBox(this);
    slotBox->setObjectName(QStringLiteral("slotBox"));
    slotBox->setGeometry(8, 16, 145, 21);
    slotBox->setEditable(true);
    slotBox->setInsertPolicy(QComboBox::NoInsert);
    // What the user types is taken as typed; no completion into an item.
    slotBox->setCompleter(nullptr);
    for (const qm::PatternSlot& slot : qm::PatternSlotTable)
        slotBox->addItem(qmpic::SlotLabel(slot.index));
    slotBox->setCurrentIndex(-1);
    slotBox->setEditText(tr("Patterns"));

    auto label = [this](const char* name, const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    std::array<QValidator*, 3> limits{};
    auto edit = [this, &limits, extra](const char* name, int y, std::size_t chars,
                                       std::size_t index) {
        const int limit = static_cast<int>(chars);
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(94, y, 121 + extra, 21);
        limits[index] = new TypingLimit(e, limit, [this] {
            cut_ = true;
            showCount();
        });
        e->setValidator(limits[index]);
        e->setToolTip(tr("At most %n characters", nullptr, limit));
        return e;
    };
    patternNameLabel = label("patternNameLabel", tr("Pattern Name:"), 8, 54);
    patternNameEdit = edit("patternNameEdit", 51, qm::kPatternNameField.maxChars(), 0);
    creatorNameLabel = label("creatorNameLabel", tr("Pattern Creator:"), 8, 81);
    creatorNameEdit = edit("creatorNameEdit", 78, qm::kCreatorNameField.maxChars(), 1);
    creatorTownLabel = label("creatorTownLabel", tr("Creator's Town:"), 8, 109);
    creatorTownEdit = edit("creatorTownEdit", 106, qm::kCreatorTownField.maxChars(), 2);

    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setGeometry(8, 128, 207 + extra, 14);
    countLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette grey = countLabel->palette();
    grey.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    countLabel->setPalette(grey);

    applyButton = new QPushButton(tr("Apply"), this);
    applyButton->setObjectName(QStringLiteral("applyButton"));
    applyButton->setGeometry(80 + extra / 2, 143, 59, 24);
    applyButton->setAutoDefault(false);

    fields_ = {Field{patternNameEdit, limits[0], qm::kPatternNameField, QString(), false},
               Field{creatorNameEdit, limits[1], qm::kCreatorNameField, QString(), false},
               Field{creatorTownEdit, limits[2], qm::kCreatorTownField, QString(), false}};
    for (Field& field : fields_) {
        connect(field.edit, &QLineEdit::textEdited, this, [&field] { field.typed = true; });
        connect(field.edit, &QLineEdit::textChanged, this, &PatternNameEditor::showCount);
    }
    // The count is of the field the keyboard is in.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        cut_ = false;
        showCount();
    });

    // Names for screen readers.
    NameField(slotBox, tr("Pattern slot"));
    NameFromLabel(patternNameLabel, patternNameEdit);
    NameFromLabel(creatorNameLabel, creatorNameEdit);
    NameFromLabel(creatorTownLabel, creatorTownEdit);

    connect(slotBox, &QComboBox::activated, this, [this] { onSlotChosen(); });
    connect(slotBox->lineEdit(), &QLineEdit::textEdited, this, [this] { onSlotChosen(); });
    connect(applyButton, &QPushButton::clicked, this, &PatternNameEditor::onApplyClicked);
}

int PatternNameEditor::openOnSlot(int slot) {
    chooseSlot(slot);
    return exec();
}

void PatternNameEditor::chooseSlot(int slot) {
    if (slot < 0 || slot >= slotBox->count())
        return;
    {
        const QSignalBlocker quiet(slotBox);
        slotBox->setCurrentIndex(slot);
    }
    onSlotChosen();
}

void PatternNameEditor::showCount() {
    const auto field = std::find_if(fields_.begin(), fields_.end(),
                                    [this](const Field& f) { return f.edit == focusWidget(); });
    if (field == fields_.end()) {
        countLabel->clear();
        return;
    }
    const int limit = static_cast<int>(field->field.maxChars());
    // Told once something did not fit, until the text is short again.
    const qsizetype length = field->edit->text().size();
    cut_ = cut_ && length >= limit;
    countLabel->setText(cut_ ? tr("Only %n characters fit", nullptr, limit)
                             : tr("%1 of %n characters", nullptr, limit).arg(length));
}

std::optional<std::uint32_t> PatternNameEditor::baseOffset() const {
    if (!slot_)
        return std::nullopt;
    return qm::PatternOffset(*slot_) + static_cast<std::uint32_t>(qm::kCreatorTownField.offset);
}

bool PatternNameEditor::hasUnappliedChanges() const {
    if (!slot_)
        return false;
    return std::any_of(fields_.begin(), fields_.end(),
                       [](const Field& field) { return field.edit->text() != field.loaded; });
}

bool PatternNameEditor::settleUnapplied() {
    if (!hasUnappliedChanges())
        return true;
    const QString question = tr("Apply your changes to %1?").arg(slotBox->itemText(*slot_));
    switch (prompts_.askUnapplied(this, question)) {
        case Prompts::Unapplied::Apply:
            return apply();
        case Prompts::Unapplied::Discard: {
            bool reloaded = false;
            ShowErrors(prompts_, this, [&] {
                for (auto field = fields_.rbegin(); field != fields_.rend(); ++field)
                    load(*field);
                reloaded = true;
            });
            return reloaded;
        }
        case Prompts::Unapplied::Cancel:
            break;
    }
    return false;
}

void PatternNameEditor::reject() {
    if (settleUnapplied())
        QDialog::reject();
}

void PatternNameEditor::onSlotChosen() {
    if (!settleUnapplied()) {
        // Stay on the slot being edited.
        const QSignalBlocker quiet(slotBox);
        slotBox->setCurrentIndex(*slot_);
        return;
    }
    ShowErrors(prompts_, this, [&] {
        // Emptied in the order town, creator, name; from here on no slot is chosen
        // until the selector names one.
        for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
            field->edit->clear();
            field->loaded.clear();
            field->typed = false;
        }
        slot_.reset();
        // Typed text counts as the item it names, in any case.
        const int item = slotBox->findText(slotBox->currentText(), Qt::MatchFixedString);
        if (item < 0)
            return;
        slot_ = item;
        for (auto field = fields_.rbegin(); field != fields_.rend(); ++field)
            load(*field);
    });
}

void PatternNameEditor::onApplyClicked() {
    apply();
}

bool PatternNameEditor::apply() {
    bool stored = false;
    ShowErrors(prompts_, this, [&] {
        if (!slot_)
            return;
        // A field left alone keeps its bytes: a stored character of code 256 or more
        // does not read back as itself, and rewriting it would change the name.
        std::vector<SaveDocument::PatternText> changed;
        for (const Field& field : fields_) {
            const QString text = field.edit->text();
            if (field.typed || text != field.loaded)
                changed.push_back({field.field, text.toStdU16String()});
        }
        if (!changed.empty())
            document_.storePatternTexts(*slot_, changed);
        for (Field& field : fields_) {
            field.loaded = field.edit->text();
            field.typed = false;
        }
        stored = true;
    });
    return stored;
}

void PatternNameEditor::load(Field& field) {
    field.loaded = QString::fromStdU16String(document_.patternText(*slot_, field.field));
    // The limit is for typing only: a longer stored text is shown whole.
    field.edit->setValidator(nullptr);
    field.edit->setText(field.loaded);
    field.edit->setValidator(field.limit);
    field.typed = false;
}
