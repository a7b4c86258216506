// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The family's records: the account kept during a game, the record table, the hall of fame's
// figures, a damaged table and deleting one player.
#include "app/Lot.h"
#include "game/GameRecord.h"
#include "records/RecordStore.h"
#include "records/SinSlavy.h"
#include "support/FileBytes.h"
#include "support/KilledWriter.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"
#include "support/TimerSupport.h"
#include "tables/Sqlite.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <chrono>
#include <memory>
#include <thread>
#include <sqlite3.h>

namespace {

// Pair numbers of an 8-card board by position 1 to 8.
const std::array<int, 57> kBoard8 = [] {
    // Index 0 and positions 9 to 56 stay 0, so only positions 1 to 8 carry a pair number.
    std::array<int, 57> board{};
    // Pair 1 lies at positions 1 and 4, pair 2 at 2 and 6, pair 3 at 3 and 7, and pair 4 at 5 and
    // 8. The traces in forgottenMisses_data rest on this layout.
    const int pairs[] = {1, 2, 3, 1, 4, 2, 3, 4};
    for (int p = 1; p <= 8; ++p)
        board[size_t(p)] = pairs[p - 1];
    return board;
}();

// Builds a person's seat with its pair, miss and forgotten counts. The winner flag is left to
// MarkWinners, which Game calls.
TSeatRecord Person(const char* name, int pairs, int misses, int forgotten)
{
    TSeatRecord seat;
    seat.name = QString::fromUtf8(name);
    seat.pairs = pairs;
    seat.misses = misses;
    seat.forgotten = forgotten;
    return seat;
}

// Only the pair count is set and the name stays empty, matching what a finished recording hands
// out for a computer seat.
TSeatRecord Computer(int pairs)
{
    TSeatRecord seat;
    seat.computer = true;
    seat.pairs = pairs;
    return seat;
}

// The finish time and the 90-second duration are fixed, so the only things that differ between
// crafted games are the card count, the level and the seats.
TGameRecord Game(int cards, int level, std::vector<TSeatRecord> seats)
{
    TGameRecord game;
    game.finished = QDateTime(QDate(2026, 12, 24), QTime(18, 30));
    game.cardCount = cards;
    game.level = level;
    game.durationMs = 90000;
    game.seats = std::move(seats);
    // Runs after the seats are in place, so the winner flags follow the pair counts. For example,
    // Eva with 4 pairs against Adam with 2 makes Eva the winner.
    MarkWinners(game.seats);
    return game;
}

// Four games of Eva (typed three ways) and Adam, two of them against the computer.
void AddCraftedGames(TRecordStore& store)
{
    // Level -1 marks a game between two people with no computer, so it counts toward no level's
    // figures.
    store.Add(Game(12, -1, {Person("Eva", 4, 3, 1), Person("Adam", 2, 4, 2)}));
    store.Add(Game(20, 2, {Person("eva ", 6, 5, 0), Computer(4)}));
    store.Add(Game(12, 2, {Person("EVA", 2, 6, 3), Computer(4)}));
    store.Add(Game(12, 4, {Person("Adam", 3, 5, 1), Computer(3)}));
}

// The record table's file in the test's program folder. Tests remove it or overwrite it to set up
// their case.
QString RecordPath(const TestFolders& folders)
{
    return folders.Program() + QStringLiteral("zaznamy.dat");
}

int GamesIn(const QString& path)
{
    // A fresh store opened on the path reads what is on disk, not what another store still holds.
    TRecordStore store(path);
    store.Open();
    return store.Summary().games;
}

// Returns -1 when no row has the name. It expects every row to have an item in column 0.
int RowOf(QTableWidget* table, const QString& name)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == name)
            return row;
    return -1;
}

// Plays the dealt board to its end: a miss first, then every pair in turn.
void PlayToTheEnd(TLotF& window)
{
    // The miss passes the turn on, so the pairs that follow all go to the next player.
    const auto [c, d] = TwoDifferentCards(window);
    window.Image1Click(window.CardImage[size_t(c)]);
    window.Image1Click(window.CardImage[size_t(d)]);
    // Firing the card timer completes the turn before the next click; without it the next clicks
    // would fall into the same turn.
    FireTimer(*window.Timer2Karta);
    for (int i = 1; i <= window.CardCount; ++i) {
        // Once a pair is found both of its cards are found, so the loop clicks each pair only
        // once, at its lower position.
        if (window.Game.IsFound(i))
            continue;
        const auto [x, y] = PositionsOfPair(window, window.PairOfCard[size_t(i)]);
        window.Image1Click(window.CardImage[size_t(x)]);
        window.Image1Click(window.CardImage[size_t(y)]);
        FireTimer(*window.Timer2Karta);
    }
}

} // namespace

