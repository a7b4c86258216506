// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The INI file: how the game reads and writes vorizi.ini, byte for byte.
#include "platform/Error.h"
#include "platform/IniFile.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>


// One temporary folder serves all tests of the object and is deleted with it.
class TestIniFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString Path() const { return dir_.filePath(QStringLiteral("vorizi.ini")); }

private slots:
    // Runs after each test, so every test starts with no vorizi.ini.
    void cleanup() { QFile::remove(Path()); }

    void readsWithDefaults_data();
    void readsWithDefaults();
    void readsIntegers_data();
    void readsIntegers();
    void writeKeepsEveryOtherLine_data();
    void writeKeepsEveryOtherLine();
    void storesNamesInWindows1250();
    void utf8TypedByHandReadsAsItsBytes();
    void refusesTextOutsideWindows1250();
    void refusedWriteNamesTheFile();
    void hugeGarbageFileIsReadWithoutHanging();
    void writeKeepsFilePermissions();
    void readOnlyFileRefusesTheWrite_data();
    void readOnlyFileRefusesTheWrite();
};

void TestIniFile::readsWithDefaults_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // The sample has CRLF line ends, a key padded with spaces, a commented-out key, and a quoted
    // value whose inner spaces must survive.
    const QByteArray ini = "[Vorizi]\r\nDruh=1\r\n[Hraci]\r\nHrac = Tonda \r\n; Hrac1=skryty\r\n"
                           "Hrac2=\"  Eva  \"\r\n";
    QTest::newRow("section and key in any case") << ini << "vORIZI" << "druh" << "1";
    QTest::newRow("spaces around the value dropped") << ini << "Hraci" << "Hrac" << "Tonda";
    QTest::newRow("quotes around the value dropped") << ini << "Hraci" << "Hrac2" << "  Eva  ";
    QTest::newRow("comment line is no key") << ini << "Hraci" << "Hrac1" << "default";
    QTest::newRow("key of another section") << ini << "Hraci" << "Druh" << "default";
    QTest::newRow("missing section") << ini << "Audio" << "Druh" << "default";
    QTest::newRow("empty file") << QByteArray() << "Vorizi" << "Druh" << "default";
    // Reading stops at the first match: k=1.
    QTest::newRow("first of two same keys wins")
        << QByteArray("[A]\nk=1\nk=2\n") << "A" << "k" << "1";
    // [a] matches A in any case, but only the first A section is searched, and it has no k.
    QTest::newRow("second section of the same name is not read")
        << QByteArray("[A]\nx=1\n[B]\n[a]\nk=2\n") << "A" << "k" << "default";
    // "garbage" has no '=', so the reader skips it and still finds k=3.
    QTest::newRow("line without '=' is passed over")
        << QByteArray("[A]\ngarbage\nk=3") << "A" << "k" << "3";
}

void TestIniFile::readsWithDefaults()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    WriteBytes(Path(), file);
    // Each row writes its bytes as they are and reads with the default "default".
    QCOMPARE(TIniFile(Path()).ReadString(section, key, QStringLiteral("default")), expected);
}

void TestIniFile::readsIntegers_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    // Only a whole 32-bit integer with optional sign and surrounding spaces is read; every other
    // row must give the default 99.
    QTest::newRow("plain") << QByteArray("45") << 45;
    QTest::newRow("negative") << QByteArray("-1") << -1;
    QTest::newRow("spaces around") << QByteArray("  7  ") << 7;
    QTest::newRow("text") << QByteArray("tri") << 99;
    QTest::newRow("number then text") << QByteArray("3s") << 99;
    QTest::newRow("decimal point") << QByteArray("2.5") << 99;
    QTest::newRow("empty") << QByteArray("") << 99;
    QTest::newRow("only a sign") << QByteArray("-") << 99;
    QTest::newRow("too large for 32 bits") << QByteArray("99999999999") << 99;
}

void TestIniFile::readsIntegers()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    // The value sits between CRLF line ends, as the game writes them.
    WriteBytes(Path(), "[Audio]\r\nDelkaOtoc=" + value + "\r\n");
    QCOMPARE(TIniFile(Path()).ReadInteger(QStringLiteral("Audio"), QStringLiteral("DelkaOtoc"), 99),
             expected);
}

