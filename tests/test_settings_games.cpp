// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// "Nová hra" with the family's own pictures and songs, and "Nastavení" during a game.
#include "app/Lot.h"
#include "settings/MediaLists.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"
#include "support/TimerSupport.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {
// A players section in the ini's raw form, with CRLF line ends, naming the first two players Eva
// and Adam; each test appends its own sections after it, and a key appended directly goes into
// this Hraci section.
const QByteArray kPeople = "[Hraci]\r\nHrac=Eva\r\nHrac1=Adam\r\n";

// Confirms the naming dialog as it opens.
void ConfirmNaming()
{
    // The handler is registered before the action that opens the naming dialog, so each test calls
    // this just before it triggers a new game.
    OnNextModal([](QWidget* dialog) { Press(dialog, QStringLiteral("Panel2")); });
}

// Every path becomes an entry marked as chosen, in the given order; an empty list gives no
// entries.
std::vector<TMediaEntry> Marked(const QStringList& paths)
{
    std::vector<TMediaEntry> entries;
    for (const QString& path : paths)
        entries.push_back({path, true});
    return entries;
}

QSize SizeOfPicture(int k)
{
    // Sizes that are landscape, portrait, flat, square, and both smaller and far larger than a
    // card.
    static const QList<QSize> sizes = {QSize(400, 300), QSize(60, 80), QSize(80, 40),
                                       QSize(1200, 900), QSize(90, 90), QSize(300, 500)};
    // k counts from 1, so k = 1 takes the first size, and k = 7 would wrap back to 400x300.
    return sizes[(k - 1) % sizes.size()];
}
} // namespace

class TestSettingsGames : public DialogTest {
    Q_OBJECT
private slots:
    void ownPicturesOfMixedSizes();
    void ownSongWhoseFileWasDeleted();
    void fewerFilesThanPairs_data();
    void fewerFilesThanPairs();
    void settingsDuringAGame_data();
    void settingsDuringAGame();
};

void TestSettingsGames::ownPicturesOfMixedSizes()
{
    TestFolders folders;
    // Rozmisteni and Typ of the Obrazkove section are the picture layout and picture source keys
    // of the keys table.
    folders.WriteIni(kPeople + "[Obrazkove]\r\nRozmisteni=0\r\nTyp=1\r\n");
    QStringList files;
    for (int k = 1; k <= 6; ++k) {
        QImage picture(SizeOfPicture(k), QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(k * 55, 180, 220));
        // The name has a space in it, and the format alternates: odd k gives jpg and even k gives
        // png.
        files << folders.Program() + QStringLiteral("fotka %1.%2").arg(k).arg(k % 2 ? "jpg" : "png");
        QVERIFY(picture.save(files.last()));
    }
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SaveMediaList(*window.tblPisne, kOwnPictureSet, Marked(files));
    ConfirmNaming();
    window.Action1->trigger();
    QVERIFY(window.SettingsGame);
    // Six pictures make six pairs, so twelve cards.
    QCOMPARE(window.CardCount, 12);
    QCOMPARE(*window.MediaList, files);
    // Each picture keeps its proportions inside its card's cell.
    const QList<std::pair<QSize, QPoint>> fitted = {
        {QSize(90, 67), QPoint(0, 11)}, {QSize(60, 80), QPoint(10, 0)}, {QSize(40, 20), QPoint(0, 10)},
        {QSize(90, 67), QPoint(0, 11)}, {QSize(90, 90), QPoint(0, 0)},  {QSize(54, 90), QPoint(18, 0)}};
    for (int pair = 1; pair <= 6; ++pair) {
        // Clicking the first card of a pair shows its picture, so its geometry is checked before
        // the second click and the timer end the turn.
        const auto [a, b] = PositionsOfPair(window, pair);
        const QPoint cell = window.CardImage[size_t(a)]->pos();
        window.Image1Click(window.CardImage[size_t(a)]);
        QCOMPARE(window.CardImage[size_t(a)]->geometry(),
                 QRect(cell + fitted[pair - 1].second, fitted[pair - 1].first));
        window.Image1Click(window.CardImage[size_t(b)]);
        if (pair == 6)
            OnNextModal([](QWidget* winners) { CloseBox(winners); });
        // Firing the turn timer settles the two turned cards; the check also requires that it was
        // running.
        QVERIFY(FireTimer(*window.Timer2Karta));
    }
    QVERIFY(!window.GameInProgress);
}

