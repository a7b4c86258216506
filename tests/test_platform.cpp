// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: folders, paths, the program's version, the shell and the error guard.
#include "platform/Error.h"
#include "platform/ErrorGuard.h"
#include "platform/FileVersion.h"
#include "platform/IniFile.h"
#include "platform/Folders.h"
#include "platform/PathCase.h"
#include "platform/Shell.h"
#include "platform/WorkingFolder.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstddef>
#include <cstring>
#include <elf.h>
#include <limits>
#include <unistd.h>

namespace {
// Creates missing parent folders, then an empty file; a failed open fails the test through
// QVERIFY, which returns only from this helper.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Sets TMPDIR for the life of the object.
class TmpDir {
public:
    // The constructor saves both variables first, then sets TMPDIR and removes XDG_RUNTIME_DIR for
    // the life of the object.
    explicit TmpDir(const QString& value) : old_(qgetenv("TMPDIR")), runtime_(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("TMPDIR", value.toLocal8Bit());
        qunsetenv("XDG_RUNTIME_DIR");
    }
    ~TmpDir()
    {
        // An empty saved TMPDIR counts as unset and is removed again; XDG_RUNTIME_DIR is put back
        // only when it had a value.
        old_.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", old_);
        if (!runtime_.isEmpty())
            qputenv("XDG_RUNTIME_DIR", runtime_);
    }

private:
    QByteArray old_;
    QByteArray runtime_;
};
} // namespace

class TestPlatform : public DialogTest {
    Q_OBJECT
private slots:
    void tempFolderUnderTmpDir();
    void tempFolderFallsBackWhenItCannotBeMade();
    void programFolderSeamDecidesConfigAndData();
    void readOnlyProgramFolderUsesXdgFolders();
    void gameFilesAndSettingsOfEachLayout_data();
    void gameFilesAndSettingsOfEachLayout();
    void resolvesPathsIgnoringCase_data();
    void resolvesPathsIgnoringCase();
    void fileVersion_data();
    void fileVersion();
    void shellRecorderSeesTargets();
    void guardShowsErrorAndSkipsTheRest();
    void guardShowsTheStandardErrorBox();
};

// The temp folder is TMPDIR plus /vorizi-<euid>/, for example system + "/vorizi-1000/" for euid
// 1000; it is made even though Temp/nove does not exist yet, and must not be readable by group or
// others nor searchable by others.
void TestPlatform::tempFolderUnderTmpDir()
{
    QTemporaryDir dir;
    const QString system = dir.filePath(QStringLiteral("Temp/nove"));
    TmpDir tmp(system);
    const QString user = QStringLiteral("/vorizi-%1/").arg(geteuid());
    QCOMPARE(TempFolderPath(), system + user);
    const QFileInfo made(system + user);
    QVERIFY(made.isDir());
    QCOMPARE(made.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
             QFile::Permissions());
}

// TMPDIR names a plain file, so the folder cannot be made beneath it and the path falls back to
// /tmp/vorizi-<euid>/.
void TestPlatform::tempFolderFallsBackWhenItCannotBeMade()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("soubor"));
    Touch(blocker); // a file where the folder should be
    TmpDir tmp(blocker);
    QCOMPARE(TempFolderPath(), QStringLiteral("/tmp/vorizi-%1/").arg(geteuid()));
}

