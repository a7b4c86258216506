// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the keyboard alone, and what a screen reader learns about the board.
#include "app/Lot.h"
#include "game/BoardMoves.h"
#include "look/PictureSets.h"
#include "score/frmScore.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"
#include "support/TimerSupport.h"

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {
// Returns the 1-based position of the card whose image holds keyboard focus, scanning
// 1..CardCount; it returns 0 when focus is on anything else, and callers read 0 as "no card
// focused".
int FocusedCard(const TLotF& window)
{
    for (int p = 1; p <= window.CardCount; ++p)
        if (window.CardImage[size_t(p)] == QApplication::focusWidget())
            return p;
    return 0;
}

// Walks the keyboard focus to a card with the arrow keys, as a person would: the shortest way
// over the cards still on the board (planned on the board's geometry), key by key.
bool WalkTo(TLotF& window, int target)
{
    // Each arrow key is paired with its board move, so the search can record which key press
    // produced each step it takes.
    const std::array<std::pair<Qt::Key, BoardMove>, 4> arrows{{{Qt::Key_Left, BoardMove::Left},
                                                               {Qt::Key_Right, BoardMove::Right},
                                                               {Qt::Key_Up, BoardMove::Up},
                                                               {Qt::Key_Down, BoardMove::Down}}};
    // Found cards count as off the board, so the planned path passes only over cards the arrow
    // keys can still land on.
    const auto onBoard = [&](int p) { return !window.Game.IsFound(p); };
    const int from = FocusedCard(window);
    // Without a focused card the search has no start, so the walk fails at once.
    if (from == 0)
        return false;
    // cameFrom maps each reached card to the card before it and the key that led there; the start
    // maps to 0 and Key_unknown, which is never replayed because the backtrack stops at from.
    QMap<int, std::pair<int, Qt::Key>> cameFrom{{from, {0, Qt::Key_unknown}}};
    QList<int> queue{from};
    // Breadth-first search: every step is one key press, so the first time a card enters cameFrom
    // it is by the fewest presses. The loop stops once the target is reached or the queue runs
    // dry.
    while (!queue.isEmpty() && !cameFrom.contains(target)) {
        const int at = queue.takeFirst();
        for (const auto& [key, move] : arrows) {
            // A 0 result is taken as "no card that way" and is not queued.
            const int next = CardAfterMove(at, move, window.ColumnCount, window.CardCount, onBoard);
            // A card is queued at most once, so the search ends even on a board whose moves form
            // cycles.
            if (next != 0 && !cameFrom.contains(next)) {
                cameFrom[next] = {at, key};
                queue << next;
            }
        }
    }
    QList<Qt::Key> keys;
    // The backtrack runs from the target to the start and prepends each key, so the keys come out
    // in pressing order; an unreachable target leaves keys empty.
    for (int at = target; cameFrom.contains(at) && at != from; at = cameFrom[at].first)
        keys.prepend(cameFrom[at].second);
    for (Qt::Key key : keys)
        QTest::keyClick(QApplication::focusWidget(), key);
    // The walk counts only if focus really landed on the target, so it fails both for an
    // unreachable target and when real navigation differs from the planned geometry.
    return FocusedCard(window) == target;
}

// Walks to the card and presses Space to turn it. QVERIFY returns from this helper only, so the
// calling test goes on after a failed walk, with the failure already recorded.
void Turn(TLotF& window, int position)
{
    QVERIFY(WalkTo(window, position));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
}
} // namespace

class TestKeyboard : public DialogTest {
    Q_OBJECT
private slots:
    void arrowsSkipFoundCards_data();
    void arrowsSkipFoundCards();
    void wholeGameWithTheKeyboardOnly();
    void faceDownCardsAreToldByPlaceOnly_data();
    void faceDownCardsAreToldByPlaceOnly();
};

void TestKeyboard::arrowsSkipFoundCards_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    // 12 cards in 4 columns; the pair on positions 6 and 7 is found.
    const int none = Qt::NoModifier;
    // With 4 columns, position 5 starts row 2. Right skips found 6 and 7 to 8, Down from 2 skips 6
    // to land on 10, and Up from 11 skips 7 to land on 3.
    QTest::newRow("right over a found card") << 5 << int(Qt::Key_Right) << none << 8;
    QTest::newRow("down over a found card") << 2 << int(Qt::Key_Down) << none << 10;
    QTest::newRow("up over a found card") << 11 << int(Qt::Key_Up) << none << 3;
    QTest::newRow("left at the row's start stays") << 9 << int(Qt::Key_Left) << none << 9;
    QTest::newRow("right at the row's end stays") << 4 << int(Qt::Key_Right) << none << 4;
    QTest::newRow("up from the top row stays") << 3 << int(Qt::Key_Up) << none << 3;
    QTest::newRow("down from the bottom row stays") << 10 << int(Qt::Key_Down) << none << 10;
    // Home from 11 (row 3, column 3) goes to 9, the first card of that row; with Ctrl it goes to
    // the first card of the board instead.
    QTest::newRow("home: the row's first card") << 11 << int(Qt::Key_Home) << none << 9;
    QTest::newRow("end: the row's last card") << 5 << int(Qt::Key_End) << none << 8;
    QTest::newRow("ctrl+home: the top left card")
        << 11 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 1;
    QTest::newRow("ctrl+end: the bottom right card")
        << 2 << int(Qt::Key_End) << int(Qt::ControlModifier) << 12;
    // Card 1 is in the first column, so Left has no card to move to and focus stays put.
    QTest::newRow("nowhere to go: stays") << 1 << int(Qt::Key_Left) << none << 1;
}

