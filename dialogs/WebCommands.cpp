// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/WebCommands.h"

#include "platform/FileVersion.h"
#include "platform/Folders.h"
#include "platform/Language.h"
#include "platform/Shell.h"

#include <QFileInfo>

QString UpdateQuery(const QString& versionText)
{
    // The numbers go as they stand: the page compares texts the way it always received them.
    return QStringLiteral("?v=") + versionText.section(QLatin1Char('.'), 0, 0) +
           QStringLiteral("&v2=") + versionText.section(QLatin1Char('.'), 1, 1);
}

QString UpdateAddress(const QString& versionText)
{
    return Web::UpdatePage + UpdateQuery(versionText);
}

QString MakerMailAddress()
{
    return QStringLiteral("mailto:") + Web::MakerEmail + QStringLiteral("?subject=Vorizi");
}

QString ManualFileNameFor(const QString& programFolder, const QString& language)
{
    if (language.isEmpty() || language == QLatin1String("cs"))
        return Web::ManualFileName;
    const QString translated = QStringLiteral("vorizi.%1.html").arg(language);
    // A manual not yet translated is better read in Czech than not at all.
    return QFileInfo::exists(programFolder + translated) ? translated : Web::ManualFileName;
}

QString UserManualPath(const QString& programFolder)
{
    // A relative path would be looked up in the working folder, which is anywhere.
    QString folder = programFolder.isEmpty() ? GameFilesFolder() : programFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + ManualFileNameFor(folder, CurrentLanguage());
}

void OpenUserManual(const QString& programFolder)
{
    ShellOpen(UserManualPath(programFolder));
}

void OpenUpdatePage(const QString& programFile)
{
    ShellOpen(UpdateAddress(FileVersionString(programFile)));
}

void OpenMakerHomePage()
{
    ShellOpen(Web::MakerHomePage);
}

void OpenBandPage()
{
    ShellOpen(Web::BandSongsPage);
}
