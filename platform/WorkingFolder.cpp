// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WorkingFolder.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// A real folder (not a link to one) that belongs to this user and that nobody else may enter.
bool IsPrivateFolder(const QByteArray& path)
{
    struct stat info
    {
    };
    return lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

// `base` + `name`, made for this user alone; when that name is taken by something we must not
// trust, a new folder with a unique name beside it. Empty when nothing can be made.
QString PrivateFolderIn(const QString& base, const QString& name)
{
    const QByteArray path = Encoded(QDir::cleanPath(base) + QLatin1Char('/') + name);
    if (mkdir(path.constData(), 0700) == 0 || errno == EEXIST) {
        if (IsPrivateFolder(path))
            return QFile::decodeName(path) + QLatin1Char('/');
    }
    QByteArray unique = path + "-XXXXXX";
    if (mkdtemp(unique.data())) // always 0700 and ours
        return QFile::decodeName(unique) + QLatin1Char('/');
    return QString();
}

// A working folder that no running copy holds and that is old enough to be left behind.
bool IsLeftBehind(const QByteArray& path)
{
    struct stat info
    {
    };
    if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    if (std::time(nullptr) - info.st_mtime < TWorkingFolder::kStaleSeconds)
        return false;
    const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return !held;
}

void RemoveLeftBehind(const QString& userFolder)
{
    QDir folder(userFolder);
    const QStringList names =
        folder.entryList({QStringLiteral("lot-*")}, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden);
    for (const QString& name : names)
        if (IsLeftBehind(Encoded(folder.filePath(name))))
            QDir(folder.filePath(name)).removeRecursively();
}

} // namespace

QString TempFolderPath()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(Encoded(runtime))) {
        const QString folder = PrivateFolderIn(runtime, QStringLiteral("vorizi"));
        if (!folder.isEmpty())
            return folder;
    }
    const QString name = QStringLiteral("vorizi-%1").arg(geteuid());
    // TMPDIR is the user's choice of temporary folder; one that does not exist yet is made.
    const QString tmpDir = qEnvironmentVariable("TMPDIR");
    if (QDir::isAbsolutePath(tmpDir) && QDir().mkpath(tmpDir)) {
        const QString folder = PrivateFolderIn(tmpDir, name);
        if (!folder.isEmpty())
            return folder;
    }
    return PrivateFolderIn(QStringLiteral("/tmp"), name);
}

TWorkingFolder::TWorkingFolder()
{
    const QString userFolder = TempFolderPath();
    if (userFolder.isEmpty())
        throw VoriziError(QCoreApplication::translate(
                              "Platform", "Hra si nemůže založit pracovní složku pro hrací plochu: "
                                          "do dočasné složky %1 ani do /tmp nelze zapisovat.")
                              .arg(qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp"))));
    RemoveLeftBehind(userFolder);
    QByteArray path = Encoded(userFolder + QStringLiteral("lot-XXXXXX"));
    if (!mkdtemp(path.data()))
        throw VoriziError(QCoreApplication::translate(
                              "Platform", "Ve složce %1 nelze založit pracovní složku hry: %2")
                              .arg(userFolder, QString::fromLocal8Bit(strerror(errno))));
    lock_ = open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (lock_ >= 0)
        flock(lock_, LOCK_EX | LOCK_NB);
    path_ = QFile::decodeName(path) + QLatin1Char('/');
    // A folder made because the usual one could not be trusted serves this copy alone.
    const QString userName = QDir(userFolder).dirName();
    if (userName != QStringLiteral("vorizi") &&
        userName != QStringLiteral("vorizi-%1").arg(geteuid()))
        oneOffFolder_ = userFolder;
}

TWorkingFolder::~TWorkingFolder()
{
    QDir(path_).removeRecursively();
    if (!oneOffFolder_.isEmpty())
        rmdir(Encoded(oneOffFolder_).constData());
    if (lock_ >= 0)
        close(lock_);
}
