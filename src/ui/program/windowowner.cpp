#include "program/windowowner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QTimer>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "widgets/commandactions.h"
#include "windows/converterwindow.h"
#include "windows/designswindow.h"
#include "windows/garmentpreview.h"
#include "windows/lettereditor.h"
#include "windows/mainwindow.h"
#include "windows/paperpreviewloader.h"
#include "windows/patterneditor.h"
#include "windows/patternnameeditor.h"
#include "windows/screenshotcomposer.h"

namespace {

const QString kDesignsOfferedKey = QStringLiteral("designs/offered");
const QString kDesignsShownKey = QStringLiteral("designs/shown");

}  // namespace

WindowOwner::WindowOwner(SaveDocument& document, Selection& selection, Setup setup)
    : document_(document),
      selection_(selection),
      setup_(std::move(setup)),
      commands_(new CommandActions(this)) {
    setMakers();
    connect(commands_->showDesigns, &QAction::triggered, this, &WindowOwner::showDesigns);
    // Another save opened: the Designs window comes with the first save ever
    // opened, and again when it was left open.
    connect(&document_, &SaveDocument::fileChanged, this, [this] {
        if (main_ && mainPainted_ && designsDue())
            openDueDesigns();
    });
}

WindowOwner::~WindowOwner() {
    // The main window takes its child windows with it; the end of the run
    // (its working copy) with it.
    main_.reset();
}

void WindowOwner::guarded(const std::function<void()>& body) {
    ShowErrors(*setup_.prompts, main_.get(), body);
}

void WindowOwner::setMakers() {
    Prompts& prompts = *setup_.prompts;
    designsWindow.setMaker([this, &prompts] {
        auto* designs = new DesignsWindow(document_, selection_,
                                          {&prompts, setup_.settings, setup_.runDialog, commands_},
                                          &mainWindow());
        connect(designs, &DesignsWindow::editRequested, this, [this](int slot) {
            selection_.setSlot(slot);
            commands_->edit->trigger();
        });
        connect(designs, &DesignsWindow::showInMainWindowRequested, this, [this](int slot) {
            selection_.setSlot(slot);
            MainWindow& main = mainWindow();
            main.show();
            main.raise();
            main.activateWindow();
        });
        designs->placeBeside(mainWindow());
        return designs;
    });
    if (!setup_.makeCommandWindows)
        return;
    converterWindow.setMaker(
        [this, &prompts] { return new ConverterWindow(prompts, &mainWindow()); });
    patternEditor.setMaker([this, &prompts] {
        return new PatternEditor(document_, selection_, prompts, &mainWindow());
    });
    letterEditor.setMaker([this, &prompts] {
        auto* letters = new LetterEditor(document_, prompts, &mainWindow());
        // The paper style preview belongs to the letter editor. Its plugin, and
        // the web engine with it, is loaded on the first page request.
        letters->paperPreview = new PaperPreviewLoader(
            *letters, [letters] { return letters->paperStyle(); }, setup_.paperHost,
            setup_.paperPluginFiles);
        return letters;
    });
    patternNameEditor.setMaker(
        [this, &prompts] { return new PatternNameEditor(document_, prompts, &mainWindow()); });
    garmentPreview.setMaker(
        [this] { return new GarmentPreview(document_, selection_, mainWindow()); });
    screenshotComposer.setMaker([this, &prompts] {
        return new ScreenshotComposer(document_, selection_, prompts, setup_.screenshotFolder,
                                      mainWindow());
    });
}

MainWindow& WindowOwner::mainWindow() {
    if (!main_) {
        MainWindow::Setup setup;
        setup.screenshotFolder = setup_.screenshotFolder;
        setup.prompts = setup_.prompts;
        setup.settings = setup_.settings;
        setup.startNewInstance = setup_.startNewInstance;
        setup.requestEnd = setup_.requestEnd;
        setup.runDialog = setup_.runDialog;
        setup.commands = commands_;
        main_ = std::make_unique<MainWindow>(document_, selection_, setup);
        connectMainWindow();
        designsPending_ = designsDue();
    }
    return *main_;
}

void WindowOwner::connectMainWindow() {
    MainWindow* main = main_.get();
    main->installEventFilter(this);
    connect(main, &MainWindow::convertRequested, this, [this] {
        guarded([&] {
            if (converterWindow)
                converterWindow->exec();
        });
    });
    connect(main, &MainWindow::editRequested, this, [this] {
        guarded([&] {
            if (patternEditor)
                patternEditor->openOnCurrentSlot();
        });
    });
    connect(main, &MainWindow::lettersRequested, this, [this] {
        guarded([&] {
            if (letterEditor)
                letterEditor->exec();
        });
    });
    connect(main, &MainWindow::patternInfoRequested, this, [this] {
        guarded([&] {
            if (patternNameEditor)
                patternNameEditor->openOnSlot(selection_.slot());
        });
    });
    connect(main, &MainWindow::screenshotRequested, this, [this] {
        guarded([&] {
            // Already shown, the composer is taking its picture: no second one.
            if (screenshotComposer)
                screenshotComposer->show();
        });
    });
    connect(main, &MainWindow::sectionEntered, this, [this](int section) {
        guarded([&] {
            if (garmentPreview)
                garmentPreview->showSection(section);
        });
    });
    // The main window's close ends the program. The Designs window goes out of
    // sight first, as the program ends: it is not closed, so it stays recorded
    // as open and comes back at the next start.
    connect(main, &MainWindow::closing, this, [this] {
        designsPending_ = false;
        if (DesignsWindow* designs = designsWindow.made())
            designs->hide();
    });
}

void WindowOwner::showMainWindow() {
    mainWindow().show();
}

bool WindowOwner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == main_.get() && event->type() == QEvent::Paint && !mainPainted_) {
        mainPainted_ = true;
        // Only now, so that it never delays the main window.
        if (designsPending_)
            openDueDesigns();
    }
    return QObject::eventFilter(watched, event);
}

bool WindowOwner::designsDue() {
    // The Designs window opens by itself with the first save ever loaded, and
    // again whenever it was open at the end of the last run.
    QSettings* settings = setup_.settings;
    if (!document_.loaded() || !settings)
        return false;
    if (settings->value(kDesignsOfferedKey).toBool() && !settings->value(kDesignsShownKey).toBool())
        return false;
    settings->setValue(kDesignsOfferedKey, true);
    return true;
}

void WindowOwner::openDueDesigns() {
    designsPending_ = false;
    QTimer::singleShot(0, this, [this] {
        // Already open (another save opened): left where it is. Not after the
        // main window closed: the program is ending, and a window shown now
        // would keep it running with no main window.
        const DesignsWindow* designs = designsWindow.made();
        if (main_ && main_->isVisible() && !main_->endRequested() && document_.loaded() &&
            !(designs && designs->isVisible()))
            showDesigns();
    });
}

void WindowOwner::showDesigns() {
    guarded([&] {
        DesignsWindow* designs = designsWindow;
        designs->show();
        designs->raise();
        designs->activateWindow();
    });
}
