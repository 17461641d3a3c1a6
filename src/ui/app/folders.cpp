#include "app/folders.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <filesystem>

#include "pictureio/filenames.h"

#ifndef QM_INSTALL_BINDIR
#define QM_INSTALL_BINDIR "/usr/local/bin"
#endif

namespace {

const QString kFolderName = QStringLiteral("quiltmark");

QString Canonical(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

// An existing folder this user can create files in.
bool Usable(const QString& path) {
    if (path.isEmpty())
        return false;
    const std::filesystem::path name = qmpic::ToPath(path);
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(name.c_str(), W_OK | X_OK) == 0;
}

// `name` in `parent` as a folder of this user's alone: created with mode 0700
// when missing; an existing one must be a real folder (not a link) owned by this
// user, and is closed to others if it was not. Empty when that cannot be had.
QString PrivateFolder(const QString& parent, const QString& name) {
    if (!Usable(parent))
        return {};
    const QString path = QDir(parent).filePath(name);
    const std::filesystem::path native = qmpic::ToPath(path);
    if (::mkdir(native.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat st {};
    if (::lstat(native.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return {};
    if ((st.st_mode & 077) != 0 && ::chmod(native.c_str(), 0700) != 0)
        return {};
    return Usable(path) ? path : QString();
}

QString WorkingFolder() {
    // The runtime folder belongs to the session; it is used only when it exists.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime)) {
        const QString folder = PrivateFolder(runtime, kFolderName);
        if (!folder.isEmpty())
            return folder;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (QDir::isAbsolutePath(cache) && QDir().mkpath(cache)) {
        const QString folder = PrivateFolder(cache, kFolderName);
        if (!folder.isEmpty())
            return folder;
    }
    return PrivateFolder(QDir::tempPath(),
                         kFolderName + QLatin1Char('-') + QString::number(::geteuid()));
}

QString UserFolder(QStandardPaths::StandardLocation location, const QString& fallback) {
    for (const QString& folder : {QStandardPaths::writableLocation(location), QDir::homePath()}) {
        if (Usable(folder))
            return folder;
    }
    return fallback;
}

}  // namespace

bool ExecutableFolderWritable(const QString& executableFolder) {
    const QString folder = Canonical(executableFolder);
    const QStringList systemFolders = {
        QStringLiteral(QM_INSTALL_BINDIR), QStringLiteral("/usr/bin"),
        QStringLiteral("/usr/local/bin"),  QStringLiteral("/bin"),
        QStringLiteral("/usr/games"),      QStringLiteral("/usr/local/games")};
    for (const QString& system : systemFolders)
        if (folder == Canonical(system))
            return false;
    return Usable(folder);
}

ProgramFolders ChooseFolders(const QString& executableFolder, bool executableFolderWritable) {
    if (executableFolderWritable)
        return {executableFolder, executableFolder, executableFolder};
    ProgramFolders folders;
    folders.working = WorkingFolder();
    if (folders.working.isEmpty()) {
        // Nowhere of the user's own: the start-up says the copy failed.
        return {executableFolder, executableFolder, executableFolder};
    }
    folders.screenshot = UserFolder(QStandardPaths::PicturesLocation, folders.working);
    folders.download = UserFolder(QStandardPaths::DownloadLocation, folders.working);
    return folders;
}
