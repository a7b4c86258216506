// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Computer levels and their names, layouts and the seasonal picture set.
#include "game/Layouts.h"
#include "settings/Levels.h"

#include <QTest>

class TestLevels : public QObject {
    Q_OBJECT
private slots:
    void computerPlayerName_data();
    void computerPlayerName();
    void levelFromName_data();
    void levelFromName();
    void everyNameGivesItsLevelBack();
    void seasonalPictureSet_data();
    void seasonalPictureSet();
    void layouts_data();
    void layouts();
};

void TestLevels::computerPlayerName_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Each level has a short player name and a longer caption; level 1's name abbreviates its
    // caption.
    QTest::newRow("0") << 0 << "PC-amatér" << "Amatér";
    QTest::newRow("1") << 1 << "PC-mírně pokr." << "Mírně pokročilý";
    QTest::newRow("2 has nothing between PC and the suffix") << 2 << "PC-pokročilý" << "Pokročilý";
    QTest::newRow("3") << 3 << "PC-profesionál" << "Profesionál";
    QTest::newRow("4") << 4 << "PC-podvodník" << "Podvodník";
    // Levels outside 0..4 give a bare "PC" and an empty caption.
    QTest::newRow("7 is just PC") << 7 << "PC" << "";
    QTest::newRow("-1 is just PC") << -1 << "PC" << "";
}

void TestLevels::computerPlayerName()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QCOMPARE(ComputerPlayerName(level), name);
    QCOMPARE(LevelCaption(level), caption);
}

void TestLevels::levelFromName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("level");
    // Level 1's name contains "pokr.", which begins level 2's word too, so the parse must not stop
    // at the shorter match.
    QTest::newRow("level 1 is not read as level 2") << "PC-mírně pokr." << 1;
    QTest::newRow("plain first name") << "Anička" << 0;
    QTest::newRow("just PC") << "PC" << 0;
    QTest::newRow("empty") << "" << 0;
    // The rows show that the level is found from a hyphen-led suffix anywhere in the name,
    // case-sensitively, and that a name without one gives level 0.
    QTest::newRow("suffix inside a longer name") << "Velký PC-podvodník!" << 4;
    QTest::newRow("pokr. after a space is no level") << "PC pokr." << 0;
    QTest::newRow("case matters: -PROF is not found") << "PC-PROFESIONÁL" << 0;
}

void TestLevels::levelFromName()
{
    QFETCH(QString, name);
    QFETCH(int, level);
    QCOMPARE(LevelFromName(name), level);
}

void TestLevels::everyNameGivesItsLevelBack()
{
    // Every level's own name must parse back to that level, so the names and the parse cannot
    // drift apart.
    for (int level = 0; level <= 4; ++level)
        QCOMPARE(LevelFromName(ComputerPlayerName(level)), level);
}

void TestLevels::seasonalPictureSet_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("set");
    // The rows sit on both sides of each boundary: 1 November to 20 December gives set 1, 21
    // December to the end of February set 2, March to May set 3, and June to October set 0.
    QTest::newRow("31 October: children's set") << QDate(2026, 10, 31) << 0;
    QTest::newRow("1 November: Advent") << QDate(2026, 11, 1) << 1;
    QTest::newRow("20 December: still Advent") << QDate(2026, 12, 20) << 1;
    QTest::newRow("21 December: Christmas") << QDate(2026, 12, 21) << 2;
    QTest::newRow("1 January: Christmas") << QDate(2027, 1, 1) << 2;
    // A leap day still falls in the Christmas range.
    QTest::newRow("29 February: Christmas") << QDate(2028, 2, 29) << 2;
    QTest::newRow("1 March: Easter") << QDate(2027, 3, 1) << 3;
    QTest::newRow("31 May: Easter") << QDate(2027, 5, 31) << 3;
    QTest::newRow("1 June: children's set") << QDate(2027, 6, 1) << 0;
}

void TestLevels::seasonalPictureSet()
{
    QFETCH(QDate, date);
    QFETCH(int, set);
    QCOMPARE(SeasonalPictureSet(date), set);
}

void TestLevels::layouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("columns");
    // Each layout's card count divides evenly by its columns; layout 3, for example, gives 30 / 6
    // = 5 rows.
    QTest::newRow("0") << 0 << 12 << 4;
    QTest::newRow("1") << 1 << 16 << 4;
    QTest::newRow("2") << 2 << 20 << 5;
    QTest::newRow("3") << 3 << 30 << 6;
    QTest::newRow("4") << 4 << 36 << 6;
    QTest::newRow("5") << 5 << 40 << 8;
    QTest::newRow("6") << 6 << 48 << 8;
    QTest::newRow("7") << 7 << 56 << 8;
    // Numbers outside 0..7 give no cards and no columns.
    QTest::newRow("8 is none") << 8 << 0 << 0;
    QTest::newRow("-1 is none") << -1 << 0 << 0;
}

void TestLevels::layouts()
{
    QFETCH(int, layout);
    QFETCH(int, cards);
    QFETCH(int, columns);
    QCOMPARE(CardCountForLayout(layout), cards);
    QCOMPARE(ColumnCountForLayout(layout), columns);
}

// No QApplication is created, since these functions use no widgets.
QTEST_APPLESS_MAIN(TestLevels)
#include "test_levels.moc"
