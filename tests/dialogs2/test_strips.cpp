// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The found-pairs strips: their size and pictures, fading in, closing, and replaying songs.
#include "dialogs/Zpravap.h"
#include "score/ScoreAudio.h"
#include "score/ScoreObr.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"
#include "support/TimerSupport.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {
// Warning text up to the path. missingSongWarns appends the missing path to it, or nothing when
// the pair's Hint was empty.
const QString kMissingSong = QStringLiteral("Zvukový soubor nebyl nalezen! Hledaný soubor: ");

// The first cards of a player's pairs, as a badge keeps them: entry k (1-based) is pair k.
struct FoundPairs
{
    // Owns the cards. list only points into them, so a FoundPairs must outlive every use of its
    // list, which is why each test keeps it local across ShowFoundPairs.
    std::vector<std::unique_ptr<TImage>> cards;
    // Starts with one null entry so that list[k] is pair k. The strip's Pictures are 0-based, so
    // Pictures[k-1] shows list[k].
    std::vector<TImage*> list{nullptr};

    // Songs go only to the first songs.size() cards; later cards keep an empty Hint.
    explicit FoundPairs(int count, const QStringList& songs = {})
    {
        for (int k = 1; k <= count; ++k) {
            auto card = std::make_unique<TImage>();
            QImage face(120, 124, QImage::Format_RGB32);
            // Hue steps of 37 degrees give each card its own colour (pair 2 gets hue 74, pair 10
            // wraps to 10), so comparing pictures tells which pair a strip copied.
            face.fill(QColor::fromHsv((k * 37) % 360, 200, 220));
            card->SetPicture(face);
            if (k <= songs.size())
                card->Hint = songs[k - 1];
            list.push_back(card.get());
            cards.push_back(std::move(card));
        }
    }
};

// Runs `look` on the next modal window and closes it afterwards, also when a check in `look`
// fails, so that a failing test never leaves a window waiting.
void InspectThenClose(std::function<void(QWidget*)> look)
{
    OnNextModal([look](QWidget* window) {
        // The QPointer turns null if look deleted the window, so the close below never touches a
        // destroyed widget.
        QPointer<QWidget> alive(window);
        // A failing QVERIFY or QCOMPARE inside look returns only from look, so the close below
        // still runs and the modal loop ends.
        look(window);
        // Skips the close when look already closed the window itself.
        if (alive && alive->isVisible())
            CloseBox(window);
    });
}

QString CopySong(const TestFolders& folders, int number)
{
    // QFile::copy does not create folders, so the audio folder is made first.
    QDir().mkpath(folders.Program() + QStringLiteral("audio"));
    const QString target = folders.Program() + QStringLiteral("audio/A%1.mp3").arg(number);
    // The source is the asset folder of the source tree; the result of the copy is not checked.
    QFile::copy(QStringLiteral(VORIZI_SOURCE_DIR "/assets/audio/A%1.mp3").arg(number), target);
    // Callers hand the returned path in as a pair's Hint.
    return target;
}

int OpacityStep(const QWidget& window)
{
    // Converts opacity from 0.0–1.0 to the 0–255 scale in which the fade steps, rounding so a
    // value near 250/255 compares as exactly 250.
    return qRound(window.windowOpacity() * 255);
}
} // namespace

// Each _data method fills rows that its namesake runs once per row. The slots cover StripSize,
// StripPicturePosition, the strip windows that ShowFoundPairs opens, the fade timer of TScoreObrF
// and the song replay of TScoreAudioF.
class TestStrips : public DialogTest
{
    Q_OBJECT
private slots:
    void stripSize_data();
    void stripSize();
    void picturePosition_data();
    void picturePosition();
    void stripWindow_data();
    void stripWindow();
    void fadeIn_data();
    void fadeIn();
    void closing_data();
    void closing();
    void secondNoteReplacesTheFirst();
    void replayStopsAfterTheExcerpt();
    void closingEndsTheSong();
    void missingSongWarns_data();
    void missingSongWarns();
};

void TestStrips::stripSize_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // One pair gets width 155, wider than a single picture needs, to leave room for the name. From
    // two pairs on, each further pair adds 102 px (2 → 229, 7 → 739) until eight fill the row at
    // 845.
    QTest::newRow("one pair: room for the name") << 1 << 155 << 145;
    QTest::newRow("two pairs") << 2 << 229 << 145;
    QTest::newRow("seven pairs") << 7 << 739 << 145;
    QTest::newRow("a full row") << 8 << 845 << 145;
    // Height is 145 for one row and grows by 100 for each further row: 9 pairs need two rows, 245;
    // 25 need four, 445.
    QTest::newRow("nine: a second row") << 9 << 845 << 245;
    QTest::newRow("two full rows") << 16 << 845 << 245;
    QTest::newRow("seventeen: a third row") << 17 << 845 << 345;
    QTest::newRow("three full rows") << 24 << 845 << 345;
    QTest::newRow("twenty-five: a fourth row") << 25 << 845 << 445;
    QTest::newRow("all 28 pairs") << 28 << 845 << 445;
}

