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
    const QString system = QDir::tempPath();
    if (system.isEmpty())
        return fallback;
    const QString candidate = WithSlash(system) + QStringLiteral("lot/");
    if (!QDir().mkpath(candidate))
        return fallback;
    return candidate;
}
