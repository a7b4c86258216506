// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DamagedTables.h"

#include "tables/Table.h"
#include "tables/TableDefs.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cstring>

QStringList TableDamageKinds()
{
    return {QStringLiteral("empty"), QStringLiteral("text"), QStringLiteral("cut short"),
            QStringLiteral("another table"), QStringLiteral("folder")};
}

void AddTableDamageRows()
{
    QTest::addColumn<QString>("damage");
    for (const QString& kind : TableDamageKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

void MakeDamagedTable(const QString& path, const TTableDef& definition, const QString& kind)
{
    if (kind == QLatin1String("folder")) {
        QDir().mkpath(path);
        return;
    }
    if (kind == QLatin1String("another table") || kind == QLatin1String("cut short")) {
        const bool other = kind == QLatin1String("another table");
        const TTableDef& made =
            other ? (std::strcmp(definition.name, "hra") == 0 ? PisneTable() : HraTable())
                  : definition;
        TTable table(made, path);
        table.CreateTable();
        table.Open();
        for (int i = 1; i <= 200; ++i) { // rows enough for several pages
            table.Insert();
            table.SetField(QString::fromLatin1(made.fields[0].name), i);
            table.SetField(QString::fromLatin1(made.fields[1].name), i);
            table.Post();
        }
        table.Close();
        if (!other) {
            QFile::remove(path + QStringLiteral("-wal"));
            QFile::remove(path + QStringLiteral("-shm"));
            QFile::resize(path, 4096);
        }
        return;
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    if (kind == QLatin1String("text"))
        file.write("Tohle není tabulka hry, jen obyčejný text.\n");
}
