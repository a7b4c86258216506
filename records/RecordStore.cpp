// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordStore.h"

#include "platform/Error.h"
#include "platform/Folders.h"
#include "tables/Sqlite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

// Changing the layout means a new number and a conversion of the older files.
constexpr int kSchemaVersion = 1;
// "VRZR": tells our record file from any other SQLite file.
constexpr int kApplicationId = 0x56525a52;

constexpr char kSchema[] = R"(
CREATE TABLE players(id INTEGER PRIMARY KEY, name_key TEXT NOT NULL UNIQUE, name TEXT NOT NULL,
                     games INTEGER NOT NULL DEFAULT 0, wins INTEGER NOT NULL DEFAULT 0,
                     pairs INTEGER NOT NULL DEFAULT 0, forgotten INTEGER NOT NULL DEFAULT 0,
                     best_turns INTEGER NOT NULL DEFAULT 0, best_cards INTEGER NOT NULL DEFAULT 0);
CREATE TABLE versus(player INTEGER NOT NULL, level INTEGER NOT NULL, games INTEGER NOT NULL,
                    wins INTEGER NOT NULL, PRIMARY KEY(player, level)) WITHOUT ROWID;
CREATE TABLE levels(level INTEGER PRIMARY KEY, games INTEGER NOT NULL, beaten INTEGER NOT NULL);
CREATE TABLE games(id INTEGER PRIMARY KEY, finished TEXT NOT NULL, kind INTEGER NOT NULL,
                   cards INTEGER NOT NULL, level INTEGER NOT NULL, duration_ms INTEGER NOT NULL);
CREATE TABLE seats(game INTEGER NOT NULL, seat INTEGER NOT NULL, player INTEGER,
                   pairs INTEGER NOT NULL, misses INTEGER NOT NULL, forgotten INTEGER NOT NULL,
                   winner INTEGER NOT NULL, PRIMARY KEY(game, seat)) WITHOUT ROWID;
CREATE INDEX seats_of_player ON seats(player, game);
)";

bool IsDamage(const TEngineError& error)
{
    return error.Code() == SQLITE_CORRUPT || error.Code() == SQLITE_NOTADB ||
           error.Code() == SQLITE_FORMAT;
}

// Not ours: a table file of another program, or one written by a later version of the game.
class TNotRecords : public VoriziError
{
public:
    TNotRecords() : VoriziError(QStringLiteral("not a record table")) {}
};

} // namespace

bool BetterGame(int turnsA, int cardsA, int turnsB, int cardsB)
{
    // turnsA / pairsA < turnsB / pairsB, in whole numbers.
    const qint64 left = qint64(turnsA) * cardsB;
    const qint64 right = qint64(turnsB) * cardsA;
    if (left != right)
        return left < right;
    return cardsA > cardsB;
}

QString TRecordStore::DefaultPath()
{
    return DataFolder() + QStringLiteral("zaznamy.dat");
}

QString TRecordStore::SetAsideMessage(const QString& setAsideTo)
{
    return QCoreApplication::translate(
               "Records",
               "Záznamy odehraných her byly poškozené. Hra je odložila do souboru %1 a začíná "
               "nové. Seznamy obrázků a písní i nastavení zůstaly beze změny.")
        .arg(setAsideTo);
}

TRecordStore::TRecordStore(QString path) : path_(std::move(path)) {}

TRecordStore::~TRecordStore() = default;

