// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Moving over the board with the keyboard: along rows and columns, over removed cards, to the
// ends of a row and the corners of the board. Pure geometry, no window.
#include "game/BoardMoves.h"

#include <QList>
#include <QTest>

// Registers BoardMove with Qt's meta-type system so that QTest::addColumn and QFETCH can carry it
// as a data column.
Q_DECLARE_METATYPE(BoardMove)

class TestBoardMoves : public QObject
{
    Q_OBJECT
private slots:
    void moves_data();
    void moves();
    void nearestCardAfterAPairLeaves_data();
    void nearestCardAfterAPairLeaves();
};

// Each row gives a grid (columns and card count), the positions already removed, a start position
// and a key move, and the position CardAfterMove must return. Positions count from 1 in reading
// order.
void TestBoardMoves::moves_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("from");
    QTest::addColumn<BoardMove>("move");
    QTest::addColumn<int>("to");

    // 12 cards in 4 columns:   1  2  3  4
    //                          5  6  7  8
    //                          9 10 11 12
    const QList<int> none;
    const QList<int> middle{6, 7};  // the middle of the second row is found
    const QList<int> column2{2, 6}; // the top two of column 2
    const QList<int> secondRow{5, 6, 7, 8};
    QTest::newRow("right along the row") << 4 << 12 << none << 1 << BoardMove::Right << 2;
    QTest::newRow("right at the row's end stays") << 4 << 12 << none << 4 << BoardMove::Right << 4;
    QTest::newRow("left at the row's start stays") << 4 << 12 << none << 9 << BoardMove::Left << 9;
    QTest::newRow("down along the column") << 4 << 12 << none << 2 << BoardMove::Down << 6;
    QTest::newRow("down on the bottom row stays") << 4 << 12 << none << 11 << BoardMove::Down << 11;
    QTest::newRow("up on the top row stays") << 4 << 12 << none << 3 << BoardMove::Up << 3;
    // With 6 and 7 gone, Right from 5 passes over both and lands on 8, the next card still in the
    // row.
    QTest::newRow("right over removed cards") << 4 << 12 << middle << 5 << BoardMove::Right << 8;
    QTest::newRow("left over removed cards") << 4 << 12 << middle << 8 << BoardMove::Left << 5;
    QTest::newRow("down over a removed card, same column")
        << 4 << 12 << middle << 2 << BoardMove::Down << 10;
    QTest::newRow("up over a removed card, same column")
        << 4 << 12 << middle << 11 << BoardMove::Up << 3;
    // From 10 in column 2, both 6 and 2 are gone, so the row above is searched. 5 and 7 each lie
    // one column away, and the tie goes to the left card, 5.
    QTest::newRow("up, column empty above: the nearest card of the row above, left of two")
        << 4 << 12 << column2 << 10 << BoardMove::Up << 5;
    // Below 2 in column 2, both 6 and 10 are gone. In row 2, 5 is also gone, which leaves 7 as the
    // card nearest to column 2.
    QTest::newRow("down, column empty below: the nearest card of the row below")
        << 4 << 12 << QList<int>{5, 6, 10} << 2 << BoardMove::Down << 7;
    // Row 2 is empty and 10 is gone, so the search goes on to row 3. There 9 and 11 tie at one
    // column from column 2, and the left one, 9, wins.
    QTest::newRow("down, column and next row empty: the nearest card further down")
        << 4 << 12 << QList<int>{5, 6, 7, 8, 10} << 2 << BoardMove::Down << 9;
    // A move with no row beyond the start row in its direction returns the start, whatever the
    // other rows hold.
    QTest::newRow("up from the top row stays, though other rows have cards")
        << 4 << 12 << column2 << 1 << BoardMove::Up << 1;
    // Column 4 loses 8 with the whole second row, so Down from 4 continues to 12 in the same
    // column.
    QTest::newRow("down across a removed row")
        << 4 << 12 << secondRow << 4 << BoardMove::Down << 12;
    QTest::newRow("home: the row's first card") << 4 << 12 << none << 7 << BoardMove::RowStart << 5;
    QTest::newRow("home: the row's first remaining card")
        << 4 << 12 << QList<int>{5} << 7 << BoardMove::RowStart << 6;
    QTest::newRow("end: the row's last card") << 4 << 12 << none << 5 << BoardMove::RowEnd << 8;
    QTest::newRow("end: the row's last remaining card")
        << 4 << 12 << QList<int>{4} << 1 << BoardMove::RowEnd << 3;
    QTest::newRow("ctrl+home: top left corner") << 4 << 12 << none << 11 << BoardMove::First << 1;
    QTest::newRow("ctrl+home: the first remaining card")
        << 4 << 12 << QList<int>{1, 2} << 11 << BoardMove::First << 3;
    QTest::newRow("ctrl+end: bottom right corner") << 4 << 12 << none << 2 << BoardMove::Last << 12;
    QTest::newRow("ctrl+end: the last remaining card")
        << 4 << 12 << QList<int>{11, 12} << 2 << BoardMove::Last << 10;
    // 30 cards in 7 columns: the last row holds only 2 cards (29 and 30).
    QTest::newRow("down into a short last row") << 7 << 30 << none << 23 << BoardMove::Down << 30;
    // With 7 columns, 24 sits in column 3 of row 4. Row 5 holds only 29 and 30 in columns 1 and 2,
    // so the nearest card below is 30.
    QTest::newRow("down where the short row has no card below: its nearest card")
        << 7 << 30 << none << 24 << BoardMove::Down << 30;
    QTest::newRow("end on the short row") << 7 << 30 << none << 29 << BoardMove::RowEnd << 30;
    // Only 7 remains, so there is no other card to reach and the move returns its start.
    QTest::newRow("the last card left: every arrow stays")
        << 4 << 12 << QList<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12} << 7 << BoardMove::Up << 7;
}

// Runs one row. The lambda tells CardAfterMove whether a position still holds a card, which here
// means it is not listed as removed.
void TestBoardMoves::moves()
{
    QFETCH(int, columns);
    QFETCH(int, cards);
    QFETCH(QList<int>, removed);
    QFETCH(int, from);
    QFETCH(BoardMove, move);
    QFETCH(int, to);
    QCOMPARE(CardAfterMove(from, move, columns, cards, [&](int p) { return !removed.contains(p); }),
             to);
}

// These rows pick the card to focus after a pair leaves the 12-card board. 0 is expected when no
// card remains.
void TestBoardMoves::nearestCardAfterAPairLeaves_data()
{
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // 7 has left with 6, so the search looks forward first and finds 8.
    QTest::newRow("the next card") << QList<int>{6, 7} << 7 << 8;
    // No card follows 12, so the search turns back, passes over the removed 11 and reaches 10.
    QTest::newRow("after the last card: the one before") << QList<int>{11, 12} << 12 << 10;
    QTest::newRow("no card left") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 5 << 0;
}

void TestBoardMoves::nearestCardAfterAPairLeaves()
{
    QFETCH(QList<int>, removed);
    QFETCH(int, from);
    QFETCH(int, to);
    // 12 is the size of the board. The predicate marks which positions still hold a card.
    QCOMPARE(NearestCardInReadingOrder(from, 12, [&](int p) { return !removed.contains(p); }), to);
}

QTEST_GUILESS_MAIN(TestBoardMoves)
#include "test_board_moves.moc"
