// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the table store with what reaches it from outside: filter texts, the computer
// opponent's statements with any numbers in them, and table files someone else may have
// damaged (pisne.dat is the family's own). Everything must work or raise a VoriziError.
#include "FuzzSupport.h"
#include "game/Strategies.h"
#include "platform/Error.h"
#include "tables/Query.h"
#include "tables/Table.h"
#include "tables/TableDefs.h"

#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Reads the input front to back as numbers and text; past its end everything reads zero.
class TInput
{
public:
    TInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    int Int()
    {
        uint32_t value = 0;
        const size_t n = std::min(sizeof value, size_ - pos_);
        std::memcpy(&value, data_ + pos_, n);
        pos_ += n;
        return int(value);
    }
    // A small number, as pair counts and positions are.
    int Small() { return pos_ < size_ ? int(int8_t(data_[pos_++])) : 0; }
    QString Text(size_t most)
    {
        const size_t n = std::min(most, size_ - pos_);
        QString text = QString::fromLatin1(reinterpret_cast<const char*>(data_ + pos_), qsizetype(n));
        pos_ += n;
        return text;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

QString BoardPath()
{
    return FuzzFolder() + QStringLiteral("hra.dat");
}

void CheckedField(TTable& table, const QString& name, int value)
{
    try {
        table.SetField(name, value);
    } catch (const VoriziError&) {
    }
}

// The board the computer's statements run over, filled with rows of numbers from the input.
void FillBoard(TTable& board, TInput& input)
{
    while (!board.Eof())
        board.Delete();
    const int rows = input.Small() & 15;
    for (int i = 0; i < rows; ++i) {
        board.Insert();
        CheckedField(board, QStringLiteral("CISLO_PARU"), input.Small());
        CheckedField(board, QStringLiteral("CISLO_PORADI"), input.Small());
        CheckedField(board, QStringLiteral("HRAC"), input.Small());
        CheckedField(board, QStringLiteral("POCET_OTOC"), input.Small());
        CheckedField(board, QStringLiteral("UHADNUTA"), input.Small() & 1);
        try {
            board.Post();
        } catch (const VoriziError&) {
            board.Cancel(); // a pair and position given twice
        }
    }
}

void RunStatement(const QStringList& lines)
{
    TQuery query;
    for (const QString& line : lines)
        query.AddLine(line);
    query.Open();
    int seen = 0;
    for (query.First(); !query.Eof(); query.Next())
        ++seen;
    FUZZ_CHECK(seen == query.RecordCount());
    query.Close();
}

void BoardStatements(TInput& input)
{
    TTable board(HraTable(), BoardPath());
    board.Open();
    FillBoard(board, input);

    const QString reference = QLatin1Char('"') + BoardPath() + QLatin1Char('"');
    const int level = input.Int();
    const int pair = input.Int();
    const int firstCard = input.Int();
    RunStatement(Strategy::PairSummary(reference, Strategy::FirstCardHaving(level)));
    RunStatement(Strategy::PairSummary(reference, Strategy::SecondCardHaving(level, pair)));
    RunStatement(Strategy::SeenCardCount(reference));
    RunStatement(Strategy::UnseenPairs(reference));
    RunStatement(Strategy::UnseenCards(reference));
    RunStatement(Strategy::SeenCardsBesides(reference, firstCard));

    board.FindKey(pair, firstCard);
    board.SetRange(pair);
    board.CancelRange();
    board.Locate(QStringLiteral("CISLO_PARU;CISLO_PORADI"), pair, firstCard);

    try {
        board.SetFilter(input.Text(48));
        board.SetFiltered(true);
        int seen = 0;
        for (board.First(); !board.Eof(); board.Next())
            ++seen;
        FUZZ_CHECK(seen == board.RecordCount());
    } catch (const VoriziError&) {
        // A filter not of the shape FIELD=integer is refused with a message.
    }
}

// Reads every row of a table file, and tries a change the program would make.
void DamagedTable(const TTableDef& definition, const QString& path)
{
    TTable table(definition, path);
    try {
        table.Open();
        for (table.First(); !table.Eof(); table.Next())
            for (const TFieldDef& field : definition.fields) {
                table.FieldAsString(QLatin1String(field.name));
                table.FieldAsInteger(QLatin1String(field.name));
            }
        table.RecordCount();
        table.First();
        if (!table.Eof()) {
            table.Edit();
            table.SetField(QLatin1String(definition.fields[0].name), 7);
            table.Post();
        }
        table.Insert();
        table.SetField(QLatin1String(definition.fields[0].name), 1);
        table.SetField(QLatin1String(definition.fields[1].name), 2);
        table.Post();
    } catch (const VoriziError&) {
        // A file that is no table of the game, or a damaged one, is refused with a message.
    }
}

void RemoveTableFile(const QString& path)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv);
    TTable(HraTable(), BoardPath()).CreateTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TInput input(data, size);
    try {
        BoardStatements(input);
    } catch (const VoriziError&) {
        FUZZ_CHECK(false); // the game's own statements over its own board never fail
    }

    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const TTableDef* definition : {&PisneTable(), &HraTable()}) {
        const QString path = FuzzFolder() + QStringLiteral("damaged-") + QLatin1String(definition->fileName);
        RemoveTableFile(path);
        WriteFuzzFile(QStringLiteral("damaged-") + QLatin1String(definition->fileName), bytes);
        DamagedTable(*definition, path);
        RemoveTableFile(path);
    }
    return 0;
}