void TestIniFile::writeKeepsEveryOtherLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("no file: new file with the section")
        << QByteArray() << "Vorizi" << "Motiv" << QByteArray("[Vorizi]\r\nMotiv=5\r\n");
    // The key name takes the case the caller writes, while the header keeps its own case
    // "[vorizi]". Every other line stays as it was.
    QTest::newRow("existing key replaced in place, its case as written")
        << QByteArray("; moje\r\n[vorizi]\r\nMOTIV=1\r\nRunMax=0\r\n[Jine]\r\nx=y\r\n")
        << "Vorizi" << "Motiv"
        << QByteArray("; moje\r\n[vorizi]\r\nMotiv=5\r\nRunMax=0\r\n[Jine]\r\nx=y\r\n");
    QTest::newRow("new key at the end of its section, before the blank line")
        << QByteArray("[Vorizi]\r\nDruh=0\r\n\r\n[Audio]\r\nTyp=1\r\n") << "Vorizi" << "Motiv"
        << QByteArray("[Vorizi]\r\nDruh=0\r\nMotiv=5\r\n\r\n[Audio]\r\nTyp=1\r\n");
    // The file ends without a line end. One is added before the new section, which is written with
    // CRLF.
    QTest::newRow("new section at the end of the file")
        << QByteArray("[Audio]\r\nTyp=1") << "Vorizi" << "Motiv"
        << QByteArray("[Audio]\r\nTyp=1\r\n[Vorizi]\r\nMotiv=5\r\n");
    // A file with LF line ends gets the new key with LF, not CRLF.
    QTest::newRow("unix line ends stay unix")
        << QByteArray("[Neznama]\nklic=hodnota\n[Vorizi]\nDruh=0\n") << "Vorizi" << "Motiv"
        << QByteArray("[Neznama]\nklic=hodnota\n[Vorizi]\nDruh=0\nMotiv=5\n");
    QTest::newRow("section header as the last line without a line end")
        << QByteArray("[Vorizi]") << "Vorizi" << "Motiv"
        << QByteArray("[Vorizi]\r\nMotiv=5\r\n");
}

void TestIniFile::writeKeepsEveryOtherLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    // An empty before means no file at all, which cleanup ensures, so the write must create the
    // file.
    if (!before.isEmpty())
        WriteBytes(Path(), before);
    TIniFile(Path()).WriteInteger(section, key, 5);
    QCOMPARE(ReadBytes(Path()), after);
    // A second TIniFile reads the written value back from the file, not from the first object.
    QCOMPARE(TIniFile(Path()).ReadInteger(section, key, 0), 5);
}

void TestIniFile::storesNamesInWindows1250()
{
    // One object both writes and reads; the read uses other cases for section and key and must
    // still match.
    TIniFile ini(Path());
    ini.WriteString(QStringLiteral("Hraci"), QStringLiteral("Hrac"), QStringLiteral("Šárka"));
    ini.WriteString(QStringLiteral("Hraci"), QStringLiteral("Hrac1"), QStringLiteral("Jiří Ďábel"));
    // Each character is stored as one Windows-1250 byte with CRLF line ends. The literal is split
    // so the hex escape ends before the letters that follow.
    QCOMPARE(ReadBytes(Path()),
             QByteArray("[Hraci]\r\nHrac=\x8A\xE1rka\r\nHrac1=Ji\xF8\xED \xCF\xE1" "bel\r\n"));
    QCOMPARE(ini.ReadString(QStringLiteral("hraci"), QStringLiteral("HRAC"), QString()),
             QStringLiteral("Šárka"));
    QCOMPARE(ini.ReadString(QStringLiteral("Hraci"), QStringLiteral("Hrac1"), QString()),
             QStringLiteral("Jiří Ďábel"));
}

void TestIniFile::utf8TypedByHandReadsAsItsBytes()
{
    WriteBytes(Path(), QStringLiteral("[Hraci]\nHrac=Šárka\n").toUtf8());
    // Each byte of the UTF-8 text is a Windows-1250 character of its own.
    QCOMPARE(TIniFile(Path()).ReadString(QStringLiteral("Hraci"), QStringLiteral("Hrac"), QString()),
             QStringLiteral("Ĺ\u00A0Ăˇrka"));
}

void TestIniFile::refusesTextOutsideWindows1250()
{
    WriteBytes(Path(), "[Hraci]\r\nHrac=Eva\r\n");
    TIniFile ini(Path());
    // Each name holds characters Windows-1250 lacks. The write must throw with the name in its
    // text, and the file must keep its bytes.
    for (const QString& name : {QStringLiteral("Ωmega"), QStringLiteral("kočka 🐱")}) {
        try {
            ini.WriteString(QStringLiteral("Hraci"), QStringLiteral("Hrac"), name);
            QFAIL("a name the file cannot hold was accepted");
        } catch (const VoriziError& error) {
            QVERIFY2(error.Text().contains(name), qPrintable(error.Text()));
        }
    }
    QCOMPARE(ReadBytes(Path()), QByteArray("[Hraci]\r\nHrac=Eva\r\n"));
}

