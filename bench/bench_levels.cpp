// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// How strong each computer level is, measured: the levels play through the same strategies and
// board table the game uses (game/), without a window, alone and against a simple model of a
// person whose memory is a number.
#include "game/BoardTable.h"
#include "game/Computer.h"
#include "game/Deal.h"
#include "game/Game.h"
#include "game/Random.h"
#include "tables/Query.h"
#include "tables/Table.h"
#include "tables/TableDefs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kComputer = 2;
constexpr int kPerson = 1;
// How fast the model's memory of a card fades: this much chance of recalling it is lost with
// every turn played (by anyone). Chosen, not measured: at 0.01 a card seen by a person with
// p = 0.9 is still recalled half the time 40 turns later, one seen at p = 0.3 is gone after 30
// turns; a board of 36 cards lasts some 40 to 60 turns between two players.
constexpr double kDecayPerTurn = 0.01;

const char* const kLevelNames[] = {"Amatér", "Mírně pokr.", "Pokročilý", "Profesionál",
                                   "Podvodník"};

// The expected turns of a player with perfect memory (Velleman and Warrington 2013).
double PerfectMemoryTurns(int pairs)
{
    return (3 - 2 * std::log(2.0)) * pairs + 7.0 / 8 - 2 * std::log(2.0);
}

// The board of one game: the model, the board table the levels read, and the computer's choice.
class TBoard
{
public:
    TBoard(TTable& table, TQuery& query, const QString& reference, QRandomGenerator& random)
        : table_(table), query_(query), reference_(reference), random_(random)
    {
    }

    void Deal(int cards, int players)
    {
        game.ResetScores(players);
        game.Deal(DealMenuPairs(cards, 28, random_), cards);
        game.PlayerCount = players;
        EmptyBoardTable(table_);
        FillBoardTable(table_, game.PairOfCard, cards);
    }

    void Turn(int position, bool first)
    {
        first ? game.TurnFirst(position) : game.TurnSecond(position);
        RecordCardTurn(table_, game.PairOfCard[size_t(position)], position, game.CurrentPlayer,
                       false);
    }

    TTurnResult Evaluate()
    {
        const TTurnResult turn = game.Evaluate();
        if (turn.pair) {
            RecordCardTurn(table_, turn.pairNumber, turn.first, turn.player, true);
            RecordCardTurn(table_, turn.pairNumber, turn.second, turn.player, true);
        }
        return turn;
    }

    // The computer's turn at a level, card by card as the window plays it.
    void ComputerTurn(int level)
    {
        TComputerChoice choice(game, &table_, &query_, reference_, random_);
        Turn(choice.FirstCardOfLevel(level), true);
        Turn(choice.SecondCardOfLevel(level), false);
    }

    TGame game;

private:
    TTable& table_;
    TQuery& query_;
    QString reference_;
    QRandomGenerator& random_;
};

// A person whose memory is one number: a card seen face up is recalled afterwards with chance p,
// less kDecayPerTurn for every turn since it was last seen; each decision tries every card anew.
class TPerson
{
public:
    TPerson(double p, quint32 seed) : p_(p), random_(seed) {}

    void NewGame() { recall_.fill(0.0); }

    void See(int position) { recall_[size_t(position)] = std::max(recall_[size_t(position)], p_); }

    void TurnPassed()
    {
        for (double& chance : recall_)
            chance = std::max(0.0, chance - kDecayPerTurn);
    }

