#pragma once

// The Designs window: every slot of the open save as a tile, under a heading per
// slot group, in a view that paints only what is visible. Its selection is the
// shared one; arranging designs (swap, copy, paste, import, drop, export) goes
// through a DesignArranger, so every change is one undo step on the document.
// It knows no other window: opening the pattern editor and showing a slot in
// the main window are signals the main window connects.

#include <QWidget>
#include <functional>
#include <memory>

#include "app/cardexporter.h"
#include "app/designarranger.h"

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QMenuBar;
class QMimeData;
class QSettings;
class QToolButton;
class CommandActions;
class DesignListModel;
class ClipboardActions;
class DesignTileDelegate;
class Prompts;
class SaveDocument;
class Selection;

class DesignsWindow : public QWidget {
    Q_OBJECT
  public:
    struct Setup {
        Prompts* prompts = nullptr;
        // Keeps whether the window is shown and where. Null: nothing is kept.
        QSettings* settings = nullptr;
        // Runs a modal dialog and returns its result (default: exec()).
        std::function<int(QDialog&)> runDialog;
        // The program's commands this window offers too (Save, Open, Edit,
        // Letters...): their keys work here, and the menus show them. Null: none.
        const CommandActions* commands = nullptr;
    };

    DesignsWindow(SaveDocument& document, Selection& selection, Setup setup,
                  QWidget* parent = nullptr);
    ~DesignsWindow() override;

    DesignListModel& model() { return *model_; }
    DesignArranger& arranger() { return arranger_; }

    // The tile size 1..4 (a design drawn 64 x zoom pixels square).
    int zoom() const { return zoom_; }
    void setZoom(int zoom);

    // Puts the window where it was last (the settings), or else to the right
    // of `beside` at a size that fits the screen.
    void placeBeside(const QWidget& beside);

    // What a drop of `mime` onto `slot` does: a tile of this gallery swaps with
    // it (`copy`: is copied onto it), a design from elsewhere is pasted, files
    // are imported from there on.
    void dropOnSlot(const QMimeData* mime, bool copy, int slot);

    // Controls.
    QListView* designView;
    QLineEdit* filterBox;
    QLabel* noMatchLabel;  // "No designs match", over the view
    QToolButton* zoomOutButton;
    QToolButton* zoomInButton;
    QLabel* zoomLabel;
    QMenuBar* menuBar;
    QMenu* tileMenu;  // the context menu of a tile

    // The commands on the current slot (the tile menu holds them), and the
    // window's own. Edit is the program's shared command when there is one.
    QAction* editAction;
    QAction* importAction;
    QAction* exportPatternAction;
    QAction* exportPictureAction;
    QAction* cutAction;
    QAction* copyAction;
    QAction* pasteAction;
    QAction* showInMainWindowAction;
    QAction* exportAllAction;
    QAction* contactSheetAction;
    QAction* saveCardAction;
    QAction* patternBookAction;
    QAction* undoAction;
    QAction* redoAction;
    QAction* zoomInAction;
    QAction* zoomOutAction;

  signals:
    // Enter, a double click or Edit… on a tile holding a design.
    void editRequested(int slot);
    // "Show in main window".
    void showInMainWindowRequested(int slot);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void createActions();
    void guarded(const std::function<void()>& body);
    void updateActions();
    void updateTitle();
    void applyFilter();
    // The view follows the shared selection, and the reverse.
    void onSelectedSlotChanged(int slot);
    void onCurrentRowChanged(int row);
    void onTileOpened(int row);
    // The tile menu: of the tile at `position`, or of the current tile.
    void onContextMenu(const QPoint& position, bool fromKeyboard = false);
    void rememberGeometry();

    void onEdit();
    void onImport();
    void onExportPattern();
    void onExportPicture();
    void onShowInMainWindow();
    void onExportAll();
    void onContactSheet();
    void onSaveCard();
    void onPatternBook();

    // The current slot when it holds a design (or any slot: `anySlot`); -1 otherwise.
    int currentSlot(bool anySlot) const;

    SaveDocument& document_;
    Selection& selection_;
    Setup setup_;
    Prompts& prompts_;
    DesignArranger arranger_;
    CardExporter cardExporter_;
    DesignListModel* model_;
    DesignTileDelegate* delegate_;
    ClipboardActions* clipboardActions_ = nullptr;
    int zoom_ = 1;
};
