#pragma once

// Start-up, which the program's entry runs before it makes the first window:
// the step before the save (the update check), choosing and opening the save,
// and the word about checksums that do not match. Its questions and messages
// have no window to stand over yet.

#include <QString>
#include <functional>

#include "app/startup.h"

class Prompts;
class QSettings;
class SaveDocument;
class Selection;

class StartupSequence {
  public:
    struct Setup {
        Prompts* prompts = nullptr;
        // Remembers the folder a save was last chosen from. Null: nothing is kept.
        QSettings* settings = nullptr;
        // A save named on the command line: opened without the dialog.
        QString saveArgument;
        // Where the update check's download goes.
        QString downloadFolder;
        // The step before the save is opened (the update check). False, or an
        // exception (shown in the error box), skips the rest: the program then
        // goes on without a save.
        StartupStep beforeLoad;
        // Told when start-up asks for the end of the program (a failed open, or
        // the step before the save asking for it).
        std::function<void()> requestEnd;
    };

    enum class Outcome {
        Opened,       // the save is open; the first slot and "Default" are selected
        WithoutSave,  // the step before the save stopped start-up: nothing selected
        End,          // the program ends; it said why and shows no window
    };

    StartupSequence(SaveDocument& document, Selection& selection, Setup setup);

    Outcome run();

  private:
    // Chooses and opens the save: false when it failed (and said why).
    bool openSave();
    void requestEnd();

    SaveDocument& document_;
    Selection& selection_;
    Setup setup_;
    Prompts& prompts_;
    bool endRequested_ = false;
};
