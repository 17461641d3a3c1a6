// The pattern, name and letter editors before edits not yet applied would be lost:
// closing the window or choosing another slot asks Apply / Discard / Cancel.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "letterfixture.h"
#include "windows/patterneditor.h"
#include "windows/patternnameeditor.h"

using namespace uitest;

// Runs one editor per table row through a close or a change of slot, and checks what was asked,
// stored and left showing. The data method builds the rows; the test then makes a fresh Editors,
// opens a window, edits it if the row says so, queues the scripted answer and only then acts,
// since the question is answered while the action runs. Editors hides which widget each editor
// uses, so the same checks serve them all. The metatype lets an answer travel through the table.
Q_DECLARE_METATYPE(Prompts::Unapplied)

namespace {

enum class Editor { Pattern, Names, Letters };
enum class Action { Close, ChooseOther };

// The three editors over one save, each on slot P1-1.
class Editors {
  public:
    // The save holds a single letter, in slot 0, so slot 1 is a different slot to move to.
    Editors() : l(LetterFixture::SaveWith({{0, Letter(u"Dear ,", u"Ann", u"5", u"07")}})) {
        MainWindow& form = *l.f.form;
        form.selectSlot(0);
        form.onSlotChosen();
        // The main window's record and this fixture point to the same editor, so the test drives
        // the one the program knows.
        l.f.windows().patternEditor = pattern =
            new PatternEditor(*l.f.document, *l.f.selection, l.f.prompts, &form);
        l.f.windows().patternNameEditor = names =
            new PatternNameEditor(*l.f.document, l.f.prompts, &form);
    }

    QDialog* open(Editor which) {
        QDialog* window = dialog(which);
        window->show();
        if (which == Editor::Names) {
            // setCurrentIndex does not emit activated, the signal of a user's own choice, so the
            // handler is called directly.
            names->slotBox->setCurrentIndex(0);
            names->onSlotChosen();
        }
        return window;
    }
    QDialog* dialog(Editor which) {
        switch (which) {
            case Editor::Pattern:
                return pattern;
            case Editor::Names:
                return names;
            case Editor::Letters:
                return l.editor.get();
        }
        return nullptr;
    }
    // Edits go through the widgets, as a user's would, and nothing is applied here.
    void edit(Editor which) {
        switch (which) {
            case Editor::Pattern:
                pattern->swapButton->click();
                break;
            case Editor::Names:
                // Moves the cursor to the end without selecting, so the Z is added and replaces no
                // text.
                names->patternNameEdit->end(false);
                QTest::keyClicks(names->patternNameEdit, QStringLiteral("Z"));
                break;
            case Editor::Letters:
                l.editor->headerEdit->moveCursor(QTextCursor::End);
                QTest::keyClicks(l.editor->headerEdit, QStringLiteral("Z"));
                break;
        }
    }
    bool unapplied(Editor which) const {
        switch (which) {
            case Editor::Pattern:
                return pattern->hasUnappliedChanges();
            case Editor::Names:
                return names->hasUnappliedChanges();
            case Editor::Letters:
                return l.editor->hasUnappliedChanges();
        }
        return false;
    }
    // Does nothing for the pattern editor; the table holds no such row.
    void chooseOther(Editor which) {
        if (which == Editor::Names) {
            names->slotBox->setCurrentIndex(1);
            names->onSlotChosen();
        } else if (which == Editor::Letters) {
            l.editor->letterBox->setCurrentIndex(1);
            l.editor->onLetterChosen();
        }
    }
    // The slot the editor shows (the pattern editor: the main window's).
    int slot(Editor which) const {
        switch (which) {
            case Editor::Pattern:
                return l.f.selection->slot();
            case Editor::Names:
                // With no slot chosen this gives -1, which matches neither slot the test expects
                // (0 or 1).
                return names->chosenSlot().value_or(-1);
            case Editor::Letters:
                return l.editor->currentLetter();
        }
        return -1;
    }
    // The working copy and the window as they stand.
    std::pair<Bytes, Bytes> stored() const { return {l.workingCopy(), l.window()}; }

    LetterFixture l;
    PatternEditor* pattern;
    PatternNameEditor* names;
};

}  // namespace

class TestUnapplied : public QObject {
    Q_OBJECT

  private slots:
    void question_data();
    void question();
};

