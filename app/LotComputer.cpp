// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer opponent in the window: the timers that pace its turn, and the cards it turns.
// How each level chooses its cards lives in game/Computer, away from the widgets.
#include "app/Lot.h"

#include "game/Computer.h"
#include "platform/Accessible.h"
#include "tables/Query.h"
#include "tables/Table.h"

#include <QCoreApplication>


namespace {
// Passed as the player number to RecordCardTurn for every card the computer turns, so the board
// table tells its turns from a human's.
constexpr int kComputer = 2; // the computer is always player 2
} // namespace

QString TLotF::BoardReference() const
{
    // Wraps TempFolder followed by HRA.DAT in double quotes; with TempFolder "/tmp/x/" the result
    // is "/tmp/x/HRA.DAT" with a quote on each side. The result goes into every TComputerChoice.
    return QLatin1Char('"') + TempFolder + QStringLiteral("HRA.DAT\"");
}

TComputerChoice TLotF::ComputerChoice()
{
    // Builds a new TComputerChoice on each call from the game, the board table, the query, the
    // board reference and the generator, so each pick below works from the state as it is at that
    // moment.
    return TComputerChoice(Game, tblHra.get(), Q1.get(), BoardReference(), Random);
}

bool TLotF::OnBoard(int position) const
{
    // Requires both the game's verdict and a card widget at that slot, so a position whose widget
    // was never made or was freed counts as off the board.
    return Game.OnBoard(position) && CardImage[size_t(position)];
}

int TLotF::PickCardFromDraw(int r, bool forFirst)
{
    return ComputerChoice().CardFromDraw(r, forFirst);
}

int TLotF::PickRandomCard(bool forFirst)
{
    return ComputerChoice().RandomCard(forFirst);
}

void TLotF::FirstCardLevel1()
{
    FirstCard = ComputerChoice().FirstCardOfLevel(1);
}

void TLotF::FirstCardLevel2()
{
    FirstCard = ComputerChoice().FirstCardOfLevel(2);
}

void TLotF::FirstCardLevel3()
{
    FirstCard = ComputerChoice().FirstCardOfLevel(3);
}

void TLotF::FirstCardLevel4()
{
    // Unlike the other levels, a 0 from level 4 leaves FirstCard as it was.
    if (const int card = ComputerChoice().FirstCardOfLevel(4))
        FirstCard = card;
}

int TLotF::PartnerCard(int pair, bool withCountTest)
{
    return ComputerChoice().PartnerCard(pair, withCountTest);
}

void TLotF::SecondCardLevel1()
{
    SecondCard = ComputerChoice().SecondCardOfLevel(1);
}

void TLotF::SecondCardLevel2()
{
    SecondCard = ComputerChoice().SecondCardOfLevel(2);
}

void TLotF::SecondCardLevel3()
{
    SecondCard = ComputerChoice().SecondCardOfLevel(3);
}

void TLotF::SecondCardLevel4()
{
    SecondCard = ComputerChoice().SecondCardOfLevel(4);
}

void TLotF::ShowComputerCard(int position, TImage* backdrop)
{
    // Row and column count from 1: with 4 columns, position 7 gives row 6/4+1 = 2 and column 6%4+1
    // = 3.
    TImage* card = CardImage[size_t(position)];
    // A screen reader hears which card the computer turned and what it shows.
    Announcer->Announce(
        QCoreApplication::translate("TLotF", "Počítač otočil: řádek %1, sloupec %2, %3")
            .arg((position - 1) / ColumnCount + 1)
            .arg((position - 1) % ColumnCount + 1)
            .arg(WhatTheCardShows(position)));
    // The song game has no faces: the card plays its pair's song and shows the note picture.
    if (!PictureGame) {
        PlayCardSong(PairOfCard[size_t(position)]);
        card->SetPicture(imgKartaNota->Picture());
        DescribeCard(position, true);
        return;
    }
    try {
        ShowPictureFace(card, position, backdrop);
    } catch (const std::exception&) {
        // A picture that cannot be shown must not stop the computer's turn halfway.
        card->SetPicture(imgKarta->Picture());
    }
}

void TLotF::ComputerFirstCard()
{
    // Any level outside 1 to 4 turns a random card.
    switch (Level) {
    case 1:
        FirstCardLevel1();
        break;
    case 2:
        FirstCardLevel2();
        break;
    case 3:
        FirstCardLevel3();
        break;
    case 4:
        FirstCardLevel4();
        break;
    default:
        FirstCard = PickRandomCard(true);
        break;
    }
    // A pick that is not on the board ends here: nothing is turned and TimerPC->Tag keeps its
    // value.
    if (!OnBoard(FirstCard))
        return;
    Game.TurnFirst(FirstCard);
    ShowComputerCard(FirstCard, panelCB1);
    RecordCardTurn(PairOfCard[size_t(FirstCard)], FirstCard, kComputer, false);
    // Tag 1 marks the computer's first card; Timer2KartaTimer acts on Tag 0 and 2.
    TimerPC->Tag = 1;
}

void TLotF::ComputerSecondCard()
{
    switch (Level) {
    case 1:
        SecondCardLevel1();
        break;
    case 2:
        SecondCardLevel2();
        break;
    case 3:
        SecondCardLevel3();
        break;
    case 4:
        SecondCardLevel4();
        break;
    default:
        SecondCard = PickRandomCard(false);
        break;
    }
    if (!OnBoard(SecondCard))
        return;
    Game.TurnSecond(SecondCard);
    // The second card's song follows, so Timer1Audio is switched off first.
    if (!PictureGame)
        Timer1Audio->SetEnabled(false);
    ShowComputerCard(SecondCard, panelCB2);
    RecordCardTurn(PairOfCard[size_t(SecondCard)], SecondCard, kComputer, false);
    // Tag 2 tells Timer2KartaTimer that a miss now ends the computer's turn: it sets Tag back to 0
    // and lifts ClickLock.
    TimerPC->Tag = 2;
}

void TLotF::TimerPCTimer()
{
    // First step of the computer's turn: the timer turns itself off so it fires once, turns one
    // card, then arms TimerPC2 for the second.
    TimerPC->SetEnabled(false);
    ComputerFirstCard();
    TimerPC2->SetEnabled(true);
}

void TLotF::TimerPC2Timer()
{
    // Second step: after the second card, Timer2Karta evaluates the pair after its wait.
    TimerPC2->SetEnabled(false);
    Timer1Audio->SetEnabled(false);
    ComputerSecondCard();
    Timer2Karta->SetEnabled(true);
}