using Turns = QList<QList<int>>; // player, first card, second card

// The tests queue OnNextModal handlers before the action that opens the boxes, in the order the
// boxes are expected to appear.
class TestRecords : public DialogTest
{
    Q_OBJECT
private slots:
    void forgottenMisses_data();
    void forgottenMisses();
    void recordHandedOutOnceAndOnlyForAWholeGame();
    void finishedGameRecordedOnceUnfinishedNever();
    void hallOfFameFromTheWinnersAndTheMenu();
    void figuresOfCraftedRecords();
    void damagedTableIsSetAside_data();
    void damagedTableIsSetAside();
    void damageReportedWhenAGameEnds();
    void damagedAgainKeepsBothCopies();
    void killedWhileRecordingKeepsWholeGames();
    void anotherCopyRecordingAtTheSameMomentIsWaitedFor();
    void deletingOnePlayer_data();
    void deletingOnePlayer();
};

void TestRecords::forgottenMisses_data()
{
    QTest::addColumn<Turns>("turns");
    QTest::addColumn<QList<int>>("misses");    // of players 1 and 2
    QTest::addColumn<QList<int>>("forgotten"); // of players 1 and 2
    QTest::addColumn<QList<int>>("pairs");

    QTest::newRow("a first miss: nothing was seen before")
        << Turns{{1, 1, 2}} << QList<int>{1, 0} << QList<int>{0, 0} << QList<int>{0, 0};
    // Eva sees positions 1 and 2. Adam then turns 4, whose partner at 1 Eva has shown, and misses
    // with 3, so Adam's miss counts as forgotten.
    QTest::newRow("partner seen by the other player, then missed")
        << Turns{{1, 1, 2}, {2, 4, 3}} << QList<int>{1, 1} << QList<int>{0, 1} << QList<int>{0, 0};
    // Eva sees 1 and 2, and Adam misses with 5 and 7. Eva then turns 6, whose partner at 2 she
    // showed herself, and misses with 3.
    QTest::newRow("partner seen by oneself earlier, then missed")
        << Turns{{1, 1, 2}, {2, 5, 7}, {1, 6, 3}} << QList<int>{2, 1} << QList<int>{1, 0}
        << QList<int>{0, 0};
    // Adam's first card is at 2, and its partner at 6 has never been turned, so his miss is not
    // forgotten.
    QTest::newRow("the first card seen before, its partner never: no memory could help")
        << Turns{{1, 1, 2}, {2, 2, 3}} << QList<int>{1, 1} << QList<int>{0, 0} << QList<int>{0, 0};
    // Only the first card's partner matters: 6's partner at 2 was seen, but 5's partner at 8 was
    // not.
    QTest::newRow("only the second card's partner seen: not forgotten")
        << Turns{{1, 1, 2}, {2, 5, 6}} << QList<int>{1, 1} << QList<int>{0, 0} << QList<int>{0, 0};
    // Adam's 4 and 1 are the two cards of pair 1, so this is a found pair rather than a miss.
    QTest::newRow("a found pair is no miss, even when remembered")
        << Turns{{1, 1, 2}, {2, 4, 1}} << QList<int>{1, 0} << QList<int>{0, 0} << QList<int>{0, 1};
    // Eva's second miss begins with 4, whose partner at 1 she has seen, just as Adam's miss did.
    QTest::newRow("the same forgotten partner counts at each miss")
        << Turns{{1, 1, 2}, {2, 4, 3}, {1, 4, 5}} << QList<int>{2, 1} << QList<int>{1, 1}
        << QList<int>{0, 0};
    // Position 0 and position 9 lie off the 8-card board, 3 and 3 is one card twice, and players 3
    // and 0 do not exist among two players. All of these turns are ignored.
    QTest::newRow("turns that cannot be: off the board, the same card twice, no such player")
        << Turns{{1, 0, 2}, {1, 9, 2}, {1, 3, 3}, {3, 1, 2}, {0, 1, 2}} << QList<int>{0, 0}
        << QList<int>{0, 0} << QList<int>{0, 0};
}

