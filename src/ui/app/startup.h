#pragma once

// The step start-up runs before the save is opened (the update check), and what
// it may use of the program.

#include <QString>
#include <functional>

class Prompts;
class QWidget;

struct StartupContext {
    QWidget* window;  // the main window: parent of its questions and messages
    Prompts& prompts;
    QString downloadFolder;            // where a download goes
    std::function<void()> requestEnd;  // asks for the end of the program
};

// True when start-up goes on to the save.
using StartupStep = std::function<bool(const StartupContext& context)>;