// The seam sets the program folder, which always ends in a slash; a writable folder keeps
// vorizi.ini and the data beside it, and an empty string restores the folder of the running
// executable.
void TestPlatform::programFolderSeamDecidesConfigAndData()
{
    QTemporaryDir dir;
    SetProgramFolderForTests(dir.path());
    QCOMPARE(ProgramFolder(), dir.path() + QLatin1Char('/'));
    QCOMPARE(ConfigFilePath(), dir.path() + QStringLiteral("/vorizi.ini"));
    QCOMPARE(DataFolder(), dir.path() + QLatin1Char('/'));
    SetProgramFolderForTests(QString());
    QCOMPARE(ProgramFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

// The XDG variables point into a temporary home, so neither the real config nor real data is
// touched.
void TestPlatform::readOnlyProgramFolderUsesXdgFolders()
{
    QTemporaryDir home;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    // A program folder nobody can write to (it does not even exist: an install elsewhere).
    SetProgramFolderForTests(home.filePath(QStringLiteral("usr/lib/vorizi")));
    QCOMPARE(ConfigFilePath(), home.filePath(QStringLiteral("config/vorizi/vorizi.ini")));
    QCOMPARE(DataFolder(), home.filePath(QStringLiteral("data/vorizi/")));
    TIniFile(ConfigFilePath()).WriteInteger(QStringLiteral("Vorizi"), QStringLiteral("Motiv"), 4);
    QCOMPARE(TIniFile(ConfigFilePath()).ReadInteger(QStringLiteral("Vorizi"), QStringLiteral("Motiv"), 1), 4);

    // Where even the XDG folder cannot be made, writing says so.
    const QString blocker = home.filePath(QStringLiteral("soubor"));
    Touch(blocker);
    // XDG_CONFIG_HOME now names a file, so the path is still computed but the folder under it
    // cannot be made; the write must throw a VoriziError with the full path in its text.
    qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());
    SetProgramFolderForTests(home.filePath(QStringLiteral("opt/vorizi")));
    const QString ini = blocker + QStringLiteral("/vorizi/vorizi.ini");
    QCOMPARE(ConfigFilePath(), ini);
    try {
        TIniFile(ini).WriteInteger(QStringLiteral("Vorizi"), QStringLiteral("Motiv"), 2);
        QFAIL("the write was reported as done");
    } catch (const VoriziError& error) {
        QCOMPARE(error.Text(), QStringLiteral("Unable to write to ") + ini);
    }
    // Restored by hand at the end; an empty saved value is treated as unset, as in TmpDir.
    SetProgramFolderForTests(QString());
    oldConfig.isEmpty() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    oldData.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", oldData);
}

// Which copy of vorizi.html exists decides the layout: one beside the program wins even when the
// shared one exists too, a shared folder without the manual is ignored, and with no manual the
// program folder is used.
void TestPlatform::gameFilesAndSettingsOfEachLayout_data()
{
    // Files laid out under a root folder; the program file lies in root/games/.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("gameFiles"); // expected, under the root
    QTest::addColumn<bool>("settingsBeside"); // settings and lists beside the program
    QTest::newRow("a build or portable copy: the manual beside the program")
        << QStringList{QStringLiteral("games/vorizi.html"),
                       QStringLiteral("share/games/vorizi/vorizi.html")}
        << QStringLiteral("games/") << true;
    QTest::newRow("installed: the manual in share/games/vorizi")
        << QStringList{QStringLiteral("share/games/vorizi/vorizi.html"),
                       QStringLiteral("share/games/vorizi/audio/A1.mp3")}
        << QStringLiteral("share/games/vorizi/") << false;
    QTest::newRow("a shared folder without the manual is not the game's")
        << QStringList{QStringLiteral("share/games/vorizi/audio/A1.mp3")}
        << QStringLiteral("games/") << true;
    QTest::newRow("no manual anywhere") << QStringList{} << QStringLiteral("games/") << true;
}

void TestPlatform::gameFilesAndSettingsOfEachLayout()
{
    QFETCH(QStringList, files);
    QFETCH(QString, gameFiles);
    QFETCH(bool, settingsBeside);
    QTemporaryDir root;
    // top ends in a slash so the relative file names and expected folders join to it directly.
    const QString top = root.path() + QLatin1Char('/');
    QVERIFY(QDir().mkpath(top + QStringLiteral("games")));
    for (const QString& file : files)
        Touch(top + file);
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", (top + QStringLiteral("home/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (top + QStringLiteral("home/data")).toLocal8Bit());
    // The program folder can be written (root could write to /usr/games): an installed game
    // still keeps one user's settings in that user's folders.
    SetProgramFolderForTests(top + QStringLiteral("games"));
    QCOMPARE(GameFilesFolder(), top + gameFiles);
    // Asking for an explicit program folder must give the same answer as the folder set through
    // the seam.
    QCOMPARE(GameFilesFolderFor(top + QStringLiteral("games")), top + gameFiles);
    // Settings stay beside the program exactly in the rows whose game files are games/; the
    // installed layout uses the XDG folders even though the program folder is writable here.
    QCOMPARE(ConfigFilePath(), settingsBeside
                                   ? top + QStringLiteral("games/vorizi.ini")
                                   : top + QStringLiteral("home/config/vorizi/vorizi.ini"));
    QCOMPARE(DataFolder(), settingsBeside ? top + QStringLiteral("games/")
                                          : top + QStringLiteral("home/data/vorizi/"));
    SetProgramFolderForTests(QString());
    oldConfig.isEmpty() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    oldData.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", oldData);
}

