// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// The game speaks Czech, Slovak or English. Czech is the language of the source texts and the
// default; the choice lives only in the running program, never in vorizi.ini.

/// The language a locale text names ("en_GB.UTF-8", "sk", "cs_CZ@euro"): "cs", "sk" or "en",
/// or an empty text for any other language.
QString LanguageOfLocale(const QString& locale);
/// The language the game speaks: "--lang cs|sk|en" (or "--lang=xx") among the arguments wins;
/// else the first of the game's languages in the list of LANGUAGE, then the locale of the first
/// set of LC_ALL, LC_MESSAGES and LANG (the one the desktop uses); else Czech.
QString ChooseLanguage(const QStringList& arguments,
                       const std::function<QString(const char*)>& environment);
/// The same over the process's own environment.
QString ChooseLanguage(const QStringList& arguments);
/// Loads vorizi_xx.qm from the program folder and Qt's own translation for the standard
/// buttons, and makes `language` the current one. Without the game's translation file the game
/// stays Czech and this returns false. Call it before any window is made.
bool InstallLanguage(const QString& language, const QString& programFolder);
/// The language the game speaks now: "cs" until InstallLanguage chose another.
QString CurrentLanguage();