void TestStrips::stripSize()
{
    QFETCH(int, count);
    QFETCH(int, width);
    QFETCH(int, height);
    QCOMPARE(StripSize(count), QSize(width, height));
}

void TestStrips::picturePosition_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QPoint>("position");
    // Picture k sits in column (k-1) mod 8 and row (k-1) div 8, at x = 10 + 102·column and y = 35
    // + 100·row. For example, k = 28 is row 3, column 3, so (316, 335).
    QTest::newRow("first") << 1 << QPoint(10, 35);
    QTest::newRow("second") << 2 << QPoint(112, 35);
    QTest::newRow("seventh") << 7 << QPoint(622, 35);
    QTest::newRow("eighth ends the row") << 8 << QPoint(724, 35);
    QTest::newRow("ninth starts row two") << 9 << QPoint(10, 135);
    QTest::newRow("sixteenth") << 16 << QPoint(724, 135);
    QTest::newRow("seventeenth starts row three") << 17 << QPoint(10, 235);
    QTest::newRow("twenty-eighth") << 28 << QPoint(316, 335);
}

void TestStrips::picturePosition()
{
    QFETCH(int, k);
    QFETCH(QPoint, position);
    QCOMPARE(StripPicturePosition(k), position);
}

void TestStrips::stripWindow_data()
{
    QTest::addColumn<bool>("pictureGame");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("lastPicture");
    QTest::newRow("pictures, 1") << true << 1 << QSize(155, 145) << QPoint(10, 35);
    QTest::newRow("pictures, 2") << true << 2 << QSize(229, 145) << QPoint(112, 35);
    QTest::newRow("pictures, 7") << true << 7 << QSize(739, 145) << QPoint(622, 35);
    QTest::newRow("pictures, 8") << true << 8 << QSize(845, 145) << QPoint(724, 35);
    QTest::newRow("pictures, 9") << true << 9 << QSize(845, 245) << QPoint(10, 135);
    QTest::newRow("pictures, 17") << true << 17 << QSize(845, 345) << QPoint(10, 235);
    QTest::newRow("pictures, 28") << true << 28 << QSize(845, 445) << QPoint(316, 335);
    // A song strip lays out its pictures exactly like a picture strip; only the title differs.
    QTest::newRow("songs, 9") << false << 9 << QSize(845, 245) << QPoint(10, 135);
}

void TestStrips::stripWindow()
{
    QFETCH(bool, pictureGame);
    QFETCH(int, count);
    QFETCH(QSize, size);
    QFETCH(QPoint, lastPicture);
    // These pairs have no songs, because this test looks only at the layout.
    const FoundPairs pairs(count);

    // Set only when the window cast succeeded, which proves the callback really ran before
    // ShowFoundPairs returned.
    bool looked = false;
    InspectThenClose([&](QWidget* window) {
        // Both the picture game and the song game must open a TFoundPairsStrip, so these checks
        // cover either kind.
        auto* strip = qobject_cast<TFoundPairsStrip*>(window);
        QVERIFY(strip);
        looked = true;
        QCOMPARE(strip->windowTitle(), pictureGame ? QStringLiteral("Zobrazení uhádnutých lotar")
                                                   : QStringLiteral("Přehrání uhádnutých lotar"));
        QVERIFY(strip->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(strip->pos(), QPoint(60, 80));
        QCOMPARE(strip->size(), size);
        QCOMPARE(strip->Label1->text(), QStringLiteral("Eva"));
        // The close symbol keeps 27 px from the right edge whatever the width, for example x = 818
        // on an 845-wide strip.
        QCOMPARE(strip->Image2->geometry(), QRect(size.width() - 27, 4, 20, 21));
        QCOMPARE(int(strip->Pictures.size()), count);
        // Pictures are shown at 97 × 97, smaller than the 120 × 124 cards they come from.
        QCOMPARE(strip->Pictures.back()->geometry(), QRect(lastPicture, QSize(97, 97)));
        for (int k = 1; k <= count; ++k) {
            const TImage* picture = strip->Pictures[size_t(k - 1)];
            // For every count in the table, no picture may reach past the strip's edges or lie
            // under the name or the close symbol.
            QVERIFY2(strip->rect().contains(picture->geometry()),
                     qPrintable(QStringLiteral("picture %1 is cut off").arg(k)));
            QVERIFY(!picture->geometry().intersects(strip->Image2->geometry()));
            QVERIFY(!picture->geometry().intersects(strip->Label1->geometry()));
            // Pictures is 0-based and pairs.list is 1-based, hence k-1 on one side and k on the
            // other.
            QCOMPARE(picture->Picture(), pairs.list[size_t(k)]->Picture());
        }
    });
    // The last argument becomes the replay timer's interval, as replayStopsAfterTheExcerpt checks;
    // the call returns once the modal strip has closed.
    ShowFoundPairs(pictureGame, QPoint(60, 80), QStringLiteral("Eva"), pairs.list, count, 8000);
    QVERIFY(looked);
    // The strip shows copies: the badge's cards stay where they were, alive.
    for (const auto& card : pairs.cards)
        QVERIFY(!card->parentWidget());
}

void TestStrips::fadeIn_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<bool>("stillFading");
    QTest::newRow("shown fully transparent") << 0 << 0 << true;
    QTest::newRow("one step of five") << 1 << 5 << true;
    QTest::newRow("fifty steps") << 50 << 250 << true;
    QTest::newRow("opaque after 51 steps, and done") << 51 << 255 << false;
}

