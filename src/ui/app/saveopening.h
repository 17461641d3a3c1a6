#pragma once

// What start-up and the Open command share when a save is opened: the file
// dialog, the folder it starts in, and the word about checksums that do not
// match.

#include <QString>

#include "app/prompts.h"

class QSettings;
class QWidget;
class SaveDocument;

// The "Open Animal Crossing: City Folk Save" dialog, no file or folder chosen yet.
FileDialogSettings OpenSaveDialog();

// The folder the save dialog opens in when nothing was chosen in it yet: the
// folder a save was last chosen from (`settings`, may be null), else the
// emulator's save folder of the game, else the home folder.
QString SaveStartFolder(const QSettings* settings);

// Remembers the folder of a save the user chose.
void RememberSaveFolder(QSettings* settings, const QString& file);

// Tells, once, which checksums of the save open in `document` do not match
// their data; nothing when all match.
void WarnOfBadChecksums(Prompts& prompts, QWidget* parent, const SaveDocument& document);

// The end of a run: the working copy is closed and deleted; when it cannot be,
// the user is told.
void EndRun(Prompts& prompts, SaveDocument& document);