// Each pairing of editor and action gives one row without edits and three with, one per answer.
// The pattern editor has one action and the others two, so 5 pairings make 20 rows.
void TestUnapplied::question_data() {
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<Prompts::Unapplied>("answer");
    const std::pair<Editor, const char*> editors[] = {
        {Editor::Pattern, "pattern"}, {Editor::Names, "names"}, {Editor::Letters, "letters"}};
    const std::pair<Prompts::Unapplied, const char*> answers[] = {
        {Prompts::Unapplied::Apply, "Apply"},
        {Prompts::Unapplied::Discard, "Discard"},
        {Prompts::Unapplied::Cancel, "Cancel"}};
    for (const auto& [editor, editorName] : editors)
        for (const Action action : {Action::Close, Action::ChooseOther}) {
            // The pattern editor has no slot chooser of its own.
            if (editor == Editor::Pattern && action == Action::ChooseOther)
                continue;
            const char* actionName = action == Action::Close ? "close" : "choose another";
            // The answer here only fills the column: without edits it is never queued.
            QTest::addRow("%s, %s, no edits", editorName, actionName)
                << editor << action << false << Prompts::Unapplied::Cancel;
            for (const auto& [answer, answerName] : answers)
                QTest::addRow("%s, %s, %s", editorName, actionName, answerName)
                    << editor << action << true << answer;
        }
}

void TestUnapplied::question() {
    QFETCH(Editor, editor);
    QFETCH(Action, action);
    QFETCH(bool, edited);
    QFETCH(Prompts::Unapplied, answer);
    Editors e;
    QDialog* window = e.open(editor);
    // Taken after opening and before editing, so a later difference comes from the edit or the
    // action.
    const auto before = e.stored();
    if (edited)
        e.edit(editor);
    // Checks the starting point: an edit that went unnoticed would make the rest of the row
    // meaningless.
    QCOMPARE(e.unapplied(editor), edited);
    // Drops what was recorded during set-up, so that the counts below cover the action alone.
    e.l.f.prompts.clear();
    if (edited)
        e.l.f.prompts.unappliedAnswers.append(answer);

    if (action == Action::Close)
        window->close();  // the close box
    else
        e.chooseOther(editor);

    if (!edited) {
        QVERIFY(e.l.f.prompts.shown.isEmpty());
        QCOMPARE(window->isVisible(), action != Action::Close);
        QVERIFY(e.stored() == before);
        return;
    }
    // Also guards the index below, as a failed QCOMPARE leaves the function.
    QCOMPARE(e.l.f.prompts.shown.size(), 1);
    const ScriptedPrompts::Shown& asked = e.l.f.prompts.shown[0];
    QCOMPARE(asked.kind, ScriptedPrompts::Kind::UnappliedQuestion);
    // Names the slot being left, not the one chosen.
    QCOMPARE(asked.text, QStringLiteral("Apply your changes to P1-1?"));
    QCOMPARE(asked.parentCaption, window->windowTitle());

    const bool stays = answer == Prompts::Unapplied::Cancel;
    // Apply stores the edits, Discard and Cancel store nothing.
    QCOMPARE(e.stored() != before, answer == Prompts::Unapplied::Apply);
    // Only a close answered with Apply or Discard hides the window; choosing another slot leaves
    // it open whatever the answer.
    QCOMPARE(window->isVisible(), action != Action::Close || stays);
    // Choosing another slot with Discard gives 1, with Cancel 0; a close gives 0 for each answer.
    QCOMPARE(e.slot(editor), action == Action::ChooseOther && !stays ? 1 : 0);
    // Cancel keeps the edits to be applied later; otherwise nothing is left
    // unapplied, also once a closed window is opened again.
    if (!window->isVisible())
        window->show();
    QCOMPARE(e.unapplied(editor), stays);
    // The box was already moved to 1 before the question, so after Cancel it has to be back at 0,
    // in step with the slot shown.
    if (editor == Editor::Letters)
        QCOMPARE(e.l.editor->letterBox->currentIndex(), e.slot(editor));
    if (editor == Editor::Names)
        QCOMPARE(e.names->slotBox->currentIndex(), e.slot(editor));
}

// The editors are widgets and need the full QApplication this macro creates.
QTEST_MAIN(TestUnapplied)
#include "tst_unapplied.moc"
