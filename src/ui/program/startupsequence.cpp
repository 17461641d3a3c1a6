#include "program/startupsequence.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/saveopening.h"
#include "app/selection.h"
#include "save/savelocation.h"

StartupSequence::StartupSequence(SaveDocument& document, Selection& selection, Setup setup)
    : document_(document),
      selection_(selection),
      setup_(std::move(setup)),
      prompts_(*setup_.prompts) {}

StartupSequence::Outcome StartupSequence::run() {
    // The update check. Refusing or failing, it leaves the program without a
    // save: no selection, empty pictures, the commands that need a save disabled.
    bool loadSave = false;
    ShowErrors(prompts_, nullptr, [&] {
        loadSave = !setup_.beforeLoad ||
                   setup_.beforeLoad(StartupContext{nullptr, prompts_, setup_.downloadFolder,
                                                    [this] { requestEnd(); }});
    });
    if (endRequested_)
        return Outcome::End;
    if (!loadSave)
        return Outcome::WithoutSave;

    bool loaded = false;
    // A file too short to be a save is reported in the error box.
    ShowErrors(prompts_, nullptr, [&] { loaded = openSave(); });
    if (!loaded)
        requestEnd();
    if (endRequested_)
        return Outcome::End;
    // Every run starts on the first slot in "Default".
    selection_.setPalette(0);
    selection_.setSlot(0);
    return Outcome::Opened;
}

bool StartupSequence::openSave() {
    FileDialogSettings dialog = OpenSaveDialog();
    const bool fromArgument = !setup_.saveArgument.isEmpty();
    if (!fromArgument) {
        dialog.directory = SaveStartFolder(setup_.settings);
        // The game's own save there is the likely choice: offer it.
        const QString game =
            dialog.directory + QLatin1Char('/') + QLatin1String(qm::kGameSaveFileName);
        if (QFileInfo(game).isFile())
            dialog.fileName = game;
    }
    const std::optional<QString> chosen =
        fromArgument ? std::optional(setup_.saveArgument) : prompts_.openFile(nullptr, dialog);
    if (!chosen || chosen->isEmpty()) {
        prompts_.message(nullptr,
                         QCoreApplication::translate("StartupSequence", "Error 1: No file chosen"));
        return false;
    }
    if (document_.open(*chosen) == SaveDocument::OpenResult::CopyFailed) {
        prompts_.messageWithDetail(
            nullptr,
            QCoreApplication::translate("StartupSequence",
                                        "Error 2: Error copying to temporary file"),
            document_.failureReason());
        return false;
    }
    if (!fromArgument)
        RememberSaveFolder(setup_.settings, *chosen);
    WarnOfBadChecksums(prompts_, nullptr, document_);
    return true;
}

void StartupSequence::requestEnd() {
    endRequested_ = true;
    if (setup_.requestEnd)
        setup_.requestEnd();
}
