// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The turn of two cards and its evaluation, played through the real handlers.
#include "app/Lot.h"
#include "app/func.h"
#include "platform/ErrorGuard.h"
#include "score/frmScore.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"
#include "support/TimerSupport.h"
#include "tables/Table.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>

namespace {
// One table record of a card reduced to three numbers: the player who turned it, how many times it
// was turned and whether it was found.
struct Row {
    int player;
    int turns;
    int found;
};

// Looks the card up in the game table by the key (its pair number, its position) and reads the
// fields HRAC, POCET_OTOC and UHADNUTA. A card with no record gives {-1, -1, -1}, so the
// comparison fails instead of reading a missing row.
Row RowOf(TLotF& window, int position)
{
    TTable& table = *window.tblHra;
    if (!table.FindKey(window.PairOfCard[size_t(position)], position))
        return {-1, -1, -1};
    return {table.FieldAsInteger(QStringLiteral("HRAC")),
            table.FieldAsInteger(QStringLiteral("POCET_OTOC")),
            table.FieldAsInteger(QStringLiteral("UHADNUTA"))};
}

// Positions run from 1 as in the game, so CardImage is indexed directly by position.
TImage* Card(TLotF& window, int position)
{
    return window.CardImage[size_t(position)];
}

} // namespace

class TestTurns : public DialogTest {
    Q_OBJECT
private slots:
    void wholePictureGameOfTwo();
    void soundGameWithRealPlayback();
    void fittingOwnPictures_data();
    void fittingOwnPictures();
    void ownPictureShownAndTurnedBack();
    void ownPictureThatCannotBeLoaded();
    void missingOwnSongWarnsAndThePairIsStillFound();
};

