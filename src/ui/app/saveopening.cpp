#include "app/saveopening.h"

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
    dialog.title = QStringLiteral("Open Animal Crossing: City Folk Save");
    dialog.filter = QStringLiteral("Animal Crossing Save (*.dat)");
    dialog.defaultSuffix = QStringLiteral("dat");
    return dialog;
}

QString SaveStartFolder(const QSettings* settings) {
    if (settings) {
        const QString last = settings->value(kSaveFolderKey).toString();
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
    if (settings)
        settings->setValue(kSaveFolderKey, QFileInfo(file).absolutePath());
}

void WarnOfBadChecksums(Prompts& prompts, QWidget* parent, const SaveDocument& document) {
    const QStringList names = document.mismatchedChecksums();
    if (names.empty())
        return;
    const QString list = names.size() == 1
                             ? names.first()
                             : names.mid(0, names.size() - 1).join(QStringLiteral(", ")) +
                                   QStringLiteral(" and ") + names.last();
    const QString file = document.fileName();
    prompts.message(
        parent,
        QStringLiteral("The %1 of %2 in \"%3\" %4 not match the data %5 protect%6.\n\n"
                       "The game may reject the file as it is, or the file may be damaged. "
                       "Save writes correct checksums.")
            .arg(names.size() == 1 ? QStringLiteral("checksum") : QStringLiteral("checksums"), list,
                 file, names.size() == 1 ? QStringLiteral("does") : QStringLiteral("do"),
                 names.size() == 1 ? QStringLiteral("it") : QStringLiteral("they"),
                 names.size() == 1 ? QStringLiteral("s") : QString()));
}

void EndRun(Prompts& prompts, SaveDocument& document) {
    try {
        if (!document.close())
            prompts.message(nullptr, QStringLiteral("Error 3: Couldn't delete temporary file"));
    } catch (const std::exception& e) {
        prompts.error(nullptr, QString::fromUtf8(e.what()));
    }
}
