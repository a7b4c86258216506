// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The working folders of running copies: private to their user, one for each copy, tidied up.
#include "platform/Error.h"
#include "platform/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// TMPDIR and XDG_RUNTIME_DIR of the test's choice, for the life of the object.
class Environment
{
public:
    Environment(const QString& tmpDir, const QString& runtimeDir)
        : tmpDir_(qgetenv("TMPDIR")), runtimeDir_(qgetenv("XDG_RUNTIME_DIR"))
    {
        Set("TMPDIR", tmpDir);
        Set("XDG_RUNTIME_DIR", runtimeDir);
    }
    ~Environment()
    {
        Set("TMPDIR", QString::fromLocal8Bit(tmpDir_));
        Set("XDG_RUNTIME_DIR", QString::fromLocal8Bit(runtimeDir_));
    }

private:
    static void Set(const char* name, const QString& value)
    {
        value.isEmpty() ? qunsetenv(name) : qputenv(name, value.toLocal8Bit());
    }
    QByteArray tmpDir_;
    QByteArray runtimeDir_;
};

struct stat Lstat(const QString& path)
{
    struct stat info
    {
    };
    lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// A real folder of this user that nobody else may enter.
bool IsPrivate(const QString& path)
{
    const struct stat info = Lstat(path);
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 0777) == 0700;
}

void MakeOld(const QString& path)
{
    const timeval hourAgo{time(nullptr) - 3600, 0};
    const timeval times[2] = {hourAgo, hourAgo};
    QCOMPARE(utimes(QFile::encodeName(path).constData(), times), 0);
}

QString UserFolderName()
{
    return QStringLiteral("vorizi-%1").arg(geteuid());
}

// Runs `work` in a child process as user `uid` and returns its exit code (-1 when it did
// not end normally).
int AsUser(uid_t uid, const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)
            _exit(90);
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

class TestWorkingFolder : public QObject
{
    Q_OBJECT
private slots:
    void userFolderPlace_data();
    void userFolderPlace();
    void plantedFolderIsNeverUsed_data();
    void plantedFolderIsNeverUsed();
    void everyCopyHasItsOwnFolder();
    void foldersLeftBehindAreTidied();
    void anotherUserCannotReachTheBoard();
};

void TestWorkingFolder::userFolderPlace_data()
{
    QTest::addColumn<int>("runtimeMode"); // -1: the desktop gives no runtime folder
    QTest::addColumn<bool>("underRuntime");
    QTest::newRow("the runtime folder of the desktop") << 0700 << true;
    QTest::newRow("a runtime folder open to others is passed over") << 0755 << false;
    QTest::newRow("no runtime folder") << -1 << false;
}

void TestWorkingFolder::userFolderPlace()
{
    QFETCH(int, runtimeMode);
    QFETCH(bool, underRuntime);
    QTemporaryDir tmp;
    QTemporaryDir runtime;
    if (runtimeMode >= 0)
        QCOMPARE(chmod(QFile::encodeName(runtime.path()).constData(), mode_t(runtimeMode)), 0);
    Environment environment(tmp.path(), runtimeMode >= 0 ? runtime.path() : QString());
    const QString expected =
        underRuntime ? runtime.path() + QStringLiteral("/vorizi/")
                     : tmp.path() + QLatin1Char('/') + UserFolderName() + QLatin1Char('/');
    QCOMPARE(TempFolderPath(), expected);
    QVERIFY(IsPrivate(expected));
    // Asked again, the same folder.
    QCOMPARE(TempFolderPath(), expected);
}

void TestWorkingFolder::plantedFolderIsNeverUsed_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("a folder open to everybody") << "open";
    QTest::newRow("a link to somebody's folder") << "link";
    QTest::newRow("a file") << "file";
    QTest::newRow("a folder of another user") << "foreign";
}

void TestWorkingFolder::plantedFolderIsNeverUsed()
{
    QFETCH(QString, planted);
    QTemporaryDir tmp;
    QTemporaryDir elsewhere;
    const QString place = tmp.filePath(UserFolderName());
    const QByteArray placeName = QFile::encodeName(place);
    if (planted == QLatin1String("open")) {
        QVERIFY(QDir().mkdir(place));
        QCOMPARE(chmod(placeName.constData(), 0777), 0);
    } else if (planted == QLatin1String("link")) {
        QCOMPARE(symlink(QFile::encodeName(elsewhere.path()).constData(), placeName.constData()),
                 0);
    } else if (planted == QLatin1String("file")) {
        QFile file(place);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("planted");
    } else {
        if (geteuid() != 0)
            QSKIP("Only root can plant a folder of another user here.");
        QVERIFY(QDir().mkdir(place));
        QCOMPARE(chmod(placeName.constData(), 0777), 0);
        QCOMPARE(chown(placeName.constData(), 60001, 60001), 0);
    }
    const struct stat before = Lstat(place);
    Environment environment(tmp.path(), QString());

    QString copyFolder;
    QString userFolder;
    {
        TWorkingFolder folder;
        copyFolder = folder.Path();
        userFolder = TempFolderPath();
        QVERIFY2(!copyFolder.startsWith(place + QLatin1Char('/')), qPrintable(copyFolder));
        QVERIFY2(IsPrivate(copyFolder), qPrintable(copyFolder));
        QVERIFY(IsPrivate(QFileInfo(copyFolder.chopped(1)).path()));
    }
    // The planted thing is left as it was, and nothing was made through it.
    const struct stat after = Lstat(place);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    // The copy's folder is gone, and so is a user folder made for this copy alone.
    QVERIFY(!QFileInfo::exists(copyFolder));
    QStringList left =
        QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    left.removeAll(UserFolderName());
    // Each TempFolderPath() without the trusted folder makes a new one; only the copy's own
    // is removed with it, the extra one asked for above stays empty.
    QVERIFY(left.size() <= 1);
    for (const QString& name : left)
        QVERIFY(QDir(tmp.filePath(name)).isEmpty());
}

