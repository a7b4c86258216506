// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the keyboard alone, and what a screen reader learns about the board.
#include "app/Lot.h"
#include "look/PictureSets.h"
#include "score/frmScore.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"
#include "support/TimerSupport.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {
// Walks the keyboard focus to a card with the arrow keys, as a person would.
bool WalkTo(TLotF& window, int target)
{
    for (int step = 0; step < 30; ++step) {
        QWidget* focused = QApplication::focusWidget();
        if (focused == window.CardImage[size_t(target)])
            return true;
        const int at = [&] {
            for (int p = 1; p <= window.CardCount; ++p)
                if (window.CardImage[size_t(p)] == focused)
                    return p;
            return 0;
        }();
        if (at == 0)
            return false;
        QTest::keyClick(focused, at < target ? Qt::Key_Right : Qt::Key_Left);
    }
    return false;
}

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
    QTest::addColumn<int>("to");
    // 12 cards in 4 columns; the pair on positions 6 and 7 is found.
    QTest::newRow("right over a found card") << 5 << int(Qt::Key_Right) << 8;
    QTest::newRow("down over a found card") << 2 << int(Qt::Key_Down) << 10;
    QTest::newRow("left at the row's start: the previous card") << 9 << int(Qt::Key_Left) << 8;
    QTest::newRow("right at the row's end: the next card") << 4 << int(Qt::Key_Right) << 5;
    QTest::newRow("up from the top row: the previous card") << 3 << int(Qt::Key_Up) << 2;
    QTest::newRow("nowhere to go: stays") << 1 << int(Qt::Key_Left) << 1;
}

void TestKeyboard::arrowsSkipFoundCards()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    TestFolders folders;
    TLotF window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    window.PairOfCard[6] = window.PairOfCard[7] = 99;
    for (int p : {6, 7}) {
        window.Game.SetFound(p, true);
        window.CardImage[size_t(p)]->hide();
    }
    window.CardImage[size_t(from)]->setFocus();
    QTest::keyClick(window.CardImage[size_t(from)], Qt::Key(key));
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
    QCOMPARE(QApplication::focusWidget(), window.CardImage[1]);
    // Eva misses, then Adam takes every pair.
    const auto [a, b] = TwoDifferentCards(window);
    Turn(window, a);
    Turn(window, b);
    QCOMPARE(window.SecondCard, b);
    QVERIFY(FireTimer(*window.Timer2Karta));
    QCOMPARE(window.CurrentPlayer, 2);
    QString winner;
    OnNextModal([&](QWidget* dialog) {
        winner = dialog->findChild<QLabel*>(QStringLiteral("L1"))->text();
        CloseBox(dialog);
    });
    for (int p = 1; p <= 12; ++p) {
        if (window.Game.IsFound(p))
            continue;
        Turn(window, p);
        Turn(window, PartnerOf(window, p));
        QVERIFY(FireTimer(*window.Timer2Karta));
    }
    QVERIFY(!window.GameInProgress);
    QCOMPARE(window.Score[2], 6);
    QTRY_COMPARE(winner, QStringLiteral("Adam (6)"));
    // Tab goes on from the cards to the badges.
    window.activateWindow();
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
    window.PictureSet = 2;
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, pictureGame);
    const QRegularExpression placeOnly(QStringLiteral("^Kartička, řádek [1-3], sloupec [1-4]$"));
    for (int p = 1; p <= 12; ++p)
        QVERIFY2(placeOnly.match(window.CardImage[size_t(p)]->accessibleName()).hasMatch(),
                 qPrintable(window.CardImage[size_t(p)]->accessibleName()));
    QCOMPARE(window.CardImage[7]->accessibleName(), QStringLiteral("Kartička, řádek 2, sloupec 3"));
    // Turned, a card tells what it shows; turned back, only its place again.
    const auto [a, b] = TwoDifferentCards(window);
    Turn(window, a);
    const int pair = window.PairOfCard[size_t(a)];
    const QString shows = pictureGame ? PictureCaption(2, pair) : QStringLiteral("píseň");
    QVERIFY2(window.CardImage[size_t(a)]->accessibleName().contains(QStringLiteral(": ") + shows),
             qPrintable(window.CardImage[size_t(a)]->accessibleName()));
    Turn(window, b);
    FireTimer(*window.Timer2Karta);
    QVERIFY(placeOnly.match(window.CardImage[size_t(a)]->accessibleName()).hasMatch());
    QCOMPARE(window.Badge[1]->accessibleName(), QStringLiteral("Eva"));
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
