// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/TableDefs.h"

namespace {

constexpr TFieldDef kHraFields[] = {
    {"CISLO_PARU", TFieldType::Integer, 0, true},  {"CISLO_PORADI", TFieldType::Integer, 0, true},
    {"PORCIS", TFieldType::AutoInc, 0, false},     {"HRAC", TFieldType::Integer, 0, false},
    {"POCET_OTOC", TFieldType::Integer, 0, false}, {"UHADNUTA", TFieldType::Integer, 0, false},
};
constexpr const char* kHraIndex[] = {"CISLO_PARU", "CISLO_PORADI", "PORCIS"};

constexpr TFieldDef kPisneFields[] = {
    {"SADA", TFieldType::Integer, 0, false},   {"CISLO", TFieldType::Integer, 0, false},
    {"CESTA", TFieldType::Text, 200, false},   {"NAZEV", TFieldType::Text, 200, false},
    {"ADRESAR", TFieldType::Text, 100, false}, {"OZN", TFieldType::Integer, 0, false},
    {"R1", TFieldType::Text, 200, false},      {"R2", TFieldType::Integer, 0, false},
    {"R3", TFieldType::Integer, 0, false},     {"R4", TFieldType::Text, 10, false},
};

constexpr TTableDef kHra{"hra", "hra.dat", kHraFields, kHraIndex, true};
constexpr TTableDef kPisne{"pisne", "pisne.dat", kPisneFields, {}, false};

} // namespace

const TTableDef& HraTable()
{
    return kHra;
}

const TTableDef& PisneTable()
{
    return kPisne;
}
