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

class QAction;
class QComboBox;
class QDialog;
class QListWidget;
class QMimeData;
class QSettings;
class CommandActions;
class PictureButton;
class SaveDocument;
class Scribble;
class SectionPicture;
class Selection;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    struct Setup {
        // Folder of "screenshot.bmp" (the old-style screenshot): the executable's
        // folder, or the user's own for an installed copy (ChooseFolders, folders.h).
        QString screenshotFolder;
        Prompts* prompts = nullptr;
        // Remembers the folders of the file dialogs. Null: nothing is kept.
        QSettings* settings = nullptr;
        // Starts a fresh instance of the program with these command-line arguments
        // (Open without a save: none; a dropped save: that file). False if it could not.
        std::function<bool(const QStringList& arguments)> startNewInstance;
        // Called whenever the end of the program is requested. Default: a queued quit.
        std::function<void()> requestEnd;
        // Runs a modal dialog and returns its result (default: exec()).
        std::function<int(QDialog&)> runDialog;
        // The program's commands, shared with the other windows that offer them.
        // Null: the window makes its own.
        CommandActions* commands = nullptr;
    };

    // A view of `document`, which start-up may have opened already.
    MainWindow(SaveDocument& document, Selection& selection, Setup setup,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The end of the program was asked for (Open starting a new instance).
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
    // The window's commands with keys of their own (see createShortcuts).
    QAction* saveAction = nullptr;
    QAction* openAction = nullptr;
    QAction* quitAction = nullptr;
    // The hidden key combinations Ctrl+Alt+C and Ctrl+Alt+P.
    QAction* creditAction = nullptr;
    QAction* scribbleAction = nullptr;
    // Undo and Redo of the document's steps, whichever window made them.
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;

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
    // Ctrl+Alt+C: the credit line; Ctrl+Alt+P: the scribble over the window.
    void onCreditKeys();
    void onScribbleKeys();

    // Colour of the frames' lines (the last scribble leaves its pen colour here).
    QColor penColour() const { return pen_; }

  signals:
    // The commands that open another window: the owner of the windows opens it.
    void convertRequested();
    void editRequested();  // the pattern editor on the current slot
    void lettersRequested();
    void patternInfoRequested();
    void screenshotRequested();  // the composer, for the new-style screenshot
    // The pointer came onto section picture 0..3.
    void sectionEntered(int section);
    // The window accepted its close: the program ends.
    void closing();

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
    // Open with a save open: `file` replaces it when it loads; otherwise the open
    // save stays and the user is told why.
    void openAnotherSave(const QString& file);
    // The end of the run: the working copy is deleted.
    void endRun();
    // Save's question when another program wrote the save since it was opened.
    QString changedOnDiskQuestion() const;
    void updateCommands();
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
    QString lastImportFolder_;    // the folder of the last file chosen in Import
    bool slotEmpty_ = false;      // as the last drawing found it
    bool savingCaption_ = false;  // the Save command's caption is shown
    CommandActions* commandActions_ = nullptr;
    QColor pen_ = Qt::black;
    Scribble* scribble_ = nullptr;
};
