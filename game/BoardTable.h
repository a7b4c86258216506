// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the board table: one per card, with its pair, who turned it last, how often it
// was turned and whether its pair is found. The computer's levels read them.
#include <array>

class TTable;

struct TBoardRow
{
    int pair = 0;
    int position = 0;
    int player = 0;
    int turns = 0;
    bool found = false;
};

/// Adds a row; a row the table refuses is left out and the table stays usable.
bool AddBoardRow(TTable& table, const TBoardRow& row);
/// Removes every row.
void EmptyBoardTable(TTable& table);
/// The rows of a fresh deal: cards 1..cardCount, never turned.
void FillBoardTable(TTable& table, const std::array<int, 57>& pairOfCard, int cardCount);
/// A card turned by `player`: its turn count grows, or, when its pair is found, it is marked
/// found. Nothing happens when the card has no row.
void RecordCardTurn(TTable& table, int pair, int position, int player, bool found);
