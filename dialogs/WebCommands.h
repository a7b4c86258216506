// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QString>

// The help menu's commands and the links of the About window: each hands a file or an address
// to the desktop, which opens it with the program it has for it. The main window stops its
// song before it calls any of them.

/// The addresses the game knows.
namespace Web {
/// The maker's web site, as the help menu names it.
inline const QString MakerSite = QStringLiteral("vorizi.example.org");
inline const QString MakerHomePage = QStringLiteral("https://vorizi.example.org/");
/// The page to download the program from.
inline const QString MakerDownloadPage = QStringLiteral("https://vorizi.example.org/vorizi/");
/// The update page; the query with the program's version follows it.
inline const QString UpdatePage =
    QStringLiteral("https://vorizi.example.org/download/vorizi/update.asp");
inline const QString MakerEmail = QStringLiteral("vorizi@vorizi.example.org");
/// The songs page of the band "Dudlanci".
inline const QString BandSongsPage = QStringLiteral("https://dudlanci.example.org/web/pisnicky");
/// Where the pictures' emoji artwork comes from, and its licence.
inline const QString EmojiArtworkPage = QStringLiteral("https://github.com/googlefonts/noto-emoji");
inline const QString ApacheLicencePage =
    QStringLiteral("https://www.apache.org/licenses/LICENSE-2.0");
/// The user manual, beside the program.
inline const QString ManualFileName = QStringLiteral("vorizi.html");
} // namespace Web

/// The query that tells the update page the version: "?v=" the first number, "&v2=" the
/// second, as they stand in `versionText` ("2.0.0.11" gives "?v=2&v2=0").
QString UpdateQuery(const QString& versionText);
/// The whole update address for a version text.
QString UpdateAddress(const QString& versionText);
/// The address of a new e-mail to the maker with the subject "Vorizi".
QString MakerMailAddress();
/// Name of the manual in a language: vorizi.en.html or vorizi.sk.html when it lies in the
/// program folder (ending in '/'), else the Czech vorizi.html.
QString ManualFileNameFor(const QString& programFolder, const QString& language);
/// Path of the manual of the running language in a program folder (with or without the
/// trailing '/'; empty: the program's own folder).
QString UserManualPath(const QString& programFolder);

/// Opens the user manual of the running language in the program folder, whatever the working
/// folder is.
void OpenUserManual(const QString& programFolder);
/// Opens the update page with the version of the program file.
void OpenUpdatePage(const QString& programFile = QCoreApplication::applicationFilePath());
void OpenMakerHomePage();
void OpenBandPage();