void TestWorkingFolder::everyCopyHasItsOwnFolder()
{
    QTemporaryDir tmp;
    Environment environment(tmp.path(), QString());
    QString first;
    QString second;
    {
        TWorkingFolder one;
        TWorkingFolder two;
        first = one.Path();
        second = two.Path();
        QVERIFY(first != second);
        QVERIFY(IsPrivate(first));
        QVERIFY(IsPrivate(second));
        QCOMPARE(QFileInfo(first.chopped(1)).path(), QFileInfo(second.chopped(1)).path());
        QFile board(first + QStringLiteral("hra.dat"));
        QVERIFY(board.open(QIODevice::WriteOnly));
    }
    QVERIFY(!QFileInfo::exists(first));
    QVERIFY(!QFileInfo::exists(second));
}

void TestWorkingFolder::foldersLeftBehindAreTidied()
{
    QTemporaryDir tmp;
    Environment environment(tmp.path(), QString());
    const QString user = TempFolderPath();
    const auto make = [&](const QString& name, bool old) {
        const QString path = user + name;
        QDir().mkdir(path);
        QFile board(path + QStringLiteral("/hra.dat"));
        board.open(QIODevice::WriteOnly);
        board.close();
        if (old)
            MakeOld(path);
        return path;
    };
    const QString stale = make(QStringLiteral("lot-stale1"), true);
    const QString held = make(QStringLiteral("lot-held01"), true);
    const QString fresh = make(QStringLiteral("lot-fresh1"), false);
    const QString other = make(QStringLiteral("notes"), true);
    // A running copy holds its folder.
    const int lock = open(QFile::encodeName(held).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(lock >= 0);
    QCOMPARE(flock(lock, LOCK_EX | LOCK_NB), 0);

    {
        TWorkingFolder folder;
        QVERIFY(!QFileInfo::exists(stale));
        QVERIFY(QFileInfo::exists(held + QStringLiteral("/hra.dat")));
        QVERIFY(QFileInfo::exists(fresh)); // may be a copy that is just starting
        QVERIFY(QFileInfo::exists(other));
    }
    close(lock);
}

void TestWorkingFolder::anotherUserCannotReachTheBoard()
{
    if (geteuid() != 0)
        QSKIP("Playing as two users needs root to become them.");
    QTemporaryDir tmp; // shared like /tmp: everybody may make things, nobody removes others'
    QCOMPARE(chmod(QFile::encodeName(tmp.path()).constData(), 01777), 0);
    const uid_t alice = 60001;
    const uid_t bob = 60002;
    const QString shared = tmp.path();
    const QString aliceBoard = tmp.filePath(QStringLiteral("alice-board"));

    // Alice plays: her board lies in her folder; she also plants a folder open to everybody
    // under the name Bob's copies would use, and the old shared one.
    const int alicePlayed = AsUser(alice, [&] {
        Environment environment(shared, QString());
        try {
            // Left alive, as in a copy that is still running.
            auto* folder = new TWorkingFolder;
            QFile board(folder->Path() + QStringLiteral("hra.dat"));
            if (!board.open(QIODevice::WriteOnly) || board.write("Alice's board") < 0)
                return 1;
            board.close();
            QFile note(aliceBoard);
            if (!note.open(QIODevice::WriteOnly))
                return 2;
            note.write(QFile::encodeName(folder->Path()));
            note.close();
            for (const char* name : {"/vorizi-60002", "/lot"}) {
                const QByteArray trap = QFile::encodeName(shared) + name;
                if (mkdir(trap.constData(), 0777) != 0 || chmod(trap.constData(), 0777) != 0)
                    return 3;
            }
            return 0;
        } catch (const VoriziError&) {
            return 4;
        }
    });
    QCOMPARE(alicePlayed, 0);
    QFile note(aliceBoard);
    QVERIFY(note.open(QIODevice::ReadOnly));
    const QString aliceFolder = QFile::decodeName(note.readAll());
    QVERIFY(QFileInfo::exists(aliceFolder + QStringLiteral("hra.dat")));

    // Bob plays at the same time: never in the planted folders, and Alice's board is out of
    // his reach.
    const int bobPlayed = AsUser(bob, [&] {
        Environment environment(shared, QString());
        try {
            TWorkingFolder folder;
            if (folder.Path().startsWith(shared + QStringLiteral("/vorizi-60002/")) ||
                folder.Path().startsWith(shared + QStringLiteral("/lot/")))
                return 10;
            if (!IsPrivate(folder.Path()))
                return 11;
            QFile board(aliceFolder + QStringLiteral("hra.dat"));
            if (board.open(QIODevice::ReadOnly))
                return 12;
            if (QDir(aliceFolder).entryList(QDir::Files).size() != 0)
                return 13;
            return 0;
        } catch (const VoriziError&) {
            return 14;
        }
    });
    QCOMPARE(bobPlayed, 0);
    // Alice's board is as she left it.
    QFile board(aliceFolder + QStringLiteral("hra.dat"));
    QVERIFY(board.open(QIODevice::ReadOnly));
    QCOMPARE(board.readAll(), QByteArray("Alice's board"));
    QDir(tmp.path()).removeRecursively();
}

QTEST_GUILESS_MAIN(TestWorkingFolder)
#include "test_working_folder.moc"
