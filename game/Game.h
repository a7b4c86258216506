// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of a game without a window: which pair each card belongs to, which cards are face
// up or found, whose turn it is, the scores. The window turns cards through these operations
// and draws what they report.
#include <array>
#include <vector>

/// Where a dealt card stands.
enum class TCardState
{
    FaceDown,
    FaceUp,
    Found
};

/// What a click on a card turns in the state the game is in.
enum class TClickTurns
{
    Nothing,
    FirstCard,
    SecondCard
};

/// What the evaluation of the two turned cards found.
struct TTurnResult
{
    bool pair = false;
    int first = 0; // positions of the two cards
    int second = 0;
    int pairNumber = 0; // the first card's pair
    int player = 0;     // who turned them
    int score = 0;      // that player's score afterwards
    bool gameOver = false;
};

class TGame
{
public:
    static constexpr int kMaxCards = 56;

    /// Lays a dealt deck face down (pair numbers by position, entry 0 unused); player 1 begins.
    void Deal(const std::vector<int>& deck, int cardCount);
    /// Zeroes the pair numbers and the scores of players 1..playerCount (at most 4).
    void ResetScores(int playerCount);

    TCardState State(int position) const;
    bool IsFound(int position) const { return State(position) == TCardState::Found; }
    /// A dealt card whose pair has not been found (face up or down).
    bool OnBoard(int position) const;
    /// What a click on `position` turns: nothing for a found or already turned card, or when
    /// two cards wait for their evaluation.
    TClickTurns ClickTurns(int position) const;
    void TurnFirst(int position);
    void TurnSecond(int position);
    bool SecondMatchesFirst() const;
    /// Evaluates the two turned cards: a pair is found and scores and the player goes on; a
    /// miss turns both back and passes the turn. The positions stay set when the game is over.
    TTurnResult Evaluate();
    /// Marks a card found without a turn, as a board laid out by hand needs.
    void SetFound(int position, bool found);

    // The state the window's fields name; arrays are indexed from 1, position 0 is no card.
    std::array<int, kMaxCards + 1> PairOfCard{};
    std::array<int, 5> Score{};
    int CardCount = 0;
    int PlayerCount = 0;
    int CurrentPlayer = 1;
    int FirstCard = 0;
    int SecondCard = 0;
    int PairsFound = 0;
    bool ClickLock = false; // the computer is on turn: people's clicks wait

private:
    bool Dealt(int position) const { return position >= 1 && position <= CardCount; }
    std::array<TCardState, kMaxCards + 1> state_{};
};
