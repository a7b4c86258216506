// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the family's records keep of one finished game, and the bookkeeping during the game
// that gathers it: pairs, misses and the misses memory could have avoided, seat by seat.
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

/// The kind of cards a game was played with.
enum class TGameKind
{
    BuiltInPictures = 0,
    OwnPictures = 1,
    BuiltInSongs = 2,
    OwnSongs = 3
};

/// One seat of a recorded game.
struct TSeatRecord
{
    QString name;          // as typed; empty for the computer
    bool computer = false; // the computer's seat: it is known by the game's level
    int pairs = 0;
    int misses = 0;
    int forgotten = 0; // misses whose first card's partner had been seen face up before
    bool winner = false;

    /// Turns the seat played: every evaluated pair of cards, found or missed.
    int Turns() const { return pairs + misses; }
};

struct TGameRecord
{
    QDateTime finished; // local date and time the last pair was found
    TGameKind kind = TGameKind::BuiltInPictures;
    int cardCount = 0;
    int level = -1; // the computer's level 0..4 when it played, else -1
    qint64 durationMs = 0;
    std::vector<TSeatRecord> seats; // in the order of play
};

/// The name a player is known by in the records: as typed, but with letter case and the blanks
/// around it disregarded ("Eva", "eva " and "EVA" are one player).
QString PlayerKey(const QString& name);

/// Marks the seats with the most pairs as winners (all of them on a tie).
void MarkWinners(std::vector<TSeatRecord>& seats);

/// Keeps the account of a game while it is played. `Start` at the deal, `Turn` after each
/// evaluation, `Finish` after the last pair: it hands the record out once, and never for a game
/// that was not played to its end.
class TGameRecorder
{
public:
    /// A new game: the pair number of each position (entry 0 unused), the players' names in the
    /// order of play, the computer's seat (1-based, 0 for none) and level.
    void Start(const std::array<int, 57>& pairOfCard, int cardCount,
               const std::vector<QString>& names, int computerSeat, int level, TGameKind kind);
    /// One evaluated turn of `player` (1-based): the first and the second card turned.
    void Turn(int player, int first, int second);
    /// The record of the game that has just ended; nothing when no game is running, the game
    /// is not over or its record was handed out already.
    std::optional<TGameRecord> Finish(const QDateTime& finished, qint64 durationMs);
    /// Forgets the running game (a new deal, the window closes).
    void Abandon() { running_ = false; }

    bool Running() const { return running_; }
    const std::vector<TSeatRecord>& Seats() const { return record_.seats; }

private:
    int PartnerOf(int position) const;

    bool running_ = false;
    std::array<int, 57> pairOfCard_{};
    std::array<bool, 57> seen_{};
    int pairsLeft_ = 0;
    TGameRecord record_;
};