// Each row asks for a path in some case and expects the spelling on disk; when nothing matches,
// the path asked for comes back unchanged.
void TestPlatform::resolvesPathsIgnoringCase_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact") << "audio/A1.mp3" << "audio/A1.mp3";
    QTest::newRow("file name in another case") << "audio/a1.mp3" << "audio/A1.mp3";
    QTest::newRow("folder and file in another case") << "AUDIO/a10.MP3" << "audio/A10.mp3";
    QTest::newRow("upper-case table file") << "lot/HRA.DAT" << "lot/hra.dat";
    QTest::newRow("nothing matches: unchanged") << "audio/a11.mp3" << "audio/a11.mp3";
    QTest::newRow("a folder is found too") << "Audio" << "audio";
}

void TestPlatform::resolvesPathsIgnoringCase()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    QTemporaryDir dir;
    // A1 and A10 both exist, so a match must cover the whole name, not a prefix; hra.dat is lower
    // case on disk while the row asks in upper case.
    for (const char* name : {"audio/A1.mp3", "audio/A10.mp3", "lot/hra.dat"})
        Touch(dir.filePath(QString::fromLatin1(name)));
    const QString root = dir.path() + QLatin1Char('/');
    QCOMPARE(ResolvePathIgnoringCase(root + asked), root + found);
    // FileExistsIgnoringCase is true only for a file, so the folder row and the unmatched a11 row
    // both expect false.
    QCOMPARE(FileExistsIgnoringCase(root + asked), QFileInfo(root + found).isFile());
}

// Only the program file carries a version record; the test executable has none, and text, cut and
// the far rows are markers turned into damaged copies in fileVersion.
void TestPlatform::fileVersion_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("version");
    QTest::newRow("the program file") << QStringLiteral(VORIZI_PROGRAM_FILE) << "2.0.0.11";
    QTest::newRow("a program without a version record")
        << QCoreApplication::applicationFilePath() << "";
    QTest::newRow("a text file") << QStringLiteral("text") << "";
    QTest::newRow("a cut copy of the program") << QStringLiteral("cut") << "";
    // Offsets near the largest number once overflowed when the section's place was added up.
    QTest::newRow("a copy whose section table lies past every offset")
        << QStringLiteral("far table") << "";
    QTest::newRow("a copy whose section names lie past every offset")
        << QStringLiteral("far names") << "";
    QTest::newRow("no such file") << QStringLiteral("/no/such/file") << "";
}