void TestIniFile::refusedWriteNamesTheFile()
{
    // A folder that does not exist refuses every write, even for root.
    const QString path = dir_.filePath(QStringLiteral("chybi/vorizi.ini"));
    try {
        TIniFile(path).WriteInteger(QStringLiteral("Vorizi"), QStringLiteral("Motiv"), 2);
        QFAIL("the write was reported as done");
    } catch (const VoriziError& error) {
        // The message names the full path of the file.
        QCOMPARE(error.Text(), QStringLiteral("Unable to write to ") + path);
    }
    // A failed write leaves no file behind.
    QVERIFY(!QFile::exists(path));
}

void TestIniFile::hugeGarbageFileIsReadWithoutHanging()
{
    // Ten MiB of random bytes from a fixed seed, so the file is the same on every run.
    QByteArray garbage(10 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator random(1250);
    for (char& c : garbage)
        c = char(random.bounded(256));
    // The 20-byte literal replaces the first 20 bytes with a section whose Motiv value is no
    // integer. Both reads must give their defaults, without hanging.
    garbage.replace(0, 20, "[Vorizi]\nMotiv=x[[=\n");
    WriteBytes(Path(), garbage);
    TIniFile ini(Path());
    QCOMPARE(ini.ReadInteger(QStringLiteral("Vorizi"), QStringLiteral("Motiv"), 1), 1);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Hraci"), QStringLiteral("Druh"), 3), 3);
    // Writing keeps the garbage and adds the key where a reader finds it.
    ini.WriteInteger(QStringLiteral("Audio"), QStringLiteral("Typ"), 1);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Audio"), QStringLiteral("Typ"), 0), 1);
    // The new key is appended after the garbage, which stays as a prefix byte for byte.
    QVERIFY(ReadBytes(Path()).startsWith(garbage));
}

void TestIniFile::writeKeepsFilePermissions()
{
    WriteBytes(Path(), "[Vorizi]\r\n");
    // Mode 0600: only the owner may read and write.
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
    TIniFile(Path()).WriteInteger(QStringLiteral("Vorizi"), QStringLiteral("Motiv"), 3);
    // Qt reports the owner's bits also as the User flags for the file's owner. Masking with 0x7777
    // keeps every permission flag, so any extra bit granted by the write would fail.
    QCOMPARE(QFile::permissions(Path()) & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // Only vorizi.ini is left in the folder, with no temporary or backup file.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("vorizi.ini")});
}

void TestIniFile::readOnlyFileRefusesTheWrite_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ownedByAnother");
    QTest::addColumn<bool>("written");
    QTest::newRow("made read-only (0444)") << 0444 << false << false;
    QTest::newRow("read-only for the owner too (0400)") << 0400 << false << false;
    QTest::newRow("writable (0644)") << 0644 << false << true;
    // Root may write anything; only the file's own mode tells whether it was made read-only.
    QTest::newRow("another user's writable file, root writes (0644)") << 0644 << true << true;
    QTest::newRow("another user's read-only file, root writes (0444)") << 0444 << true << false;
}

void TestIniFile::readOnlyFileRefusesTheWrite()
{
    QFETCH(int, mode);
    QFETCH(bool, ownedByAnother);
    QFETCH(bool, written);
    constexpr uid_t kNobody = 65534;
    // Changing a file's owner needs root, so these rows are skipped for other users.
    if (ownedByAnother && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    const QByteArray before = "[Vorizi]\r\nMotiv=1\r\n";
    WriteBytes(Path(), before);
    const QByteArray path = QFile::encodeName(Path());
    QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
    if (ownedByAnother)
        QCOMPARE(::chown(path.constData(), kNobody, kNobody), 0);
    // Owner and group expected after the write: those of the running user, or the ones given by
    // chown.
    const uid_t owner = ownedByAnother ? kNobody : ::geteuid();
    const gid_t group = ownedByAnother ? kNobody : ::getegid();

    bool refused = false;
    try {
        TIniFile(Path()).WriteInteger(QStringLiteral("Vorizi"), QStringLiteral("Motiv"), 4);
    } catch (const VoriziError& error) {
        refused = true;
        QCOMPARE(error.Text(), QStringLiteral("Unable to write to ") + Path());
    }
    QCOMPARE(refused, !written);
    // A refused write leaves the bytes as they were; a done write replaces Motiv in place.
    QCOMPARE(ReadBytes(Path()), written ? QByteArray("[Vorizi]\r\nMotiv=4\r\n") : before);
    struct stat after {};
    QCOMPARE(::stat(path.constData(), &after), 0);
    // Mode, owner and group must be the same after the write as before, whether it was done or
    // refused.
    QCOMPARE(int(after.st_mode & 07777), mode);
    QCOMPARE(after.st_uid, owner);
    QCOMPARE(after.st_gid, group);
    // No temporary or backup file may remain beside the file.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("vorizi.ini")});
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_ini_file.moc"
