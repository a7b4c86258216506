// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile conditions: no sound device, a song that is no song, a disk that refuses writes
// midway, the board table deleted during a game, no working folder, a gigantic picture.
#include "app/Lot.h"
#include "look/Jpeg.h"
#include "look/PictureFile.h"
#include "platform/Error.h"
#include "platform/ErrorGuard.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"
#include "support/TimerSupport.h"
#include "tables/Table.h"
#include "tables/TableDefs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>
#include <csignal>
#include <sys/resource.h>

namespace {
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// While it lives, no file of this process may grow beyond `bytes`: a disk that fills up.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing us
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

} // namespace

class TestFaults : public DialogTest {
    Q_OBJECT
private slots:
    void soundGameWithoutDevicePlaysSilently();
    void songFileThatIsNoSong();
    void iniWriteFailingMidwayKeepsTheOldFile();
    void mediaListWriteFailingMidwayKeepsTheRows();
    void boardTableDeletedDuringAGame();
    void workingFolderThatCannotBeMade();
    void gigantPictureIsDecodedSmall();
};

void TestFaults::soundGameWithoutDevicePlaysSilently()
{
    // The run without a sound device (test_faults_no_device) says so; should its driver work
    // after all, the test fails instead of passing without having tested anything.
    if (!qEnvironmentVariableIsSet("VORIZI_EXPECT_NO_SOUND_DEVICE"))
        QSKIP("the silent game is played by the run without a sound device");
    QVERIFY2(!TMediaPlayer::SoundAvailable(), "the run without a sound device found one");
    TestFolders folders;
    CopyBuiltInSongs(folders.Program());
    TLotF window;
    QStringList errors;
    SetErrorSink([&](const QString& text) { errors << text; });
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, false);
    for (int turn = 0; turn < 3; ++turn) {
        const auto [a, b] = TwoDifferentCards(window);
        window.CardImage[size_t(a)]->Clicked();
        // The song is taken as playing, silently, and its excerpt runs its usual time.
        QCOMPARE(window.FirstCard, a);
        QVERIFY(window.MediaPlayer1.IsOpen());
        QVERIFY(!window.MediaPlayer1.IsPlaying());
        QVERIFY(window.Timer1Audio->Enabled());
        window.CardImage[size_t(b)]->Clicked();
        QVERIFY(FireTimer(*window.Timer2Karta));
    }
    SetErrorSink({});
    QCOMPARE(errors, QStringList());
    QVERIFY(!window.MediaPlayer1.IsPlaying());
    QCOMPARE(window.CurrentPlayer, 2); // three misses: Eva, Adam, Eva
}

void TestFaults::songFileThatIsNoSong()
{
    if (!TMediaPlayer::SoundAvailable())
        QSKIP("without a sound device no file is opened at all");
    TestFolders folders;
    CopyBuiltInSongs(folders.Program());
    TLotF window;
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, false);
    const int pair = window.PairOfCard[1];
    const QString song = QStringLiteral("A%1.mp3").arg(pair);
    QFile broken(folders.Program() + QStringLiteral("audio/") + song);
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("these bytes are no song at all");
    broken.close();
    const auto [a, b] = PositionsOfPair(window, pair);
    QStringList warnings;
    OnNextModal([&](QWidget* dialog) {
        warnings << dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        Press(dialog, QStringLiteral("Panel1"));
    });
    window.Image1aClick(window.CardImage[size_t(a)]);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(song), qPrintable(warnings[0]));
    // The card is turned and counted like any other, and the game goes on.
    QCOMPARE(window.FirstCard, a);
    QCOMPARE(window.CardImage[size_t(a)]->Picture().cacheKey(),
             window.imgKartaNota->Picture().cacheKey());
    QVERIFY(window.tblHra->FindKey(pair, a));
    QCOMPARE(window.tblHra->FieldAsInteger(QStringLiteral("POCET_OTOC")), 1);
    Q_UNUSED(b);
}

void TestFaults::iniWriteFailingMidwayKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorizi.ini"));
    QByteArray before = "[Hraci]\r\nHrac=Eva\r\n";
    for (int k = 0; k < 400; ++k)
        before += "Poznamka" + QByteArray::number(k) + "=nějaký dlouhý řádek textu\r\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    QVERIFY(before.size() > 8192);
    try {
        FullDisk full(4096);
        TIniFile(path).WriteString(QStringLiteral("Hraci"), QStringLiteral("Hrac1"),
                                   QStringLiteral("Adam"));
        QFAIL("a write the disk refused was reported as done");
    } catch (const VoriziError& error) {
        QCOMPARE(error.Text(), QStringLiteral("Unable to write to ") + path);
    }
    QCOMPARE(Bytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("vorizi.ini")});
}