void TestRecords::forgottenMisses()
{
    QFETCH(Turns, turns);
    QFETCH(QList<int>, misses);
    QFETCH(QList<int>, forgotten);
    QFETCH(QList<int>, pairs);
    TGameRecorder recorder;
    recorder.Start(kBoard8, 8, {QStringLiteral("Eva"), QStringLiteral("Adam")}, 0, 0,
                   TGameKind::BuiltInPictures);
    for (const QList<int>& turn : turns)
        recorder.Turn(turn[0], turn[1], turn[2]);
    // Seat 0 is player 1 and seat 1 is player 2 of the turns.
    for (size_t seat = 0; seat < 2; ++seat) {
        QCOMPARE(recorder.Seats()[seat].misses, misses[qsizetype(seat)]);
        QCOMPARE(recorder.Seats()[seat].forgotten, forgotten[qsizetype(seat)]);
        QCOMPARE(recorder.Seats()[seat].pairs, pairs[qsizetype(seat)]);
    }
}

void TestRecords::recordHandedOutOnceAndOnlyForAWholeGame()
{
    TGameRecorder recorder;
    const QDateTime end(QDate(2026, 12, 24), QTime(19, 0));
    // Finish hands out nothing before any game has started.
    QVERIFY(!recorder.Finish(end, 1000)); // no game at all

    recorder.Start(kBoard8, 8, {QStringLiteral(" Eva "), QStringLiteral("PC-pokročilý")}, 2, 2,
                   TGameKind::OwnSongs);
    // Eva finds pair 1, then misses with 2 and 3. The computer finds pair 4 and then pair 3.
    recorder.Turn(1, 1, 4);
    recorder.Turn(1, 2, 3);
    recorder.Turn(2, 5, 8);
    recorder.Turn(2, 3, 7);
    QVERIFY(!recorder.Finish(end, 1000)); // pair 2 is still on the board
    // Pair 2, at positions 2 and 6, is the last one, so now the board is cleared and Finish can
    // hand out a record.
    recorder.Turn(2, 2, 6);
    const std::optional<TGameRecord> record = recorder.Finish(end, 61000);
    QVERIFY(record);
    QVERIFY(!recorder.Finish(end, 61000)); // once only
    QCOMPARE(record->cardCount, 8);
    QCOMPARE(record->level, 2);
    QCOMPARE(record->kind, TGameKind::OwnSongs);
    QCOMPARE(record->durationMs, 61000);
    QCOMPARE(record->finished, end);
    QCOMPARE(record->seats.size(), size_t(2));
    // The name is stored trimmed of its spaces.
    QCOMPARE(record->seats[0].name, QStringLiteral("Eva"));
    QVERIFY(record->seats[1].computer);
    QVERIFY(record->seats[1].name.isEmpty());
    QCOMPARE(record->seats[0].pairs, 1);
    // The computer found 3 pairs against Eva's 1, so it alone is the winner.
    QCOMPARE(record->seats[1].pairs, 3);
    QVERIFY(!record->seats[0].winner);
    QVERIFY(record->seats[1].winner);
    // Eva's turn count is her pairs plus her misses: 1 + 1 = 2.
    QCOMPARE(record->seats[0].Turns(), 2);

    // A new deal forgets the old account: nothing is handed out for it.
    recorder.Start(kBoard8, 8, {QStringLiteral("Eva"), QStringLiteral("Adam")}, 0, 0,
                   TGameKind::BuiltInPictures);
    recorder.Turn(1, 1, 4);
    // After Abandon, the account that was started is dropped, so Finish yields nothing.
    recorder.Abandon();
    QVERIFY(!recorder.Finish(end, 0));
}

