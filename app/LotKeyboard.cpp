// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without a mouse, and what a screen reader says about the board: the arrow keys move
// over the cards still on the board, Space or Enter turns the card as a click does; a
// face-down card is told only by its row and column.
#include "app/Lot.h"

#include "dialogs/UkazAudio.h"
#include "look/PictureSets.h"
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
    card->ShowFocusFrame = true;
    card->installEventFilter(this);
}

// The next card still on the board from a position in a direction: straight on first, else
// the next (or previous) card in reading order.
int TLotF::NextCardByKey(int position, int key) const
{
    int dx = 0;
    int dy = 0;
    switch (key) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        return 0;
    }
    const int rows = (CardCount + ColumnCount - 1) / ColumnCount;
    int column = (position - 1) % ColumnCount + dx;
    int row = (position - 1) / ColumnCount + dy;
    for (; column >= 0 && column < ColumnCount && row >= 0 && row < rows; column += dx, row += dy) {
        const int p = row * ColumnCount + column + 1;
        if (p <= CardCount && OnBoard(p))
            return p;
    }
    const int step = dx + dy > 0 ? 1 : -1;
    for (int p = position + step; p >= 1 && p <= CardCount; p += step)
        if (OnBoard(p))
            return p;
    return 0;
}

void TLotF::FocusNearestCard(int position)
{
    int next = NextCardByKey(position, Qt::Key_Right);
    if (!next)
        next = NextCardByKey(position, Qt::Key_Left);
    if (next)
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
        if (const int next = NextCardByKey(PositionOfCard(card), event->key()))
            CardImage[size_t(next)]->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}
