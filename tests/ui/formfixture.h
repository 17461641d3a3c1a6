#pragma once

// A main window started on a synthetic save in a temporary folder, with scripted
// dialogs, and the pictures it ought to show worked out independently.

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "filetraps.h"
#include "patterns/palette.h"
#include "patterns/patternrecord.h"
#include "program/startupsequence.h"
#include "program/windowowner.h"
#include "save/slots.h"
#include "scriptedprompts.h"
#include "synthsave.h"
#include "widgets/picturebutton.h"
#include "widgets/sectionpicture.h"
#include "windows/mainwindow.h"

namespace uitest {

namespace fs = std::filesystem;
using qmtest::Bytes;
using qmtest::FileSizeLimit;

inline QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// The names of the files in `folder`, sorted; none when there is no such folder.
inline QStringList FilesIn(const fs::path& folder) {
    QStringList names;
    if (!fs::is_directory(folder))
        return names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.append(QString::fromStdString(entry.path().filename().string()));
    names.sort();
    return names;
}

// Pixel value of (x, y) in a section: 8 x 8 tiles of 32 bytes, four across; four
// bytes per tile row; the even pixel of a byte in its high nibble.
inline int PixelValueAt(std::span<const std::uint8_t> record, int section, int x, int y) {
    const std::size_t offset = static_cast<std::size_t>(section) * 0x200 +
                               static_cast<std::size_t>((y / 8) * 4 + x / 8) * 32 +
                               static_cast<std::size_t>(y % 8) * 4 +
                               static_cast<std::size_t>(x % 8) / 2;
    const std::uint8_t byte = record[offset];
    return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

// What a section picture must show with palette number `palette`.
inline QImage ExpectedSection(std::span<const std::uint8_t> record, int section, int palette) {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int v = PixelValueAt(record, section, x / 2, y / 2);
            image.setPixel(x, y, 0xFF000000u | qm::PaletteColour(v - 1, palette));
        }
    return image;
}

// Empty when equal, otherwise where the first difference is.
inline QString Difference(const QImage& actual, const QImage& expected) {
    if (actual.isNull())
        return QStringLiteral("nothing drawn");
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2").arg(actual.width()).arg(actual.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if ((actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                return QStringLiteral("pixel (%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return {};
}

// Fails the running test when a question or file dialog came up that it did not
// script (ScriptedPrompts answers those No / cancelled and notes them).
inline void ExpectNothingUnscripted(const ScriptedPrompts& prompts) {
    if (prompts.unexpected.isEmpty() || QTest::currentTestFailed())
        return;
    const QString text =
        QStringLiteral("unscripted prompt: ") + prompts.unexpected.join(QStringLiteral(", "));
    QTest::qFail(qPrintable(text), __FILE__, __LINE__);
}

// The main window's title while the fixture's save is open: the file name, the
// place of the unsaved-changes mark and the program's name.
inline const QString kOpenSaveTitle = QStringLiteral("save.dat[*] \u2014 Quiltmark");

// What the program's entry is given: start-up's settings and those of the
// windows' owner, in one.
struct ProgramSetup {
    QString screenshotFolder;
    QString downloadFolder;
    Prompts* prompts = nullptr;
    QSettings* settings = nullptr;
    QString saveArgument;
    std::function<bool(const QStringList& arguments)> startNewInstance;
    std::function<void()> requestEnd;
    StartupStep beforeLoad;
    std::function<int(QDialog&)> runDialog;
};

// The program as its entry leaves it: start-up run, then the owner of the
// windows. It reads as its main window (made on first use), which the entry
// makes only when start-up did not end the program.
class StartedProgram {
  public:
    StartedProgram() = default;
    StartedProgram(std::unique_ptr<WindowOwner> owner, StartupSequence::Outcome outcome)
        : owner_(std::move(owner)), outcome_(outcome) {}

    MainWindow& operator*() const { return owner_->mainWindow(); }
    MainWindow* operator->() const { return &owner_->mainWindow(); }
    MainWindow* get() const { return &owner_->mainWindow(); }
    explicit operator bool() const { return owner_ != nullptr; }
    void reset() { owner_.reset(); }

    WindowOwner& windows() const { return *owner_; }
    StartupSequence::Outcome outcome() const { return outcome_; }
    // Start-up ended the program: the entry would make no window.
    bool startupEnded() const { return outcome_ == StartupSequence::Outcome::End; }

  private:
    std::unique_ptr<WindowOwner> owner_;
    StartupSequence::Outcome outcome_ = StartupSequence::Outcome::WithoutSave;
};

class Fixture {
  public:
    explicit Fixture(const Bytes& save = qmtest::MakeSyntheticSave())
        : program(tmp / "program"),
          user(tmp / "user"),
          savePath(user / "save.dat"),
          backups(tmp / "backups"),
          original(save) {
        fs::create_directories(program);
        fs::create_directories(user);
        qmtest::WriteFile(savePath, original);
    }
    ~Fixture() {
        // The end of the run may ask things too.
        form.reset();
        ExpectNothingUnscripted(prompts);
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    ProgramSetup setup() {
        ProgramSetup s;
        s.screenshotFolder = Q(program);
        s.downloadFolder = Q(program);
        s.prompts = &prompts;
        s.saveArgument = saveArgument;
        s.startNewInstance = [this](const QStringList& arguments) {
            ++newInstances;
            newInstanceArguments = arguments;
            return newInstanceStarts;
        };
        s.requestEnd = [this] {
            ++endRequests;
            shownAtEndRequest = static_cast<int>(prompts.shown.size());
        };
        s.beforeLoad = beforeLoad;
        // Read at the moment a dialog opens, so a test may set it after start().
        s.runDialog = [this](QDialog& dialog) {
            if (runDialog)
                return runDialog(dialog);
            prompts.unexpected.append(dialog.windowTitle());
            return static_cast<int>(QDialog::Rejected);
        };
        return s;
    }

    // Starts the program; the open dialog answers `answer`.
    MainWindow& start(std::optional<QString> answer) {
        prompts.openFiles.append(answer);
        form = makeWindow(setup());
        return *form;
    }

    // Start-up on a new document, its working copy in `workingFolder` (the
    // program folder when empty), then the owner of the windows over it, as the
    // program's entry does; the program before it goes first. The windows of the
    // commands are only those a test sets.
    StartedProgram makeWindow(const ProgramSetup& s, const QString& workingFolder = {}) {
        form.reset();
        document = std::make_unique<SaveDocument>(
            workingFolder.isEmpty() ? Q(program) : workingFolder, Q(backups));
        selection = std::make_unique<Selection>();
        const StartupSequence::Outcome outcome =
            StartupSequence(*document, *selection,
                            {s.prompts, s.settings, s.saveArgument, s.downloadFolder, s.beforeLoad,
                             s.requestEnd})
                .run();
        WindowOwner::Setup windows;
        windows.prompts = s.prompts;
        windows.settings = s.settings;
        windows.screenshotFolder = s.screenshotFolder;
        windows.startNewInstance = s.startNewInstance;
        windows.requestEnd = s.requestEnd;
        windows.runDialog = s.runDialog;
        windows.makeCommandWindows = false;
        auto owner = std::make_unique<WindowOwner>(*document, *selection, std::move(windows));
        // As the entry: the main window, unless start-up ended the program.
        if (outcome != StartupSequence::Outcome::End)
            owner->mainWindow();
        return {std::move(owner), outcome};
    }
    WindowOwner& windows() { return form.windows(); }
    MainWindow& start() { return start(Q(savePath)); }

    fs::path workingCopy() const { return program / "save.tmp"; }

    Bytes record(int slot) const {
        const auto bytes = form->document().imageForTests().window().bytes(
            qm::PatternSlotTable[slot].offset, qm::kPatternRecordSize);
        return Bytes(bytes.begin(), bytes.end());
    }

    // Empty when all four pictures show `record` in palette number `palette`.
    QString picturesDiffer(const Bytes& record, int palette) const {
        const auto& images = form->sectionPictures;
        for (int s = 0; s < 4; ++s) {
            const QString d = Difference(images[s]->picture(), ExpectedSection(record, s, palette));
            if (!d.isEmpty())
                return QStringLiteral("section %1: %2").arg(s).arg(d);
        }
        return {};
    }

    qmtest::TempDir tmp;
    fs::path program;  // the executable's folder: "save.tmp" goes here
    fs::path user;     // where the user keeps the save
    fs::path savePath;
    fs::path backups;  // where Save puts its backups
    Bytes original;
    ScriptedPrompts prompts;
    int endRequests = 0;
    int shownAtEndRequest = -1;  // how many prompts had been shown at the last end request
    int newInstances = 0;
    bool newInstanceStarts = true;
    QStringList newInstanceArguments;  // of the last new instance
    QString saveArgument;              // the save named on the command line
    StartupStep beforeLoad;
    // Answers modal dialogs (such as "Import Picture") in place of a person.
    std::function<int(QDialog&)> runDialog;
    std::unique_ptr<SaveDocument> document;
    std::unique_ptr<Selection> selection;
    StartedProgram form;  // last: goes before its document and the folder
};

// Palette number of a record drawn under "Default".
inline int OwnPalette(const Bytes& record) {
    return record[0x86F] + 1;
}

}  // namespace uitest
