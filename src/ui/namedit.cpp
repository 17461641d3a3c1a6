#include "namedit.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>
#include <algorithm>
#include <string>

#include "prompts.h"
#include "quiltmarkform.h"
#include "save/slots.h"
#include "windowlook.h"

namespace {

constexpr int kClientWidth = 225;
constexpr int kClientHeight = 174;

// A typing limit: the user cannot type a field's text longer than `limit`
// characters (what does not fit of an insertion is cut off), while a longer text
// put in by the program stays whole and can only be shortened by typing.
class TypingLimit : public QValidator {
  public:
    TypingLimit(QLineEdit* edit, int limit) : QValidator(edit), limit_(limit) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { shown_ = text.size(); });
    }

    State validate(QString& input, int& pos) const override {
        const qsizetype allowed = std::max<qsizetype>(limit_, shown_);
        if (input.size() <= allowed)
            return Acceptable;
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
    qsizetype shown_ = 0;
};

}  // namespace

TForm5::TForm5(TForm1& form1, Prompts& prompts)
    : QDialog(&form1, kToolWindowFlags), form1_(form1), prompts_(prompts) {
    createControls();
}

void TForm5::createControls() {
    setWindowTitle(QStringLiteral("Pattern Name Editor"));
    SetNarrowTahoma(*this);
    SetFixedWhiteFace(*this, kClientWidth, kClientHeight);
    CentreOnScreen(*this);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(8, 16, 145, 21);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // What the user types is taken as typed; no completion into an item.
    ComboBox1->setCompleter(nullptr);
    for (const qm::PatternSlot& slot : qm::PatternSlotTable)
        ComboBox1->addItem(
            QString::fromLatin1(slot.label().data(), static_cast<qsizetype>(slot.label().size())));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QStringLiteral("Patterns"));

    auto label = [this](const char* name, const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    std::array<QValidator*, 3> limits{};
    auto edit = [this, &limits](const char* name, int y, int limit, std::size_t index) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(94, y, 121, 21);
        limits[index] = new TypingLimit(e, limit);
        e->setValidator(limits[index]);
        return e;
    };
    Label1 = label("Label1", QStringLiteral("Pattern Name:"), 8, 54);
    Edit1 = edit("Edit1", 51, 16, 0);
    Label2 = label("Label2", QStringLiteral("Pattern Creator:"), 8, 81);
    Edit2 = edit("Edit2", 78, 8, 1);
    Label3 = label("Label3", QStringLiteral("Creator's Town:"), 8, 109);
    Edit3 = edit("Edit3", 106, 8, 2);

    Button1 = new QPushButton(QStringLiteral("Apply"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(80, 143, 59, 24);
    Button1->setAutoDefault(false);

    fields_ = {Field{Edit1, limits[0], qm::kPatternNameField, QString(), false},
               Field{Edit2, limits[1], qm::kCreatorNameField, QString(), false},
               Field{Edit3, limits[2], qm::kCreatorTownField, QString(), false}};
    for (Field& field : fields_)
        connect(field.edit, &QLineEdit::textEdited, this, [&field] { field.typed = true; });

    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(); });
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
}

int TForm5::ShowModal() {
    return exec();
}

void TForm5::ComboBox1Change() {
    ShowErrors(prompts_, this, [&] {
        // Emptied in the order town, creator, name; from here on no slot is chosen
        // until the selector names one.
        for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
            field->edit->clear();
            field->loaded.clear();
            field->typed = false;
        }
        base_.reset();
        // Typed text counts as the item it names, in any case.
        const int item = ComboBox1->findText(ComboBox1->currentText(), Qt::MatchFixedString);
        if (item < 0)
            return;
        base_ = qm::SetOffset(item) + static_cast<std::uint32_t>(qm::kCreatorTownField.offset);
        for (auto field = fields_.rbegin(); field != fields_.rend(); ++field)
            load(*field);
    });
}

void TForm5::Button1Click() {
    ShowErrors(prompts_, this, [&] {
        if (!base_)
            return;
        for (const Field& field : fields_)
            store(field);
    });
}

void TForm5::load(Field& field) {
    const std::uint32_t at =
        *base_ + static_cast<std::uint32_t>(field.field.offset - qm::kCreatorTownField.offset);
    const std::u16string text =
        qm::DecodePatternText(form1_.save().window().bytes(at, field.field.bytes));
    field.loaded = QString::fromStdU16String(text);
    // The limit is for typing only: a longer stored text is shown whole.
    field.edit->setValidator(nullptr);
    field.edit->setText(field.loaded);
    field.edit->setValidator(field.limit);
    field.typed = false;
}

void TForm5::store(const Field& field) {
    // A field left alone keeps its bytes: a stored character of code 256 or more
    // does not read back as itself, and rewriting it would change the name.
    const QString text = field.edit->text();
    if (!field.typed && text == field.loaded)
        return;
    const std::uint32_t at =
        *base_ + static_cast<std::uint32_t>(field.field.offset - qm::kCreatorTownField.offset);
    qm::EncodePatternText(text.toStdU16String(),
                          form1_.save().window().bytes(at, field.field.bytes));
}
