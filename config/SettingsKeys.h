// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "config/IniSections.h"
#include "platform/IniFile.h"

#include <QString>
#include <array>

/// A whole-number key of vorizi.ini: its section and its name there.
struct TIntKey
{
    const QString& section;
    const char* name;
};

/// A text key of vorizi.ini; every reader takes a missing one for an empty text.
struct TTextKey
{
    const QString& section;
    const char* name;
};

/// A whole-number key as one place of the game reads it: the value that place assumes when
/// the key is missing or is not a number.
struct TIntRead
{
    TIntKey key;
    int def;
};

/// Every key of vorizi.ini, with the default of each place that reads it. The places do not
/// always agree (a missing excerpt length is 8 s in one, 12 s in another) and the game plays
/// by those differences, so a default is named after its reader and never shared. The readers:
///  - AtStartup:        the main window's settings, read at start-up and before a settings game;
///  - InMenuGame:       a game chosen from the menu (and the settings game after the start-up);
///  - InSettingsDialog: the settings dialog filling its fields;
///  - InThemeDialog:    the theme dialog; InDialogs: every other window dressing in the theme.
namespace Keys {

// [Vorizi]

/// 0 the picture game, 1 the sound game.
struct GameKind
{
    static constexpr TIntKey Key{Ini::Vorizi, "Druh"};
    static constexpr TIntRead DefaultAtStartup{Key, 0};
    static constexpr TIntRead DefaultInSettingsDialog{Key, 0};
};

/// Not 0: one player against the computer.
struct AgainstComputer
{
    static constexpr TIntKey Key{Ini::Vorizi, "ProtiKomu"};
    static constexpr TIntRead DefaultAtStartup{Key, 0};
    static constexpr TIntRead DefaultInSettingsDialog{Key, 0};
};

/// The computer's level.
struct Level
{
    static constexpr TIntKey Key{Ini::Vorizi, "Obtiznost"};
    static constexpr TIntRead DefaultAtStartup{Key, 0};
    static constexpr TIntRead DefaultInMenuGame{Key, 0};
    static constexpr TIntRead DefaultInSettingsDialog{Key, 0};
};

/// The players of a game without the computer; a menu game counts one player more than the
/// value, the settings dialog shows the value itself.
struct PlayerCount
{
    static constexpr TIntKey Key{Ini::Vorizi, "PocetHracu"};
    static constexpr TIntRead DefaultInMenuGame{Key, 1};
    static constexpr TIntRead DefaultInSettingsDialog{Key, 2};
};

/// The colour theme, 0 to 5.
struct Theme
{
    static constexpr TIntKey Key{Ini::Vorizi, "Motiv"};
    static constexpr TIntRead DefaultAtStartup{Key, 1};
    static constexpr TIntRead DefaultInThemeDialog{Key, 1};
    static constexpr TIntRead DefaultInDialogs{Key, 1};
};

/// 1: the window starts over the whole screen.
/// Not 0: the cards and badges grow with the window (maximised, full screen, a television);
/// 0 keeps the designed size.
struct GrowWithWindow
{
    static constexpr TIntKey Key{Ini::Vorizi, "KartyRostou"};
    static constexpr TIntRead DefaultAtStartup{Key, 0};
    static constexpr TIntRead DefaultInThemeDialog{Key, 0};
};

struct FullScreenStart
{
    static constexpr TIntKey Key{Ini::Vorizi, "RunMax"};
    static constexpr TIntRead DefaultAtStartup{Key, 0};
    static constexpr TIntRead DefaultInSettingsDialog{Key, 0};
};

/// 1: the settings game picks the family's pictures by itself.
struct AutoPickPictures
{
    static constexpr TIntKey Key{Ini::Vorizi, "VyberAutoObr"};
    static constexpr TIntRead DefaultAtStartup{Key, 0};
    static constexpr TIntRead DefaultInSettingsDialog{Key, 0};
};

/// 1: the settings game picks the family's songs by itself.
struct AutoPickSongs
{
    static constexpr TIntKey Key{Ini::Vorizi, "VyberAutoPisne"};
    static constexpr TIntRead DefaultAtStartup{Key, 0};
    static constexpr TIntRead DefaultInSettingsDialog{Key, 0};
};

// [Obrazkove]

/// The layout of the picture game's cards.
struct PictureLayout
{
    static constexpr TIntKey Key{Ini::Obrazkove, "Rozmisteni"};
    static constexpr TIntRead DefaultAtStartup{Key, 4};
    static constexpr TIntRead DefaultInMenuGame{Key, 4};
    static constexpr TIntRead DefaultInSettingsDialog{Key, 4};
};

/// Seconds a turned pair of pictures stays face up.
struct PictureShowSeconds
{
    static constexpr TIntKey Key{Ini::Obrazkove, "DelkaOtoc"};
    static constexpr TIntRead DefaultAtStartup{Key, 3};
    static constexpr TIntRead DefaultInMenuGame{Key, 3};
    static constexpr TIntRead DefaultInSettingsDialog{Key, 3};
};

/// Where the pictures come from; the settings dialog always stores 1.
struct PictureSource
{
    static constexpr TIntKey Key{Ini::Obrazkove, "Typ"};
    static constexpr TIntRead DefaultAtStartup{Key, 0};
    static constexpr TIntRead DefaultInMenuGame{Key, 0};
};

// [Audio]

/// The layout of the sound game's cards: 4 for a game, 1 in the settings dialog.
struct SoundLayout
{
    static constexpr TIntKey Key{Ini::Audio, "Rozmisteni"};
    static constexpr TIntRead DefaultAtStartup{Key, 4};
    static constexpr TIntRead DefaultInMenuGame{Key, 4};
    static constexpr TIntRead DefaultInSettingsDialog{Key, 1};
};

/// Seconds of a song's excerpt: 8 where the settings are shown or read at start-up, 12 in a
/// game from the menu.
struct ExcerptSeconds
{
    static constexpr TIntKey Key{Ini::Audio, "DelkaOtoc"};
    static constexpr TIntRead DefaultAtStartup{Key, 8};
    static constexpr TIntRead DefaultInMenuGame{Key, 12};
    static constexpr TIntRead DefaultInSettingsDialog{Key, 8};
};

/// Where the songs come from; the settings dialog always stores 1.
struct SongSource
{
    static constexpr TIntKey Key{Ini::Audio, "Typ"};
    static constexpr TIntRead DefaultAtStartup{Key, 0};
    static constexpr TIntRead DefaultInMenuGame{Key, 0};
};

// [Hraci]

/// The names of the players of a game without the computer, first to fourth.
inline constexpr std::array<TTextKey, 4> PlayerNames = {
    {{Ini::Hraci, "Hrac"}, {Ini::Hraci, "Hrac1"}, {Ini::Hraci, "Hrac2"}, {Ini::Hraci, "Hrac3"}}};

/// The names in a game against the computer: the player's and the computer's.
inline constexpr std::array<TTextKey, 2> ComputerGameNames = {
    {{Ini::Hraci, "HracPC1"}, {Ini::Hraci, "HracPC2"}}};

/// The picture set of the cards. At start-up a missing key means the season's set, which the
/// reader works out from the date (ReadSetting with the key and that default).
struct PictureSet
{
    static constexpr TIntKey Key{Ini::Hraci, "Druh"};
    static constexpr TIntRead DefaultInMenuGame{Key, 0};
};

} // namespace Keys

/// The key's value, or the reader's default when it is missing or not a number.
int ReadSetting(const TIniFile& ini, const TIntRead& read);
/// The key's value, or a default the reader works out itself.
int ReadSetting(const TIniFile& ini, const TIntKey& key, int computedDefault);
/// The key's text, empty when it is missing.
QString ReadSetting(const TIniFile& ini, const TTextKey& key);

/// Writes one key; raises an error as TIniFile does when the file cannot take it.
void WriteSetting(TIniFile& ini, const TIntKey& key, int value);
void WriteSetting(TIniFile& ini, const TTextKey& key, const QString& value);
