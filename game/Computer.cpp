// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Computer.h"

#include "game/Game.h"
#include "game/Random.h"
#include "game/Strategies.h"
#include "tables/Query.h"
#include "tables/Table.h"

#include <QRandomGenerator>

// An inactive or null board is stored as null. Every path that reads the board then falls back to
// random draws.
TComputerChoice::TComputerChoice(const TGame& game, TTable* board, TQuery* query,
                                 QString boardReference, QRandomGenerator& random)
    : game_(game), board_(board && board->Active() ? board : nullptr), query_(query),
      reference_(std::move(boardReference)), random_(random)
{
}

// Replaces the whole statement and opens it. Returns true when at least one row came back, and
// false when there is no query.
bool TComputerChoice::Run(const QStringList& lines)
{
    if (!query_)
        return false;
    query_->ClearSQL();
    for (const QString& line : lines)
        query_->AddLine(line);
    query_->Open();
    return !query_->Eof();
}

// The range narrows the board to the pair's rows and the first row's position is taken. Cancelling
// the range lets later reads see the whole board again. Returns 0 when the pair has no row.
int TComputerChoice::PositionOfPair(int pair)
{
    if (!board_)
        return 0;
    board_->SetRange(pair);
    const int position = board_->Eof() ? 0 : board_->FieldAsInteger(QStringLiteral("CISLO_PORADI"));
    board_->CancelRange();
    return position;
}

// For a first card the search goes down from r, then up. With cards 1-4 gone, draw 5 finds nothing
// below and then takes 5 or the next card above. A second card searches only upward. Landing on
// the first card gives 0, so RandomCard draws again: with 10 cards and first card 7, draw 7
// returns 0.
int TComputerChoice::CardFromDraw(int r, bool forFirst) const
{
    if (forFirst) {
        // The nearest card below the draw; at 1, card 1 itself.
        for (int p = r == 1 ? 1 : r - 1; p >= 1; --p)
            if (game_.OnBoard(p))
                return p;
    }
    for (int p = r; p <= game_.CardCount; ++p)
        if (game_.OnBoard(p))
            return (!forFirst && p == game_.FirstCard) ? 0 : p;
    return 0;
}

int TComputerChoice::RandomCard(bool forFirst)
{
    // A board without a card to pick would draw forever; a turn always has two cards left.
    int eligible = 0;
    for (int p = 1; p <= game_.CardCount; ++p)
        if (game_.OnBoard(p) && (forFirst || p != game_.FirstCard))
            ++eligible;
    if (eligible == 0)
        return 0;
    for (;;) {
        random_.seed(NextSeed());
        // bounded gives 0..CardCount-1, so r runs 1..CardCount.
        const int r = 1 + random_.bounded(game_.CardCount);
        if (const int card = CardFromDraw(r, forFirst))
            return card;
    }
}

int TComputerChoice::RememberedFirstCard(int level)
{
    if (!board_ || !Run(Strategy::PairSummary(reference_, Strategy::FirstCardHaving(level))))
        return 0;
    return PositionOfPair(query_->FieldAsInteger(QStringLiteral("CISLO_PARU")));
}

int TComputerChoice::FirstCardOfLevelThree()
{
    if (const int card = RememberedFirstCard(3))
        return card;
    if (!board_)
        return RandomCard(true);
    // Nothing remembered: open a card nobody has seen, early in the game one whose partner
    // is unseen as well.
    const int seen = Run(Strategy::SeenCardCount(reference_))
                         ? query_->FieldAsInteger(QStringLiteral("POC"))
                         : 0;
    // Example with 20 cards: seen 8 gives 9 < 10, so an unseen pair is picked. Seen 9 switches to
    // any unseen card.
    if (seen + 1 < game_.CardCount / 2)
        return Run(Strategy::UnseenPairs(reference_))
                   ? query_->FieldAsInteger(QStringLiteral("PORADI"))
                   : RandomCard(true);
    return Run(Strategy::UnseenCards(reference_))
               ? query_->FieldAsInteger(QStringLiteral("CISLO_PORADI"))
               : RandomCard(true);
}

int TComputerChoice::FirstCardOfLevel(int level)
{
    switch (level) {
    case 1:
    case 2:
        if (const int card = RememberedFirstCard(level))
            return card;
        return RandomCard(true);
    case 3:
        return FirstCardOfLevelThree();
    case 4: // the cheat opens the first card on the board
        for (int p = 1; p <= game_.CardCount; ++p)
            if (game_.OnBoard(p))
                return p;
        return 0;
    default:
        return RandomCard(true);
    }
}

// At most the first two rows of the pair are looked at. A row is taken when it is not the first
// card and not found yet. With the count test it must also have been turned before. With no such
// row the card is drawn at random.
int TComputerChoice::PartnerCard(int pair, bool withCountTest)
{
    if (!board_) // without its table the cheat cannot read the board
        return RandomCard(false);
    auto acceptable = [&] {
        return board_->FieldAsInteger(QStringLiteral("CISLO_PORADI")) != game_.FirstCard &&
               board_->FieldAsInteger(QStringLiteral("UHADNUTA")) == 0 &&
               (!withCountTest || board_->FieldAsInteger(QStringLiteral("POCET_OTOC")) > 0);
    };
    int card = 0;
    board_->SetRange(pair);
    if (!board_->Eof() && acceptable()) {
        card = board_->FieldAsInteger(QStringLiteral("CISLO_PORADI"));
    } else if (!board_->Eof()) {
        board_->Next();
        if (!board_->Eof() && acceptable())
            card = board_->FieldAsInteger(QStringLiteral("CISLO_PORADI"));
    }
    board_->CancelRange();
    return card ? card : RandomCard(false);
}

int TComputerChoice::SeenCardOtherThanFirst()
{
    // Level 3 does not open an unknown card when the partner is unseen: it spends the turn on
    // a card it has seen before, chosen at random.
    if (!Run(Strategy::SeenCardsBesides(reference_, game_.FirstCard)))
        return RandomCard(false);
    const int rows = query_->RecordCount();
    // k lies in 0..rows-1, so the cursor stays on a row of the result.
    const int k = random_.bounded(rows);
    for (int i = 0; i < k; ++i)
        query_->Next();
    return query_->FieldAsInteger(QStringLiteral("CISLO_PORADI"));
}

int TComputerChoice::SecondCardOfLevel(int level)
{
    const int first = game_.FirstCard;
    // pair is 0 when the first card lies outside 1..kMaxCards. Levels 1-3 go to the partner only
    // when the summary query returns a row.
    const int pair = first >= 1 && first <= TGame::kMaxCards ? game_.PairOfCard[size_t(first)] : 0;
    if (level == 4)
        return PartnerCard(pair, false);
    if (level < 1 || level > 3)
        return RandomCard(false);
    if (board_ && Run(Strategy::PairSummary(reference_, Strategy::SecondCardHaving(level, pair))))
        return PartnerCard(pair, true);
    if (level < 3 || !board_)
        return RandomCard(false);
    return SeenCardOtherThanFirst();
}
