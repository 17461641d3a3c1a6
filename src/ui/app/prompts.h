#pragma once

// Everything the windows ask of the user or tell the user goes through Prompts,
// so that tests can answer dialogs from a script and read back what was shown.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The settings of one file dialog, kept between uses like a dialog component:
// `fileName` is the file last chosen in it and the one it opens on next time.
struct FileDialogSettings {
    QString title;
    QString filter;         // e.g. "Pattern File (*.pat)"; several separated by ";;"
    QString defaultSuffix;  // without the dot
    QString fileName;
    // The folder the dialog opens in when `fileName` is empty.
    QString directory;
    // The filter chosen when the dialog was confirmed (the first one if none was).
    QString selectedFilter;
    // A check box under the file name, when this names it; whether it is ticked
    // (what it shows at first, and after confirmation the answer).
    QString checkBox;
    bool checked = false;
};

class Prompts {
  public:
    virtual ~Prompts() = default;

    // A plain message: caption "Quiltmark", OK button, no icon.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // The standard error box: error icon, caption "Quiltmark", the error's own text.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // A warning question with Yes and No; true for Yes.
    virtual bool ask(QWidget* parent, const QString& question) = 0;

    // The question before unsaved changes would be lost: Save, Discard or Cancel.
    enum class Unsaved { Save, Discard, Cancel };
    virtual Unsaved askUnsaved(QWidget* parent, const QString& question) = 0;
    // The question before edits not yet applied in an editor would be lost: Apply,
    // Discard or Cancel.
    enum class Unapplied { Apply, Discard, Cancel };
    virtual Unapplied askUnapplied(QWidget* parent, const QString& question) = 0;
    // A plain message with its reason beneath it, in the message box's informative
    // text: caption "Quiltmark", OK button, no icon.
    virtual void messageWithDetail(QWidget* parent, const QString& text, const QString& detail) {
        message(parent, detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail);
    }
    // A warning question with Yes and No where No is the default button, for a
    // question whose Yes loses something; true for Yes.
    virtual bool askDefaultNo(QWidget* parent, const QString& question) {
        return ask(parent, question);
    }

    // File dialogs. std::nullopt: cancelled. An empty string: confirmed without a
    // file name. On confirmation `dialog.fileName` becomes the answer.
    virtual std::optional<QString> openFile(QWidget* parent, FileDialogSettings& dialog) = 0;
    virtual std::optional<QString> saveFile(QWidget* parent, FileDialogSettings& dialog) = 0;
    // A folder dialog (only `title` and `directory`/`fileName` of the settings
    // matter); on confirmation `dialog.fileName` becomes the folder chosen.
    virtual std::optional<QString> chooseFolder(QWidget* parent, FileDialogSettings& dialog) = 0;
};

// Runs the body of an event handler; whatever it throws is shown in the standard
// error box over `parent`, so that no exception reaches the event loop.
void ShowErrors(Prompts& prompts, QWidget* parent, const std::function<void()>& body);

// Real dialogs: QMessageBox and QFileDialog.
class QtPrompts : public Prompts {
  public:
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
};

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
