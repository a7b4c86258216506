// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The media player plays real songs through SDL2_mixer; with no sound device it stays silent.
#include "platform/Error.h"
#include "platform/MediaPlayer.h"
#include "support/GameSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>


// dir_ is one temporary folder for the whole test object, so every tone file written by a test
// function stays there until the object goes away.
class TestMediaPlayer : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void playsAndStops();
    void openingAnotherSongReplacesTheFirst();
    void fileThatIsNotAudioIsAnError();
    void noDevice();
};

void TestMediaPlayer::playsAndStops()
{
    // Each test that needs real output skips without a device, while noDevice skips when one
    // exists, so in any run exactly one side of the check executes.
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("this run has no sound device");
    WriteToneFile(dir_.filePath(QStringLiteral("ton.wav")), 2.0);
    TMediaPlayer player;
    player.FileName = dir_.filePath(QStringLiteral("ton.wav"));
    player.Open();
    player.Rewind();
    player.Play();
    QVERIFY(player.IsPlaying());
    // Stop ends playback but keeps the song open; the Play that follows then lets Close show that
    // it also silences a song that is playing.
    player.Stop();
    QVERIFY(!player.IsPlaying());
    player.Play();
    player.Close();
    QVERIFY(!player.IsPlaying());
    QVERIFY(!player.IsOpen());
}

// Two players share one song slot: playing the second stops the first, closing the first leaves
// the second playing, and opening a player whose song is already open closes it first.
void TestMediaPlayer::openingAnotherSongReplacesTheFirst()
{
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("this run has no sound device");
    WriteToneFile(dir_.filePath(QStringLiteral("a.wav")), 2.0);
    WriteToneFile(dir_.filePath(QStringLiteral("b.wav")), 2.0);
    TMediaPlayer board, dialog;
    board.FileName = dir_.filePath(QStringLiteral("a.wav"));
    board.Open();
    board.Play();
    dialog.FileName = dir_.filePath(QStringLiteral("b.wav"));
    dialog.Open();
    dialog.Play();
    // One song at a time: the second player's song took over.
    QVERIFY(!board.IsPlaying());
    QVERIFY(dialog.IsPlaying());
    board.Close(); // closing the other player must not silence this one
    QVERIFY(dialog.IsPlaying());
    board.FileName = dir_.filePath(QStringLiteral("b.wav"));
    board.Open();
    board.Play();
    board.Open(); // opening again closes what was open
    QVERIFY(!board.IsPlaying());
}

// The file has an audio extension but text content; Open must throw a VoriziError whose text holds
// the path, and the player must stay closed.
void TestMediaPlayer::fileThatIsNotAudioIsAnError()
{
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("this run has no sound device");
    const QString path = dir_.filePath(QStringLiteral("pisen.mp3"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is no song at all");
    file.close();
    TMediaPlayer player;
    player.FileName = path;
    try {
        player.Open();
        QFAIL("a file that is not audio was opened");
    } catch (const VoriziError& error) {
        QVERIFY2(error.Text().contains(path), qPrintable(error.Text()));
    }
    QVERIFY(!player.IsOpen());
}

// nic.mp3 is never written, yet without a device Open still succeeds and the player counts as
// open; Play stays silent, so IsPlaying is false until Close.
void TestMediaPlayer::noDevice()
{
    if (TMediaPlayer::SoundAvailable())
        QSKIP("this run has a sound device; the silent case runs under a driver that fails");
    TMediaPlayer player;
    player.FileName = dir_.filePath(QStringLiteral("nic.mp3"));
    player.Open();
    player.Rewind();
    player.Play();
    QVERIFY(player.IsOpen());
    QVERIFY(!player.IsPlaying());
    player.Close();
    QVERIFY(!player.IsOpen());
}

QTEST_GUILESS_MAIN(TestMediaPlayer)
#include "test_media_player.moc"