// Eva is player 1 and Adam is player 2; the board of layout 0 holds 12 cards in 6 pairs, as the
// loops and PairsFound show.
void TestTurns::wholePictureGameOfTwo()
{
    TestFolders folders;
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);

    // Eva finds a pair and stays on turn.
    const auto [a, b] = PositionsOfPair(window, window.PairOfCard[1]);
    window.Image1Click(Card(window, a));
    // Comparing cache keys checks that the card shows the very pixmap of its pair's face, not just
    // a picture that looks alike.
    QCOMPARE(Card(window, a)->Picture().cacheKey(),
             window.FacePicture[size_t(window.PairOfCard[1])]->Picture().cacheKey());
    window.Image1Click(Card(window, b));
    // The second card only arms Timer2Karta; the pair is evaluated when the timer fires.
    QVERIFY(window.Timer2Karta->Enabled());
    QVERIFY(FireTimer(*window.Timer2Karta));
    // A found pair scores and leaves the turn with the same player.
    QCOMPARE(window.Score[1], 1);
    QCOMPARE(window.CurrentPlayer, 1);
    QVERIFY(!Card(window, a)->isVisible() && !Card(window, b)->isVisible());
    QVERIFY(window.Game.IsFound(a));
    QCOMPARE(window.Badge[1]->FoundCount, 1);
    QCOMPARE(window.Badge[1]->FoundList[1], Card(window, a));
    QCOMPARE(window.Badge[1]->lblUhod->text(), QStringLiteral("1"));
    // Card a is recorded as found; card b records who turned it and that it was turned once.
    QCOMPARE(RowOf(window, a).found, 1);
    QCOMPARE(RowOf(window, b).player, 1);
    QCOMPARE(RowOf(window, b).turns, 1);

    // A found card no longer turns; the same card twice counts once.
    window.Image1Click(Card(window, a));
    // FirstCard stays 0, so clicking a found card starts no turn.
    QCOMPARE(window.FirstCard, 0);
    const auto [c, d] = TwoDifferentCards(window);
    window.Image1Click(Card(window, c));
    // The repeated click on c neither becomes the second card nor adds a second turn to its
    // record.
    window.Image1Click(Card(window, c));
    QCOMPARE(window.SecondCard, 0);
    QCOMPARE(RowOf(window, c).turns, 1);
    window.Image1Click(Card(window, d));
    QVERIFY(window.Timer2Karta->Enabled());

    // A third click while two wait: they are evaluated, and the card turns for Adam.
    int e = 0;
    // With a, b found and c, d excluded, eight positions remain, so e is never left 0.
    for (int i = 1; i <= 12 && e == 0; ++i)
        if (i != c && i != d && !window.Game.IsFound(i))
            e = i;
    // The click on e first evaluates the waiting miss c, d: c turns back to the back picture, the
    // turn passes to Adam, and e becomes his first card.
    window.Image1Click(Card(window, e));
    QVERIFY(!window.Timer2Karta->Enabled());
    QCOMPARE(window.CurrentPlayer, 2);
    QCOMPARE(window.FirstCard, e);
    QCOMPARE(Card(window, c)->Picture().cacheKey(), window.imgKarta->Picture().cacheKey());
    QCOMPARE(RowOf(window, e).player, 2);
    // Adam's badge now shows the current-player picture.
    QCOMPARE(window.Badge[2]->Image1->Picture().cacheKey(), window.imgHracAkt->Picture().cacheKey());

    // Adam finds all the remaining pairs.
    QStringList winners;
    // The callback holds only this pointer, and the texts it writes are read after the last pair
    // is found.
    auto* places = new QStringList;
    OnNextModal([places](QWidget* dialog) {
        // Reads the four place labels of the results dialog; a missing or hidden label gives an
        // empty string, so two players leave places 3 and 4 empty.
        for (const char* name : {"L1", "L2", "L3", "L4"}) {
            auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
            *places << (label && !label->isHidden() ? label->text() : QString());
        }
        CloseBox(dialog);
    });
    // Adam completes the pair of e; with the four pairs the loop below finds, his score is 1 + 4 =
    // 5.
    window.Image1Click(Card(window, PartnerOf(window, e)));
    FireTimer(*window.Timer2Karta);
    // Once a pair is found both its positions report found, so the later position of each pair is
    // skipped.
    for (int i = 1; i <= 12; ++i) {
        if (window.Game.IsFound(i))
            continue;
        const auto [x, y] = PositionsOfPair(window, window.PairOfCard[size_t(i)]);
        window.Image1Click(Card(window, x));
        window.Image1Click(Card(window, y));
        FireTimer(*window.Timer2Karta);
    }
    winners = *places;
    delete places;
    QVERIFY(!window.GameInProgress);
    QCOMPARE(window.PairsFound, 6);
    QCOMPARE(window.Score[2], 5);
    // The places list players by score with the count in brackets: Adam 5 before Eva 1.
    QCOMPARE(winners, (QStringList{QStringLiteral("Adam (5)"), QStringLiteral("Eva (1)"),
                                   QString(), QString()}));
    // A finished game leaves none of the four timers running.
    for (TTimer* timer : {window.Timer1Audio, window.Timer2Karta, window.TimerPC, window.TimerPC2})
        QVERIFY(!timer->Enabled());
    QCOMPARE(window.Badge[2]->lblUhod->text(), QStringLiteral("5"));
}

void TestTurns::soundGameWithRealPlayback()
{
    TestFolders folders;
    CopyBuiltInSongs(folders.Program()); // the songs the game ships, in the test's own folder
    TLotF window;
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, false);
    // Sound is checked after dealing, so the deal itself runs even where the test is skipped.
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("no sound device in this run");
    const auto [a, b] = TwoDifferentCards(window);

    // In the sound game the card shows the note picture, and the song played is audio/A<pair>.mp3
    // in the program folder.
    window.Image1aClick(Card(window, a));
    QVERIFY(window.MediaPlayer1.IsPlaying());
    QCOMPARE(window.MediaPlayer1.FileName,
             folders.Program() + QStringLiteral("audio/A%1.mp3").arg(window.PairOfCard[size_t(a)]));
    QVERIFY(window.Timer1Audio->Enabled());
    QCOMPARE(Card(window, a)->Picture().cacheKey(), window.imgKartaNota->Picture().cacheKey());

    // A click on the one turned card stops its song; the card stays turned.
    window.Image1aClick(Card(window, a));
    QVERIFY(!window.MediaPlayer1.IsPlaying());
    QVERIFY(!window.Timer1Audio->Enabled());
    QCOMPARE(window.FirstCard, a);

    // The second card plays its own song and arms the evaluation; firing stops the song, and
    // because a and b are of different pairs, the turn passes to player 2.
    window.Image1aClick(Card(window, b));
    QVERIFY(window.MediaPlayer1.IsPlaying());
    QCOMPARE(window.MediaPlayer1.FileName,
             folders.Program() + QStringLiteral("audio/A%1.mp3").arg(window.PairOfCard[size_t(b)]));
    QVERIFY(window.Timer2Karta->Enabled());
    QVERIFY(FireTimer(*window.Timer2Karta));
    QVERIFY(!window.MediaPlayer1.IsPlaying());
    QVERIFY(!window.Timer1Audio->Enabled());
    QCOMPARE(window.CurrentPlayer, 2);

    // A pair remembers its song for the found-pairs strip.
    const auto [x, y] = PositionsOfPair(window, window.PairOfCard[1]);
    window.Image1aClick(Card(window, x));
    window.Image1aClick(Card(window, y));
    FireTimer(*window.Timer2Karta);
    QCOMPARE(window.Badge[2]->FoundList[1]->Hint,
             folders.Program() + QStringLiteral("audio/A%1.mp3").arg(window.PairOfCard[1]));
}

