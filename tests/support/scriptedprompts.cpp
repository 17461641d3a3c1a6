/*
 * Stands in for a person at the prompts. Each prompt is first recorded in `shown` and passed to
 * onShow, and then takes its answer from the front of the queue for its kind; plain messages and
 * errors need no answer. An empty queue gives the declining answer and notes the text in
 * `unexpected`, so a test should check that list at its end. Tests fill the public queues
 * beforehand or from within onShow.
 */
#include "scriptedprompts.h"

#include <QWidget>

namespace {

// Uses the top-level window that holds the parent, so a nested widget still yields the window's
// title. Without a parent the caption is empty.
QString CaptionOf(QWidget* parent) {
    return parent ? parent->window()->windowTitle() : QString();
}

}  // namespace

void ScriptedPrompts::record(Kind kind, const QString& text, QWidget* parent, const QString& detail,
                             bool defaultNo) {
    shown.append({kind, text, CaptionOf(parent), detail, defaultNo});
    // Runs before the callers look at their queues, so the handler can still add the answer. It
    // receives a reference into `shown`, which is valid until that list changes.
    if (onShow)
        onShow(shown.last());
}

void ScriptedPrompts::message(QWidget* parent, const QString& text) {
    record(Kind::Message, text, parent);
}

void ScriptedPrompts::error(QWidget* parent, const QString& text) {
    record(Kind::Error, text, parent);
}

void ScriptedPrompts::messageWithDetail(QWidget* parent, const QString& text,
                                        const QString& detail) {
    record(Kind::Message, text, parent, detail);
}

bool ScriptedPrompts::ask(QWidget* parent, const QString& question) {
    record(Kind::Question, question, parent);
    return nextAnswer(question);
}

bool ScriptedPrompts::askDefaultNo(QWidget* parent, const QString& question) {
    // Takes its answer from the same queue as ask(). The default button is just recorded and does
    // not affect the answer.
    record(Kind::Question, question, parent, {}, true);
    return nextAnswer(question);
}

bool ScriptedPrompts::nextAnswer(const QString& question) {
    if (answers.isEmpty()) {
        unexpected.append(question);
        return false;
    }
    return answers.takeFirst();
}

Prompts::Unsaved ScriptedPrompts::askUnsaved(QWidget* parent, const QString& question) {
    record(Kind::UnsavedQuestion, question, parent);
    if (unsavedAnswers.isEmpty()) {
        unexpected.append(question);
        return Unsaved::Cancel;
    }
    return unsavedAnswers.takeFirst();
}

Prompts::Unapplied ScriptedPrompts::askUnapplied(QWidget* parent, const QString& question) {
    record(Kind::UnappliedQuestion, question, parent);
    if (unappliedAnswers.isEmpty()) {
        unexpected.append(question);
        return Unapplied::Cancel;
    }
    return unappliedAnswers.takeFirst();
}

// Shared by the three file dialogs. A queued nullopt is a scripted cancel: it uses up its entry,
// leaves the settings untouched and is not counted as unexpected.
std::optional<QString> ScriptedPrompts::answerDialog(Kind kind,
                                                     QList<std::optional<QString>>& queue,
                                                     QWidget* parent, FileDialogSettings& dialog) {
    record(kind, dialog.title, parent);
    // Copied before the answer is written in, so `dialogs` keeps what the caller asked for.
    dialogs.append(dialog);
    if (queue.isEmpty()) {
        unexpected.append(dialog.title);
        return std::nullopt;
    }
    const std::optional<QString> answer = queue.takeFirst();
    if (answer) {
        dialog.fileName = *answer;
        // Filters are separated by ";;", so "A (*.a);;B (*.b)" falls back to "A (*.a)".
        dialog.selectedFilter = selectedFilters.isEmpty()
                                    ? dialog.filter.section(QStringLiteral(";;"), 0, 0)
                                    : selectedFilters.takeFirst();
        // A dialog without a check box takes nothing from `checks`, which keeps the later entries
        // in step.
        if (!dialog.checkBox.isEmpty() && !checks.isEmpty())
            dialog.checked = checks.takeFirst();
    }
    return answer;
}

std::optional<QString> ScriptedPrompts::openFile(QWidget* parent, FileDialogSettings& dialog) {
    return answerDialog(Kind::OpenDialog, openFiles, parent, dialog);
}

std::optional<QString> ScriptedPrompts::saveFile(QWidget* parent, FileDialogSettings& dialog) {
    return answerDialog(Kind::SaveDialog, saveFiles, parent, dialog);
}

std::optional<QString> ScriptedPrompts::chooseFolder(QWidget* parent, FileDialogSettings& dialog) {
    return answerDialog(Kind::FolderDialog, folders, parent, dialog);
}

// Includes the main text of messages shown with a detail, but not the detail.
QStringList ScriptedPrompts::messages() const {
    QStringList out;
    for (const Shown& s : shown)
        if (s.kind == Kind::Message)
            out.append(s.text);
    return out;
}

QStringList ScriptedPrompts::errors() const {
    QStringList out;
    for (const Shown& s : shown)
        if (s.kind == Kind::Error)
            out.append(s.text);
    return out;
}

// Queued answers stay as well, so a test can clear between steps without scripting again.
void ScriptedPrompts::clear() {
    shown.clear();
    dialogs.clear();
}
