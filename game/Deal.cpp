// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Deal.h"

#include <QRandomGenerator>
#include <algorithm>

// Positions a and b are drawn independently in 1..count, so they can coincide and that swap
// changes nothing. Entry 0 is never touched. The deck needs at least count + 1 entries. There are
// always 1000 swaps, whatever the count.
void ShuffleByTranspositions(std::vector<int>& deck, int count, QRandomGenerator& random)
{
    for (int swap = 0; swap < 1000; ++swap) {
        const int a = 1 + random.bounded(count);
        const int b = 1 + random.bounded(count);
        std::swap(deck[size_t(a)], deck[size_t(b)]);
    }
}

// Numbers already taken are redrawn until an unused one comes up. The bound k <= pool keeps that
// loop finite, because at step k there are still pool - k + 1 unused numbers. For example, 12
// cards from a pool of 30 gives six distinct numbers in positions 1..6, copied into 7..12 before
// the shuffle.
std::vector<int> DealMenuPairs(int cardCount, int pool, QRandomGenerator& random)
{
    const int half = cardCount / 2;
    std::vector<int> deck(size_t(cardCount) + 1, 0);
    std::vector<bool> chosen(size_t(pool) + 1, false);
    for (int k = 1; k <= half && k <= pool; ++k) {
        int r = 0;
        do
            r = 1 + random.bounded(pool);
        while (chosen[size_t(r)]);
        chosen[size_t(r)] = true;
        deck[size_t(k)] = r;
        deck[size_t(half + k)] = r;
    }
    ShuffleByTranspositions(deck, cardCount, random);
    return deck;
}

std::vector<int> DealSettingsPairs(int cardCount, QRandomGenerator& random)
{
    std::vector<int> deck(size_t(cardCount) + 1, 0);
    for (int i = 1; i <= cardCount; ++i)
        deck[size_t(i)] = (i + 1) / 2;
    ShuffleByTranspositions(deck, cardCount, random);
    return deck;
}

// Slots 1..4 of both arrays are always copied into ranked[0..3]. Only the first playerCount
// entries (clamped to 0..4) are sorted.
std::array<RankedPlayer, 4> RankPlayers(const std::array<QString, 5>& names,
                                        const std::array<int, 5>& scores, int playerCount)
{
    std::array<RankedPlayer, 4> ranked;
    for (int i = 0; i < 4; ++i)
        ranked[size_t(i)] = {names[size_t(i) + 1], scores[size_t(i) + 1]};
    // Bubble sort that swaps only on a strictly higher score: ties stay in the order of play.
    const int count = std::clamp(playerCount, 0, 4);
    // For example, scores 3, 5, 5 for three players: the first pass gives 5, 3, 5 and then 5, 5,
    // 3. The second pass sees no strictly higher score. The result is players 2, 3, 1.
    for (int pass = 0; pass + 1 < count; ++pass)
        for (int i = 0; i + 1 < count - pass; ++i)
            if (ranked[size_t(i) + 1].score > ranked[size_t(i)].score)
                std::swap(ranked[size_t(i)], ranked[size_t(i) + 1]);
    return ranked;
}
