// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Folders.h"

#include "InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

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

QString GameFilesFolderFor(const QString& programFolder)
{
    // The manual is the one file every copy of the game carries.
    const QString marker = QStringLiteral("vorizi.html");
    const QString program = WithSlash(programFolder);
    if (QFileInfo::exists(program + marker))
        return program;
    const QString installed =
        WithSlash(QDir::cleanPath(program + QStringLiteral(VORIZI_GAME_FILES_FROM_PROGRAM)));
    if (QFileInfo::exists(installed + marker))
        return installed;
    return program;
}

QString GameFilesFolder()
{
    return GameFilesFolderFor(ProgramFolder());
}

namespace {
// Where the settings and the media lists live: beside the program while its folder can be
// written (a build, a portable copy), else in the user's XDG folders (a system install). An
// installed game keeps them in the XDG folders even for root, who could write to /usr/games:
// the system's folders are no place for one user's settings.
struct Places {
    QString program;
    QString config;
    QString data;
};

QString XdgFolder(const char* variable, const QString& fallback)
{
    QString base = qEnvironmentVariable(variable);
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + fallback;
    return WithSlash(base) + QStringLiteral("vorizi/");
}

const Places& Decided()
{
    static Places places;
    const QString program = ProgramFolder();
    if (places.program != program) { // decided once, again only when a test moves the folder
        places.program = program;
        const bool installed = GameFilesFolderFor(program) != program;
        if (!installed && ::access(QFile::encodeName(program).constData(), W_OK) == 0) {
            places.config = places.data = program;
        } else {
            places.config = XdgFolder("XDG_CONFIG_HOME", QStringLiteral("/.config"));
            places.data = XdgFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
            // A folder that cannot be made shows up as "Unable to write to" at the first write.
            QDir().mkpath(places.config);
            QDir().mkpath(places.data);
        }
    }
    return places;
}
} // namespace

QString ConfigFolder()
{
    return Decided().config;
}

QString DataFolder()
{
    return Decided().data;
}

QString ConfigFilePath()
{
    return ConfigFolder() + QStringLiteral("vorizi.ini");
}
