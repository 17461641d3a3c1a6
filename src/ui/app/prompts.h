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
