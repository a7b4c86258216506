// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without a mouse, and what a screen reader says about the board: the arrow keys move
// over the cards still on the board along rows and columns, Home and End to a row's ends, Space
// or Enter turns the card as a click does; a face-down card is told only by its row and column.
#include "app/Lot.h"

#include "dialogs/UkazAudio.h"
#include "game/BoardMoves.h"
#include "look/PictureSets.h"
#include "platform/Accessible.h"
#include "platform/ErrorGuard.h"
#include "score/frmScore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>

int TLotF::PositionOfCard(const QObject* card) const
{
    for (int p = 1; p <= CardCount; ++p)
        if (CardImage[size_t(p)] == card)
            return p;
    return 0;
}

QString TLotF::WhatTheCardShows(int position) const
{
    const int pair = PairOfCard[size_t(position)];
    const bool own = SettingsGame && (PictureGame ? PictureSource != 0 : SongSource != 0);
    if (own && pair >= 1 && pair <= MediaList->size())
        return QFileInfo(MediaList->at(pair - 1)).completeBaseName();
    if (PictureGame)
        return PictureCaption(DealtSet, pair);
    const QStringList titles = BuiltInSongTitles();
    if (pair >= 1 && pair <= titles.size())
        return QCoreApplication::translate("TLotF", "píseň %1").arg(titles[pair - 1]);
    return QCoreApplication::translate("TLotF", "píseň");
}

void TLotF::DescribeCard(int position, bool faceUp)
{
    TImage* card = CardImage[size_t(position)];
    if (!card)
        return;
    const int row = (position - 1) / ColumnCount + 1;
    const int column = (position - 1) % ColumnCount + 1;
    QString name =
        QCoreApplication::translate("TLotF", "Kartička, řádek %1, sloupec %2").arg(row).arg(column);
    if (faceUp)
        name += QStringLiteral(": ") + WhatTheCardShows(position);
    card->setAccessibleName(name);
}

void TLotF::MakeCardPlayableByKeyboard(TImage* card)
{
    card->setFocusPolicy(Qt::StrongFocus);
    // A cell of the board's table to a screen reader, which so knows its row and column.
    SetAccessibleCell(card, (card->Tag - 1) / ColumnCount, (card->Tag - 1) % ColumnCount);
    card->ShowFocusFrame = true;
    card->installEventFilter(this);
}

// Where a key moves from a card: the arrows along the row or the column, Home and End to the
// row's ends, with Ctrl to the board's corners; 0 for any other key.
int TLotF::NextCardByKey(int position, int key, Qt::KeyboardModifiers modifiers) const
{
    BoardMove move;
    switch (key) {
    case Qt::Key_Left:
        move = BoardMove::Left;
        break;
    case Qt::Key_Right:
        move = BoardMove::Right;
        break;
    case Qt::Key_Up:
        move = BoardMove::Up;
        break;
    case Qt::Key_Down:
        move = BoardMove::Down;
        break;
    case Qt::Key_Home:
        move = modifiers & Qt::ControlModifier ? BoardMove::First : BoardMove::RowStart;
        break;
    case Qt::Key_End:
        move = modifiers & Qt::ControlModifier ? BoardMove::Last : BoardMove::RowEnd;
        break;
    default:
        return 0;
    }
    return CardAfterMove(position, move, ColumnCount, CardCount,
                         [this](int p) { return OnBoard(p); });
}

void TLotF::FocusNearestCard(int position)
{
    if (const int next =
            NearestCardInReadingOrder(position, CardCount, [this](int p) { return OnBoard(p); }))
        CardImage[size_t(next)]->setFocus(Qt::OtherFocusReason);
}

bool TLotF::CardKeyPress(TImage* card, QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit card->Clicked(); // turned exactly as a click turns it
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (const int next = NextCardByKey(PositionOfCard(card), event->key(), event->modifiers()))
            CardImage[size_t(next)]->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}