void TRecordStore::OpenFile()
{
    db_ = std::make_unique<TConnection>(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!db_->Db())
        throw VoriziError(db_->OpenError());
    // A game's record reaches the disk before the program goes on; a crash in the middle of a
    // write is rolled back from the journal at the next opening.
    db_->Execute("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF;");
    TStatement version = db_->Prepare("PRAGMA user_version");
    version.Step();
    const qint64 schema = version.Integer(0);
    TStatement application = db_->Prepare("PRAGMA application_id");
    application.Step();
    const qint64 id = application.Integer(0);
    TStatement tables = db_->Prepare("SELECT count(*) FROM sqlite_master");
    tables.Step();
    const qint64 objects = tables.Integer(0);
    if (objects == 0) {
        db_->Execute("BEGIN IMMEDIATE");
        try {
            db_->Execute(kSchema);
            db_->Execute(QByteArray("PRAGMA user_version=") + QByteArray::number(kSchemaVersion) +
                         "; PRAGMA application_id=" + QByteArray::number(kApplicationId) + ";");
            db_->Execute("COMMIT");
        } catch (...) {
            sqlite3_exec(db_->Db(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        return;
    }
    if (id != kApplicationId || schema != kSchemaVersion)
        throw TNotRecords();
    // No full check of every page here: the hall of fame must open at once over years of
    // games. Damage further in shows as an engine error while reading, and Guarded sets the
    // file aside then.
    TStatement ours = db_->Prepare("SELECT count(*) FROM sqlite_master WHERE type='table' AND "
                                   "name IN ('players', 'games', 'seats', 'versus', 'levels')");
    if (!ours.Step() || ours.Integer(0) != 5)
        throw TNotRecords();
}

void TRecordStore::SetAside()
{
    db_.reset();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path_ + QStringLiteral(".poskozeny-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target =
            path_ + QStringLiteral(".poskozeny-") + stamp + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(path_, target))
        throw VoriziError(
            QCoreApplication::translate("Records", "Poškozené záznamy her %1 nelze odložit.")
                .arg(path_));
    // A journal left beside the damaged file belongs to it: the new file must not replay it.
    for (const char* companion : {"-journal", "-wal", "-shm"})
        if (QFileInfo::exists(path_ + QLatin1String(companion)))
            QFile::rename(path_ + QLatin1String(companion), target + QLatin1String(companion));
    setAsideTo_ = target;
}

void TRecordStore::Open()
{
    try {
        OpenFile();
        return;
    } catch (const TEngineError& error) {
        if (!IsDamage(error))
            throw;
    } catch (const TNotRecords&) {
    }
    SetAside();
    OpenFile();
}

template <typename Work> auto TRecordStore::Guarded(Work work)
{
    if (!db_)
        Open();
    try {
        return work();
    } catch (const TEngineError& error) {
        if (!IsDamage(error))
            throw;
    }
    // Damage found while working: the file is set aside and the work done on a new one.
    SetAside();
    OpenFile();
    return work();
}

qint64 TRecordStore::PlayerId(const QString& name)
{
    const QString key = PlayerKey(name);
    {
        TStatement find = db_->Prepare("SELECT id FROM players WHERE name_key=?1");
        find.Bind(1, key);
        if (find.Step()) {
            const qint64 id = find.Integer(0);
            TStatement rename = db_->Prepare("UPDATE players SET name=?2 WHERE id=?1");
            rename.Bind(1, id);
            rename.Bind(2, name.trimmed());
            rename.Step();
            return id;
        }
    }
    TStatement add = db_->Prepare("INSERT INTO players(name_key, name) VALUES(?1, ?2)");
    add.Bind(1, key);
    add.Bind(2, name.trimmed());
    add.Step();
    return db_->LastInsertRowId();
}

void TRecordStore::AddTotals(qint64 player, const TSeatRecord& seat, int cards)
{
    TStatement best = db_->Prepare("SELECT best_turns, best_cards FROM players WHERE id=?1");
    best.Bind(1, player);
    int bestTurns = 0;
    int bestCards = 0;
    if (best.Step()) {
        bestTurns = int(best.Integer(0));
        bestCards = int(best.Integer(1));
    }
    // A player's best game is one they won: in a game lost after a single turn the turn count
    // says nothing of their memory.
    if (seat.winner && (bestTurns == 0 || BetterGame(seat.Turns(), cards, bestTurns, bestCards))) {
        bestTurns = seat.Turns();
        bestCards = cards;
    }
    TStatement update = db_->Prepare(
        "UPDATE players SET games=games+1, wins=wins+?2, pairs=pairs+?3, forgotten=forgotten+?4, "
        "best_turns=?5, best_cards=?6 WHERE id=?1");
    update.Bind(1, player);
    update.Bind(2, seat.winner ? 1 : 0);
    update.Bind(3, seat.pairs);
    update.Bind(4, seat.forgotten);
    update.Bind(5, bestTurns);
    update.Bind(6, bestCards);
    update.Step();
}

void TRecordStore::Add(const TGameRecord& game)
{
    Guarded([&] {
        db_->Execute("BEGIN IMMEDIATE");
        try {
            {
                TStatement insert =
                    db_->Prepare("INSERT INTO games(finished, kind, cards, level, duration_ms) "
                                 "VALUES(?1, ?2, ?3, ?4, ?5)");
                insert.Bind(1, game.finished.toString(Qt::ISODate));
                insert.Bind(2, int(game.kind));
                insert.Bind(3, game.cardCount);
                insert.Bind(4, game.level);
                insert.Bind(5, game.durationMs);
                insert.Step();
            }
            const qint64 gameId = db_->LastInsertRowId();
            const TSeatRecord* computer = nullptr;
            for (const TSeatRecord& seat : game.seats)
                if (seat.computer)
                    computer = &seat;
            const bool againstLevel = computer && game.level >= 0 && game.level <= 4;
            bool beaten = false;
            for (size_t i = 0; i < game.seats.size(); ++i) {
                const TSeatRecord& seat = game.seats[i];
                const qint64 player = seat.computer ? 0 : PlayerId(seat.name);
                TStatement insert = db_->Prepare(
                    "INSERT INTO seats(game, seat, player, pairs, misses, forgotten, winner) "
                    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
                insert.Bind(1, gameId);
                insert.Bind(2, int(i) + 1);
                insert.Bind(3, seat.computer ? QVariant() : QVariant(player));
                insert.Bind(4, seat.pairs);
                insert.Bind(5, seat.misses);
                insert.Bind(6, seat.forgotten);
                insert.Bind(7, seat.winner ? 1 : 0);
                insert.Step();
                if (seat.computer)
                    continue;
                // The totals the hall of fame reads, kept with the game in one transaction.
                AddTotals(player, seat, game.cardCount);
                if (againstLevel) {
                    const bool won = seat.pairs > computer->pairs;
                    beaten = beaten || won;
                    TStatement versus = db_->Prepare(
                        "INSERT INTO versus(player, level, games, wins) VALUES(?1, ?2, 1, ?3) "
                        "ON CONFLICT(player, level) DO UPDATE SET games=games+1, "
                        "wins=wins+excluded.wins");
                    versus.Bind(1, player);
                    versus.Bind(2, game.level);
                    versus.Bind(3, won ? 1 : 0);
                    versus.Step();
                }
            }
            if (againstLevel) {
                TStatement level =
                    db_->Prepare("INSERT INTO levels(level, games, beaten) VALUES(?1, 1, ?2) "
                                 "ON CONFLICT(level) DO UPDATE SET games=games+1, "
                                 "beaten=beaten+excluded.beaten");
                level.Bind(1, game.level);
                level.Bind(2, beaten ? 1 : 0);
                level.Step();
            }
            db_->Execute("COMMIT");
        } catch (...) {
            sqlite3_exec(db_->Db(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    });
}

TRecordSummary TRecordStore::Summary()
{
    return Guarded([&] {
        TRecordSummary summary;
        {
            TStatement games = db_->Prepare("SELECT count(*) FROM games");
            games.Step();
            summary.games = int(games.Integer(0));
        }
        QHash<qint64, size_t> index;
        {
            TStatement players = db_->Prepare(
                "SELECT id, name, games, wins, pairs, forgotten, best_turns, best_cards "
                "FROM players WHERE games>0 ORDER BY id");
            while (players.Step()) {
                TPlayerStats player;
                player.id = players.Integer(0);
                player.name = players.Value(1).toString();
                player.games = int(players.Integer(2));
                player.wins = int(players.Integer(3));
                player.pairs = int(players.Integer(4));
                player.forgotten = int(players.Integer(5));
                player.bestTurns = int(players.Integer(6));
                player.bestCards = int(players.Integer(7));
                index.insert(player.id, summary.players.size());
                summary.players.push_back(player);
            }
        }
        {
            TStatement versus = db_->Prepare("SELECT player, level, games, wins FROM versus");
            while (versus.Step()) {
                const auto found = index.constFind(versus.Integer(0));
                const qint64 level = versus.Integer(1);
                if (found == index.constEnd() || level < 0 || level > 4)
                    continue;
                TVersusLevel& entry = summary.players[*found].versus[size_t(level)];
                entry.games = int(versus.Integer(2));
                entry.wins = int(versus.Integer(3));
            }
        }
        TStatement levels = db_->Prepare("SELECT level, games, beaten FROM levels");
        while (levels.Step()) {
            const qint64 level = levels.Integer(0);
            if (level < 0 || level > 4)
                continue;
            summary.levels[size_t(level)].games = int(levels.Integer(1));
            summary.levels[size_t(level)].beaten = int(levels.Integer(2));
        }
        return summary;
    });
}

std::vector<int> TRecordStore::RecentForgotten(qint64 player, int count)
{
    return Guarded([&] {
        std::vector<int> values;
        TStatement recent =
            db_->Prepare("SELECT forgotten FROM seats WHERE player=?1 ORDER BY game DESC LIMIT ?2");
        recent.Bind(1, player);
        recent.Bind(2, count);
        while (recent.Step())
            values.insert(values.begin(), int(recent.Integer(0)));
        return values;
    });
}

void TRecordStore::DeletePlayer(qint64 player)
{
    Guarded([&] {
        db_->Execute("BEGIN IMMEDIATE");
        try {
            TStatement seats = db_->Prepare("DELETE FROM seats WHERE player=?1");
            seats.Bind(1, player);
            seats.Step();
            TStatement players = db_->Prepare("DELETE FROM players WHERE id=?1");
            players.Bind(1, player);
            players.Step();
            TStatement versus = db_->Prepare("DELETE FROM versus WHERE player=?1");
            versus.Bind(1, player);
            versus.Step();
            // A game that has no person left says nothing of anyone, not even of the computer.
            db_->Execute("DELETE FROM games WHERE id NOT IN "
                         "(SELECT game FROM seats WHERE player IS NOT NULL);"
                         "DELETE FROM seats WHERE game NOT IN (SELECT id FROM games);");
            // The computer's totals counted the player's games: counted again from the games.
            db_->Execute(
                "DELETE FROM levels;"
                "INSERT INTO levels(level, games, beaten) "
                "SELECT g.level, count(*), sum(EXISTS(SELECT 1 FROM seats h JOIN seats c "
                "ON c.game=h.game WHERE h.game=g.id AND h.player IS NOT NULL AND c.player IS NULL "
                "AND h.pairs>c.pairs)) FROM games g WHERE g.level BETWEEN 0 AND 4 AND EXISTS("
                "SELECT 1 FROM seats c WHERE c.game=g.id AND c.player IS NULL) GROUP BY g.level;");
            db_->Execute("COMMIT");
        } catch (...) {
            sqlite3_exec(db_->Db(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    });
}
