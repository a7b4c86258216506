// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's size: the designed one by default, grown with the window when the family asks
// for it, zoomed like a web page, and shrunk on a screen too small for the designed board.
#include "app/Lot.h"
#include "app/func.h"
#include "look/NastavMotivy.h"
#include "score/frmScore.h"
#include "support/FileBytes.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"

#include <QTest>

namespace {
// Every card of the board inside the panel and above every badge, no two overlapping.
QString BoardProblem(const TLotF& window)
{
    // The panel's rectangle is the frame every card and badge must lie in. badgeTop starts at the
    // panel's bottom, so a board without badges puts no extra limit on the cards.
    const QRect panel = window.Panel1->rect();
    int badgeTop = panel.height();
    // Badge holds null entries for seats without a player, hence the check. The highest badge edge
    // becomes the line no card may reach.
    for (TfrmScoreF* badge : window.Badge)
        if (badge) {
            if (!panel.contains(badge->geometry()))
                return QStringLiteral("a badge leaves the panel");
            badgeTop = std::min(badgeTop, badge->y());
        }
    // Cards are numbered from 1 to CardCount. Each one is checked against the panel, against the
    // badge line, and against the card numbered just before it.
    for (int i = 1; i <= window.CardCount; ++i) {
        const QRect card = window.CardImage[size_t(i)]->geometry();
        if (!panel.contains(card) || card.bottom() >= badgeTop)
            return QStringLiteral("card %1 at %2,%3 %4x%5 is not on the board")
                .arg(i)
                .arg(card.x())
                .arg(card.y())
                .arg(card.width())
                .arg(card.height());
        // Only cards next to each other in numbering are compared. This covers neighbours within a
        // row and the last card of one row against the first of the next.
        if (i > 1 && card.intersects(window.CardImage[size_t(i) - 1]->geometry()))
            return QStringLiteral("card %1 overlaps card %2").arg(i).arg(i - 1);
    }
    // An empty string means no problem was found, so the tests compare the result with QString().
    return {};
}

// Deals the given layout for two named players through the shared test support, with the last flag
// set to true.
void Deal(TLotF& window, int layout)
{
    DealForPeople(window, layout, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
}
} // namespace

class TestBoardScale : public DialogTest
{
    Q_OBJECT
private slots:
    void scaleOfTheBoard_data();
    void scaleOfTheBoard();
    void scaledPlaces();
    void zoomSteps_data();
    void zoomSteps();

    void designedSizeKeepsTheDesignedPlaces();
    void growingCardsFillABigWindow_data();
    void growingCardsFillABigWindow();
    void smallScreenShowsEveryCard_data();
    void smallScreenShowsEveryCard();
    void zoomKeysLikeABrowser();
    void themeDialogSwitch_data();
    void themeDialogSwitch();
};

// Each row gives the panel size, the grid, the grow switch and the zoom, and the scale BoardScale
// should return to within 0.0005. The row names quote the ratio behind the expected value, e.g.
// 855 / 437 = 1.9565.
void TestBoardScale::scaleOfTheBoard_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("cards");
    QTest::addColumn<bool>("grow");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("expected");
    const QSize designed(855, 779);
    QTest::newRow("designed size") << designed << 4 << 12 << false << 1.0 << 1.0;
    QTest::newRow("growing 12 cards: the width decides (855 / 437)")
        << designed << 4 << 12 << true << 1.0 << 1.9565;
    QTest::newRow("growing 56 cards on 1080p: the height decides (1059 / 746)")
        << QSize(1920, 1059) << 8 << 56 << true << 1.0 << 1.4196;
    // On 1080p the 12-card board stops at its cap of 2.4, a card of 90 × 2.4 = 216 pixels.
    QTest::newRow("growing 12 cards on 1080p: no card beyond 216 pixels")
        << QSize(1920, 1059) << 4 << 12 << true << 1.0 << 2.4;
    // Growing is off, but the designed board does not fit a 579-pixel panel, so it shrinks by 579
    // / 746 = 0.7761.
    QTest::newRow("56 cards on 1024 x 600: shrunk to fit (579 / 746)")
        << QSize(1024, 579) << 8 << 56 << false << 1.0 << 0.7761;
    QTest::newRow("zoomed to 50 %") << designed << 4 << 12 << false << 0.5 << 0.5;
    // A zoom of 2.0 asks for more than fits, so the scale is held to the same 1.9565 that the
    // growing board reaches in this panel.
    QTest::newRow("zoomed to 200 %: only as far as the window allows")
        << designed << 4 << 12 << false << 2.0 << 1.9565;
    // The zoom multiplies the grown scale: 1.4196 × 0.5 = 0.7098.
    QTest::newRow("growing and zoomed out")
        << QSize(1920, 1059) << 8 << 56 << true << 0.5 << 0.7098;
}

