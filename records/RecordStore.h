// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The family's records: every finished game in a table file of its own beside the media lists
// (zaznamy.dat), never in the board table. One transaction per game; a damaged file is set
// aside under another name and a new one started, the other files untouched.
#include "game/GameRecord.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class TConnection;

/// A player's results against one computer level: games, and games the player won outright.
struct TVersusLevel
{
    int games = 0;
    int wins = 0;
};

/// What the records say of one person.
struct TPlayerStats
{
    qint64 id = 0;
    QString name; // as last typed
    int games = 0;
    int wins = 0; // games in which the player was among the winners
    int pairs = 0;
    int forgotten = 0;
    int bestTurns = 0; // the best game: fewest turns for its card count; 0 before any game
    int bestCards = 0;
    std::array<TVersusLevel, 5> versus{};

    double WinRate() const { return games ? double(wins) / games : 0.0; }
    double PairsPerGame() const { return games ? double(pairs) / games : 0.0; }
    double ForgottenPerGame() const { return games ? double(forgotten) / games : 0.0; }
};

/// What the records say of one computer level: games played and games a person won outright.
struct TLevelStats
{
    int games = 0;
    int beaten = 0;

    double BeatenRate() const { return games ? double(beaten) / games : 0.0; }
};

struct TRecordSummary
{
    int games = 0;
    std::vector<TPlayerStats> players; // in the order of their first game
    std::array<TLevelStats, 5> levels{};
};

/// Whether game `a` (turns, cards) is better than `b`: fewer turns for each pair on the board;
/// on the same rate the bigger board.
bool BetterGame(int turnsA, int cardsA, int turnsB, int cardsB);

class TRecordStore
{
public:
    /// zaznamy.dat in the data folder, beside pisne.dat.
    static QString DefaultPath();
    /// The Czech message that tells where a damaged record file was set aside.
    static QString SetAsideMessage(const QString& setAsideTo);

    explicit TRecordStore(QString path);
    ~TRecordStore();
    TRecordStore(const TRecordStore&) = delete;
    TRecordStore& operator=(const TRecordStore&) = delete;

    /// Opens the file, or creates it. A file that is damaged or not a record table is renamed
    /// aside (SetAsideTo() tells the new name) and a new table started. Raises an error only
    /// when no table can be had at all (a folder that cannot be written).
    void Open();
    /// Where a damaged file was set aside since the store was made; empty when none was.
    const QString& SetAsideTo() const { return setAsideTo_; }

    /// Stores a finished game in one transaction: all of it or nothing.
    void Add(const TGameRecord& game);
    /// The figures of every player and computer level.
    TRecordSummary Summary();
    /// The forgotten misses of a player's last `count` games, oldest first.
    std::vector<int> RecentForgotten(qint64 player, int count);
    /// Removes a player's seats and the games in which no other person played.
    void DeletePlayer(qint64 player);

private:
    template <typename Work> auto Guarded(Work work);
    void OpenFile();
    void SetAside();
    qint64 PlayerId(const QString& name);
    void AddTotals(qint64 player, const TSeatRecord& seat, int cards);

    QString path_;
    QString setAsideTo_;
    std::unique_ptr<TConnection> db_;
};
