// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The family's records at their largest: 100,000 games, and the hall of fame opened over them.
#include "Figures.h"

#include "records/RecordStore.h"
#include "records/SinSlavy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <array>

namespace {

constexpr int kGames = 100000;

// A family of eight over years: two to four of them a game, now and then the computer.
TGameRecord RandomGame(QRandomGenerator& random, const QDateTime& when)
{
    static const char* const names[] = {"Eva",     "Adam", "Julie", "Tomáš",
                                        "Babička", "Děda", "Ema",   "Kuba"};
    TGameRecord game;
    game.finished = when;
    // Eight board sizes, so the largest hands out 28 pairs.
    game.cardCount = std::array{12, 16, 20, 30, 36, 40, 48, 56}[random.bounded(8)];
    const bool computer = random.bounded(3) == 0;
    // A game with the computer has one person and the computer's seat; otherwise two to four
    // people.
    const int people = computer ? 1 : 2 + random.bounded(3);
    int pairsLeft = game.cardCount / 2;
    // Names are taken in a row from this index, wrapping at eight, so at most four seats never
    // repeat a name.
    const int first = random.bounded(8);
    for (int i = 0; i < people + (computer ? 1 : 0); ++i) {
        TSeatRecord seat;
        // The computer, when present, always takes the second seat.
        seat.computer = computer && i == 1;
        if (!seat.computer)
            seat.name = QString::fromUtf8(names[(first + i) % 8]);
        const bool last = i == people + (computer ? 1 : 0) - 1;
        // Each seat but the last draws 0 to the pairs still left, and the last takes the rest, so
        // the seats' pairs add up to cardCount / 2: at 12 cards, 6 pairs, seats drawing 4 and 1
        // leave 1 for the last.
        seat.pairs = last ? pairsLeft : random.bounded(pairsLeft + 1);
        pairsLeft -= seat.pairs;
        seat.misses = 2 + random.bounded(game.cardCount);
        // Forgotten stays at most half the misses: 7 misses allow 0 to 3.
        seat.forgotten = random.bounded(seat.misses / 2 + 1);
        game.seats.push_back(seat);
    }
    // -1 stands for no computer level in games among people only.
    game.level = computer ? random.bounded(5) : -1;
    game.durationMs = 60000 + random.bounded(600000);
    MarkWinners(game.seats);
    return game;
}

} // namespace

void BenchRecords()
{
    // In memory when the system offers it: 100,000 durable commits on a disk take minutes.
    QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                             ? QStringLiteral("/dev/shm/vorizi-bench-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/vorizi-bench-XXXXXX"));
    const QString path = folder.path() + QStringLiteral("/zaznamy.dat");
    QRandomGenerator random(19);
    QDateTime when(QDate(2020, 1, 1), QTime(18, 0));
    // The store sits in its own scope, so it is destroyed before the runs below open the same file
    // again.
    std::vector<double> addUs;
    {
        TRecordStore store(path);
        store.Open();
        for (int g = 0; g < kGames; ++g) {
            // Games lie one hour apart; the record is built before the clock starts, so only Add
            // is timed.
            const TGameRecord game = RandomGame(random, when.addSecs(3600LL * g));
            QElapsedTimer clock;
            clock.start();
            store.Add(game);
            addUs.push_back(double(clock.nsecsElapsed()) / 1000.0);
        }
    }
    PrintFigure(QStringLiteral("records: a game stored (one transaction)"), Median(addUs),
                QStringLiteral("us"), QStringLiteral("median of %1 games").arg(kGames));

    std::vector<double> openMs;
    // Each of the seven runs opens the store afresh and shows the window; the median evens out one
    // slow run.
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer clock;
        clock.start();
        TRecordStore store(path);
        store.Open();
        TSinSlavyF window(store, QImage());
        window.show();
        openMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    PrintFigure(QStringLiteral("records: the hall of fame opened over %1 games").arg(kGames),
                Median(openMs), QStringLiteral("ms"),
                QStringLiteral("goal: under 100; maximum %1").arg(Maximum(openMs), 0, 'f', 1));
}