void TestBoardScale::scaleOfTheBoard()
{
    QFETCH(QSize, panel);
    QFETCH(int, columns);
    QFETCH(int, cards);
    QFETCH(bool, grow);
    QFETCH(double, zoom);
    QFETCH(double, expected);
    const double scale = BoardScale(panel, columns, cards, 2, {grow, zoom});
    // A tolerance is used instead of QCOMPARE because the expected values are rounded to four
    // places. On failure the computed scale is printed.
    QVERIFY2(std::abs(scale - expected) < 0.0005, qPrintable(QString::number(scale)));
}

void TestBoardScale::scaledPlaces()
{
    // Twelve cards at scale 2 in a panel of 1000 x 800: the grid of 750 x 560 centred in the
    // 648 pixels above the badges (which take 2 x (56 + 20) at the bottom).
    const QSize panel(1000, 800);
    // At scale 2 a card is 180 pixels with a gap of 10. So 4 columns take 4 × 180 + 3 × 10 = 750
    // and 3 rows take 560. The left edge is (1000 − 750) / 2 = 125 and the top is (648 − 560) / 2
    // = 44. Card 6 is one step of 190 further on both axes.
    QCOMPARE(ScaledCardRect(1, 4, 12, panel, 2.0), QRect(125, 44, 180, 180));
    QCOMPARE(ScaledCardRect(6, 4, 12, panel, 2.0), QRect(315, 234, 180, 180));
    // Card 12 is in the fourth column of the third row: 125 + 3 × 190 = 695 across and 44 + 2 ×
    // 190 = 424 down.
    QCOMPARE(ScaledCardRect(12, 4, 12, panel, 2.0), QRect(695, 424, 180, 180));
    // Badges are the designed 206 × 56 doubled. They sit 10 pixels from the left edge and from
    // each other, with their top at 648 + 20 = 668.
    QCOMPARE(ScaledBadgeRect(1, panel, 2.0), QRect(10, 668, 412, 112));
    QCOMPARE(ScaledBadgeRect(2, panel, 2.0), QRect(432, 668, 412, 112));
    // Too little height for the margin: the grid starts at the margin, not above the panel.
    QCOMPARE(ScaledCardRect(1, 4, 12, QSize(1000, 500), 2.0).y(), 20);
}

// Each row gives a zoom, a direction (+1 in, −1 out) and the step NextZoom should return. A value
// between steps moves to the nearest step in the given direction, and the two ends of the scale
// hold.
void TestBoardScale::zoomSteps_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("expected");
    QTest::newRow("100 % up") << 1.0 << 1 << 1.1;
    QTest::newRow("110 % up") << 1.1 << 1 << 1.25;
    QTest::newRow("100 % down") << 1.0 << -1 << 0.9;
    QTest::newRow("the largest step stays") << 3.0 << 1 << 3.0;
    QTest::newRow("the smallest step stays") << 0.5 << -1 << 0.5;
    QTest::newRow("between steps, up") << 1.05 << 1 << 1.1;
    QTest::newRow("between steps, down") << 1.05 << -1 << 1.0;
}

void TestBoardScale::zoomSteps()
{
    QFETCH(double, zoom);
    QFETCH(int, direction);
    QFETCH(double, expected);
    // QCOMPARE on doubles uses Qt's fuzzy comparison, so a computed step such as 1.1 matches the
    // literal.
    QCOMPARE(NextZoom(zoom, direction), expected);
}

