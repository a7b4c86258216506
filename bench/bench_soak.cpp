// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: 2,000 complete games through the real handlers, every layout, people and each
// computer level, picture and sound games (the dummy sound driver plays the songs). Nothing
// may grow from game to game and no error may be shown.
#include "Figures.h"

#include "app/Lot.h"
#include "platform/ErrorGuard.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// Peak resident memory of the process so far, in kB.
long PeakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Closes any window that the game opens at its end (the winners) as soon as it shows.
void KeepClosingModals(bool& running)
{
    QTimer::singleShot(0, [&running] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        if (running)
            KeepClosingModals(running);
    });
}

// One whole game: every turn a pair or a miss, until the last pair.
void PlayOneGame(TLotF& window, int game)
{
    const bool picture = game % 3 != 2;
    const bool computer = game % 2 == 1;
    const int layout = picture ? game % 8 : game % 3; // the sound game has ten songs
    window.PictureGame = picture;
    window.AgainstComputer = computer;
    window.SettingsGame = false;
    window.Level = (game / 2) % 5;
    window.PictureSet = (game / 7) % 4;
    window.PlayerCount = computer ? 2 : 2 + game % 3;
    window.PlayerName = {QString(), QStringLiteral("Eva"),
                         computer ? QStringLiteral("PC") : QStringLiteral("Adam"),
                         QStringLiteral("Šimon"), QStringLiteral("Bára")};
    window.DealBoard(layout, true);
    int turn = 0;
    while (window.GameInProgress) {
        if (window.TimerPC->Enabled()) {
            window.TimerPC->Elapse();
            window.TimerPC2->Elapse();
            window.Timer2Karta->Elapse();
            continue;
        }
        int first = 0;
        for (int p = 1; p <= window.CardCount && !first; ++p)
            if (window.Game.OnBoard(p))
                first = p;
        int second = 0;
        const bool miss = ++turn % 3 == 0;
        for (int p = 1; p <= window.CardCount && !second; ++p)
            if (p != first && window.Game.OnBoard(p) &&
                (window.PairOfCard[size_t(p)] == window.PairOfCard[size_t(first)]) != miss)
                second = p;
        if (!second) // only the last pair is left: no miss possible
            for (int p = first + 1; p <= window.CardCount && !second; ++p)
                if (window.Game.OnBoard(p))
                    second = p;
        auto click = [&](int p) {
            picture ? window.Image1Click(window.CardImage[size_t(p)])
                    : window.Image1aClick(window.CardImage[size_t(p)]);
        };
        click(first);
        click(second);
        if (window.Timer1Audio->Enabled())
            window.Timer1Audio->Elapse();
        window.Timer2Karta->Elapse();
    }
}

} // namespace

void BenchSoak()
{
    QTemporaryDir folder;
    SetProgramFolderForTests(folder.path());
    QDir(folder.path()).mkdir(QStringLiteral("audio"));
    for (int n = 1; n <= 10; ++n)
        QFile::copy(QStringLiteral(VORIZI_SOURCE_DIR "/assets/audio/A%1.mp3").arg(n),
                    folder.filePath(QStringLiteral("audio/A%1.mp3").arg(n)));
    int errors = 0;
    SetErrorSink([&errors](const QString&) { ++errors; });
    bool running = true;
    KeepClosingModals(running);
    TLotF window;
    window.show();
    constexpr int kGames = 2000;
    long atTen = 0;
    QElapsedTimer clock;
    clock.start();
    for (int game = 1; game <= kGames; ++game) {
        PlayOneGame(window, game);
        if (game == 10)
            atTen = PeakMemoryKb();
    }
    const double seconds = double(clock.elapsed()) / 1000.0;
    const long atEnd = PeakMemoryKb();
    running = false;
    QCoreApplication::processEvents();
    SetErrorSink({});
    PrintFigure(QStringLiteral("peak memory after game 10"), double(atTen) / 1024.0,
                QStringLiteral("MB"));
    PrintFigure(QStringLiteral("peak memory after game %1").arg(kGames), double(atEnd) / 1024.0,
                QStringLiteral("MB"),
                QStringLiteral("growth %1 % (bound: 10 %)")
                    .arg(100.0 * double(atEnd - atTen) / double(atTen), 0, 'f', 1));
    PrintFigure(QStringLiteral("errors shown"), errors, QString(), QStringLiteral("must be 0"));
    PrintFigure(QStringLiteral("games per second"), kGames / seconds, QString());
    SetProgramFolderForTests(QString());
}