void TestStrips::fadeIn()
{
    QFETCH(int, ticks);
    QFETCH(int, opacity);
    QFETCH(bool, stillFading);
    const FoundPairs pairs(3);
    // Built directly rather than through ShowFoundPairs, so Timer1 can be fired by hand without a
    // modal loop.
    TScoreObrF strip;
    // Fill starts the fade: before any tick the strip stands at opacity 0 with Timer1 enabled.
    strip.Fill(QPoint(50, 50), QStringLiteral("Adam"), pairs.list, 3);
    // Each tick raises the opacity by one step of 5: 50 ticks give 250, and the 51st reaches 255
    // and turns Timer1 off.
    for (int i = 0; i < ticks; ++i)
        QVERIFY(FireTimer(*strip.Timer1));
    QCOMPARE(OpacityStep(strip), opacity);
    QCOMPARE(strip.Timer1->Enabled(), stillFading);
}

void TestStrips::closing_data()
{
    QTest::addColumn<bool>("pictureGame");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("closes");
    // In a picture strip any click closes, even one on a picture. In a song strip a click on a
    // note plays it instead, and only the background or the close symbol closes.
    QTest::newRow("picture strip: a picture") << true << QStringLiteral("imgPair2") << true;
    QTest::newRow("picture strip: the background") << true << QStringLiteral("Panel3") << true;
    QTest::newRow("picture strip: the name") << true << QStringLiteral("Label1") << true;
    QTest::newRow("picture strip: the close symbol") << true << QStringLiteral("Image2") << true;
    QTest::newRow("song strip: a note plays") << false << QStringLiteral("imgPair2") << false;
    QTest::newRow("song strip: the background") << false << QStringLiteral("Panel3") << true;
    QTest::newRow("song strip: the close symbol") << false << QStringLiteral("Image2") << true;
}

void TestStrips::closing()
{
    QFETCH(bool, pictureGame);
    QFETCH(QString, clicked);
    QFETCH(bool, closes);
    const TestFolders folders;
    const QString song = folders.Program() + QStringLiteral("ton.wav");
    // A real three-second sound file, so a click on a note finds its song and plays it rather than
    // opening the missing-song warning.
    WriteToneFile(song, 3.0);
    const FoundPairs pairs(3, {song, song, song});

    bool closedByClick = false;
    InspectThenClose([&](QWidget* window) {
        QWidget* target = window->findChild<QWidget*>(clicked);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
        // Read straight after the click, before InspectThenClose closes the window on its own.
        closedByClick = !window->isVisible();
    });
    ShowFoundPairs(pictureGame, QPoint(40, 40), QStringLiteral("Věra"), pairs.list, 3, 8000);
    QCOMPARE(closedByClick, closes);
}

void TestStrips::secondNoteReplacesTheFirst()
{
    // Playing needs a sound device; without one the test is skipped, not failed.
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("this run has no sound device");
    const TestFolders folders;
    const QString first = CopySong(folders, 1);
    // The second song is a separate file in another format, so FileName shows which of the two is
    // playing.
    const QString second = folders.Program() + QStringLiteral("vlastni.wav");
    // Twenty seconds long, so it is still playing when checked.
    WriteToneFile(second, 20.0, 660);
    const FoundPairs pairs(2, {first, second});

    InspectThenClose([&](QWidget* window) {
        auto* strip = qobject_cast<TScoreAudioF*>(window);
        QVERIFY(strip);
        QTest::mouseClick(strip->Pictures[0], Qt::LeftButton);
        QVERIFY(strip->MediaPlayer1.IsPlaying());
        QCOMPARE(strip->MediaPlayer1.FileName, first);
        // A second click while the first song plays switches to the new file at once and leaves
        // the excerpt timer running for it.
        QTest::mouseClick(strip->Pictures[1], Qt::LeftButton);
        QCOMPARE(strip->MediaPlayer1.FileName, second);
        QVERIFY(strip->MediaPlayer1.IsPlaying());
        QVERIFY(strip->Timer1Audio->Enabled());
    });
    ShowFoundPairs(false, QPoint(40, 40), QStringLiteral("Eva"), pairs.list, 2, 5000);
}

