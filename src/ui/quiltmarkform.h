#pragma once

// The main window: four section pictures, the slot list, the palette selector and
// the picture buttons that start every command.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "prompts.h"
#include "save/saveimage.h"
#include "save/snapshot.h"

class QComboBox;
class QDialog;
class QKeyEvent;
class QListWidget;
class QSettings;
class QMimeData;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm9;

// One of the four 64 x 64 section pictures. It keeps the picture last drawn
// into it; before the first drawing it is empty and shows the window behind it.
class SectionImage : public QWidget {
    Q_OBJECT
  public:
    explicit SectionImage(QWidget* parent);

    // The 64 x 64 picture last drawn (null before the first drawing).
    const QImage& picture() const { return picture_; }
    // For drawing into: creates the picture on first use.
    QImage& canvas();

  signals:
    void mouseEntered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

  private:
    QImage picture_;
};

// A picture shown unscaled at its place that acts as a button. Disabled, it
// ignores clicks and shows its picture greyed.
class PictureButton : public QWidget {
    Q_OBJECT
  public:
    PictureButton(QWidget* parent, const QString& resource);

    const QPixmap& pixmap() const { return pixmap_; }

    // Shows the button's hint at once, just below the pointer.
    void showHintNow();

  signals:
    void clicked();
    void mouseEntered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QPixmap pixmap_;
    QPixmap disabledPixmap_;
    QPoint enterPos_;  // global position where the pointer came in
    bool pressed_ = false;
};

// The application-wide key hook: sees every key event of the program's windows
// before the focused control, keeps track of the keys held down, and offers each
// key-down to a handler that may mark it handled.
class KeyHook : public QObject {
    Q_OBJECT
  public:
    using Handler = std::function<void(QKeyEvent* event, bool& handled)>;

    explicit KeyHook(QObject* parent);
    ~KeyHook() override;

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    bool isDown(int key) const { return held_.contains(key); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Handler handler_;
    QSet<int> held_;
};

// Drawing that goes over all of the window's controls until they are painted again.
class Scribble : public QWidget {
    Q_OBJECT
  public:
    explicit Scribble(QWidget* parent);

    // Shows `picture` (transparent where nothing was drawn) over the window now.
    void showOnce(const QImage& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    enum class State { None, Waiting, Shown };
    QImage picture_;
    State state_ = State::None;
};

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    struct Setup {
        // The three folders below are the executable's folder, or the user's own
        // folders for an installed copy (ChooseFolders, folders.h).
        // Folder of the working copy "save.tmp".
        QString workingFolder;
        // Folder of "screenshot.bmp" (the screenshot composer).
        QString screenshotFolder;
        // Folder of "installer.rar" (the update download).
        QString downloadFolder;
        Prompts* prompts = nullptr;
        // Folder the save is copied into before Save first replaces it in a run
        // (the user's data folder + "/backups"). Empty: no backups.
        QString backupFolder;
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
        std::function<bool(TForm1&)> beforeLoad;
        // Runs a modal dialog and returns its result (default: exec()).
        std::function<int(QDialog&)> runDialog;
    };

    explicit TForm1(Setup setup, QWidget* parent = nullptr);
    ~TForm1() override;

    // Folder of "screenshot.bmp".
    const QString& screenshotFolder() const { return setup_.screenshotFolder; }

    // Start-up asked for the end of the program: the window must not be shown.
    bool endRequested() const { return endRequested_; }
    // Asks for the end of the program (see Setup::requestEnd).
    void requestEnd();
    // What the program entry set up: folders, prompts, hooks.
    const Setup& setup() const { return setup_; }

    // The save being worked on.
    qm::SaveImage& save() { return save_; }
    const qm::SaveImage& save() const { return save_; }

    // Current slot (ListBox1's item index, -1 for none) and palette choice
    // (ComboBox1's item index: 0 "Default", 1..16, -1 for typed text matching no item).
    int CurrentSlot() const;
    int PaletteChoice() const;
    // Selects a slot from code; this is not a selection change (no redraw).
    void SelectSlot(int itemindex);

    // Published for the other windows.
    void DrawPatt(SectionImage* image, int Section, int Palette);
    std::uint32_t SetOffset(int itemindex) const;
    int SetPalette(int itemindex) const;
    quint32 ColorFind(int number, int palette) const;
    int GetPlayer(int itemindex) const;

    // The four sections of the current slot in the current palette choice.
    void Redraw();

