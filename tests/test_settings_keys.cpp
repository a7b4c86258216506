// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of vorizi.ini's keys: every key's section and name, and the default of every place
// that reads it, as the settings files of the family's computers have them.
#include "config/SettingsKeys.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>


// Every test works on one vorizi.ini in a temporary folder that lives as long as the object.
class TestSettingsKeys : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString Path() const { return dir_.filePath(QStringLiteral("vorizi.ini")); }

private slots:
    // Runs after every test function and every data row, so each starts without the file.
    void cleanup() { QFile::remove(Path()); }

    void numberReadsHaveTheirSectionNameAndDefault_data();
    void numberReadsHaveTheirSectionNameAndDefault();
    void textKeysHaveTheirSectionAndName_data();
    void textKeysHaveTheirSectionAndName();
    void readersTakeTheirOwnDefaultWhenTheKeyIsMissing();
    void writesGoUnderTheKeysNames();
};

void TestSettingsKeys::numberReadsHaveTheirSectionNameAndDefault_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("def");
    QTest::addColumn<QString>("expectedSection");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<int>("expectedDefault");
    // Puts a reader's actual section, name and default beside the expected ones; the key's name is
    // Latin-1 text.
    const auto row = [](const char* label, const TIntRead& read, const char* section,
                        const char* name, int def) {
        QTest::newRow(label) << read.key.section << QString::fromLatin1(read.key.name) << read.def
                             << QString::fromLatin1(section) << QString::fromLatin1(name) << def;
    };
    using namespace Keys;
    row("game kind at start-up", GameKind::DefaultAtStartup, "Vorizi", "Druh", 0);
    row("game kind in the dialog", GameKind::DefaultInSettingsDialog, "Vorizi", "Druh", 0);
    row("opponent at start-up", AgainstComputer::DefaultAtStartup, "Vorizi", "ProtiKomu", 0);
    row("opponent in the dialog", AgainstComputer::DefaultInSettingsDialog, "Vorizi", "ProtiKomu",
        0);
    row("level at start-up", Level::DefaultAtStartup, "Vorizi", "Obtiznost", 0);
    row("level in a menu game", Level::DefaultInMenuGame, "Vorizi", "Obtiznost", 0);
    row("level in the dialog", Level::DefaultInSettingsDialog, "Vorizi", "Obtiznost", 0);
    // One key can have different defaults per reader: a game from the menu assumes 1 player, the
    // dialog 2.
    row("players in a menu game", PlayerCount::DefaultInMenuGame, "Vorizi", "PocetHracu", 1);
    row("players in the dialog", PlayerCount::DefaultInSettingsDialog, "Vorizi", "PocetHracu", 2);
    row("theme at start-up", Theme::DefaultAtStartup, "Vorizi", "Motiv", 1);
    row("theme in the theme dialog", Theme::DefaultInThemeDialog, "Vorizi", "Motiv", 1);
    row("theme of the other dialogs", Theme::DefaultInDialogs, "Vorizi", "Motiv", 1);
    row("growing cards at start-up", GrowWithWindow::DefaultAtStartup, "Vorizi", "KartyRostou",
        0);
    row("growing cards in the theme dialog", GrowWithWindow::DefaultInThemeDialog, "Vorizi",
        "KartyRostou", 0);
    row("full screen at start-up", FullScreenStart::DefaultAtStartup, "Vorizi", "RunMax", 0);
    row("full screen in the dialog", FullScreenStart::DefaultInSettingsDialog, "Vorizi", "RunMax",
        0);
    row("auto-pick pictures at start-up", AutoPickPictures::DefaultAtStartup, "Vorizi",
        "VyberAutoObr", 0);
    row("auto-pick pictures in the dialog", AutoPickPictures::DefaultInSettingsDialog, "Vorizi",
        "VyberAutoObr", 0);
    row("auto-pick songs at start-up", AutoPickSongs::DefaultAtStartup, "Vorizi", "VyberAutoPisne",
        0);
    row("auto-pick songs in the dialog", AutoPickSongs::DefaultInSettingsDialog, "Vorizi",
        "VyberAutoPisne", 0);
    row("picture layout at start-up", PictureLayout::DefaultAtStartup, "Obrazkove", "Rozmisteni",
        4);
    row("picture layout in a menu game", PictureLayout::DefaultInMenuGame, "Obrazkove",
        "Rozmisteni", 4);
    row("picture layout in the dialog", PictureLayout::DefaultInSettingsDialog, "Obrazkove",
        "Rozmisteni", 4);
    row("picture time at start-up", PictureShowSeconds::DefaultAtStartup, "Obrazkove", "DelkaOtoc",
        3);
    row("picture time in a menu game", PictureShowSeconds::DefaultInMenuGame, "Obrazkove",
        "DelkaOtoc", 3);
    row("picture time in the dialog", PictureShowSeconds::DefaultInSettingsDialog, "Obrazkove",
        "DelkaOtoc", 3);
    row("picture source at start-up", PictureSource::DefaultAtStartup, "Obrazkove", "Typ", 0);
    row("picture source in a menu game", PictureSource::DefaultInMenuGame, "Obrazkove", "Typ", 0);
    row("sound layout at start-up", SoundLayout::DefaultAtStartup, "Audio", "Rozmisteni", 4);
    row("sound layout in a menu game", SoundLayout::DefaultInMenuGame, "Audio", "Rozmisteni", 4);
    // Only the dialog's reader of the sound layout defaults to 1; the others default to 4.
    row("sound layout in the dialog", SoundLayout::DefaultInSettingsDialog, "Audio", "Rozmisteni",
        1);
    row("excerpt at start-up", ExcerptSeconds::DefaultAtStartup, "Audio", "DelkaOtoc", 8);
    // The menu game's excerpt defaults to 12 seconds, while start-up and the dialog use 8.
    row("excerpt in a menu game", ExcerptSeconds::DefaultInMenuGame, "Audio", "DelkaOtoc", 12);
    row("excerpt in the dialog", ExcerptSeconds::DefaultInSettingsDialog, "Audio", "DelkaOtoc", 8);
    row("song source at start-up", SongSource::DefaultAtStartup, "Audio", "Typ", 0);
    row("song source in a menu game", SongSource::DefaultInMenuGame, "Audio", "Typ", 0);
    // Druh appears in two sections: under Vorizi it is the game kind, under Hraci the picture set.
    row("picture set in a menu game", PictureSet::DefaultInMenuGame, "Hraci", "Druh", 0);
}