void TestStrips::replayStopsAfterTheExcerpt()
{
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("this run has no sound device");
    const TestFolders folders;
    const FoundPairs pairs(1, {CopySong(folders, 2)});

    InspectThenClose([&](QWidget* window) {
        auto* strip = qobject_cast<TScoreAudioF*>(window);
        QVERIFY(strip);
        QTest::mouseClick(strip->Pictures[0], Qt::LeftButton);
        QVERIFY(strip->MediaPlayer1.IsPlaying());
        // As long as an excerpt on the board: the length the caller hands over.
        QCOMPARE(strip->Timer1Audio->Interval(), 5000);
        // Firing the timer by hand stands for the excerpt running out. Playback stops, the timer
        // turns off, and the strip stays open for another note.
        QVERIFY(FireTimer(*strip->Timer1Audio));
        QVERIFY(!strip->MediaPlayer1.IsPlaying());
        QVERIFY(!strip->Timer1Audio->Enabled());
        QVERIFY(strip->isVisible());
    });
    ShowFoundPairs(false, QPoint(40, 40), QStringLiteral("Eva"), pairs.list, 1, 5000);
}

void TestStrips::closingEndsTheSong()
{
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("this run has no sound device");
    const TestFolders folders;
    const FoundPairs pairs(1, {CopySong(folders, 3)});

    bool playedUntilClosed = false;
    bool silentAfter = false;
    // Uses OnNextModal directly rather than InspectThenClose, because the checks must run after
    // this callback has closed the strip itself.
    OnNextModal([&](QWidget* window) {
        auto* strip = qobject_cast<TScoreAudioF*>(window);
        QTest::mouseClick(strip->Pictures[0], Qt::LeftButton);
        playedUntilClosed = strip->MediaPlayer1.IsPlaying();
        // Closing is expected to stop the song and to disarm Timer1Audio.
        CloseBox(strip);
        // Results go into flags and are checked after ShowFoundPairs, once the modal loop has
        // ended.
        silentAfter = !strip->MediaPlayer1.IsPlaying() && !strip->Timer1Audio->Enabled();
    });
    ShowFoundPairs(false, QPoint(40, 40), QStringLiteral("Eva"), pairs.list, 1, 5000);
    QVERIFY(playedUntilClosed);
    QVERIFY(silentAfter);
}

void TestStrips::missingSongWarns_data()
{
    QTest::addColumn<QString>("song");
    QTest::addColumn<QString>("text");
    // A path that does not exist, so the file is missing although the Hint names it.
    const QString gone = QStringLiteral("/tmp/vorizi-test-no-such-folder/moje písnička.mp3");
    QTest::newRow("file deleted since: the path is named") << gone << kMissingSong + gone;
    // An empty Hint yields the warning text with nothing after it.
    QTest::newRow("missing when found: the text alone") << QString() << kMissingSong;
}

void TestStrips::missingSongWarns()
{
    QFETCH(QString, song);
    QFETCH(QString, text);
    const TestFolders folders;
    // Both pairs share the song, so whichever note is clicked finds it missing.
    const FoundPairs pairs(2, {song, song});

    bool warned = false;
    bool stripStayed = false;
    InspectThenClose([&](QWidget* window) {
        auto* strip = qobject_cast<TScoreAudioF*>(window);
        QVERIFY(strip);
        // Armed before the click, because the click opens the warning as a modal dialog of its
        // own. The warning is closed here, and only then does the click return.
        InspectThenClose([&](QWidget* dialog) {
            auto* message = qobject_cast<TZprava*>(dialog);
            QVERIFY(message);
            warned = true;
            QCOMPARE(message->windowTitle(), QStringLiteral("Upozornění"));
            QCOMPARE(message->Label1->text(), text);
            // The warning wears the note that was clicked.
            QCOMPARE(message->img->Picture(), pairs.list[2]->Picture());
        });
        QTest::mouseClick(strip->Pictures[1], Qt::LeftButton);
        // Once the warning is gone, the strip must still be open and nothing may be playing.
        stripStayed = strip->isVisible() && !strip->MediaPlayer1.IsPlaying();
    });
    ShowFoundPairs(false, QPoint(40, 40), QStringLiteral("Eva"), pairs.list, 2, 5000);
    QVERIFY(warned);
    QVERIFY(stripStayed);
}

QTEST_MAIN(TestStrips)
#include "test_strips.moc"
