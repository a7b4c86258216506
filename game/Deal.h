// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dealing a board and ranking the players: rules without a window.
#include <QString>
#include <array>
#include <vector>

class QRandomGenerator;

/// Pair numbers of a menu game, 1-based by position (entry 0 unused): `cardCount / 2` distinct
/// numbers drawn from 1..pool, each on two positions, shuffled.
std::vector<int> DealMenuPairs(int cardCount, int pool, QRandomGenerator& random);
/// Pair numbers of a settings game: 1, 1, 2, 2, … shuffled.
std::vector<int> DealSettingsPairs(int cardCount, QRandomGenerator& random);
/// Shuffles entries 1..count by 1000 transpositions of two places drawn independently.
void ShuffleByTranspositions(std::vector<int>& deck, int count, QRandomGenerator& random);

/// A player's line in the announcement.
struct RankedPlayer {
    QString name;
    int score = 0;
};
/// Orders players 1..playerCount by score, highest first; equal scores keep the order of play.
/// The slots beyond the player count follow unchanged. Indexes 1..4 of both arrays are used.
std::array<RankedPlayer, 4> RankPlayers(const std::array<QString, 5>& names,
                                        const std::array<int, 5>& scores, int playerCount);