// Each row gives a picture size, the size it is shown at in a 90 x 90 cell and its offset in the
// cell. For 400 x 300 the width fills the cell: 300 * 90 / 400 = 67.5 gives 67 high, placed (90 -
// 67) / 2 = 11 down; for 300 x 3000 the height fills it, 9 wide at (90 - 9) / 2 = 40 across.
void TestTurns::fittingOwnPictures_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("400 x 300") << QSize(400, 300) << QSize(90, 67) << QPoint(0, 11);
    QTest::newRow("60 x 80") << QSize(60, 80) << QSize(60, 80) << QPoint(10, 0);
    QTest::newRow("80 x 40") << QSize(80, 40) << QSize(40, 20) << QPoint(0, 10);
    QTest::newRow("90 x 90") << QSize(90, 90) << QSize(90, 90) << QPoint(0, 0);
    QTest::newRow("300 x 3000") << QSize(300, 3000) << QSize(9, 90) << QPoint(40, 0);
}

void TestTurns::fittingOwnPictures()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    QFETCH(QPoint, offset);
    const FittedPicture fitted = FitPictureInCell(picture);
    QCOMPARE(fitted.size, shown);
    QCOMPARE(fitted.offset, offset);
}

// Odd pairs get a 400 x 300 picture and even pairs a 60 x 80 one; the check below relies on pair k
// using the k-th file.
void TestTurns::ownPictureShownAndTurnedBack()
{
    TestFolders folders;
    QStringList files;
    for (int k = 1; k <= 6; ++k) {
        QImage image(k % 2 ? QSize(400, 300) : QSize(60, 80), QImage::Format_RGB32);
        image.fill(QColor::fromHsv(k * 50, 200, 200));
        files << folders.Program() + QStringLiteral("foto%1.png").arg(k);
        QVERIFY(image.save(files.last()));
    }
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Own pictures come from MediaList when PictureSource is 1.
    window.SettingsGame = true;
    window.PictureSource = 1;
    *window.MediaList = files;
    window.PictureGame = true;
    window.PlayerCount = 2;
    window.PlayerName = {QString(), QStringLiteral("Eva"), QStringLiteral("Adam"), {}, {}};
    window.DealBoard(0, true);
    const auto [a, b] = TwoDifferentCards(window);
    // The cell position is read before the turn, because turning moves and resizes the card.
    const QPoint cellA = Card(window, a)->pos();
    window.Image1Click(Card(window, a));
    const bool landscape = window.PairOfCard[size_t(a)] % 2 == 1;
    QCOMPARE(Card(window, a)->geometry(),
             landscape ? QRect(cellA + QPoint(0, 11), QSize(90, 67))
                       : QRect(cellA + QPoint(10, 0), QSize(60, 80)));
    // A panel covering the whole 90 x 90 cell is shown behind the shrunk picture while the card
    // lies turned.
    QVERIFY(window.panelCB1->isVisible());
    QCOMPARE(window.panelCB1->geometry(), QRect(cellA, QSize(90, 90)));
    window.Image1Click(Card(window, b));
    QVERIFY(window.panelCB2->isVisible());
    // After the miss is evaluated the card fills its whole cell again with the back picture, and
    // both panels are hidden.
    FireTimer(*window.Timer2Karta);
    QCOMPARE(Card(window, a)->geometry(), QRect(cellA, QSize(90, 90)));
    QCOMPARE(Card(window, a)->Picture().cacheKey(), window.imgKarta->Picture().cacheKey());
    QVERIFY(!window.panelCB1->isVisible() && !window.panelCB2->isVisible());
}