void TestRecords::finishedGameRecordedOnceUnfinishedNever()
{
    TestFolders folders;
    // Removing the file first ensures the count starts from an empty record table.
    QFile::remove(RecordPath(folders));
    {
        TLotF window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
        OnNextModal([](QWidget* winners) { CloseBox(winners); });
        PlayToTheEnd(window);
        QVERIFY(!window.GameInProgress);
        // The first game's record was handed out when it ended, so asking again adds nothing.
        window.RecordFinishedGame(); // the same game again: not a second record
        QCOMPARE(GamesIn(RecordPath(folders)), 1);

        // A game left half-way for a new one, and one left when the window closes.
        DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
        // PairOfCard[1] is the pair of the card at position 1. Clicking both of its positions
        // finds a pair, so this game is under way before it is left.
        const auto [x, y] = PositionsOfPair(window, window.PairOfCard[1]);
        window.Image1Click(window.CardImage[size_t(x)]);
        window.Image1Click(window.CardImage[size_t(y)]);
        FireTimer(*window.Timer2Karta);
        // On the new deal, x and y come from the previous board. They only serve to put the new
        // game under way, which is then dropped when the window is destroyed at the end of the
        // scope.
        DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
        window.Image1Click(window.CardImage[size_t(x)]);
        window.Image1Click(window.CardImage[size_t(y)]);
        FireTimer(*window.Timer2Karta);
    }
    TRecordStore store(RecordPath(folders));
    store.Open();
    const TRecordSummary summary = store.Summary();
    QCOMPARE(summary.games, 1);
    QCOMPARE(summary.players.size(), size_t(2));
    const TPlayerStats& eva = summary.players[0];
    QCOMPARE(eva.name, QStringLiteral("Eva"));
    // Eva missed first; then Adam found all six pairs.
    QCOMPARE(eva.pairs, 0);
    QCOMPARE(eva.bestTurns, 0); // a lost game is nobody's best
    // Adam's six found pairs make six turns on 12 cards, which become his best game.
    QCOMPARE(summary.players[1].pairs, 6);
    QCOMPARE(summary.players[1].wins, 1);
    QCOMPARE(summary.players[1].bestTurns, 6);
    QCOMPARE(summary.players[1].bestCards, 12);
}

void TestRecords::hallOfFameFromTheWinnersAndTheMenu()
{
    TestFolders folders;
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    // Either control from the winners' box opens the hall of fame: the button when it is visible,
    // otherwise the panel.
    OnNextModal([](QWidget* winners) {
        QWidget* push = winners->findChild<QWidget*>(QStringLiteral("btnSinSlavy"));
        Press(winners, push && push->isVisible() ? QStringLiteral("btnSinSlavy")
                                                 : QStringLiteral("pnlSinSlavy"));
    });
    QStringList shown;
    // This handler answers the second box, the hall of fame opened from the winners' box, and
    // collects the names in its player table.
    OnNextModal([&shown](QWidget* hall) {
        auto* table = hall->findChild<QTableWidget*>(QStringLiteral("tblHraci"));
        for (int row = 0; table && row < table->rowCount(); ++row)
            shown << table->item(row, 0)->text();
        CloseBox(hall);
    });
    PlayToTheEnd(window);
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral("Adam"), QStringLiteral("Eva")}));

    bool opened = false;
    OnNextModal([&opened](QWidget* hall) {
        opened = hall->objectName() == QLatin1String("SinSlavyF");
        CloseBox(hall);
    });
    // The menu path has to open the hall on its own, without any game ending.
    window.actSinSlavy->trigger();
    QVERIFY(opened);
}

