#pragma once

// The main window: the four sections of the selected slot, the slot list, the
// palette selector and the picture buttons that start every command. It shows
// the open save (SaveDocument) and drives the shared selection.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

#include "app/cardexporter.h"
#include "app/designarranger.h"
#include "app/prompts.h"
#include "app/startup.h"
#include "windows/ondemand.h"

class QAction;
class QComboBox;
class QDialog;
class QKeyEvent;
class QListWidget;
class QMimeData;
class QSettings;
class ConverterWindow;
class DesignsWindow;
class GarmentPreview;
class KeyHook;
class LetterEditor;
class PatternEditor;
class PatternNameEditor;
class PictureButton;
class SaveDocument;
class ScreenshotComposer;
class Scribble;
class SectionPicture;
class Selection;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    struct Setup {
        // Folder of "screenshot.bmp" (the old-style screenshot) and of
        // "installer.rar" (the update download): the executable's folder, or the
        // user's own folders for an installed copy (ChooseFolders, folders.h).
        QString screenshotFolder;
        QString downloadFolder;
        Prompts* prompts = nullptr;
        // Remembers the folder a save was last chosen from. Null: nothing is kept.
        QSettings* settings = nullptr;
        // A save named on the command line: opened without the dialog.
        QString saveArgument;
        // Starts a fresh instance of the program with these command-line arguments
        // (Open: none; a dropped save: that file). False if it could not.
        std::function<bool(const QStringList& arguments)> startNewInstance;
        // Called whenever the end of the program is requested, during start-up too.
        // Default: during start-up nothing beyond endRequested() (the program entry
        // reads it and never shows the window); afterwards a queued quit.
        std::function<void()> requestEnd;
        // Start-up step before the save is opened (the update check). False, or an
        // exception (shown in the error box), skips the rest of the start-up: the
        // window then opens without a save.
        StartupStep beforeLoad;
        // Runs a modal dialog and returns its result (default: exec()).
        std::function<int(QDialog&)> runDialog;
    };

    // Runs the start-up (the update check, choosing and opening the save) as it
    // is created.
    MainWindow(SaveDocument& document, Selection& selection, Setup setup,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up asked for the end of the program: the window must not be shown.
    bool endRequested() const { return endRequested_; }
    // Asks for the end of the program (see Setup::requestEnd).
    void requestEnd();
    // What the program entry set up: folders, prompts, hooks.
    const Setup& setup() const { return setup_; }

    SaveDocument& document() { return document_; }
    const SaveDocument& document() const { return document_; }

    // The slot list's current row (-1 for none) and the palette box's choice
    // (0 "Default", 1..16).
    int currentSlot() const;
    int paletteChoice() const;
    // Selects a slot, as choosing it in the list does.
    void selectSlot(int slot);

    // The four sections of the current slot in the current palette choice.
    void redraw();

    // Whether the save differs from what was last opened or saved.
    bool hasUnsavedChanges() const;

    // The folder the save dialog opens in when nothing was chosen in it yet: the
    // folder a save was last chosen from, else the emulator's save folder of the
    // game, else the home folder.
    QString saveStartFolder() const;
    // The folder the import dialog opens in: the one a file was last imported
    // from (this run, else remembered), else the open save's.
    QString importStartFolder() const;
    // Import of a picture file into the current slot through the "Import Picture"
    // dialog; refused, like Import, without a save or on an empty slot.
    void importPictureFile(const QString& path);

    // Controls.
    std::array<SectionPicture*, 4>
        sectionPictures;  // top left, top right, bottom left, bottom right
    PictureButton* convertButton;
    PictureButton* editButton;
    PictureButton* lettersButton;
    PictureButton* patternInfoButton;
    PictureButton* importButton;
    PictureButton* exportButton;
    PictureButton* screenshotButton;
    PictureButton* previousSlotButton;
    PictureButton* nextSlotButton;
    PictureButton* saveButton;
    PictureButton* openButton;
    QListWidget* slotList;
    QComboBox* paletteBox;
    FileDialogSettings openDialog;
    FileDialogSettings exportDialog;
    FileDialogSettings importDialog;
    KeyHook* keyHook;
    // The window's commands with keys of their own (see createShortcuts).
    QAction* saveAction = nullptr;
    QAction* openAction = nullptr;
    QAction* quitAction = nullptr;
    // Undo and Redo of the document's steps, whichever window made them.
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;

    // The windows the commands open. The program entry gives their makers after
    // creating this one; each is made the first time it is needed. A command
    // whose window is not set does nothing.
    OnDemand<ConverterWindow> converterWindow;
    OnDemand<PatternEditor> patternEditor;
    OnDemand<LetterEditor> letterEditor;  // it owns the paper style preview
    OnDemand<PatternNameEditor> patternNameEditor;
    OnDemand<GarmentPreview> garmentPreview;
    OnDemand<ScreenshotComposer> screenshotComposer;
    // The Designs window, made the first time it is shown (Ctrl+G, the slot
    // list's "Show all designs", or the first save ever loaded).
    DesignsWindow* designsWindow = nullptr;
    void showDesigns();

    // The list's current row and the palette box's choice become the selection.
    void onSlotChosen();
    void onPaletteChosen();

    // Commands.
    void onConvertClicked();
    void onEditClicked();
    void onLettersClicked();
    void onPatternInfoClicked();
    void onImportClicked();
    void onExportClicked();
    void onScreenshotClicked();
    void onPreviousSlotClicked();
    void onNextSlotClicked();
    void onSaveClicked();
    void onOpenClicked();
    void onQuit();
    // The pointer came onto section picture 0..3.
    void onSectionEntered(int section);
    // Ctrl+Alt+C and Ctrl+Alt+P, seen by the application-wide key hook.
    void onHiddenKeys(QKeyEvent* event, bool& handled);

    // Colour of the frames' lines (the last scribble leaves its pen colour here).
    QColor penColour() const { return pen_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void createControls();
    void connectDocument();
    // Runs a handler body; an exception it throws is shown in the error box.
    void guarded(const std::function<void()>& body);
    // Start-up: the update check, then the save chosen and opened.
    void runStartup();
    // Start-up's opening of the save: false when it failed (and said why).
    bool openSave();
    // Open with a save open: `file` replaces it when it loads; otherwise the open
    // save stays and the user is told why.
    void openAnotherSave(const QString& file);
    // The end of the run: the working copy is deleted.
    void endRun();
    // Save's question when another program wrote the save since it was opened.
    QString changedOnDiskQuestion() const;
    void updateCommands();
    // Opens the Designs window on the next turn of the event loop (see
    // connectDocument).
    void openDueDesigns();
    void updateTitle();
    // The four sections of the current slot in palette choice `palette`.
    void drawSections(int palette);
    void paintFrames();
    void scribble();
    void showHint(PictureButton* button, const QString& text);
    // The list and palette box follow the shared selection.
    void onSelectedSlotChanged(int slot);
    void onSelectedPaletteChanged(int palette);

    // The Save command; `askFirst` asks "Are you sure" before it.
    void save(bool askFirst);
    // Before unsaved changes would be lost: asks Save / Discard / Cancel. True
    // when the caller may go on (nothing changed, saved, or discarded).
    bool settleUnsavedChanges();
    // Tells, once, which checksums of the opened save do not match their data.
    void warnOfBadChecksums();
    // Import of a .pat file into the current slot, with its refusals.
    void importPatternFile(const QString& file);
    void startInstance(const QStringList& arguments);
    void createShortcuts();
    // What a drop would do with this file, if anything.
    enum class DropKind { None, Save, Pattern, Picture, Design };
    DropKind dropKindOf(const QMimeData* data, QString* file) const;

    SaveDocument& document_;
    Selection& selection_;
    Setup setup_;
    Prompts& prompts_;
    CardExporter cardExporter_{document_, prompts_};  // the slot menu's "Save design card…"
    DesignArranger arranger_{document_, prompts_};    // the slot menu's Cut, Copy and Paste
    bool endRequested_ = false;
    bool starting_ = false;       // runStartup is running
    QString lastImportFolder_;    // the folder of the last file chosen in Import
    bool slotEmpty_ = false;      // as the last drawing found it
    bool savingCaption_ = false;  // the Save command's caption is shown
    bool painted_ = false;        // the window has painted once
    bool designsDue_ = false;     // the Designs window opens once it has
    QColor pen_ = Qt::black;
    Scribble* scribble_ = nullptr;
};
