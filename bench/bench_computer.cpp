// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A simulation of games against the computer: the real strategies and table store, a scripted
// human with a fixed memory, and the timers replaced by direct calls of their handlers.
#include "Figures.h"

#include "app/Lot.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <map>

namespace {

// The human remembers each card it sees with a fixed chance, and only the last few.
class Human
{
public:
    explicit Human(quint32 seed) : random_(seed) {}

    void See(int position, int pair)
    {
        if (random_.bounded(100) >= 60)
            return;
        memory_.push_back({position, pair});
        if (memory_.size() > 8)
            memory_.pop_front();
    }

    void Forget(int position)
    {
        std::erase_if(memory_, [&](const auto& seen) { return seen.first == position; });
    }

    // A remembered pair if there is one, else an unknown card and, if remembered, its partner.
    std::pair<int, int> Choose(const TLotF& window)
    {
        auto onBoard = [&](int p) { return window.Game.OnBoard(p); };
        std::map<int, int> byPair;
        for (const auto& [position, pair] : memory_) {
            if (!onBoard(position))
                continue;
            auto it = byPair.find(pair);
            if (it != byPair.end() && it->second != position)
                return {it->second, position};
            byPair[pair] = position;
        }
        int first = 0;
        do
            first = 1 + random_.bounded(window.CardCount);
        while (!onBoard(first));
        const int pair = window.PairOfCard[size_t(first)];
        if (auto it = byPair.find(pair); it != byPair.end() && it->second != first)
            return {first, it->second};
        int second = 0;
        do
            second = 1 + random_.bounded(window.CardCount);
        while (!onBoard(second) || second == first);
        return {first, second};
    }

private:
    QRandomGenerator random_;
    std::deque<std::pair<int, int>> memory_;
};

// Closes the winners' window as soon as it opens.
void CloseWinnersWhenShown()
{
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        else
            CloseWinnersWhenShown();
    });
}

struct LevelResult
{
    double computerShare = 0;
    std::vector<double> decisionsUs;
};

LevelResult PlayGames(TLotF& window, int level, int games)
{
    LevelResult result;
    double shares = 0;
    for (int game = 0; game < games; ++game) {
        Human human(quint32(1000 * level + game));
        window.AgainstComputer = true;
        window.PictureGame = true;
        window.PlayerCount = 2;
        window.Level = level;
        window.DealBoard(4, false); // 36 cards
        CloseWinnersWhenShown();
        auto see = [&] {
            for (int p : {window.FirstCard, window.SecondCard})
                if (p)
                    human.See(p, window.PairOfCard[size_t(p)]);
        };
        while (window.GameInProgress) {
            if (window.TimerPC->Enabled()) {
                QElapsedTimer clock;
                clock.start();
                window.TimerPC->Elapse();
                result.decisionsUs.push_back(double(clock.nsecsElapsed()) / 1000.0);
                clock.restart();
                window.TimerPC2->Elapse();
                result.decisionsUs.push_back(double(clock.nsecsElapsed()) / 1000.0);
                see();
                window.Timer2Karta->Elapse();
                continue;
            }
            const auto [a, b] = human.Choose(window);
            window.Image1Click(window.CardImage[size_t(a)]);
            window.Image1Click(window.CardImage[size_t(b)]);
            see();
            const bool pair = window.PairOfCard[size_t(a)] == window.PairOfCard[size_t(b)];
            window.Timer2Karta->Elapse();
            if (pair) {
                human.Forget(a);
                human.Forget(b);
            }
        }
        shares += double(window.Score[2]) / 18.0;
    }
    result.computerShare = shares / games;
    return result;
}

} // namespace

void BenchComputer()
{
    QTemporaryDir folder;
    SetProgramFolderForTests(folder.path());
    TLotF window;
    for (int level = 0; level <= 4; ++level) {
        QElapsedTimer clock;
        clock.start();
        LevelResult result = PlayGames(window, level, 200);
        PrintFigure(
            QStringLiteral("level %1: computer's share of pairs, 200 games of 36").arg(level),
            100.0 * result.computerShare, QStringLiteral("%"),
            QStringLiteral("%1 s").arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1));
        const QString decision =
            QStringLiteral("level %1: a card decision with its queries").arg(level);
        PrintFigure(
            decision + QStringLiteral(", median"), Median(result.decisionsUs), QStringLiteral("us"),
            QStringLiteral("goal: under 1000; %1 decisions").arg(result.decisionsUs.size()));
        PrintFigure(decision + QStringLiteral(", 99th pct."), Percentile(result.decisionsUs, 99),
                    QStringLiteral("us"), QStringLiteral("goal: under 1000"));
    }
    SetProgramFolderForTests(QString());
}
