#include "windows/mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QToolTip>
#include <cstring>
#include <exception>

#include "app/savedocument.h"
#include "app/saveopening.h"
#include "app/selection.h"
#include "conversion/acs.h"
#include "patterns/patternrecord.h"
#include "pictureio/designtile.h"
#include "pictureio/filenames.h"
#include "pictureio/picturefile.h"
#include "save/errors.h"
#include "save/savelocation.h"
#include "save/slots.h"
#include "widgets/accessnames.h"
#include "widgets/clipboardactions.h"
#include "widgets/commandactions.h"
#include "widgets/picturebutton.h"
#include "widgets/sectionpicture.h"
#include "widgets/undoactions.h"
#include "widgets/windowlook.h"
#include "windows/importpicturedialog.h"
#include "windows/screenshotcomposer.h"
#include "windows/scribble.h"
#include "windows/slotitem.h"
#include "windows/slotlist.h"
#include "windows/slotrowdelegate.h"

namespace {

const QString kTitle = QStringLiteral("Quiltmark");
const char* const kCredit = QT_TRANSLATE_NOOP(
    "MainWindow",
    "Quiltmark \u2014 a pattern and letter editor for Animal Crossing: City Folk saves.");
const char* const kScribbleText = QT_TRANSLATE_NOOP("MainWindow", "Made with Quiltmark");

constexpr int kClientWidth = 322;
constexpr int kClientHeight = 189;

using qmpic::ToPath;

// Shows a caption of its own while the Save command runs, and the window's usual
// one when it ends, however it ends.
class CaptionScope {
  public:
    CaptionScope(QWidget* window, const QString& during, std::function<void()> restore)
        : window_(window), restore_(std::move(restore)) {
        window_->setWindowTitle(during);
    }
    ~CaptionScope() { restore_(); }
    CaptionScope(const CaptionScope&) = delete;
    CaptionScope& operator=(const CaptionScope&) = delete;

  private:
    QWidget* window_;
    std::function<void()> restore_;
};

}  // namespace

// ------------------------------------------------------------------ MainWindow