void TestRecords::figuresOfCraftedRecords()
{
    TestFolders folders;
    TRecordStore store(RecordPath(folders));
    store.Open();
    AddCraftedGames(store);
    // The hall reads the crafted games directly from the store, with no game window involved.
    TSinSlavyF hall(store, QImage());
    QTableWidget* players = hall.tblHraci;
    // "Eva", "eva " and "EVA" make one row, so only two rows appear.
    QCOMPARE(players->rowCount(), 2);
    // The name as last typed stands for all the ways it was typed.
    const int eva = RowOf(players, QStringLiteral("EVA"));
    const int adam = RowOf(players, QStringLiteral("Adam"));
    QVERIFY(eva >= 0 && adam >= 0);
    struct Expected
    {
        int row;
        int games, wins;
        double rate, pairs, forgotten;
        QString best;
    };
    // Adam's best game is the one he drew with the computer, not the shorter one he lost.
    for (const Expected& e :
         {Expected{eva, 3, 2, 2.0 / 3, 4.0, 4.0 / 3, QStringLiteral("tahů: 11 (20 kartiček)")},
          Expected{adam, 2, 1, 0.5, 2.5, 1.5, QStringLiteral("tahů: 8 (12 kartiček)")}}) {
        QCOMPARE(players->item(e.row, 1)->text(), QString::number(e.games));
        QCOMPARE(players->item(e.row, 2)->text(), QString::number(e.wins));
        // The role holds the unrounded rate, while the text rounds it: 2/3 shows as "67 %" and 0.5
        // as "50 %".
        QCOMPARE(players->item(e.row, 3)->data(Qt::UserRole).toDouble(), e.rate);
        QCOMPARE(players->item(e.row, 3)->text(), QStringLiteral("%1 %").arg(qRound(100 * e.rate)));
        QCOMPARE(players->item(e.row, 4)->data(Qt::UserRole).toDouble(), e.pairs);
        // Czech decimals, whatever the machine's number format.
        QCOMPARE(players->item(e.row, 4)->text(),
                 QString::number(e.pairs, 'f', 1).replace('.', ','));
        QCOMPARE(players->item(e.row, 5)->data(Qt::UserRole).toDouble(), e.forgotten);
        QCOMPARE(players->item(e.row, 6)->text(), e.best);
    }

    // Sorting by a column: the win rate, both ways.
    players->sortItems(3, Qt::DescendingOrder);
    QCOMPARE(players->item(0, 0)->text(), QStringLiteral("EVA"));
    players->sortItems(3, Qt::AscendingOrder);
    QCOMPARE(players->item(0, 0)->text(), QStringLiteral("Adam"));
    players->sortItems(1, Qt::AscendingOrder);
    QCOMPARE(players->item(0, 0)->text(), QStringLiteral("Adam"));

    // Eva's own results against the computer and her chart, oldest game first.
    players->selectRow(RowOf(players, QStringLiteral("EVA")));
    // Eva played two level-2 games and won one. She never played level 4, so it is not mentioned
    // for her.
    QVERIFY(hall.lblProtiPC->text().contains(QStringLiteral("Pokročilý 1 z 2")));
    QVERIFY(!hall.lblProtiPC->text().contains(QStringLiteral("Podvodník")));
    // The chart values are her forgotten misses per game: 1, 0 and 3 across her three games.
    QCOMPARE(hall.Graf->Values(), (std::vector<int>{1, 0, 3}));
    players->selectRow(RowOf(players, QStringLiteral("Adam")));
    QVERIFY(hall.lblProtiPC->text().contains(QStringLiteral("Podvodník 0 z 1")));
    // Adam's forgotten misses are 2 in the game with Eva and 1 in the tie with the computer.
    QCOMPARE(hall.Graf->Values(), (std::vector<int>{2, 1}));

    // The levels: a tie does not beat the computer.
    QTableWidget* levels = hall.tblUrovne;
    // There is one row for each computer level, 0 to 4. Level 2 holds Eva's win and loss, 50 %.
    // Level 4 holds Adam's tie, which counts as 0 % against the computer.
    QCOMPARE(levels->rowCount(), 5);
    const QList<QStringList> expected = {{QStringLiteral("Amatér"), "0", "–"},
                                         {QStringLiteral("Mírně pokročilý"), "0", "–"},
                                         {QStringLiteral("Pokročilý"), "2", "50 %"},
                                         {QStringLiteral("Profesionál"), "0", "–"},
                                         {QStringLiteral("Podvodník"), "1", "0 %"}};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column)
            QCOMPARE(levels->item(row, column)->text(), expected[row][column]);
}

void TestRecords::damagedTableIsSetAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("setAside");
    QTest::newRow("healthy records stay") << "none" << false;
    QTest::newRow("not a table file at all") << "garbage" << true;
    QTest::newRow("a table file of another program") << "foreign" << true;
    QTest::newRow("cut short after its first page") << "truncated" << true;
    QTest::newRow("an empty file starts the records") << "empty" << false;
}

