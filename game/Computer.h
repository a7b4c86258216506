// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the computer chooses its two cards at each level. Levels 1 to 3 remember only what the
// board table says was turned, through the statements of game/Strategies; level 4 cheats by
// reading the table's pair numbers. No window takes part: the caller shows the cards.
#include <QString>

class QRandomGenerator;
class TGame;
class TQuery;
class TTable;

class TComputerChoice
{
public:
    /// `board` is the board table (null or closed: the levels fall back on random cards),
    /// `boardReference` its file in double quotes as the statements name it.
    TComputerChoice(const TGame& game, TTable* board, TQuery* query, QString boardReference,
                    QRandomGenerator& random);

    /// The first card of a level (1..4; any other level draws at random).
    int FirstCardOfLevel(int level);
    /// The second card of a level, to go with the game's first card.
    int SecondCardOfLevel(int level);
    /// A card on the board chosen at random; for the second card never the first one. The
    /// generator is seeded afresh before every draw; 0 when no card can be chosen.
    int RandomCard(bool forFirst);
    /// The card a draw r (1..CardCount) gives: for the first card the nearest card below r
    /// (card 1 itself at r = 1), else the nearest at or above r; 0 when the draw finds none.
    int CardFromDraw(int r, bool forFirst) const;
    /// The partner of the first card from the rows of its pair; random when there is none.
    int PartnerCard(int pair, bool withCountTest);

private:
    bool Run(const QStringList& lines);
    int PositionOfPair(int pair);
    int RememberedFirstCard(int level);
    int FirstCardOfLevelThree();
    int SeenCardOtherThanFirst();

    const TGame& game_;
    TTable* board_;
    TQuery* query_;
    QString reference_;
    QRandomGenerator& random_;
};
