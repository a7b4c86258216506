// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/BoardMoves.h"

namespace {
// The first card still on the board from (row, column) on, stepping by (dRow, dColumn); 0 when
// the way leaves the board first.
int FirstOnTheWay(int row, int column, int dRow, int dColumn, int columnCount, int cardCount,
                  const std::function<bool(int)>& onBoard)
{
    const int rows = (cardCount + columnCount - 1) / columnCount;
    for (; row >= 0 && row < rows && column >= 0 && column < columnCount;
         row += dRow, column += dColumn) {
        const int p = row * columnCount + column + 1;
        if (p <= cardCount && onBoard(p))
            return p;
    }
    return 0;
}
// Where Up or Down goes when the column has no card left that way: the card nearest the column
// in the nearest row that way that still has cards (the left one of two as near), so that no
// card is ever out of the arrows' reach; 0 when no row that way has a card.
int NearestInRowsBeyond(int row, int column, int dRow, int columnCount, int cardCount,
                        const std::function<bool(int)>& onBoard)
{
    const int rows = (cardCount + columnCount - 1) / columnCount;
    for (int r = row + dRow; r >= 0 && r < rows; r += dRow) {
        for (int distance = 1; distance < columnCount; ++distance) {
            for (const int c : {column - distance, column + distance}) {
                const int p = r * columnCount + c + 1;
                if (c >= 0 && c < columnCount && p <= cardCount && onBoard(p))
                    return p;
            }
        }
    }
    return 0;
}
} // namespace

int CardAfterMove(int position, BoardMove move, int columnCount, int cardCount,
                  const std::function<bool(int)>& onBoard)
{
    if (columnCount <= 0 || position < 1 || position > cardCount)
        return 0;
    const int row = (position - 1) / columnCount;
    const int column = (position - 1) % columnCount;
    int found = 0;
    switch (move) {
    case BoardMove::Left:
        found = FirstOnTheWay(row, column - 1, 0, -1, columnCount, cardCount, onBoard);
        break;
    case BoardMove::Right:
        found = FirstOnTheWay(row, column + 1, 0, 1, columnCount, cardCount, onBoard);
        break;
    case BoardMove::Up:
        found = FirstOnTheWay(row - 1, column, -1, 0, columnCount, cardCount, onBoard);
        if (!found)
            found = NearestInRowsBeyond(row, column, -1, columnCount, cardCount, onBoard);
        break;
    case BoardMove::Down:
        found = FirstOnTheWay(row + 1, column, 1, 0, columnCount, cardCount, onBoard);
        if (!found)
            found = NearestInRowsBeyond(row, column, 1, columnCount, cardCount, onBoard);
        break;
    case BoardMove::RowStart:
        found = FirstOnTheWay(row, 0, 0, 1, columnCount, cardCount, onBoard);
        break;
    case BoardMove::RowEnd:
        found = FirstOnTheWay(row, columnCount - 1, 0, -1, columnCount, cardCount, onBoard);
        break;
    case BoardMove::First:
        for (int p = 1; p <= cardCount && !found; ++p)
            found = onBoard(p) ? p : 0;
        return found;
    case BoardMove::Last:
        for (int p = cardCount; p >= 1 && !found; --p)
            found = onBoard(p) ? p : 0;
        return found;
    }
    if (found)
        return found;
    return onBoard(position) ? position : 0;
}

int NearestCardInReadingOrder(int position, int cardCount, const std::function<bool(int)>& onBoard)
{
    for (int p = position + 1; p <= cardCount; ++p)
        if (onBoard(p))
            return p;
    for (int p = position - 1; p >= 1; --p)
        if (onBoard(p))
            return p;
    return 0;
}