    // Whether the SaveWindow or the working copy differs from what was last
    // loaded or saved, whoever wrote to them.
    bool hasUnsavedChanges() const;

    // The folder the save dialog opens in when nothing was chosen in it yet: the
    // folder a save was last chosen from, else the emulator's save folder of the
    // game, else the home folder.
    QString saveStartFolder() const;
    // Import of a picture file into the current slot through the "Import Picture"
    // dialog; refused, like Import, without a save or on an empty slot.
    void ImportPictureFile(const QString& path);

    // Controls.
    SectionImage* Image1;
    SectionImage* Image2;
    SectionImage* Image3;
    SectionImage* Image4;
    PictureButton* Image5;   // Convert
    PictureButton* Image6;   // Edit
    PictureButton* Image7;   // Letters
    PictureButton* Image8;   // Pattern Info
    PictureButton* Image9;   // Import
    PictureButton* Image10;  // Export
    PictureButton* Image11;  // Screenshot
    PictureButton* Image12;  // previous slot
    PictureButton* Image13;  // next slot
    PictureButton* Image14;  // Save
    PictureButton* Image15;  // Open
    QListWidget* ListBox1;
    QComboBox* ComboBox1;
    FileDialogSettings OpenDialog1;
    FileDialogSettings SaveDialog1;
    KeyHook* ApplicationEvents1;

    // The other windows. The program entry creates them after this one and sets
    // these; a command whose window is not set does nothing.
    TForm6* Form6 = nullptr;  // converter
    TForm3* Form3 = nullptr;  // pattern editor
    TForm9* Form9 = nullptr;  // letter editor (it owns the paper style preview)
    TForm5* Form5 = nullptr;  // pattern name editor
    TForm2* Form2 = nullptr;  // garment preview pop-up
    TForm4* Form4 = nullptr;  // screenshot composer

    // Handlers.
    void FormCreate();
    void FormDestroy();
    void ListBox1Click();
    void ComboBox1Change();
    void Image12Click();
    void Image13Click();
    void Image5Click();
    void Image6Click();
    void Image7Click();
    void Image8Click();
    void Image9Click();
    void Image10Click();
    void Image11Click();
    void Image14Click();
    void Image15Click();
    void Image1MouseEnter();
    void Image2MouseEnter();
    void Image3MouseEnter();
    void Image4MouseEnter();
    void Image5MouseEnter();
    void Image6MouseEnter();
    void Image7MouseEnter();
    void Image8MouseEnter();
    void Image9MouseEnter();
    void Image10MouseEnter();
    void Image11MouseEnter();
    void Image14MouseEnter();
    void Image15MouseEnter();
    void ApplicationEvents1ShortCut(QKeyEvent* event, bool& handled);

    // Colour of the frames' lines (the last scribble leaves its pen colour here).
    QColor penColour() const { return pen_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void FormPaint();

  private:
    void createControls();
    // Runs a handler body; an exception it throws is shown in the error box.
    void guarded(const std::function<void()>& body);
    // Start-up's opening of the save: false when it failed (and said why).
    bool openSave();
    // Save's question when another program wrote the save since it was opened.
    QString changedOnDiskQuestion() const;
    void updateCommands();
    void scribble();
    void hint(PictureButton* button, const QString& text);

    // Before unsaved changes would be lost: asks Save / Discard / Cancel. True
    // when the caller may go on (nothing changed, saved, or discarded).
    bool settleUnsavedChanges();
    // Before every Save: copies the save into the backup folder unless the newest
    // backup of it holds the same bytes. False (and says why) when the copy could
    // not be made.
    bool backUpBeforeFirstSave();
    // After a load or a successful Save: this is what "unchanged" means now.
    void markSaved();
    // Tells, once, which checksums of the loaded save do not match its data.
    void warnOfBadChecksums();
    // Import of a .pat file into the current slot, with its refusals.
    void importPatternFile(const QString& file);
    void startInstance(const QStringList& arguments);
    void createShortcuts();
    // What a drop would do with this file, if anything.
    enum class DropKind { None, Save, Pattern, Picture, Design };
    DropKind dropKindOf(const QMimeData* data, QString* file) const;

    Setup setup_;
    Prompts& prompts_;
    qm::SaveImage save_;
    bool endRequested_ = false;
    qm::SaveSnapshot snapshot_;
    bool starting_ = false;   // FormCreate is running
    bool slotEmpty_ = false;  // as the last DrawPatt found it
    QColor pen_ = Qt::black;
    Scribble* scribble_ = nullptr;
};