MainWindow::MainWindow(SaveDocument& document, Selection& selection, Setup setup, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      document_(document),
      selection_(selection),
      setup_(std::move(setup)),
      prompts_(*setup_.prompts) {
    InstallWindowAccessibility();
    openDialog = OpenSaveDialog();
    createControls();
    connectDocument();
    // What start-up selected, shown: the first slot of the save it opened, in
    // "Default"; nothing when it opened none.
    if (selection_.palette() >= 0) {
        const QSignalBlocker quiet(paletteBox);
        paletteBox->setCurrentIndex(selection_.palette());
    }
    if (selection_.slot() >= 0)
        guarded([&] { onSelectedSlotChanged(selection_.slot()); });
}

MainWindow::~MainWindow() {
    endRun();
}

void MainWindow::createControls() {
    updateTitle();
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    SetFixedWhiteFace(*this, kClientWidth, kClientHeight);
    CentreOnScreen(*this);

    // Creation order as the window was laid out.
    auto section = [this](const char* name, int x, int y) {
        auto* image = new SectionPicture(this);
        image->setObjectName(QLatin1String(name));
        image->setGeometry(x, y, 64, 64);
        image->setAccessibleName(tr("Section %1: empty").arg(QLatin1Char(name[14])));
        return image;
    };
    sectionPictures[0] = section("sectionPicture1", 8, 8);
    sectionPictures[1] = section("sectionPicture2", 88, 8);
    sectionPictures[2] = section("sectionPicture3", 8, 88);
    sectionPictures[3] = section("sectionPicture4", 88, 88);

    auto button = [this](const char* name, const char* picture, int x, int y, int w, int h) {
        auto* b = new PictureButton(this, QStringLiteral(":/buttons/") + QLatin1String(picture));
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, w, h);
        return b;
    };
    convertButton = button("convertButton", "convert.png", 196, 162, 25, 20);
    editButton = button("editButton", "edit.png", 227, 162, 25, 20);
    lettersButton = button("lettersButton", "letters.png", 258, 162, 25, 20);
    patternInfoButton = button("patternInfoButton", "info.png", 289, 162, 25, 20);
    importButton = button("importButton", "import.png", 158, 52, 30, 30);
    exportButton = button("exportButton", "export.png", 158, 99, 30, 30);
    screenshotButton = button("screenshotButton", "screenshot.png", 158, 8, 30, 30);
    previousSlotButton = button("previousSlotButton", "previous.png", 8, 162, 20, 20);
    nextSlotButton = button("nextSlotButton", "next.png", 132, 161, 20, 20);
    saveButton = button("saveButton", "save.png", 34, 162, 40, 20);
    openButton = button("openButton", "open.png", 86, 162, 40, 20);

    slotList = new SlotList(this);
    slotList->setObjectName(QStringLiteral("slotList"));
    slotList->setGeometry(193, 8, 121, 121);
    slotList->setItemDelegate(new SlotRowDelegate(slotList));
    slotList->setUniformItemSizes(true);
    slotList->setSelectionMode(QAbstractItemView::SingleSelection);
    slotList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const qm::PatternSlot& slot : qm::PatternSlotTable)
        slotList->addItem(new SlotItem(qmpic::SlotLabel(slot.index), slot.index, document_));

    paletteBox = new QComboBox(this);
    paletteBox->setObjectName(QStringLiteral("paletteBox"));
    paletteBox->setGeometry(193, 135, 121, 21);
    // A list to choose from, not a text to edit: only a palette can be chosen (typing
    // "1", "12" or "d" jumps to that item), and the window's keys (Ctrl+E, Ctrl+K)
    // reach the window instead of a text field's editing keys.
    QStringList palettes{tr("Default")};
    for (int p = 1; p <= 16; ++p)
        palettes.append(QString::number(p));
    paletteBox->addItems(palettes);
    paletteBox->setCurrentIndex(0);
    paletteBox->setToolTip(tr("The palette designs are shown in here; it changes no design"));

    // Keyboard order: the list, the palette box, then the picture buttons as they
    // are read: the middle column down, the bottom row from left to right.
    QWidget* order[] = {slotList,         paletteBox,         screenshotButton, importButton,
                        exportButton,     previousSlotButton, saveButton,       openButton,
                        nextSlotButton,   convertButton,      editButton,       lettersButton,
                        patternInfoButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    scribble_ = new Scribble(this);

    // Names for screen readers.
    NameField(slotList, tr("Pattern slots"));
    NameField(paletteBox, tr("Palette"));
    scribble_->setAccessibleName(tr("Drawing"));

    // Events to handlers.
    // The list and the palette box set the shared selection; the window follows it.
    connect(slotList, &QListWidget::currentRowChanged, this, &MainWindow::onSlotChosen);
    // Whatever changes the box's choice, the keyboard, the list or code, changes the
    // selection's palette.
    connect(paletteBox, &QComboBox::currentIndexChanged, this, &MainWindow::onPaletteChosen);
    connect(&selection_, &Selection::slotChanged, this, &MainWindow::onSelectedSlotChanged);
    connect(&selection_, &Selection::paletteChanged, this, &MainWindow::onSelectedPaletteChanged);

    for (int s = 0; s < 4; ++s)
        connect(sectionPictures[static_cast<std::size_t>(s)], &SectionPicture::mouseEntered, this,
                [this, s] { onSectionEntered(s); });

    connect(convertButton, &PictureButton::clicked, this, &MainWindow::onConvertClicked);
    connect(editButton, &PictureButton::clicked, this, &MainWindow::onEditClicked);
    connect(lettersButton, &PictureButton::clicked, this, &MainWindow::onLettersClicked);
    connect(patternInfoButton, &PictureButton::clicked, this, &MainWindow::onPatternInfoClicked);
    connect(importButton, &PictureButton::clicked, this, &MainWindow::onImportClicked);
    connect(exportButton, &PictureButton::clicked, this, &MainWindow::onExportClicked);
    connect(screenshotButton, &PictureButton::clicked, this, &MainWindow::onScreenshotClicked);
    connect(previousSlotButton, &PictureButton::clicked, this, &MainWindow::onPreviousSlotClicked);
    connect(nextSlotButton, &PictureButton::clicked, this, &MainWindow::onNextSlotClicked);
    connect(saveButton, &PictureButton::clicked, this, &MainWindow::onSaveClicked);
    connect(openButton, &PictureButton::clicked, this, &MainWindow::onOpenClicked);

    // Resting the pointer on a button shows what it does at once.
    const std::pair<PictureButton*, QString> hints[] = {{convertButton, tr("Convert")},
                                                        {editButton, tr("Edit")},
                                                        {lettersButton, tr("Letters")},
                                                        {patternInfoButton, tr("Pattern Info")},
                                                        {importButton, tr("Import")},
                                                        {exportButton, tr("Export")},
                                                        {screenshotButton, tr("Screenshot")},
                                                        {saveButton, tr("Save")},
                                                        {openButton, tr("Open")}};
    for (const auto& [button, text] : hints)
        connect(button, &PictureButton::mouseEntered, this,
                [this, button = button, text = text] { showHint(button, text); });
    // Screen readers name the buttons from the start by what they do: the hints'
    // texts, and for the arrows, which have no hint, their command.
    for (const auto& [button, text] : hints)
        button->setAccessibleName(text);
    previousSlotButton->setAccessibleName(tr("Previous slot"));
    nextSlotButton->setAccessibleName(tr("Next slot"));

    slotList->setFocus();
    // Until a save is loaded the commands that need one refuse to run.
    createShortcuts();
    updateCommands();
    setAcceptDrops(true);
}

