// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Game.h"

#include <algorithm>

// Positions beyond CardCount, or beyond the deck's size, get pair number 0. All 56 states go face
// down, so nothing from a larger earlier board remains. Score and PlayerCount are left as they
// are.
void TGame::Deal(const std::vector<int>& deck, int cardCount)
{
    CardCount = std::clamp(cardCount, 0, kMaxCards);
    for (int i = 1; i <= kMaxCards; ++i) {
        PairOfCard[size_t(i)] = i <= CardCount && size_t(i) < deck.size() ? deck[size_t(i)] : 0;
        state_[size_t(i)] = TCardState::FaceDown;
    }
    CurrentPlayer = 1;
    FirstCard = 0;
    SecondCard = 0;
    PairsFound = 0;
    ClickLock = false;
}

// Only the pair numbers and the scores change here; the card states and CardCount stay.
void TGame::ResetScores(int playerCount)
{
    PairOfCard.fill(0);
    for (int p = 1; p <= playerCount && p <= 4; ++p)
        Score[size_t(p)] = 0;
}

TCardState TGame::State(int position) const
{
    // Undealt positions, including 0, report Found, so callers treat them as cards no longer on
    // the board.
    return Dealt(position) ? state_[size_t(position)] : TCardState::Found;
}

bool TGame::OnBoard(int position) const
{
    return Dealt(position) && state_[size_t(position)] != TCardState::Found;
}

// For example, after the first card at 5 a second click on 5 turns nothing. Once SecondCard is
// set, every click turns nothing until Evaluate clears both positions.
TClickTurns TGame::ClickTurns(int position) const
{
    if (!OnBoard(position))
        return TClickTurns::Nothing;
    if (FirstCard == 0)
        return TClickTurns::FirstCard;
    if (SecondCard == 0 && position != FirstCard)
        return TClickTurns::SecondCard;
    return TClickTurns::Nothing;
}

void TGame::TurnFirst(int position)
{
    FirstCard = position;
    if (Dealt(position))
        state_[size_t(position)] = TCardState::FaceUp;
}

void TGame::TurnSecond(int position)
{
    SecondCard = position;
    if (Dealt(position))
        state_[size_t(position)] = TCardState::FaceUp;
}

bool TGame::SecondMatchesFirst() const
{
    return Dealt(FirstCard) && Dealt(SecondCard) &&
           PairOfCard[size_t(FirstCard)] == PairOfCard[size_t(SecondCard)];
}

// If SecondCard is 0, the result is a miss. A CurrentPlayer outside 1..4 is not scored and gets
// score 0.
TTurnResult TGame::Evaluate()
{
    TTurnResult result;
    result.first = FirstCard;
    result.second = SecondCard;
    result.player = CurrentPlayer;
    result.pairNumber = Dealt(FirstCard) ? PairOfCard[size_t(FirstCard)] : 0;
    result.pair = SecondMatchesFirst();
    const bool scoring = CurrentPlayer >= 1 && CurrentPlayer <= 4;
    if (result.pair) {
        state_[size_t(FirstCard)] = TCardState::Found;
        state_[size_t(SecondCard)] = TCardState::Found;
        ++PairsFound;
        if (scoring)
            ++Score[size_t(CurrentPlayer)];
    } else {
        // The OnBoard test keeps position 0 and undealt positions out of state_.
        for (const int p : {FirstCard, SecondCard})
            if (OnBoard(p))
                state_[size_t(p)] = TCardState::FaceDown;
    }
    result.score = scoring ? Score[size_t(CurrentPlayer)] : 0;
    // With 12 cards the game ends at the sixth pair. With CardCount 0 the first evaluation already
    // ends it. Pairs marked through SetFound do not count toward PairsFound.
    result.gameOver = PairsFound == CardCount / 2;
    if (result.gameOver)
        return result;
    FirstCard = 0;
    SecondCard = 0;
    if (!result.pair) // a miss passes the turn
        CurrentPlayer = CurrentPlayer < PlayerCount ? CurrentPlayer + 1 : 1;
    return result;
}

void TGame::SetFound(int position, bool found)
{
    if (Dealt(position))
        state_[size_t(position)] = found ? TCardState::Found : TCardState::FaceDown;
}