void TestBoardScale::designedSizeKeepsTheDesignedPlaces()
{
    TestFolders folders;
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Deal(window, 4); // 36 cards, the layout with a hand-made correction
    // At the designed size BoardScaled stays off. Cards keep the designed 90-pixel side, starting
    // at the origin CardGridOrigin computes for the frame size.
    QVERIFY(!window.BoardScaled);
    const QPoint origin = CardGridOrigin(4, 6, 36, window.frameGeometry().size());
    QCOMPARE(window.CardImage[1]->geometry(), QRect(origin, QSize(90, 90)));
    // The second badge sits at 211 × 2 − 206 = 216, 116 pixels above the bottom of the frame.
    QCOMPARE(window.Badge[2]->geometry(),
             QRect(216, window.frameGeometry().height() - 116, 206, 56));
}

void TestBoardScale::growingCardsFillABigWindow_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("side"); // of a card, logical pixels
    // The panel below the menu is 1060 high; the height decides but for the 12 cards, which
    // stop at the largest card.
    QTest::newRow("12 cards: as large as a sofa needs") << 0 << 216;
    // 90 × 1060 / 651 ≈ 146.5 and 90 × 1060 / 746 ≈ 127.9, which give the sides 147 and 128.
    QTest::newRow("36 cards: 90 x 1060 / 651") << 4 << 147;
    QTest::newRow("56 cards: 90 x 1060 / 746") << 7 << 128;
}

void TestBoardScale::growingCardsFillABigWindow()
{
    QFETCH(int, layout);
    QFETCH(int, side);
    TestFolders folders;
    // The ini switches growing on before the window is built, which is why Scaling.grow is already
    // true right after construction.
    folders.WriteIni("[Vorizi]\r\nKartyRostou=1\r\n");
    TLotF window;
    QVERIFY(window.Scaling.grow);
    window.show();
    window.resize(1920, 1080);
    // The window system applies the resize asynchronously, so QTRY_COMPARE waits until the size
    // has settled before dealing.
    QTRY_COMPARE(window.size(), QSize(1920, 1080));
    Deal(window, layout);
    QVERIFY(window.BoardScaled);
    QCOMPARE(window.CardImage[1]->width(), side);
    QCOMPARE(window.CardImage[1]->height(), side);
    QCOMPARE(BoardProblem(window), QString());
    // Grown badges are wider than the designed 206 pixels.
    QVERIFY(window.Badge[1]->width() > 206);
    // Grown cards are drawn from pictures at least as fine as the cards: backs, badges and a
    // face turned on the grown board.
    window.Image1Click(window.CardImage[1]);
    // Card 1 was just turned, so this checks a face (card 1), a back (card 2) and a badge picture.
    // Each picture must have at least as many pixels across as the widget showing it.
    for (const TImage* image :
         {window.CardImage[1], window.CardImage[2], window.Badge[1]->Image1}) {
        QVERIFY2(image->Picture().width() >= image->width(),
                 qPrintable(QStringLiteral("%1 pixels for %2")
                                .arg(image->Picture().width())
                                .arg(image->width())));
    }
    // Back to the designed size: the cards shrink with the window.
    window.resize(855, 799);
    QTRY_COMPARE(window.size(), QSize(855, 799));
    // Any side other than 90 must shrink. The side == 90 case keeps the check valid for a layout
    // whose grown side equals the designed one.
    QVERIFY(window.CardImage[1]->width() < side || side == 90);
    QCOMPARE(BoardProblem(window), QString());
}

void TestBoardScale::smallScreenShowsEveryCard_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1366 x 768, less the panel of the desktop") << QSize(1366, 740);
    QTest::newRow("1024 x 600") << QSize(1024, 600);
}

void TestBoardScale::smallScreenShowsEveryCard()
{
    QFETCH(QSize, screen);
    TestFolders folders;
    TLotF window;
    window.show();
    // Lowering the minimum size lets the window take that screen's size instead of the designed
    // minimum.
    window.setMinimumSize(window.minimumSize().boundedTo(screen)); // as on that screen
    // The window never exceeds the designed 855 × 799, so 1366 × 740 becomes 855 × 740 and 1024 ×
    // 600 becomes 855 × 600.
    window.resize(screen.boundedTo(QSize(855, 799)));
    QTRY_COMPARE(window.size(), screen.boundedTo(QSize(855, 799)));
    Deal(window, 7); // 56 cards
    QCOMPARE(BoardProblem(window), QString());
    // At both heights the 56-card board does not fit unscaled, so it is shrunk and its cards drop
    // below 90 pixels.
    QVERIFY(window.BoardScaled);
    QVERIFY(window.CardImage[1]->width() < 90);
}