    // A pair recalled if there is one; else a card not recalled, and its partner if recalled,
    // else another card not recalled.
    std::pair<int, int> Choose(const TGame& game)
    {
        std::array<int, 57> recalled{}; // position -> recalled now
        std::array<int, 57> byPair{};   // pair -> a recalled position
        std::vector<int> unknown;
        for (int p = 1; p <= game.CardCount; ++p) {
            if (!game.OnBoard(p))
                continue;
            if (random_.generateDouble() < recall_[size_t(p)]) {
                recalled[size_t(p)] = 1;
                const int pair = game.PairOfCard[size_t(p)];
                if (byPair[size_t(pair)])
                    return {byPair[size_t(pair)], p};
                byPair[size_t(pair)] = p;
            } else {
                unknown.push_back(p);
            }
        }
        const auto anyOnBoard = [&](int besides) {
            int card = 0;
            do
                card = 1 + random_.bounded(game.CardCount);
            while (!game.OnBoard(card) || card == besides);
            return card;
        };
        const int first =
            unknown.empty() ? anyOnBoard(0) : unknown[size_t(random_.bounded(int(unknown.size())))];
        const int partner = byPair[size_t(game.PairOfCard[size_t(first)])];
        if (partner && partner != first)
            return {first, partner};
        std::erase(unknown, first);
        const int second = unknown.empty() ? anyOnBoard(first)
                                           : unknown[size_t(random_.bounded(int(unknown.size())))];
        return {first, second};
    }

private:
    double p_;
    QRandomGenerator random_;
    std::array<double, 57> recall_{};
};

struct TSetting
{
    TTable* table;
    TQuery* query;
    QString reference;
};

// Turns a level needs to clear the board alone, over `games` games.
double TurnsAlone(const TSetting& setting, int level, int cards, int games,
                  QRandomGenerator& random)
{
    TBoard board(*setting.table, *setting.query, setting.reference, random);
    long turns = 0;
    for (int g = 0; g < games; ++g) {
        board.Deal(cards, 1);
        for (bool over = false; !over; ++turns) {
            board.ComputerTurn(level);
            over = board.Evaluate().gameOver;
        }
    }
    return double(turns) / games;
}

// The person turns the two cards of their choice.
void PersonTurns(TBoard& board, TPerson& person)
{
    const auto [a, b] = person.Choose(board.game);
    board.Turn(a, true);
    board.Turn(b, false);
}

// Turns the model person needs alone: the check that the model behaves as its anchors say.
double PersonAlone(const TSetting& setting, double p, bool decays, int cards, int games,
                   QRandomGenerator& random)
{
    TBoard board(*setting.table, *setting.query, setting.reference, random);
    TPerson person(p, random.generate());
    long turns = 0;
    for (int g = 0; g < games; ++g) {
        board.Deal(cards, 1);
        person.NewGame();
        for (bool over = false; !over; ++turns) {
            PersonTurns(board, person);
            person.See(board.game.FirstCard);
            person.See(board.game.SecondCard);
            if (decays)
                person.TurnPassed();
            over = board.Evaluate().gameOver;
        }
    }
    return double(turns) / games;
}

// The person's share of wins against a level (a draw counts half), the person starting.
double PersonWins(const TSetting& setting, double p, int level, int cards, int games,
                  QRandomGenerator& random)
{
    TBoard board(*setting.table, *setting.query, setting.reference, random);
    TPerson person(p, random.generate());
    double wins = 0;
    for (int g = 0; g < games; ++g) {
        board.Deal(cards, 2);
        person.NewGame();
        for (bool over = false; !over;) {
            if (board.game.CurrentPlayer == kPerson)
                PersonTurns(board, person);
            else
                board.ComputerTurn(level);
            person.See(board.game.FirstCard);
            person.See(board.game.SecondCard);
            person.TurnPassed();
            over = board.Evaluate().gameOver;
        }
        const int mine = board.game.Score[kPerson];
        const int its = board.game.Score[kComputer];
        wins += mine > its ? 1.0 : mine == its ? 0.5 : 0.0;
    }
    return wins / games;
}

// The memory p at which the person wins half the games, read off the measured points.
QString PlaysLike(const std::vector<double>& ps, const std::vector<double>& wins)
{
    if (wins.front() >= 0.5)
        return QStringLiteral("< %1").arg(ps.front(), 0, 'f', 1);
    for (size_t i = 1; i < ps.size(); ++i)
        if (wins[i] >= 0.5) {
            const double t = (0.5 - wins[i - 1]) / (wins[i] - wins[i - 1]);
            return QStringLiteral("%1").arg(ps[i - 1] + t * (ps[i] - ps[i - 1]), 0, 'f', 2);
        }
    return QStringLiteral("> %1").arg(ps.back(), 0, 'f', 1);
}