void TestSettingsKeys::numberReadsHaveTheirSectionNameAndDefault()
{
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(int, def);
    QFETCH(QString, expectedSection);
    QFETCH(QString, expectedName);
    QFETCH(int, expectedDefault);
    QCOMPARE(section, expectedSection);
    QCOMPARE(name, expectedName);
    QCOMPARE(def, expectedDefault);
}

void TestSettingsKeys::textKeysHaveTheirSectionAndName_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expectedName");
    // Text keys carry only a section and a name, without a default.
    const auto row = [](const char* label, const TTextKey& key, const char* name) {
        QTest::newRow(label) << key.section << QString::fromLatin1(key.name)
                             << QString::fromLatin1(name);
    };
    row("first player", Keys::PlayerNames[0], "Hrac");
    row("second player", Keys::PlayerNames[1], "Hrac1");
    row("third player", Keys::PlayerNames[2], "Hrac2");
    row("fourth player", Keys::PlayerNames[3], "Hrac3");
    row("player against the computer", Keys::ComputerGameNames[0], "HracPC1");
    row("the computer", Keys::ComputerGameNames[1], "HracPC2");
}

void TestSettingsKeys::textKeysHaveTheirSectionAndName()
{
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(QString, expectedName);
    // Every player-name key, including the two of a computer game, lives in Hraci.
    QCOMPARE(section, QStringLiteral("Hraci"));
    QCOMPARE(name, expectedName);
}

void TestSettingsKeys::readersTakeTheirOwnDefaultWhenTheKeyIsMissing()
{
    QFile file(Path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file has Typ under Audio and HracPC2, lacks DelkaOtoc, and gives Druh a value that is
    // not a number.
    file.write("[Audio]\r\nTyp=1\r\n[Hraci]\r\nHracPC2=PC-expert\r\nDruh=x\r\n");
    file.close();
    const TIniFile ini(Path());
    // Two readers of one missing key see different values.
    QCOMPARE(ReadSetting(ini, Keys::ExcerptSeconds::DefaultInSettingsDialog), 8);
    QCOMPARE(ReadSetting(ini, Keys::ExcerptSeconds::DefaultInMenuGame), 12);
    // Typ is present, so its value 1 wins over the reader's default 0.
    QCOMPARE(ReadSetting(ini, Keys::SongSource::DefaultInMenuGame), 1);
    // A value that is not a number counts as the reader's default, computed or named.
    QCOMPARE(ReadSetting(ini, Keys::PictureSet::Key, 3), 3);
    QCOMPARE(ReadSetting(ini, Keys::PictureSet::DefaultInMenuGame), 0);
    QCOMPARE(ReadSetting(ini, Keys::ComputerGameNames[1]), QStringLiteral("PC-expert"));
    // A missing text key reads as an empty string.
    QCOMPARE(ReadSetting(ini, Keys::ComputerGameNames[0]), QString());
}

void TestSettingsKeys::writesGoUnderTheKeysNames()
{
    TIniFile ini(Path());
    WriteSetting(ini, Keys::ExcerptSeconds::Key, 5);
    WriteSetting(ini, Keys::PictureShowSeconds::Key, 4);
    WriteSetting(ini, Keys::PlayerNames[0], QStringLiteral("Anička"));
    // Writing a key again replaces its line in place; sections stay in the order of their first
    // write.
    WriteSetting(ini, Keys::ExcerptSeconds::Key, 6);
    // The č of Anička is stored as the single byte 0xE8 of a single-byte code page, not as two
    // UTF-8 bytes.
    QCOMPARE(ReadBytes(Path()), QByteArray("[Audio]\r\nDelkaOtoc=6\r\n"
                                           "[Obrazkove]\r\nDelkaOtoc=4\r\n"
                                           "[Hraci]\r\nHrac=Ani\xe8"
                                           "ka\r\n"));
}

// Only files are read and written here, so no GUI application is built.
QTEST_GUILESS_MAIN(TestSettingsKeys)
#include "test_settings_keys.moc"
