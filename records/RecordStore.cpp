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
CREATE TABLE players(id INTEGER PRIMARY KEY, name_key TEXT NOT NULL UNIQUE, name TEXT NOT NULL);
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
                                   "name IN ('players', 'games', 'seats')");
    if (!ours.Step() || ours.Integer(0) != 3)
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
            for (size_t i = 0; i < game.seats.size(); ++i) {
                const TSeatRecord& seat = game.seats[i];
                const QVariant player = seat.computer ? QVariant() : QVariant(PlayerId(seat.name));
                TStatement insert = db_->Prepare(
                    "INSERT INTO seats(game, seat, player, pairs, misses, forgotten, winner) "
                    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
                insert.Bind(1, gameId);
                insert.Bind(2, int(i) + 1);
                insert.Bind(3, player);
                insert.Bind(4, seat.pairs);
                insert.Bind(5, seat.misses);
                insert.Bind(6, seat.forgotten);
                insert.Bind(7, seat.winner ? 1 : 0);
                insert.Step();
            }
            db_->Execute("COMMIT");
        } catch (...) {
            sqlite3_exec(db_->Db(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    });
}

namespace {

struct TSeatRow
{
    qint64 player = 0; // 0: the computer
    int pairs = 0;
    int misses = 0;
    int forgotten = 0;
    bool winner = false;
};

void AddGame(TRecordSummary& summary, QHash<qint64, size_t>& index, int cards, int level,
             const std::vector<TSeatRow>& seats)
{
    if (seats.empty())
        return;
    ++summary.games;
    const TSeatRow* computer = nullptr;
    for (const TSeatRow& seat : seats)
        if (seat.player == 0)
            computer = &seat;
    const bool againstLevel = computer && level >= 0 && level <= 4;
    bool beaten = false;
    for (const TSeatRow& seat : seats) {
        if (seat.player == 0)
            continue;
        const auto found = index.constFind(seat.player);
        if (found == index.constEnd())
            continue;
        TPlayerStats& player = summary.players[*found];
        ++player.games;
        player.wins += seat.winner ? 1 : 0;
        player.pairs += seat.pairs;
        player.forgotten += seat.forgotten;
        const int turns = seat.pairs + seat.misses;
        if (player.bestTurns == 0 || BetterGame(turns, cards, player.bestTurns, player.bestCards)) {
            player.bestTurns = turns;
            player.bestCards = cards;
        }
        if (againstLevel) {
            TVersusLevel& versus = player.versus[size_t(level)];
            ++versus.games;
            if (seat.pairs > computer->pairs) {
                ++versus.wins;
                beaten = true;
            }
        }
    }
    if (againstLevel) {
        ++summary.levels[size_t(level)].games;
        summary.levels[size_t(level)].beaten += beaten ? 1 : 0;
    }
}

} // namespace

TRecordSummary TRecordStore::Summary()
{
    return Guarded([&] {
        TRecordSummary summary;
        QHash<qint64, size_t> index;
        {
            TStatement players = db_->Prepare("SELECT id, name FROM players ORDER BY id");
            while (players.Step()) {
                TPlayerStats player;
                player.id = players.Integer(0);
                player.name = players.Value(1).toString();
                index.insert(player.id, summary.players.size());
                summary.players.push_back(player);
            }
        }
        // Both tables in the order of the games, merged as they come: no lookup per seat.
        TStatement games = db_->Prepare("SELECT id, cards, level FROM games ORDER BY id");
        TStatement seats = db_->Prepare(
            "SELECT game, player, pairs, misses, forgotten, winner FROM seats ORDER BY game, seat");
        bool seatWaiting = seats.Step();
        std::vector<TSeatRow> rows;
        while (games.Step()) {
            const qint64 id = games.Integer(0);
            rows.clear();
            while (seatWaiting && seats.Integer(0) < id)
                seatWaiting = seats.Step(); // a seat of no game: left out
            while (seatWaiting && seats.Integer(0) == id) {
                rows.push_back({seats.Integer(1), int(seats.Integer(2)), int(seats.Integer(3)),
                                int(seats.Integer(4)), seats.Integer(5) != 0});
                seatWaiting = seats.Step();
            }
            AddGame(summary, index, int(games.Integer(1)), int(games.Integer(2)), rows);
        }
        std::erase_if(summary.players, [](const TPlayerStats& p) { return p.games == 0; });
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
            // A game that has no person left says nothing of anyone, not even of the computer.
            db_->Execute("DELETE FROM games WHERE id NOT IN "
                         "(SELECT game FROM seats WHERE player IS NOT NULL);"
                         "DELETE FROM seats WHERE game NOT IN (SELECT id FROM games);");
            db_->Execute("COMMIT");
        } catch (...) {
            sqlite3_exec(db_->Db(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    });
}