void MainWindow::connectDocument() {
    // A slot changed by any window: its row's colour and hint, and the pictures
    // when it is the one shown.
    connect(&document_, &SaveDocument::recordChanged, this, [this](int slot) {
        slotList->viewport()->update();
        if (slot == currentSlot())
            guarded([&] { redraw(); });
    });
    connect(&document_, &SaveDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&document_, &SaveDocument::fileChanged, this, [this] {
        updateTitle();
        updateCommands();
        slotList->viewport()->update();
    });
}

void MainWindow::updateTitle() {
    // The desktop's usual form for a document: "rvforest.dat* — Quiltmark" while
    // it has unsaved changes; the mark follows the document's modifiedChanged.
    // The Save command shows its own caption until it ends.
    if (savingCaption_)
        return;
    const QString file = document_.fileName();
    setWindowTitle(file.isEmpty() ? kTitle : tr("%1[*] \u2014 Quiltmark").arg(file));
}

void MainWindow::guarded(const std::function<void()>& body) {
    ShowErrors(prompts_, this, body);
}

void MainWindow::requestEnd() {
    endRequested_ = true;
    if (setup_.requestEnd)
        setup_.requestEnd();
    else
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// ------------------------------------------------------------ state and drawing

int MainWindow::currentSlot() const {
    return selection_.slot();
}

int MainWindow::paletteChoice() const {
    return paletteBox->currentIndex();
}

void MainWindow::selectSlot(int slot) {
    selection_.setSlot(slot);
}

void MainWindow::onSlotChosen() {
    guarded([&] {
        const int row = slotList->currentRow();
        if (row != selection_.slot())
            selection_.setSlot(row);  // the window follows, below
        else
            redraw();
    });
}

void MainWindow::onPaletteChosen() {
    guarded([&] {
        const int choice = paletteChoice();
        if (choice != selection_.palette())
            selection_.setPalette(choice);  // the window follows, below
        else
            redraw();
    });
}

void MainWindow::onSelectedPaletteChanged(int palette) {
    guarded([&] {
        if (palette >= 0 && paletteChoice() != palette) {
            const QSignalBlocker quiet(paletteBox);
            paletteBox->setCurrentIndex(palette);
        }
        redraw();
    });
}

void MainWindow::onSelectedSlotChanged(int slot) {
    guarded([&] {
        if (slotList->currentRow() != slot) {
            const QSignalBlocker quiet(slotList);
            slotList->setCurrentRow(slot);
            // The blocked signal also kept the view from following the selection.
            if (QListWidgetItem* item = slotList->currentItem())
                slotList->scrollToItem(item);
        }
        redraw();
    });
}

void MainWindow::updateCommands() {
    // Without a save only Convert, Screenshot, Open and the slot browsing work.
    const bool loaded = document_.loaded();
    const bool record = loaded && !slotEmpty_;
    editButton->setEnabled(record);
    importButton->setEnabled(record);
    exportButton->setEnabled(record);
    lettersButton->setEnabled(loaded);
    patternInfoButton->setEnabled(loaded);
    saveButton->setEnabled(loaded);
    // The shared actions as their buttons, for the menus of the other windows.
    if (commandActions_) {
        commandActions_->edit->setEnabled(record);
        commandActions_->importDesign->setEnabled(record);
        commandActions_->exportDesign->setEnabled(record);
        commandActions_->letters->setEnabled(loaded);
        commandActions_->patternInfo->setEnabled(loaded);
        commandActions_->save->setEnabled(loaded);
    }
}

void MainWindow::redraw() {
    if (!document_.loaded() || currentSlot() < 0)
        return;
    drawSections(selection_.palette());
}

void MainWindow::drawSections(int palette) {
    const int slot = currentSlot();
    for (int s = 0; s < 4; ++s) {
        SectionPicture* picture = sectionPictures[static_cast<std::size_t>(s)];
        document_.drawSection(slot, s, palette, picture->canvas());
        picture->update();
    }
    slotEmpty_ = document_.isEmpty(slot);
    // For screen readers: "Section 1 of P1-1: <pattern name>", or "empty"; without
    // a save, "Section 1: empty".
    const QString shown = slotEmpty_ || !document_.loaded()
                              ? tr("empty")
                              : QString::fromStdU16String(document_.record(slot).PatternName());
    for (int s = 0; s < 4; ++s)
        sectionPictures[static_cast<std::size_t>(s)]->setAccessibleName(
            document_.loaded()
                //: %1 the section, %2 the slot ("P1-1"), %3 the design's name or "empty".
                ? tr("Section %1 of %2: %3").arg(s + 1).arg(qmpic::SlotLabel(slot), shown)
                : tr("Section %1: %2").arg(s + 1).arg(shown));
    updateCommands();
}

void MainWindow::paintEvent(QPaintEvent*) {
    paintFrames();
}

void MainWindow::paintFrames() {
    QPainter painter(this);
    painter.setPen(QPen(pen_, 1));
    // One pixel outside each section picture.
    auto frame = [&painter](int left, int top) {
        const int right = left + 65, bottom = top + 65;
        const QPoint corners[] = {
            {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
        painter.drawPolyline(corners, 5);
    };
    frame(7, 7);
    frame(87, 7);
    frame(7, 87);
    frame(87, 87);
}

void MainWindow::endRun() {
    EndRun(prompts_, document_);
}

// -------------------------------------------------------------- list and palette

void MainWindow::onPreviousSlotClicked() {
    guarded([&] {
        const int index = currentSlot();
        selectSlot(index > 0 ? index - 1 : slotList->count() - 1);
    });
}

void MainWindow::onNextSlotClicked() {
    guarded([&] {
        const int index = currentSlot();
        selectSlot(index < slotList->count() - 1 ? index + 1 : 0);
    });
}

// ------------------------------------------------------- windows of other units
// Convert, Edit, Letters and Pattern Info open their modal windows; Screenshot and
// the section pictures the composer and the garment preview.

void MainWindow::onConvertClicked() {
    guarded([&] { emit convertRequested(); });
}

void MainWindow::onEditClicked() {
    guarded([&] {
        // Only a record that is there can be edited.
        if (!editButton->isEnabled() || !document_.loaded() || currentSlot() < 0)
            return;
        emit editRequested();
    });
}

void MainWindow::onLettersClicked() {
    guarded([&] {
        if (!lettersButton->isEnabled() || !document_.loaded())
            return;
        emit lettersRequested();
    });
}

void MainWindow::onPatternInfoClicked() {
    guarded([&] {
        if (!patternInfoButton->isEnabled() || !document_.loaded())
            return;
        emit patternInfoRequested();
    });
}

void MainWindow::onScreenshotClicked() {
    guarded([&] {
        if (!prompts_.ask(this, tr("Would you like to use the new screenshot style?"))) {
            const QString path = SaveScreenshot(OldStyleScreenshot(*this), setup_.screenshotFolder);
            prompts_.message(this, tr("Extracted to %1").arg(path));
            return;
        }
        emit screenshotRequested();
    });
}

void MainWindow::onSectionEntered(int section) {
    guarded([&] { emit sectionEntered(section); });
}

// ---------------------------------------------------------- import and export

void MainWindow::onImportClicked() {
    guarded([&] {
        if (!importButton->isEnabled())
            return;
        importDialog.title = tr("Open Pattern File");
        importDialog.filter = qmpic::PatternAndPictureFilter();
        importDialog.selectedFilter.clear();
        importDialog.defaultSuffix = QStringLiteral("pat");
        // Nothing offered: the folder an import was last chosen from (at first the
        // save's own).
        importDialog.fileName.clear();
        importDialog.directory = importStartFolder();
        const std::optional<QString> chosen = prompts_.openFile(this, importDialog);
        if (!chosen)
            return;
        if (!chosen->isEmpty()) {
            lastImportFolder_ = QFileInfo(*chosen).absolutePath();
            if (setup_.settings)
                setup_.settings->setValue(QStringLiteral("importFolder"), lastImportFolder_);
        }
        if (chosen->isEmpty()) {
            prompts_.message(this, tr("Error 4: No pattern file chosen"));
            return;
        }
        if (qmpic::IsPictureFileName(*chosen)) {
            importPictureFile(*chosen);
            return;
        }
        importPatternFile(*chosen);
    });
}

void MainWindow::onExportClicked() {
    guarded([&] {
        if (!exportButton->isEnabled())
            return;
        exportDialog.title = tr("Save Pattern File");
        exportDialog.filter = tr("Pattern File (*.pat)") + ";;" + qmpic::PngFilter() + ";;" +
                              qmpic::EnlargedPngFilter();
        exportDialog.defaultSuffix = QStringLiteral("pat");
        const std::optional<QString> chosen = prompts_.saveFile(this, exportDialog);
        if (!chosen)
            return;
        if (chosen->isEmpty()) {
            prompts_.message(this, tr("Error 5: No save file chosen"));
            return;
        }
        if (exportDialog.selectedFilter == qmpic::PngFilter() ||
            exportDialog.selectedFilter == qmpic::EnlargedPngFilter()) {
            const int scale = exportDialog.selectedFilter == qmpic::EnlargedPngFilter() ? 8 : 1;
            document_.exportPicture(currentSlot(), *chosen, scale);
            return;
        }
        document_.exportPatternFile(currentSlot(), *chosen);
    });
}

void MainWindow::importPictureFile(const QString& path) {
    guarded([&] {
        if (!document_.loaded() || currentSlot() < 0 || !importButton->isEnabled())
            return;
        const int slot = currentSlot();
        const std::optional<qm::PatternRecord> chosen =
            ImportPictureDialog::Choose(qmpic::LoadPicture(path), document_.record(slot), slot,
                                        path, this, setup_.settings, setup_.runDialog);
        if (chosen)
            document_.importRecord(slot, *chosen);
    });
}

// --------------------------------------------------------------- save and open

void MainWindow::onSaveClicked() {
    save(true);
}

void MainWindow::save(bool askFirst) {
    guarded([&] {
        if (!saveButton->isEnabled() || !document_.loaded())
            return;
        savingCaption_ = true;
        const CaptionScope caption(this, tr("Quiltmark - Saving..."), [this] {
            savingCaption_ = false;
            updateTitle();
        });
        if (askFirst && !prompts_.ask(this, tr("Are you sure you want to save?")))
            return;
        // The game may have written the save while it was open here: replacing its
        // progress takes the user's say-so, asked again if it changes once more.
        SaveDocument::SaveResult result = SaveDocument::SaveResult::ChangedOnDisk;
        std::optional<qm::FileFingerprint> changed = document_.changedOnDisk();
        for (;;) {
            if (changed && !prompts_.askDefaultNo(this, changedOnDiskQuestion()))
                return;
            // A backup that cannot be made stops here, in the error box.
            result = document_.save(changed);
            if (result != SaveDocument::SaveResult::ChangedOnDisk)
                break;
            changed = document_.changedOnDisk();
        }
        if (result == SaveDocument::SaveResult::Saved)
            prompts_.message(this, tr("Saved!"));
        else
            prompts_.messageWithDetail(this, tr("Error 2: Error copying to temporary file"),
                                       document_.failureReason());
    });
}

QString MainWindow::changedOnDiskQuestion() const {
    const QString name = document_.fileName();
    return tr("%1 has changed since Quiltmark opened it (the game or another program "
              "wrote it). Saving now replaces those changes with the copy you are "
              "editing. Save anyway?")
        .arg(name);
}

void MainWindow::onOpenClicked() {
    guarded([&] {
        if (!document_.loaded()) {
            // A window left without a save at start-up: a fresh start.
            if (settleUnsavedChanges())
                startInstance({});
            return;
        }
        if (!settleUnsavedChanges())
            return;
        // The dialog opens beside the save open now.
        openDialog.fileName.clear();
        openDialog.directory = QFileInfo(document_.filePath()).absolutePath();
        const std::optional<QString> chosen = prompts_.openFile(this, openDialog);
        if (!chosen || chosen->isEmpty())
            return;
        openAnotherSave(*chosen);
    });
}

void MainWindow::openAnotherSave(const QString& file) {
    // A file that does not load leaves the open save as it was; a file too short
    // to be a save is reported by the error box.
    if (document_.open(file) == SaveDocument::OpenResult::CopyFailed) {
        prompts_.messageWithDetail(this, tr("Error 2: Error copying to temporary file"),
                                   document_.failureReason());
        return;
    }
    RememberSaveFolder(setup_.settings, file);
    // The new save is shown from its first slot, as at start-up.
    {
        const QSignalBlocker quiet(&selection_);
        selection_.setSlot(0);
    }
    onSelectedSlotChanged(0);
    WarnOfBadChecksums(prompts_, this, document_);
}

// ------------------------------------------------------------------------ hints

void MainWindow::showHint(PictureButton* button, const QString& text) {
    button->setToolTip(text);
    button->showHintNow();
}

// ------------------------------------------------------------- hidden keys

void MainWindow::onCreditKeys() {
    guarded([&] { prompts_.message(this, tr(kCredit)); });
}

void MainWindow::onScribbleKeys() {
    // Before the window is shown the drawing would only appear at its first
    // paint, long after the keys.
    if (isVisible())
        guarded([&] { scribble(); });
}

void MainWindow::scribble() {
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(18);
    QRandomGenerator* random = QRandomGenerator::global();
    // Colours below 0xFFFFFF: never pure white. Points may fall outside the window.
    auto colour = [random] { return QColor::fromRgb(random->bounded(0xFFFFFFu)); };
    auto point = [random] { return QPoint(random->bounded(325), random->bounded(215)); };
    for (int pass = 0; pass < 81; ++pass) {
        pen_ = colour();
        painter.setPen(QPen(pen_, 1));
        const QPoint from = point();
        painter.drawLine(from, point());
        painter.setPen(colour());
        painter.setFont(font);
        painter.drawText(QRect(2, 50, picture.width(), picture.height()),
                         Qt::AlignLeft | Qt::AlignTop, tr(kScribbleText));
    }
    painter.end();
    scribble_->showOnce(picture);
}

// ------------------------------------------------------- keeping the user's work

bool MainWindow::hasUnsavedChanges() const {
    return document_.isModified();
}

bool MainWindow::settleUnsavedChanges() {
    if (!hasUnsavedChanges())
        return true;
    const QString name = document_.fileName();
    switch (prompts_.askUnsaved(this, tr("Save changes to \"%1\" before closing?").arg(name))) {
        case Prompts::Unsaved::Discard:
            return true;
        case Prompts::Unsaved::Cancel:
            return false;
        case Prompts::Unsaved::Save:
            break;
    }
    // The Save command without its "Are you sure": Save was just chosen. Only a
    // Save that went through lets the caller go on.
    save(false);
    return !hasUnsavedChanges();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // An end already decided (Open asked its own question) closes without asking.
    bool close = true;
    if (!endRequested_)
        guarded([&] { close = settleUnsavedChanges(); });
    if (close) {
        event->accept();
        emit closing();
    } else
        event->ignore();
}

QString MainWindow::importStartFolder() const {
    if (!lastImportFolder_.isEmpty())
        return lastImportFolder_;
    if (setup_.settings) {
        const QString last = setup_.settings->value(QStringLiteral("importFolder")).toString();
        if (!last.isEmpty() && QFileInfo(last).isDir())
            return last;
    }
    return document_.loaded() ? QFileInfo(document_.filePath()).absolutePath() : QString();
}

void MainWindow::importPatternFile(const QString& file) {
    // The document refuses a save as a pattern file, with the reason.
    document_.importPatternFile(currentSlot(), file);
}

void MainWindow::onQuit() {
    // As closing the window: the question about unsaved changes comes first.
    close();
}

void MainWindow::startInstance(const QStringList& arguments) {
    if (setup_.startNewInstance && !setup_.startNewInstance(arguments))
        throw qm::Error(tr("Cannot start a new instance of Quiltmark: the program \"%1\" could "
                           "not be started")
                            .arg(QCoreApplication::applicationFilePath())
                            .toStdString());
    requestEnd();
}

// ------------------------------------------------------------------- keyboard

void MainWindow::createShortcuts() {
    // Each command is an action: on the desktop's standard keys where there are
    // such (Save, Open, Quit), on the program's own otherwise. The actions are
    // the program's, shared with the other windows that offer them; a button's
    // action runs its command only while that button is enabled.
    CommandActions* commands = setup_.commands ? setup_.commands : new CommandActions(this);
    commands->addTo(*this);
    auto command = [this](QAction* action, PictureButton* button, void (MainWindow::*handler)()) {
        if (button)
            button->setShortcutKeys(action->shortcut());
        connect(action, &QAction::triggered, this, [this, button, handler] {
            if (!button || button->isEnabled())
                (this->*handler)();
        });
        return action;
    };
    saveAction = command(commands->save, saveButton, &MainWindow::onSaveClicked);
    openAction = command(commands->open, openButton, &MainWindow::onOpenClicked);
    quitAction = command(commands->quit, nullptr, &MainWindow::onQuit);
    command(commands->importDesign, importButton, &MainWindow::onImportClicked);
    command(commands->exportDesign, exportButton, &MainWindow::onExportClicked);
    command(commands->edit, editButton, &MainWindow::onEditClicked);
    command(commands->letters, lettersButton, &MainWindow::onLettersClicked);
    command(commands->patternInfo, patternInfoButton, &MainWindow::onPatternInfoClicked);
    command(commands->convert, convertButton, &MainWindow::onConvertClicked);
    QAction* showAll = commands->showDesigns;
    commandActions_ = commands;

    // The hidden combinations, on this window alone.
    auto hidden = [this](const QKeySequence& keys, void (MainWindow::*handler)()) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    creditAction = hidden(Qt::CTRL | Qt::ALT | Qt::Key_C, &MainWindow::onCreditKeys);
    scribbleAction = hidden(Qt::CTRL | Qt::ALT | Qt::Key_P, &MainWindow::onScribbleKeys);

    // Undo and Redo of every window's changes, on the standard keys and in the
    // slot list's menu, named after the step.
    const auto* undo = new UndoActions(document_, prompts_, this);
    undoAction = undo->undo();
    redoAction = undo->redo();
    slotList->addAction(undoAction);
    slotList->addAction(redoAction);
    auto* separator = new QAction(slotList);
    separator->setSeparator(true);
    slotList->addAction(separator);
    slotList->addAction(showAll);
    auto* saveCard = new QAction(tr("Save design card\u2026"), slotList);
    connect(saveCard, &QAction::triggered, this,
            [this] { guarded([&] { cardExporter_.saveCard(this, selection_.slot()); }); });
    slotList->addAction(saveCard);
    // Cut, Copy and Paste of the selected slot's design while the list has the
    // focus, as in the Designs window: Cut then Paste moves a design.
    auto* beforeClipboard = new QAction(slotList);
    beforeClipboard->setSeparator(true);
    slotList->addAction(beforeClipboard);
    arranger_.setPictureChooser([this](QWidget* owner, int slot,
                                       const qmpic::LoadedPicture& picture, const QString& name,
                                       const qm::PatternRecord& base) {
        return ImportPictureDialog::Choose(picture, base, slot, name, owner, setup_.settings,
                                           setup_.runDialog);
    });
    new ClipboardActions(document_, selection_, arranger_, prompts_, slotList, Qt::WidgetShortcut);
    slotList->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// ------------------------------------------------------------- drag and drop

MainWindow::DropKind MainWindow::dropKindOf(const QMimeData* data, QString* file) const {
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile())
        return DropKind::None;
    const QString path = data->urls().first().toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (file)
        *file = path;
    if (suffix == QLatin1String("dat"))
        return openButton->isEnabled() ? DropKind::Save : DropKind::None;
    if (suffix == QLatin1String("pat"))
        return importButton->isEnabled() ? DropKind::Pattern : DropKind::None;
    if (suffix == QLatin1String("acs"))
        return convertButton->isEnabled() ? DropKind::Design : DropKind::None;
    // A picture goes into the current slot as Import would take it.
    if (qmpic::IsPictureFileName(path))
        return importButton->isEnabled() ? DropKind::Picture : DropKind::None;
    // Any other kind of file is not taken.
    return DropKind::None;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (dropKindOf(event->mimeData(), nullptr) != DropKind::None)
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (dropKindOf(event->mimeData(), nullptr) != DropKind::None)
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    QString file;
    const DropKind kind = dropKindOf(event->mimeData(), &file);
    if (kind == DropKind::None)
        return;
    event->acceptProposedAction();
    guarded([&] {
        switch (kind) {
            case DropKind::Save:
                // As Open does, with this file.
                if (!document_.loaded()) {
                    if (settleUnsavedChanges())
                        startInstance({QStringLiteral("--"), file});
                } else if (settleUnsavedChanges()) {
                    openAnotherSave(file);
                }
                break;
            case DropKind::Pattern:
                importPatternFile(file);
                break;
            case DropKind::Picture:
                importPictureFile(file);
                break;
            case DropKind::Design: {
                const qm::AcsConversion done = qm::ConvertAcsFile(ToPath(file));
                prompts_.message(this,
                                 tr(".PAT file exported to: %1").arg(qmpic::FromPath(done.output)));
                break;
            }
            case DropKind::None:
                break;
        }
    });
}