void TestRecords::damagedTableIsSetAside()
{
    QFETCH(QString, damage);
    QFETCH(bool, setAside);
    TestFolders folders;
    const QString path = RecordPath(folders);
    folders.WriteIni("[Vorizi]\r\nMotiv=2\r\n");
    const QByteArray lists = "the family's lists";
    // The song lists and the settings file are read before opening the store, so the test can
    // check that setting the table aside leaves them untouched.
    WriteBytes(folders.Program() + QStringLiteral("pisne.dat"), lists);
    const QByteArray ini = ReadBytes(folders.Ini());
    // 60 rounds of 4 games make 240 games, enough to grow the file past three 4096-byte pages so
    // that it can be cut short.
    if (damage == QLatin1String("none") || damage == QLatin1String("truncated")) {
        TRecordStore store(path);
        store.Open();
        for (int i = 0; i < 60; ++i)
            AddCraftedGames(store);
    }
    if (damage == QLatin1String("garbage"))
        WriteBytes(path, QByteArray(5000, 'x'));
    if (damage == QLatin1String("empty"))
        WriteBytes(path, QByteArray());
    if (damage == QLatin1String("foreign")) {
        // This is a valid table file that holds none of the record tables, only an unrelated one.
        TConnection other(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        other.Execute("CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('ours');");
    }
    if (damage == QLatin1String("truncated")) {
        QFile file(path);
        QVERIFY(file.size() > 3 * 4096);
        // Only the first 4096-byte page is kept.
        QVERIFY(file.resize(4096));
    }
    // The file's bytes just before opening, which a set-aside copy must match exactly.
    const QByteArray before = ReadBytes(path);

    TRecordStore store(path);
    store.Open();
    // SetAsideTo is empty when nothing was set aside. An empty file counts as a fresh start, not
    // as damage.
    QCOMPARE(!store.SetAsideTo().isEmpty(), setAside);
    if (setAside) {
        QCOMPARE(ReadBytes(store.SetAsideTo()), before);
        QVERIFY(TRecordStore::SetAsideMessage(store.SetAsideTo()).contains(store.SetAsideTo()));
        QCOMPARE(store.Summary().games, 0);
    }
    // Either way the records go on.
    store.Add(Game(12, -1, {Person("Eva", 4, 3, 1), Person("Adam", 2, 4, 2)}));
    // The healthy table gives 240 + 1 = 241 games. Every other case, the empty file included,
    // starts from nothing and holds just the new game.
    QCOMPARE(GamesIn(path), damage == QLatin1String("none") ? 241 : 1);
    QCOMPARE(ReadBytes(folders.Program() + QStringLiteral("pisne.dat")), lists);
    QCOMPARE(ReadBytes(folders.Ini()), ini);
}

void TestRecords::damageReportedWhenAGameEnds()
{
    TestFolders folders;
    // 5000 bytes of 'x' are not a table file, so the store sets it aside when the game ends and
    // records the game.
    WriteBytes(RecordPath(folders), QByteArray(5000, 'x'));
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    QString message;
    // The damage message is expected before the winners' box, so its handler is queued first.
    OnNextModal([&message](QWidget* dialog) {
        for (QLabel* label : dialog->findChildren<QLabel*>())
            message += label->text();
        CloseBox(dialog);
    });
    OnNextModal([](QWidget* winners) { CloseBox(winners); });
    PlayToTheEnd(window);
    QVERIFY2(message.contains(QStringLiteral("poškozené")), qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("zaznamy.dat.poskozeny-")));
    // The game that ended is in the new records.
    QCOMPARE(GamesIn(RecordPath(folders)), 1);
}

void TestRecords::damagedAgainKeepsBothCopies()
{
    TestFolders folders;
    const QString path = RecordPath(folders);
    QStringList setAside;
    for (const char filler : {'x', 'y'}) {
        // Each store goes out of scope at the end of its round, so the next round overwrites the
        // file it recreated, and that file is set aside in turn.
        WriteBytes(path, QByteArray(5000, filler));
        TRecordStore store(path);
        store.Open();
        setAside << store.SetAsideTo();
        store.Add(Game(12, -1, {Person("Eva", 4, 3, 1), Person("Adam", 2, 4, 2)}));
    }
    // Even within one second the second copy takes a name of its own.
    QCOMPARE(setAside.size(), 2);
    QVERIFY(setAside[0] != setAside[1]);
    QCOMPARE(ReadBytes(setAside[0]), QByteArray(5000, 'x'));
    QCOMPARE(ReadBytes(setAside[1]), QByteArray(5000, 'y'));
    QCOMPARE(GamesIn(path), 1);
}

