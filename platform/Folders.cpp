#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& ProgramFolderOverride()
{
    static QString folder;
    return folder;
}

QString WithSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

void SetProgramFolderForTests(const QString& folder)
{
    ProgramFolderOverride() = folder.isEmpty() ? QString() : WithSlash(folder);
}

QString ProgramFolder()
{
    if (!ProgramFolderOverride().isEmpty())
        return ProgramFolderOverride();
    return WithSlash(QCoreApplication::applicationDirPath());
}

QString ConfigFolder()
{
    return ProgramFolder();
}

QString DataFolder()
{
    return ProgramFolder();
}

QString ConfigFilePath()
{
    return ConfigFolder() + QStringLiteral("vorizi.ini");
}

QString TempFolderPath()
{
    const QString fallback = QStringLiteral("/tmp/");
    // Like the system's temp folder, but one that does not exist yet is made, not refused.
    const QString tmpDir = qEnvironmentVariable("TMPDIR");
    const QString system = tmpDir.isEmpty() ? QDir::tempPath() : QDir::cleanPath(tmpDir);
    if (system.isEmpty())
        return fallback;
    const QString candidate = WithSlash(system) + QStringLiteral("lot/");
    if (!QDir().mkpath(candidate))
        return fallback;
    return candidate;
}
