// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

/// Where a key moves the keyboard over the board.
enum class BoardMove
{
    Left,     // the nearest card to the left in the same row
    Right,    // the nearest card to the right in the same row
    Up,       // the nearest card above in the same column; with none, the card nearest the
              // column in the nearest row above that has cards
    Down,     // the same downwards
    RowStart, // Home: the first card of the row
    RowEnd,   // End: the last card of the row
    First,    // Ctrl+Home: the card nearest the top left corner, in reading order
    Last,     // Ctrl+End: the card nearest the bottom right corner, in reading order
};

/// The card a move reaches from `position` (1-based, row by row, `columnCount` to a row) on a
/// board of `cardCount` cards, of which `onBoard` tells the ones still lying there. Moves are
/// geometric: a removed card is skipped, Left and Right never leave the row, Up and Down leave
/// the column only where it has no card left that way, and where the way ends the result is
/// `position` itself. The Home and End moves need not start on a card that is
/// still there; 0 only when the board has no card left.
int CardAfterMove(int position, BoardMove move, int columnCount, int cardCount,
                  const std::function<bool(int)>& onBoard);

/// The card the keyboard goes to when the card at `position` leaves the board: the next one in
/// reading order, else the one before; 0 when none is left.
int NearestCardInReadingOrder(int position, int cardCount, const std::function<bool(int)>& onBoard);