void TestKeyboard::arrowsSkipFoundCards()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    TestFolders folders;
    TLotF window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    QCOMPARE(window.ColumnCount, 4);
    // Cards 6 and 7 get one shared pair value and are marked found, and their images are hidden,
    // so the board looks as it does after that pair was taken.
    window.PairOfCard[6] = window.PairOfCard[7] = 99;
    for (int p : {6, 7}) {
        window.Game.SetFound(p, true);
        window.CardImage[size_t(p)]->hide();
    }
    // Focus is put straight on the start card, and the key goes to that widget, so the row tests
    // one key press alone.
    window.CardImage[size_t(from)]->setFocus();
    QTest::keyClick(window.CardImage[size_t(from)], Qt::Key(key),
                    Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget(), window.CardImage[size_t(to)]);
}

void TestKeyboard::wholeGameWithTheKeyboardOnly()
{
    TestFolders folders;
    TLotF window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    // Dealing leaves focus on card 1, which is the start every later walk relies on.
    QCOMPARE(QApplication::focusWidget(), window.CardImage[1]);
    // Eva misses, then Adam takes every pair.
    const auto [a, b] = TwoDifferentCards(window);
    // Cards a and b are turned as Eva's miss.
    Turn(window, a);
    Turn(window, b);
    QCOMPARE(window.SecondCard, b);
    // The timer is fired by hand rather than waited for; after it the turn has passed to player 2.
    QVERIFY(FireTimer(*window.Timer2Karta));
    QCOMPARE(window.CurrentPlayer, 2);
    QString winner;
    // The handler is registered before the loop because the score dialog opens while the last pair
    // is being taken; it keeps the text of label L1 and closes the dialog.
    OnNextModal([&](QWidget* dialog) {
        winner = dialog->findChild<QLabel*>(QStringLiteral("L1"))->text();
        CloseBox(dialog);
    });
    // Each pair left on the board is turned card by card, then the timer settles it. Twelve cards
    // make six pairs, all taken by Adam, so his score ends at 6.
    for (int p = 1; p <= 12; ++p) {
        if (window.Game.IsFound(p))
            continue;
        Turn(window, p);
        Turn(window, PartnerOf(window, p));
        QVERIFY(FireTimer(*window.Timer2Karta));
    }
    QVERIFY(!window.GameInProgress);
    QCOMPARE(window.Score[2], 6);
    // QTRY_COMPARE keeps the event loop running until the dialog handler has run.
    QTRY_COMPARE(winner, QStringLiteral("Adam (6)"));
    // Tab goes on from the cards to the badges.
    window.activateWindow();
    // The window is activated again because the modal dialog had taken activation, and the Tab
    // check below needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.Badge[1]->setFocus();
    QTest::keyClick(window.Badge[1], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.Badge[2]);
}

void TestKeyboard::faceDownCardsAreToldByPlaceOnly_data()
{
    QTest::addColumn<bool>("pictureGame");
    QTest::newRow("picture game") << true;
    QTest::newRow("sound game") << false;
}

void TestKeyboard::faceDownCardsAreToldByPlaceOnly()
{
    QFETCH(bool, pictureGame);
    TestFolders folders;
    TLotF window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Picture set 2 is fixed before dealing so that PictureCaption(2, pair) below names what a
    // turned card shows.
    window.PictureSet = 2;
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, pictureGame);
    // Twelve cards in 4 columns give rows 1 to 3 and columns 1 to 4; anything beyond the place,
    // such as a caption, fails the match.
    const QRegularExpression placeOnly(QStringLiteral("^Kartička, řádek [1-3], sloupec [1-4]$"));
    for (int p = 1; p <= 12; ++p)
        QVERIFY2(placeOnly.match(window.CardImage[size_t(p)]->accessibleName()).hasMatch(),
                 qPrintable(window.CardImage[size_t(p)]->accessibleName()));
    // Card 7 sits at row (7 - 1) / 4 + 1 = 2 and column (7 - 1) % 4 + 1 = 3.
    QCOMPARE(window.CardImage[7]->accessibleName(), QStringLiteral("Kartička, řádek 2, sloupec 3"));
    // Turned, a card tells what it shows; turned back, only its place again.
    const auto [a, b] = TwoDifferentCards(window);
    Turn(window, a);
    const int pair = window.PairOfCard[size_t(a)];
    // A sound game names every turned card with the same word, while a picture game gives the
    // caption of the card's pair.
    const QString shows = pictureGame ? PictureCaption(2, pair) : QStringLiteral("píseň");
    QVERIFY2(window.CardImage[size_t(a)]->accessibleName().contains(QStringLiteral(": ") + shows),
             qPrintable(window.CardImage[size_t(a)]->accessibleName()));
    Turn(window, b);
    // After two different cards the timer turns both back, so card a again tells only its place.
    FireTimer(*window.Timer2Karta);
    QVERIFY(placeOnly.match(window.CardImage[size_t(a)]->accessibleName()).hasMatch());
    QCOMPARE(window.Badge[1]->accessibleName(), QStringLiteral("Eva"));
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
