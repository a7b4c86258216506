// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/BoardTable.h"

#include "tables/Table.h"

bool AddBoardRow(TTable& table, const TBoardRow& row)
{
    table.Insert();
    table.SetField(QStringLiteral("CISLO_PARU"), row.pair);
    table.SetField(QStringLiteral("CISLO_PORADI"), row.position);
    table.SetField(QStringLiteral("HRAC"), row.player);
    table.SetField(QStringLiteral("POCET_OTOC"), row.turns);
    table.SetField(QStringLiteral("UHADNUTA"), row.found ? 1 : 0);
    try {
        table.Post();
        return true;
    } catch (const std::exception&) {
        table.Cancel(); // the card stays on the board without its row
        return false;
    }
}

// The loop stops only once Eof holds, so each Delete must leave the cursor on the following row or
// at the end.
void EmptyBoardTable(TTable& table)
{
    table.First();
    while (!table.Eof())
        table.Delete();
}

// pairOfCard is 1-based and slot 0 is unused. Positions stop at 56 whatever cardCount says:
// cardCount 60 gives rows 1..56. A row the table refuses is simply missing, because AddBoardRow's
// result is ignored here.
void FillBoardTable(TTable& table, const std::array<int, 57>& pairOfCard, int cardCount)
{
    for (int i = 1; i <= cardCount && i <= 56; ++i)
        AddBoardRow(table, {pairOfCard[size_t(i)], i, 0, 0, false});
}

// The turn count is read before Edit. A found card keeps its count and gets UHADNUTA 1. Any other
// turn raises the count, for example from 2 to 3. The key fields are written back with the values
// they were found by.
void RecordCardTurn(TTable& table, int pair, int position, int player, bool found)
{
    if (!table.FindKey(pair, position))
        return;
    const int turns = table.FieldAsInteger(QStringLiteral("POCET_OTOC"));
    table.Edit();
    table.SetField(QStringLiteral("CISLO_PARU"), pair);
    table.SetField(QStringLiteral("CISLO_PORADI"), position);
    table.SetField(QStringLiteral("HRAC"), player);
    if (found) {
        table.SetField(QStringLiteral("UHADNUTA"), 1);
    } else {
        table.SetField(QStringLiteral("POCET_OTOC"), turns + 1);
        table.SetField(QStringLiteral("UHADNUTA"), 0);
    }
    // A refused Post is cancelled so the table leaves edit state; that turn is then not recorded.
    try {
        table.Post();
    } catch (const std::exception&) {
        table.Cancel();
    }
}