void TestRecords::killedWhileRecordingKeepsWholeGames()
{
    TestFolders folders;
    const QString path = RecordPath(folders);
    // Games recorded one after another until the recording process is killed.
    std::unique_ptr<TRecordStore> writer; // opened in the recording process
    // The lambda's argument is unused. Every call records one game of Eva against a level-2
    // computer.
    const int confirmed = WritesBeforeKill(
        [&](int) {
            if (!writer) {
                writer = std::make_unique<TRecordStore>(path);
                writer->Open();
            }
            writer->Add(Game(12, 2, {Person("Eva", 4, 3, 1), Computer(2)}));
        },
        40);
    // confirmed is the number of games the recording process reported before it was killed. The
    // test needs at least 40 of them.
    QVERIFY(confirmed >= 40);

    TRecordStore store(path);
    store.Open();
    QVERIFY(store.SetAsideTo().isEmpty());
    const TRecordSummary summary = store.Summary();
    QVERIFY2(
        summary.games == confirmed || summary.games == confirmed + 1,
        qPrintable(QStringLiteral("%1 games after %2 reported").arg(summary.games).arg(confirmed)));
    // Never half a game: every game stored has its person and its computer.
    QCOMPARE(summary.players.size(), size_t(1));
    QCOMPARE(summary.players[0].games, summary.games);
    // Each stored game adds exactly Eva's 4 pairs, so a partly written game would break this
    // product.
    QCOMPARE(summary.players[0].pairs, 4 * summary.games);
    QCOMPARE(summary.levels[2].games, summary.games);
}

// Two copies of the game share the records: a game ends in one while the other is still
// writing its own. The second waits for the first instead of losing its game to an error.
void TestRecords::anotherCopyRecordingAtTheSameMomentIsWaitedFor()
{
    TestFolders folders;
    const QString path = RecordPath(folders);
    TRecordStore store(path);
    store.Open();
    store.Add(Game(12, -1, {Person("Eva", 4, 3, 1), Person("Adam", 2, 4, 2)}));

    sqlite3* other = nullptr;
    // A second connection to the same file stands in for the other copy of the game.
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    // The exclusive transaction locks the file until the thread commits it 300 ms later, so the
    // Add below runs while the lock is held.
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread otherCopy([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    QString error;
    // An exception is caught and turned into a failure message, so a lost game shows up as a
    // failed check rather than aborting the test run.
    try {
        store.Add(Game(12, 2, {Person("Eva", 4, 3, 1), Computer(2)}));
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    // Joining before closing makes sure the COMMIT has run on the handle before it is closed.
    otherCopy.join();
    sqlite3_close(other);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(GamesIn(path), 2);
    QVERIFY(store.SetAsideTo().isEmpty());
}

void TestRecords::deletingOnePlayer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    // The value passed to done() is the answer read back from the box. A close box gives mrCancel.
    QTest::newRow("yes deletes") << int(mrYes) << true;
    QTest::newRow("no keeps") << int(mrNo) << false;
    QTest::newRow("the close box keeps") << int(mrCancel) << false;
}

void TestRecords::deletingOnePlayer()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    TestFolders folders;
    TRecordStore store(RecordPath(folders));
    store.Open();
    AddCraftedGames(store);
    TSinSlavyF hall(store, QImage());
    hall.tblHraci->selectRow(RowOf(hall.tblHraci, QStringLiteral("EVA")));
    QString question;
    OnNextModal([&](QWidget* dialog) {
        for (QLabel* label : dialog->findChildren<QLabel*>())
            question += label->text();
        static_cast<QDialog*>(dialog)->done(answer);
    });
    hall.DeleteSelectedPlayer();
    // The question names the player as last typed, "EVA", like the table does.
    QVERIFY2(question.contains(QStringLiteral("EVA")), qPrintable(question));

    QCOMPARE(hall.tblHraci->rowCount(), deleted ? 1 : 2);
    QCOMPARE(RowOf(hall.tblHraci, QStringLiteral("EVA")) < 0, deleted);
    const TRecordSummary summary = store.Summary();
    // Eva's games against the computer go with her; the game she played with Adam stays his.
    QCOMPARE(summary.games, deleted ? 2 : 4);
    QCOMPARE(summary.levels[2].games, deleted ? 0 : 2);
    // Adam's level-4 tie is untouched either way.
    QCOMPARE(summary.levels[4].games, 1);
    const auto adam = std::find_if(summary.players.begin(), summary.players.end(),
                                   [](const TPlayerStats& p) { return p.name == "Adam"; });
    QVERIFY(adam != summary.players.end());
    QCOMPARE(adam->games, 2);
    // The summary keeps forgotten misses as a total, 2 + 1 = 3, while the hall's column shows
    // their mean, 1.5.
    QCOMPARE(adam->forgotten, 3);
}

QTEST_MAIN(TestRecords)
#include "test_records.moc"