// Fewer games on the big boards, where a game without memory lasts hundreds of turns: the
// whole table stays well under a minute.
int GamesAlone(int cards)
{
    return cards <= 12 ? 200 : cards <= 20 ? 100 : cards <= 36 ? 40 : 16;
}

int GamesAgainst(int cards)
{
    return cards <= 12 ? 100 : cards <= 20 ? 60 : cards <= 36 ? 24 : 12;
}

} // namespace

void BenchLevels()
{
    // The board table in memory when the system offers it: every card turned is a commit.
    QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                             ? QStringLiteral("/dev/shm/vorizi-levels-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/vorizi-levels-XXXXXX"));
    const QString path = folder.path() + QStringLiteral("/hra.dat");
    TTable table(HraTable(), path);
    table.CreateTable();
    table.Open();
    TQuery query;
    const TSetting setting{&table, &query, QLatin1Char('"') + path + QLatin1Char('"')};
    // Fixed seeds: the figures repeat from run to run.
    QRandomGenerator seeds(20130901);
    SetSeedSource([&seeds] { return seeds.generate(); });
    QRandomGenerator random(1);
    QElapsedTimer clock;
    clock.start();

    const int boards[] = {12, 20, 36, 56};
    std::printf("  turns to clear the board alone (mean over the games; n pairs)\n");
    std::printf("  %-6s %-7s %9s", "cards", "games", "perfect");
    for (const char* name : kLevelNames)
        std::printf(" %12s", name);
    std::printf(" %9s %9s\n", "model p=1", "n^2");
    for (int cards : boards) {
        const int pairs = cards / 2;
        const int games = GamesAlone(cards);
        std::printf("  %-6d %-7d %9.1f", cards, games, PerfectMemoryTurns(pairs));
        for (int level = 0; level <= 4; ++level)
            std::printf(" %12.1f", TurnsAlone(setting, level, cards, games, random));
        std::printf(" %9.1f %9d\n", PersonAlone(setting, 1.0, false, cards, games, random),
                    pairs * pairs);
    }

    std::printf(
        "  perfect: (3 - 2 ln 2) n + 7/8 - 2 ln 2, the mean of a player with perfect memory\n"
        "  (Velleman and Warrington, Amer. Math. Monthly 120(9), 2013); n^2: the mean of a\n"
        "  player without memory, who turns two cards at random. Every honest level falls\n"
        "  between; Amatér is such a player and lies near n^2; Podvodník reads the cards\n"
        "  and needs exactly n turns, below what any memory allows. model p=1: the person\n"
        "  below with a perfect memory, a check of the model against the first anchor.\n");

    const std::vector<double> ps = {0.1, 0.3, 0.5, 0.7, 0.9};
    std::printf("\n  a person who recalls a card seen with chance p (less %.2f a turn) against "
                "each level:\n  the person's share of wins, a draw counting half; the person "
                "begins\n",
                kDecayPerTurn);
    for (int cards : boards) {
        const int games = GamesAgainst(cards);
        std::printf("  %d cards, %d games a pairing\n  %-10s", cards, games, "p");
        for (const char* name : kLevelNames)
            std::printf(" %12s", name);
        std::printf("\n");
        std::array<std::vector<double>, 5> byLevel;
        for (double p : ps) {
            std::printf("  %-10.1f", p);
            for (int level = 0; level <= 4; ++level) {
                const double share = PersonWins(setting, p, level, cards, games, random);
                byLevel[size_t(level)].push_back(share);
                std::printf(" %11.0f%%", 100 * share);
            }
            std::printf("\n");
        }
        std::printf("  %-10s", "plays like");
        for (int level = 0; level <= 4; ++level)
            std::printf(" %12s",
                        qPrintable(QStringLiteral("p ") + PlaysLike(ps, byLevel[size_t(level)])));
        std::printf("\n");
    }
    std::printf("  (all of it in %.1f s)\n", double(clock.elapsed()) / 1000.0);
    SetSeedSource({});
}
