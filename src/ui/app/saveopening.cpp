/*
 * Gathers the steps around opening a save: where the file dialog starts, what it asks for, and
 * what the user hears afterwards. SaveStartFolder() reads the settings key that
 * RememberSaveFolder() writes, so a folder remembered after one choice becomes the start of the
 * next. The checksum warning and the end of the run take their facts from the document and speak
 * only through Prompts.
 */
#include "app/saveopening.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <exception>

#include "app/savedocument.h"
#include "pictureio/filenames.h"
#include "save/savelocation.h"

namespace {

const QString kSaveFolderKey = QStringLiteral("saveFolder");

}  // namespace

FileDialogSettings OpenSaveDialog() {
    FileDialogSettings dialog;
    dialog.title =
        QCoreApplication::translate("SaveOpening", "Open Animal Crossing: City Folk Save");
    dialog.filter = QCoreApplication::translate("SaveOpening", "Animal Crossing Save (*.dat)");
    dialog.defaultSuffix = QStringLiteral("dat");
    return dialog;
}

QString SaveStartFolder(const QSettings* settings) {
    if (settings) {
        const QString last = settings->value(kSaveFolderKey).toString();
        // A remembered folder that has since been deleted or unmounted fails isDir(), and the
        // search goes on below.
        if (!last.isEmpty() && QFileInfo(last).isDir())
            return last;
    }
    const QString home = QDir::homePath();
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (const auto emulator =
            qm::FindEmulatorSaveFolder(qmpic::ToPath(dataHome), qmpic::ToPath(home)))
        return qmpic::FromPath(*emulator);
    return home;
}

void RememberSaveFolder(QSettings* settings, const QString& file) {
    // The file name is dropped: for "/saves/a.dat" the stored value is "/saves".
    if (settings)
        settings->setValue(kSaveFolderKey, QFileInfo(file).absolutePath());
}

void WarnOfBadChecksums(Prompts& prompts, QWidget* parent, const SaveDocument& document) {
    const QStringList names = document.mismatchedChecksums();
    if (names.empty())
        return;
    // One name stands alone; the names a, b, c become "a, b and c", since mid(0, 2) joins all but
    // the last.
    const QString list = names.size() == 1
                             ? names.first()
                             : QCoreApplication::translate("SaveOpening", "%1 and %2")
                                   .arg(names.mid(0, names.size() - 1)
                                            .join(QCoreApplication::translate("SaveOpening", ", ")),
                                        names.last());
    const QString file = document.fileName();
    // The count only selects the singular or plural translation. The two-argument arg() fills both
    // places in one pass, so a "%2" inside the list is not replaced.
    const int count = static_cast<int>(names.size());
    prompts.message(
        parent,
        //: %n how many checksums, %1 their regions ("player 1 and region 6"), %2 the save.
        QCoreApplication::translate(
            "SaveOpening",
            "The checksums of %1 in \"%2\" do not match the data they protect.\n\n"
            "The game may reject the file as it is, or the file may be damaged. "
            "Save writes correct checksums.",
            nullptr, count)
            .arg(list, file));
}

void EndRun(Prompts& prompts, SaveDocument& document) {
    try {
        if (!document.close())
            prompts.message(nullptr, QCoreApplication::translate(
                                         "SaveOpening", "Error 3: Couldn't delete temporary file"));
    } catch (const std::exception& e) {
        // An exception from close() is shown here, so it does not escape while the program is
        // ending.
        prompts.error(nullptr, QString::fromUtf8(e.what()));
    }
}