void TestBoardScale::zoomKeysLikeABrowser()
{
    TestFolders folders;
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Deal(window, 0);
    const QRect designed = window.CardImage[5]->geometry();
    // Ctrl+Plus moves the zoom from 1.0 to 1.1, so the 90-pixel card becomes 99.
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window.CardImage[5]->width(), 99);
    QCOMPARE(BoardProblem(window), QString());
    // Two steps down go 1.1 → 1.0 → 0.9. Cards become 90 × 0.9 = 81 and badges 206 × 0.9 = 185.4,
    // shown as 185.
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window.CardImage[5]->width(), 81);
    QCOMPARE(window.Badge[1]->width(), 185);
    // Ctrl+0: the designed board again, card for card where the designed formula puts it.
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QVERIFY(!window.BoardScaled);
    QCOMPARE(window.CardImage[5]->size(), designed.size());
    // The expected position comes from CardPositionAfterResize, the designed placement for the
    // current frame, not from a scaled grid.
    QCOMPARE(window.CardImage[5]->pos(),
             CardPositionAfterResize(5, 4, 12, window.frameGeometry().size()));
    QCOMPARE(window.Badge[1]->size(), QSize(206, 56));
    // At the designed size the designed pictures again.
    QCOMPARE(window.CardImage[5]->Picture().cacheKey(), window.imgKarta->Picture().cacheKey());
    QCOMPARE(window.imgKarta->Picture().size(), QSize(97, 97));
}

void TestBoardScale::themeDialogSwitch_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("grow");
    // Each row gives the ini before, the checkbox state to set, the button to press, the expected
    // ini bytes and the expected grow flag. An empty expected ini means the file must stay as it
    // was.
    QTest::newRow("switched on and saved")
        << QByteArray() << true << "pnlUloz"
        << QByteArray("[Vorizi]\r\nMotiv=1\r\nKartyRostou=1\r\n") << true;
    QTest::newRow("switched on, then Zpět")
        << QByteArray() << true << "pnlZpet" << QByteArray() << false;
    // Leaving the box unchecked in a file without the key writes only Motiv=1. Switching off a key
    // that is present writes KartyRostou=0 and keeps the key.
    QTest::newRow("left off: the file gets no new key")
        << QByteArray() << false << "pnlUloz" << QByteArray("[Vorizi]\r\nMotiv=1\r\n") << false;
    QTest::newRow("switched off and saved")
        << QByteArray("[Vorizi]\r\nKartyRostou=1\r\n") << false << "pnlUloz"
        << QByteArray("[Vorizi]\r\nKartyRostou=0\r\nMotiv=1\r\n") << false;
}

void TestBoardScale::themeDialogSwitch()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, check);
    QFETCH(QString, button);
    QFETCH(QByteArray, after);
    QFETCH(bool, grow);
    TestFolders folders;
    // An empty before stands for a fresh folder with no ini written.
    if (!before.isEmpty())
        folders.WriteIni(before);
    TLotF window;
    window.show();
    Deal(window, 0);
    bool shownChecked = false;
    // The handler is registered before the action that opens the dialog. When the dialog appears,
    // it records the checkbox state shown, sets the new one and presses the named button.
    OnNextModal([&](QWidget* dialog) {
        auto* themes = qobject_cast<TNastavMotivyF*>(dialog);
        shownChecked = themes->chkRostou->isChecked();
        themes->chkRostou->setChecked(check);
        Press(dialog, button);
    });
    window.Action4->trigger();
    // The dialog shows the box checked only when the ini held KartyRostou=1 before.
    QCOMPARE(shownChecked, before.contains("KartyRostou=1"));
    // An empty expected value means the file must match its earlier bytes exactly.
    QCOMPARE(ReadBytes(folders.Ini()), after.isEmpty() ? before : after);
    QCOMPARE(window.Scaling.grow, grow);
    // With the designed window and no zoom, the 12-card board is scaled exactly when growing is
    // on.
    QCOMPARE(window.BoardScaled, grow);
}

QTEST_MAIN(TestBoardScale)
#include "test_board_scale.moc"