void TestFaults::mediaListWriteFailingMidwayKeepsTheRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pisne.dat"));
    {
        TTable pisne(PisneTable(), path);
        pisne.CreateTable();
        pisne.Open();
        for (int k = 1; k <= 3; ++k) {
            pisne.Insert();
            pisne.SetField(QStringLiteral("SADA"), 0);
            pisne.SetField(QStringLiteral("CISLO"), k);
            pisne.SetField(QStringLiteral("CESTA"), QStringLiteral("/home/eva/Obrázky/"));
            pisne.SetField(QStringLiteral("NAZEV"), QStringLiteral("babička %1.jpg").arg(k));
            pisne.Post();
        }
        int refused = 0;
        {
            FullDisk full(QFileInfo(path).size());
            for (int k = 4; k <= 400 && refused == 0; ++k) {
                pisne.Insert();
                pisne.SetField(QStringLiteral("SADA"), 0);
                pisne.SetField(QStringLiteral("CISLO"), k);
                pisne.SetField(QStringLiteral("CESTA"), QString(180, QLatin1Char('x')));
                pisne.SetField(QStringLiteral("NAZEV"), QString(180, QLatin1Char('y')));
                try {
                    pisne.Post();
                } catch (const VoriziError&) {
                    pisne.Cancel();
                    ++refused;
                }
            }
        }
        QCOMPARE(refused, 1); // the full disk is reported, not passed over
        pisne.Close();
    }
    TTable reopened(PisneTable(), path);
    reopened.Open();
    reopened.First();
    QCOMPARE(reopened.FieldAsString(QStringLiteral("NAZEV")), QStringLiteral("babička 1.jpg"));
    QVERIFY(reopened.RecordCount() >= 3);
}

void TestFaults::boardTableDeletedDuringAGame()
{
    TestFolders folders;
    TLotF window;
    QStringList errors;
    SetErrorSink([&](const QString& text) { errors << text; });
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    QVERIFY(QFile::remove(window.TempFolder + QStringLiteral("hra.dat")));
    const auto [a, b] = PositionsOfPair(window, window.PairOfCard[1]);
    window.CardImage[size_t(a)]->Clicked();
    window.CardImage[size_t(b)]->Clicked();
    QVERIFY(FireTimer(*window.Timer2Karta));
    QCOMPARE(window.Score[1], 1);
    // The next deal and the next start carry on with a fresh table.
    DealForPeople(window, 1, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    SetErrorSink({});
    QCOMPARE(errors, QStringList());
    TLotF next;
    QVERIFY(QFile::exists(next.TempFolder + QStringLiteral("hra.dat")));
    QCOMPARE(next.tblHra->RecordCount(), 12);
}

void TestFaults::workingFolderThatCannotBeMade()
{
    TestFolders folders;
    QFile blocker(folders.Temp() + QStringLiteral("soubor"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("TMPDIR", blocker.fileName().toLocal8Bit()); // a file where the folder should be
    QStringList errors;
    SetErrorSink([&](const QString& text) { errors << text; });
    TLotF window;
    SetErrorSink({});
    // The user's folder in /tmp takes the place of the one TMPDIR cannot hold.
    QVERIFY2(window.TempFolder.startsWith(QStringLiteral("/tmp/vorizi-%1/lot-").arg(geteuid())),
             qPrintable(window.TempFolder));
    QCOMPARE(errors, QStringList());
    QVERIFY(window.tblHra && window.tblHra->Active());
}

void TestFaults::gigantPictureIsDecodedSmall()
{
    // A photo that claims 20000 x 20000 pixels (1.6 GB decoded in full).
    QFile small(QStringLiteral(":/pictures/imgKarta1.jpg"));
    QVERIFY(small.open(QIODevice::ReadOnly));
    QByteArray huge = small.readAll();
    const qsizetype sof = std::max(huge.indexOf("\xFF\xC0"), huge.indexOf("\xFF\xC2"));
    QVERIFY(sof > 0);
    huge[sof + 5] = char(20000 >> 8);
    huge[sof + 6] = char(20000 & 0xFF);
    huge[sof + 7] = char(20000 >> 8);
    huge[sof + 8] = char(20000 & 0xFF);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("obrovska.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(huge);
    file.close();
    // On a card it is decoded at an eighth: 2500 x 2500, bounded memory.
    const QImage card = LoadPictureFile(path, QSize(90, 90));
    QCOMPARE(card.size(), QSize(2500, 2500));
    // Decoded in full it would exceed what the decoder takes on: refused, not attempted.
    QVERIFY(DecodeJpeg(huge).isNull());
}

QTEST_MAIN(TestFaults)
#include "test_faults.moc"