void TestPlatform::fileVersion()
{
    QFETCH(QString, file);
    QFETCH(QString, version);
    QTemporaryDir dir;
    // text becomes a short ini-like file and cut becomes the first 4096 bytes of the program,
    // which is too short to hold the whole program.
    if (file == QLatin1String("text") || file == QLatin1String("cut")) {
        QFile program(QStringLiteral(VORIZI_PROGRAM_FILE));
        QVERIFY(program.open(QIODevice::ReadOnly));
        const QByteArray bytes =
            file == QLatin1String("text") ? QByteArray("[Vorizi]\r\n") : program.read(4096);
        file = dir.filePath(file);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // The whole program is copied and its header read as a 64-bit ELF header, so
    // VORIZI_PROGRAM_FILE must be a 64-bit ELF file.
    if (file.startsWith(QLatin1String("far "))) {
        QFile program(QStringLiteral(VORIZI_PROGRAM_FILE));
        QVERIFY(program.open(QIODevice::ReadOnly));
        QByteArray bytes = program.readAll();
        Elf64_Ehdr header;
        QVERIFY(bytes.size() > qsizetype(sizeof header));
        std::memcpy(&header, bytes.constData(), sizeof header);
        // The largest signed 64-bit value, written into an unsigned offset field; any section size
        // added to it passes the signed maximum.
        const Elf64_Off far = std::numeric_limits<qint64>::max();
        if (file == QLatin1String("far table")) {
            std::memcpy(bytes.data() + offsetof(Elf64_Ehdr, e_shoff), &far, sizeof far);
        } else {
            // The entry of the section-name table lies at e_shoff plus e_shstrndx entries; for
            // example e_shoff 10000 and e_shstrndx 30 give 10000 + 30 * 64 = 11920, with 64 bytes
            // per Elf64_Shdr.
            const qsizetype names =
                qsizetype(header.e_shoff + header.e_shstrndx * sizeof(Elf64_Shdr));
            // The entry must lie wholly inside the copy before its sh_offset field is overwritten.
            QVERIFY(names + qsizetype(sizeof(Elf64_Shdr)) <= bytes.size());
            std::memcpy(bytes.data() + names + offsetof(Elf64_Shdr, sh_offset), &far, sizeof far);
        }
        file = dir.filePath(QStringLiteral("far"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // Every damaged or missing file must give an empty string rather than a version.
    QCOMPARE(FileVersionString(file), version);
}

// The recorder receives each target in place of the desktop, in call order, and is cleared before
// the checks. ShellUrl turns plain paths into file URLs that keep their fragment and spaces, and
// passes a web address with a query through unchanged.
void TestPlatform::shellRecorderSeesTargets()
{
    QStringList opened;
    SetShellRecorder([&](const QString& target) { opened << target; });
    ShellOpen(QStringLiteral("/opt/vorizi/vorizi.html"));
    ShellOpen(QStringLiteral("mailto:info@vorizi.example.org"));
    SetShellRecorder({});
    QCOMPARE(opened, (QStringList{QStringLiteral("/opt/vorizi/vorizi.html"),
                                  QStringLiteral("mailto:info@vorizi.example.org")}));
    // What the desktop is asked to open.
    QCOMPARE(ShellUrl(QStringLiteral("/opt/vorizi/vorizi.html#kontext-3")).toString(),
             QStringLiteral("file:///opt/vorizi/vorizi.html#kontext-3"));
    QCOMPARE(ShellUrl(QStringLiteral("/home/eva/Moje hry/vorizi.html")).toString(),
             QStringLiteral("file:///home/eva/Moje hry/vorizi.html"));
    QCOMPARE(ShellUrl(QStringLiteral("https://vorizi.example.org/download/vorizi/update.asp?v=2&v2=0"))
                 .toString(),
             QStringLiteral("https://vorizi.example.org/download/vorizi/update.asp?v=2&v2=0"));
}

// Guarded runs the function and returns false if it throws, skipping the rest of it; a
// VoriziError's text goes to the sink as is. A std::bad_alloc is caught and shown too, which makes
// two texts shown, though only the first is checked.
void TestPlatform::guardShowsErrorAndSkipsTheRest()
{
    QStringList shown;
    SetErrorSink([&](const QString& text) { shown << text; });
    QStringList steps;
    const bool done = Guarded([&] {
        steps << QStringLiteral("first");
        throw VoriziError(QStringLiteral("Unable to write to /x/vorizi.ini"));
        steps << QStringLiteral("second");
    });
    const bool plainDone = Guarded([&] { steps << QStringLiteral("plain"); });
    Guarded([] { throw std::bad_alloc(); });
    SetErrorSink({});
    QVERIFY(!done);
    QVERIFY(plainDone);
    QCOMPARE(steps, (QStringList{QStringLiteral("first"), QStringLiteral("plain")}));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], QStringLiteral("Unable to write to /x/vorizi.ini"));
}

void TestPlatform::guardShowsTheStandardErrorBox()
{
    QString boxText;
    int boxIcon = -1;
    // With no sink set, Guarded shows a QMessageBox modally, so the handler is armed before the
    // call; it reads the text and icon, then accepts the box so Guarded can return.
    OnNextModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box);
        boxText = box->text();
        boxIcon = box->icon();
        box->accept();
    });
    Guarded([] { throw VoriziError(QStringLiteral("Tabulka nejde otevřít")); });
    QCOMPARE(boxText, QStringLiteral("Tabulka nejde otevřít"));
    QCOMPARE(boxIcon, int(QMessageBox::Critical));
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
