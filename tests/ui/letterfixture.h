#pragma once

// A main window and its letter editor on a synthetic save whose letters the test
// chose, with a paper style preview that only records what it is asked.

#include <QStringList>
#include <memory>

#include "formfixture.h"
#include "letters/letters.h"
#include "widgets/limitedtextedit.h"
#include "windows/lettereditor.h"
#include "windows/paperpreview.h"

namespace uitest {

inline qm::LetterTexts Letter(const char16_t* header, const char16_t* name,
                              const char16_t* position, const char16_t* style,
                              const char16_t* body = u"", const char16_t* footer = u"",
                              const char16_t* present = u"FFF1") {
    qm::LetterTexts t;
    t.header = header;
    t.name = name;
    t.namePosition = position;
    t.paperStyle = style;
    t.body = body;
    t.footer = footer;
    t.present = present;
    return t;
}

inline std::span<std::uint8_t> LetterBytes(Bytes& save, int slot) {
    return std::span<std::uint8_t>(save).subspan(qm::LetterSlotTable[slot].offset,
                                                 qm::kLetterRecordSize);
}

// Writes the letter's fields into a save's record (the other bytes stay noise).
inline void PutLetter(Bytes& save, int slot, const qm::LetterTexts& texts) {
    qm::EncodeLetter(texts, LetterBytes(save, slot));
}

class FakePreview : public PaperPreview {
  public:
    void showPreview() override { calls.append(QStringLiteral("show")); }
    void hidePreview() override { calls.append(QStringLiteral("hide")); }
    void loadPaperStyle(const QString& digits) override {
        calls.append(QStringLiteral("load ") + digits);
    }
    QStringList loads() const { return calls.filter(QStringLiteral("load ")); }
    QStringList calls;
};

class LetterFixture {
  public:
    explicit LetterFixture(Bytes save) : f(save) {
        f.start();
        f.prompts.clear();  // the open dialog of the start-up
        editor = std::make_unique<LetterEditor>(*f.document, f.prompts, f.form.get());
        editor->paperPreview = &preview;
        f.windows().letterEditor = editor.get();
    }
    ~LetterFixture() {
        if (f.form)
            f.windows().letterEditor = nullptr;
        editor.reset();
    }

    static Bytes SaveWith(std::initializer_list<std::pair<int, qm::LetterTexts>> letters) {
        Bytes save = qmtest::MakeSyntheticSave();
        for (const auto& [slot, texts] : letters)
            PutLetter(save, slot, texts);
        qmtest::FixChecksums(save);
        return save;
    }

    // Shows the editor as the Letters command does, without the nested event loop.
    LetterEditor& open() {
        editor->show();
        return *editor;
    }

    Bytes workingCopy() const { return qmtest::ReadFile(f.workingCopy()); }
    Bytes window() const {
        const auto& w = f.form->document().imageForTests().window();
        const auto bytes = w.bytes(qm::kWindowStart, qm::kWindowEnd - qm::kWindowStart);
        return Bytes(bytes.begin(), bytes.end());
    }

    Fixture f;
    FakePreview preview;
    std::unique_ptr<LetterEditor> editor;
};

}  // namespace uitest
