#pragma once

// A Prompts that answers from queues, so that a window runs without a person.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/prompts.h"

// Answers from queues, for tests. Everything shown is recorded in order. An
// unexpected question or dialog (empty queue) is answered No / cancelled and
// recorded in `unexpected` (an unexpected unsaved-changes or unapplied-edits
// question: Cancel).
class ScriptedPrompts : public Prompts {
  public:
    enum class Kind {
        Message,
        Error,
        Question,
        OpenDialog,
        SaveDialog,
        FolderDialog,
        UnsavedQuestion,
        UnappliedQuestion
    };
    struct Shown {
        Kind kind;
        QString text;            // message or question text, or the dialog's title
        QString parentCaption;   // caption of the owning window at that moment
        QString detail;          // a message's informative text beneath it
        bool defaultNo = false;  // a question whose default button is No
    };

    QList<bool> answers;                      // for ask()
    QList<Unsaved> unsavedAnswers;            // for askUnsaved()
    QList<Unapplied> unappliedAnswers;        // for askUnapplied()
    QList<std::optional<QString>> openFiles;  // for openFile()
    QList<std::optional<QString>> saveFiles;  // for saveFile()
    QList<std::optional<QString>> folders;    // for chooseFolder()
    // Filters chosen in confirmed dialogs, in order; when empty, the first filter.
    QStringList selectedFilters;
    // The check boxes of confirmed dialogs that have one, in order; when empty,
    // each is left as it was shown.
    QList<bool> checks;

    QList<Shown> shown;
    QStringList unexpected;
    // Called as each thing is shown, before it is answered.
    std::function<void(const Shown&)> onShow;
    // Settings each dialog was shown with (copies at the moment of showing).
    QList<FileDialogSettings> dialogs;

    void message(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    bool ask(QWidget* parent, const QString& question) override;
    Unsaved askUnsaved(QWidget* parent, const QString& question) override;
    Unapplied askUnapplied(QWidget* parent, const QString& question) override;
    void messageWithDetail(QWidget* parent, const QString& text, const QString& detail) override;
    bool askDefaultNo(QWidget* parent, const QString& question) override;
    std::optional<QString> openFile(QWidget* parent, FileDialogSettings& dialog) override;
    std::optional<QString> saveFile(QWidget* parent, FileDialogSettings& dialog) override;
    std::optional<QString> chooseFolder(QWidget* parent, FileDialogSettings& dialog) override;

    // Texts of the plain messages / error boxes shown so far.
    QStringList messages() const;
    QStringList errors() const;
    // Forgets what was shown; `unexpected` stays for the end of the test.
    void clear();

  private:
    void record(Kind kind, const QString& text, QWidget* parent, const QString& detail = {},
                bool defaultNo = false);
    bool nextAnswer(const QString& question);
    std::optional<QString> answerDialog(Kind kind, QList<std::optional<QString>>& queue,
                                        QWidget* parent, FileDialogSettings& dialog);
};