// A file that cannot be loaded as a picture must still let the card turn and the turn be played
// out.
void TestTurns::ownPictureThatCannotBeLoaded()
{
    TestFolders folders;
    const QString broken = folders.Program() + QStringLiteral("rozbity.jpg");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xD8\xFF\xE0 no picture follows");
    file.close();
    TLotF window;
    window.SettingsGame = true;
    window.PictureSource = 1;
    *window.MediaList = QStringList(6, broken);
    window.PictureGame = true;
    window.PlayerCount = 2;
    window.DealBoard(0, true);
    QStringList errors;
    // Every error reported while the cards are played is collected; none is expected.
    SetErrorSink([&](const QString& text) { errors << text; });
    const auto [a, b] = TwoDifferentCards(window);
    const QRect cell = Card(window, a)->geometry();
    // The file is named once, in the game's own message, not in an error box per click.
    QString told;
    // Gathers the text of all labels in the game's message, which must name the broken file.
    OnNextModal([&told](QWidget* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            told += label->text();
        CloseBox(dialog);
    });
    Card(window, a)->Clicked(); // through the same path as a mouse click
    // The card turns: a face that says the picture is missing, in its own cell, recorded.
    QCOMPARE(window.FirstCard, a);
    QVERIFY(!Card(window, a)->Picture().isNull());
    QVERIFY(Card(window, a)->Picture().cacheKey() != window.imgKarta->Picture().cacheKey());
    QCOMPARE(Card(window, a)->geometry(), cell);
    QCOMPARE(RowOf(window, a).turns, 1);
    // QTRY_VERIFY keeps processing events until the message has been shown and read.
    QTRY_VERIFY(told.contains(broken));
    // The second card leads to the evaluation as always, and both lie where they lay.
    Card(window, b)->Clicked();
    QCOMPARE(window.SecondCard, b);
    QVERIFY(window.Timer2Karta->Enabled());
    FireTimer(*window.Timer2Karta);
    // The sink is cleared before the list it writes to goes out of scope.
    SetErrorSink({});
    QCOMPARE(errors, QStringList());
    QCOMPARE(Card(window, a)->geometry(), cell);
    QCOMPARE(Card(window, a)->Picture().cacheKey(), window.imgKarta->Picture().cacheKey());
    QCOMPARE(window.CurrentPlayer, 2);
}

// The song list gives pair k the k-th tone file, so pair numbers start at 1.
void TestTurns::missingOwnSongWarnsAndThePairIsStillFound()
{
    TestFolders folders;
    QStringList songs;
    for (int k = 1; k <= 6; ++k) {
        songs << folders.Program() + QStringLiteral("pisen%1.wav").arg(k);
        WriteToneFile(songs.last(), 1.0);
    }
    TLotF window;
    window.SettingsGame = true;
    window.SongSource = 1;
    *window.MediaList = songs;
    window.PictureGame = false;
    window.PlayerCount = 2;
    window.DealBoard(0, true);
    const int pair = window.PairOfCard[1];
    // Only the song of the pair at position 1 is deleted after dealing, so the deal itself sees
    // all six files.
    QFile::remove(songs[pair - 1]);
    const auto [a, b] = PositionsOfPair(window, pair);
    QStringList warnings;
    // Each click on a card of that pair raises its own warning, so a new handler is set before
    // each; pressing Panel1 closes it.
    for (int position : {a, b}) {
        OnNextModal([&warnings](QWidget* dialog) {
            warnings << dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            Press(dialog, QStringLiteral("Panel1"));
        });
        window.Image1aClick(Card(window, position));
    }
    QCOMPARE(warnings, QStringList(2, QStringLiteral("Zvukový soubor nebyl nalezen! Hledaný soubor: ") +
                                          songs[pair - 1]));
    QVERIFY(!window.MediaPlayer1.IsPlaying());
    // The missing song does not stop the evaluation: player 1 still scores the pair.
    FireTimer(*window.Timer2Karta);
    QCOMPARE(window.Score[1], 1);
    QCOMPARE(window.Badge[1]->FoundList[1]->Hint, QString()); // nothing to replay
}

// Runs every private slot of TestTurns as a test.
QTEST_MAIN(TestTurns)
#include "test_turns.moc"
