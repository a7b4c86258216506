// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameRecord.h"

#include <algorithm>

QString PlayerKey(const QString& name)
{
    // Case folding, not just lowercasing, is the Qt form meant for case-insensitive comparison.
    return name.trimmed().toCaseFolded();
}

void MarkWinners(std::vector<TSeatRecord>& seats)
{
    // Because the maximum starts at 0, every seat wins when nobody found a pair. Pairs 3, 5, 5
    // make seats 2 and 3 winners.
    int most = 0;
    for (const TSeatRecord& seat : seats)
        most = std::max(most, seat.pairs);
    for (TSeatRecord& seat : seats)
        seat.winner = seat.pairs == most;
}

void TGameRecorder::Start(const std::array<int, 57>& pairOfCard, int cardCount,
                          const std::vector<QString>& names, int computerSeat, int level,
                          TGameKind kind)
{
    pairOfCard_ = pairOfCard;
    seen_.fill(false);
    record_ = TGameRecord{};
    record_.kind = kind;
    record_.cardCount = std::clamp(cardCount, 0, 56);
    // The level is kept only when a seat is the computer's, so a game without the computer records
    // -1.
    record_.level = computerSeat > 0 ? level : -1;
    for (size_t i = 0; i < names.size(); ++i) {
        TSeatRecord seat;
        seat.computer = int(i) + 1 == computerSeat;
        if (!seat.computer)
            seat.name = names[i].trimmed();
        record_.seats.push_back(seat);
    }
    pairsLeft_ = record_.cardCount / 2;
    // One seat is made per name. The game runs only with at least one pair and one seat; 20 cards
    // give 10 pairs left.
    running_ = pairsLeft_ > 0 && !record_.seats.empty();
}

// Returns the first other position with the same pair number, or 0. Turn checks that the position
// lies in 1..cardCount before calling this.
int TGameRecorder::PartnerOf(int position) const
{
    for (int p = 1; p <= record_.cardCount; ++p)
        if (p != position && pairOfCard_[size_t(p)] == pairOfCard_[size_t(position)])
            return p;
    return 0;
}

void TGameRecorder::Turn(int player, int first, int second)
{
    const auto onBoard = [this](int p) { return p >= 1 && p <= record_.cardCount; };
    // Turns outside a running game, from an unknown seat, off the board, or with the same card
    // twice are ignored.
    if (!running_ || player < 1 || player > int(record_.seats.size()) || !onBoard(first) ||
        !onBoard(second) || first == second)
        return;
    TSeatRecord& seat = record_.seats[size_t(player - 1)];
    if (pairOfCard_[size_t(first)] == pairOfCard_[size_t(second)]) {
        ++seat.pairs;
        --pairsLeft_;
    } else {
        ++seat.misses;
        // Seen in an earlier turn, not in this one: the second card is not the partner.
        const int partner = PartnerOf(first);
        // For example, card 9 was turned in an earlier turn. A player now turns its partner 4,
        // then 7: that is a miss, and it is counted as forgotten.
        if (partner > 0 && seen_[size_t(partner)])
            ++seat.forgotten;
    }
    // The cards are marked seen only after the check, so a partner turned in this same turn is not
    // counted as forgotten.
    seen_[size_t(first)] = true;
    seen_[size_t(second)] = true;
}

std::optional<TGameRecord> TGameRecorder::Finish(const QDateTime& finished, qint64 durationMs)
{
    if (!running_ || pairsLeft_ > 0)
        return std::nullopt;
    // Clearing running_ hands the record out once. A second call returns nothing.
    running_ = false;
    TGameRecord record = record_;
    record.finished = finished;
    // A negative duration is stored as 0. Winners are marked on the copy that is handed out.
    record.durationMs = std::max<qint64>(0, durationMs);
    MarkWinners(record.seats);
    return record;
}
