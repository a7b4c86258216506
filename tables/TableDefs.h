// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>

/// Kind of a declared table field.
enum class TFieldType
{
    Integer,
    AutoInc,
    Text
};

/// One declared field: its name, kind, length in characters (text only) and whether a row
/// must give it a value.
struct TFieldDef
{
    const char* name;
    TFieldType type;
    int size;
    bool required;
};

/// A table the program carries: the name of the table inside its file, the usual file name,
/// the fields in order and the fields of the primary unique index (none: rows are visited in
/// insertion order). A scratch table is rebuilt every deal, so speed matters more than
/// surviving a power cut; any other table is the user's data and every row is kept durably.
struct TTableDef
{
    const char* name;
    const char* fileName;
    std::span<const TFieldDef> fields;
    std::span<const char* const> indexFields;
    bool scratch;
};

/// The board state table "hra": one row per card of the running board.
const TTableDef& HraTable();

/// The media list table "pisne": the user's own pictures (SADA 0) and songs (SADA 100).
const TTableDef& PisneTable();
