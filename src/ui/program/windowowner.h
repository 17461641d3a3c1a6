#pragma once

// The owner of the program's windows. Each is made once, the first time it is
// needed, on the one open document and the shared selection, and raised when
// it is open already; none of them is made before the main window is shown.
// The windows know nothing of each other: what one asks of another (the main
// window's Edit opening the pattern editor, the Designs window's "Show in main
// window") goes through signals the owner connects. The commands that more than
// one window offers are one set of actions, owned here and added to each.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "windows/ondemand.h"

class QDialog;
class QSettings;
class CommandActions;
class ConverterWindow;
class DesignsWindow;
class GarmentPreview;
class LetterEditor;
class MainWindow;
class PatternEditor;
class PatternNameEditor;
class Prompts;
class SaveDocument;
class ScreenshotComposer;
class Selection;

class WindowOwner : public QObject {
    Q_OBJECT
  public:
    struct Setup {
        Prompts* prompts = nullptr;
        // Keeps the dialogs' folders and where the Designs window is and whether
        // it is open. Null: nothing is kept.
        QSettings* settings = nullptr;
        // Folder of "screenshot.bmp" (the old-style screenshot).
        QString screenshotFolder;
        // Starts a fresh instance of the program with these command-line arguments
        // (Open without a save; a dropped save). False if it could not.
        std::function<bool(const QStringList& arguments)> startNewInstance;
        // Called when a window asks for the end of the program (default: a queued
        // quit of the application).
        std::function<void()> requestEnd;
        // Runs a modal dialog and returns its result (default: exec()).
        std::function<int(QDialog&)> runDialog;
        // The paper style preview's host and where its plugin may be.
        QString paperHost;
        QStringList paperPluginFiles;
        // False: only the main window and the Designs window are made by the owner;
        // the windows of the other commands exist only when set (tests set their own).
        bool makeCommandWindows = true;
    };

    WindowOwner(SaveDocument& document, Selection& selection, Setup setup);
    ~WindowOwner() override;

    // The main window, made on the first call. With a save open, the Designs
    // window follows once it has painted when it was open at the end of the
    // last run or no save was ever opened before.
    MainWindow& mainWindow();
    void showMainWindow();
    // Shows the Designs window (made if need be) and raises it.
    void showDesigns();

    CommandActions& commands() { return *commands_; }

    // The windows of the commands. A window set here (a test's) is used instead of
    // one made; a command whose window is neither set nor made does nothing.
    OnDemand<DesignsWindow> designsWindow;
    OnDemand<ConverterWindow> converterWindow;
    OnDemand<PatternEditor> patternEditor;
    OnDemand<LetterEditor> letterEditor;  // it owns the paper style preview
    OnDemand<PatternNameEditor> patternNameEditor;
    OnDemand<GarmentPreview> garmentPreview;
    OnDemand<ScreenshotComposer> screenshotComposer;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setMakers();
    void connectMainWindow();
    // Whether the Designs window opens by itself with the save now open.
    bool designsDue();
    void openDueDesigns();
    // Runs a body; an exception it throws is shown in the error box.
    void guarded(const std::function<void()>& body);

    SaveDocument& document_;
    Selection& selection_;
    Setup setup_;
    CommandActions* commands_;
    std::unique_ptr<MainWindow> main_;
    bool mainPainted_ = false;
    bool designsPending_ = false;  // opens once the main window has painted
};