void TestSettingsGames::ownSongWhoseFileWasDeleted()
{
    TestFolders folders;
    // Druh=1 under Vorizi is the game kind; the Audio section's Typ=1 is the song source.
    folders.WriteIni(kPeople + "[Vorizi]\r\nDruh=1\r\n[Audio]\r\nRozmisteni=0\r\nTyp=1\r\n");
    QStringList songs;
    for (int k = 1; k <= 6; ++k) {
        songs << folders.Program() + QStringLiteral("písnička %1.wav").arg(k);
        // Each file gets its own last argument, so the six songs differ.
        WriteToneFile(songs.last(), 1.0, 300 + 50 * k);
    }
    TLotF window;
    SaveMediaList(*window.tblPisne, kOwnSongSet, Marked(songs));
    ConfirmNaming();
    window.Action1->trigger();
    QVERIFY(!window.PictureGame);
    QCOMPARE(*window.MediaList, songs);
    // The file is removed only after the game has taken the list, so only playback meets the
    // missing file.
    QFile::remove(songs[2]); // after it was chosen
    const auto [a, b] = PositionsOfPair(window, 3);
    QStringList warnings;
    // Each card of pair 3 raises its own warning; the handler must be set again before each click
    // because it serves one dialog.
    for (int position : {a, b}) {
        OnNextModal([&warnings](QWidget* dialog) {
            warnings << dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            Press(dialog, QStringLiteral("Panel1"));
        });
        window.Image1aClick(window.CardImage[size_t(position)]);
    }
    // The warning is shown once per card and ends with the full path that was searched.
    QCOMPARE(warnings, QStringList(2, QStringLiteral("Zvukový soubor nebyl nalezen! Hledaný soubor: ") +
                                          songs[2]));
    QVERIFY(FireTimer(*window.Timer2Karta));
    // Score index 1 is the first player, who just turned the pair.
    QCOMPARE(window.Score[1], 1); // the pair is found all the same
    // Another pair plays its own song.
    const auto [c, d] = PositionsOfPair(window, 5);
    window.Image1aClick(window.CardImage[size_t(c)]);
    // The file name is only checked when a sound device exists.
    if (TMediaPlayer::SoundAvailable())
        QCOMPARE(window.MediaPlayer1.FileName, songs[4]);
    Q_UNUSED(d);
}

void TestSettingsGames::fewerFilesThanPairs_data()
{
    QTest::addColumn<bool>("pictureGame");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pictures") << true
                              << "Pro hru s 12 kartičkami je potřeba 6 vlastních obrázků, ale "
                                 "vybráno je jen 4 (chybí 2). Doplňte je nebo označte v nabídce "
                                 "Vlastní vorizi, Nastavení.";
    QTest::newRow("songs") << false
                           << "Pro hru s 12 kartičkami je potřeba 6 vlastních písní, ale vybráno "
                              "je jen 4 (chybí 2). Doplňte je nebo označte v nabídce Vlastní "
                              "vorizi, Nastavení.";
}

void TestSettingsGames::fewerFilesThanPairs()
{
    QFETCH(bool, pictureGame);
    QFETCH(QString, expected);
    TestFolders folders;
    folders.WriteIni(kPeople + (pictureGame ? "[Obrazkove]\r\nRozmisteni=0\r\nTyp=1\r\n"
                                            : "[Vorizi]\r\nDruh=1\r\n[Audio]\r\nRozmisteni=0\r\n"
                                              "Typ=1\r\n"));
    QStringList files;
    // These files are never written: the shortfall is found from the count of marked entries
    // alone.
    for (int k = 1; k <= 4; ++k)
        files << folders.Program() + QStringLiteral("soubor%1").arg(k);
    TLotF window;
    SaveMediaList(*window.tblPisne, pictureGame ? kOwnPictureSet : kOwnSongSet, Marked(files));
    ConfirmNaming();
    QString message;
    // A zero timer delays registering this handler until trigger() runs an event loop, after the
    // naming dialog's handler set above.
    QTimer::singleShot(0, [&] {
        OnNextModal([&](QWidget* dialog) {
            message = dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            Press(dialog, QStringLiteral("Panel1"));
        });
    });
    window.Action1->trigger();
    // The message is set inside a later dialog's loop, so it is polled for.
    QTRY_COMPARE(message, expected);
    QVERIFY(!window.GameInProgress);
    // No card object was created: every slot stays null.
    for (TImage* card : window.CardImage)
        QVERIFY(!card);
}

void TestSettingsGames::settingsDuringAGame_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cleared");
    // Panel3 refuses to end the game; Panel1 ends it and then the settings dialog is confirmed.
    QTest::newRow("no keeps the game") << "Panel3" << false;
    QTest::newRow("yes and OK clear the board") << "Panel1" << true;
}

void TestSettingsGames::settingsDuringAGame()
{
    QFETCH(QString, answer);
    QFETCH(bool, cleared);
    TestFolders folders;
    // HracPC1 is the player against the computer, here under Hraci because kPeople ends in that
    // section.
    folders.WriteIni(kPeople + "HracPC1=Eva\r\n");
    TLotF window;
    ConfirmNaming();
    window.LayoutAction(QStringLiteral("act_obr_PC_12"))->trigger();
    // Eva has just missed: the computer's turn is about to begin.
    const auto [a, b] = TwoDifferentCards(window);
    window.Image1Click(window.CardImage[size_t(a)]);
    window.Image1Click(window.CardImage[size_t(b)]);
    QVERIFY(FireTimer(*window.Timer2Karta));
    QVERIFY(window.TimerPC->Enabled());
    QString question;
    OnNextModal([&](QWidget* dialog) {
        question = dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        if (answer == QLatin1String("Panel1"))
            OnNextModal([](QWidget* settings) { Press(settings, QStringLiteral("Button1")); });
        Press(dialog, answer);
    });
    window.Action2->trigger();
    QCOMPARE(question,
             QStringLiteral("Během hry nelze měnit nastavení. Opravdu chcete tuto hru ukončit?"));
    QCOMPARE(window.GameInProgress, !cleared);
    QCOMPARE(window.CardImage[1] != nullptr, !cleared);
    QCOMPARE(window.TimerPC->Enabled(), !cleared);
    if (cleared) {
        // A short wait lets timers still queued by the ended game run out before they are checked.
        QTest::qWait(50);
        QVERIFY(!window.TimerPC2->Enabled() && !window.Timer2Karta->Enabled());
        // Ending the game through the settings dialog keeps the ini file.
        QVERIFY(QFile::exists(folders.Ini()));
    }
}

QTEST_MAIN(TestSettingsGames)
#include "test_settings_games.moc"
