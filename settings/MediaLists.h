// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QRandomGenerator;
class TTable;

// The user's own pictures and songs: two lists kept as rows of the media table pisne.

/// List numbers (SADA) of the media table.
inline constexpr int kOwnPictureSet = 0;
inline constexpr int kOwnSongSet = 100;

/// Longest folder (CESTA) and longest file name (NAZEV) a row of the media table keeps.
inline constexpr int kMediaPathPartLength = 200;

/// One entry of a list: the file's full path and whether it is marked for the game.
struct TMediaEntry
{
    QString path;
    bool marked = false;
    bool operator==(const TMediaEntry&) const = default;
};

/// The folder part of a path, up to and including its last '/'; empty when it has none.
QString FolderOfPath(const QString& path);
/// The file name part of a path, after its last '/'.
QString NameOfPath(const QString& path);
/// Whether the media table can keep the path as it is: neither its folder nor its file name
/// is longer than the table's fields (a cut path would name another file, or none).
bool StorableMediaPath(const QString& path);

/// The entries of one list (kOwnPictureSet or kOwnSongSet) in table order. The table's
/// filter is switched off afterwards, also when reading fails.
std::vector<TMediaEntry> LoadMediaList(TTable& pisne, int set);

/// Replaces every row of one list by the entries, numbered 1, 2, 3 … in their order. An
/// entry whose row cannot be stored is dropped (its number is not reused) and the others are
/// still stored.
void SaveMediaList(TTable& pisne, int set, const std::vector<TMediaEntry>& entries);

/// The entry numbers a game with auto-pick uses: `need` distinct numbers drawn at random
/// from 1..entryCount in the order drawn when the list has at least three entries more than
/// needed, otherwise simply 1..need (even beyond the end of a short list).
QList<int> ChooseEntryNumbers(int entryCount, int need, QRandomGenerator& random);

/// What the family is told when its list table at `path` cannot be used: that the file is
/// kept as it is, what still works and what to do; `why` follows as the detail.
QString UnusableMediaListText(const QString& path, const QString& why);

/// The ten built-in songs beside the program, in pair order.
QStringList BuiltInSongList(const QString& programFolder);

/// The files a game with the user's own media is made of, in pair order: the marked entries
/// of the list of the game's kind, or an auto-picked choice of them; the ten built-in songs
/// for a sound game whose song source is 0. May hold fewer files than the game has pairs.
/// The table's filter is switched off afterwards, also when reading fails (the error is
/// passed on).
QStringList BuildOwnMediaList(TTable& pisne, bool pictureGame, int cardCount, bool autoPickPictures,
                              bool autoPickSongs, int songSource, const QString& programFolder,
                              QRandomGenerator& random);
