// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

/// The statements the computer opponent sends over the board table. `board` is the table's
/// file in double quotes, as the statements name it.
namespace Strategy {

/// One row per pair: its number, the sum and the smaller of its two turn counts, found or not;
/// restricted by a HAVING clause, in ascending pair number.
QStringList PairSummary(const QString& board, const QString& having);

/// The HAVING clause that makes a pair remembered for the first card at a level (1..3).
QString FirstCardHaving(int level);
/// The HAVING clause that makes the first card's pair `pair` remembered for the second card.
QString SecondCardHaving(int level, int pair);

/// How many cards have been turned at least once (`POC`), found ones included.
QStringList SeenCardCount(const QString& board);
/// The pairs of which no card has been turned: their number and lower position (`PORADI`).
QStringList UnseenPairs(const QString& board);
/// The cards never turned and not found.
QStringList UnseenCards(const QString& board);
/// The cards turned at least once, not found, other than the card at `firstCard`.
QStringList SeenCardsBesides(const QString& board, int firstCard);

} // namespace Strategy
