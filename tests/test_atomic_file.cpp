// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file in one step: the settings file and the new table files go through it, so a
// failed write must leave the old file and no passing file behind.
#include "platform/AtomicFile.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// Returns the permission bits, masked with 07777, or -1 when stat fails, so a missing file never
// matches a real mode.
int ModeOf(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Files the system refuses to let grow past a size, as on a full disk.
class TFileSizeLimit
{
public:
    // Lowers only the soft limit and ignores SIGXFSZ, so a write past the limit fails with EFBIG
    // instead of ending the process. The destructor restores both.
    explicit TFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A different umask for the length of one test.
class TUmask
{
public:
    // umask returns the previous mask, which the destructor puts back.
    explicit TUmask(mode_t mask) : old_(::umask(mask)) {}
    ~TUmask() { ::umask(old_); }

private:
    mode_t old_;
};
} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString Path() const { return dir_.filePath(QStringLiteral("vorizi.ini")); }
    // Hidden and system files are listed too, so a leftover passing file with a dot name would
    // still show.
    QStringList Files() const
    {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

private slots:
    // QTest runs cleanup after each test function, so every test starts with an empty folder.
    void cleanup()
    {
        for (const QString& name : Files())
            QFile::remove(dir_.filePath(name));
    }

    void replacementHasTheRightMode_data();
    void replacementHasTheRightMode();
    void failedWriteLeavesTheOldFileAlone();
    void folderThatRefusesReportsWhy();
    void moveToFreeNameNeverReplacesAFile();
    void abandonedPassingFileIsRemoved();
};

void TestAtomicFile::replacementHasTheRightMode_data()
{
    QTest::addColumn<int>("existingMode"); // -1: no file yet
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("expectedMode");
    // An existing file keeps its mode whatever the umask; a new file follows the umask: 0666 &
    // ~022 = 0644 and 0666 & ~077 = 0600.
    QTest::newRow("a private file stays private") << 0600 << 022 << 0600;
    QTest::newRow("a group-readable file stays so") << 0640 << 077 << 0640;
    QTest::newRow("a new file follows the umask 022") << -1 << 022 << 0644;
    QTest::newRow("a new file follows the umask 077") << -1 << 077 << 0600;
}

void TestAtomicFile::replacementHasTheRightMode()
{
    QFETCH(int, existingMode);
    QFETCH(int, umask);
    QFETCH(int, expectedMode);
    if (existingMode >= 0) {
        WriteBytes(Path(), "old");
        QVERIFY(::chmod(QFile::encodeName(Path()).constData(), mode_t(existingMode)) == 0);
    }
    TUmask mask{mode_t(umask)};
    QString why;
    QVERIFY(ReplaceFileAtomically(Path(), "[Vorizi]\r\nMotiv=2\r\n", &why));
    QCOMPARE(ReadBytes(Path()), QByteArray("[Vorizi]\r\nMotiv=2\r\n"));
    QCOMPARE(ModeOf(Path()), expectedMode);
    // Only the target remains, so no passing file is left behind.
    QCOMPARE(Files(), QStringList{QStringLiteral("vorizi.ini")});
}

void TestAtomicFile::failedWriteLeavesTheOldFileAlone()
{
    WriteBytes(Path(), "[Vorizi]\r\nMotiv=1\r\n");
    QString why;
    bool replaced = true;
    {
        // 16 bytes is far below the 4096 written, so the write fails. The limit is lifted at the
        // end of the block, before the checks.
        TFileSizeLimit limit(16);
        replaced = ReplaceFileAtomically(Path(), QByteArray(4096, 'x'), &why);
    }
    QVERIFY(!replaced);
    // why holds the system's text for EFBIG, the error of the refused write.
    QCOMPARE(why, QString::fromLocal8Bit(strerror(EFBIG)));
    QCOMPARE(ReadBytes(Path()), QByteArray("[Vorizi]\r\nMotiv=1\r\n"));
    QCOMPARE(Files(), QStringList{QStringLiteral("vorizi.ini")});
}

void TestAtomicFile::folderThatRefusesReportsWhy()
{
    const QString missing = dir_.filePath(QStringLiteral("no-such-folder/vorizi.ini"));
    TAtomicFile file(missing);
    QVERIFY(!file.IsOpen());
    QCOMPARE(file.Error(), QString::fromLocal8Bit(strerror(ENOENT)));
    QString why;
    QVERIFY(!ReplaceFileAtomically(missing, "x", &why));
    QCOMPARE(why, QString::fromLocal8Bit(strerror(ENOENT)));
}

void TestAtomicFile::moveToFreeNameNeverReplacesAFile()
{
    const QString table = dir_.filePath(QStringLiteral("pisne.dat"));
    TAtomicFile building(table);
    QVERIFY(building.Write("new table"));
    QVERIFY(building.Close());
    // The target is created after Close, so MoveToFreeName finds the name taken and must refuse
    // instead of overwriting it; its own passing file goes too.
    WriteBytes(table, "the family's songs"); // appeared meanwhile
    QVERIFY(!building.MoveToFreeName());
    QCOMPARE(ReadBytes(table), QByteArray("the family's songs"));
    QCOMPARE(Files(), QStringList{QStringLiteral("pisne.dat")});
}

void TestAtomicFile::abandonedPassingFileIsRemoved()
{
    {
        TAtomicFile building(Path());
        QVERIFY(building.IsOpen());
        QVERIFY(building.Write("half"));
        QCOMPARE(Files().size(), 1);
    }
    // Destroyed without a move, the object removes its passing file.
    QCOMPARE(Files(), QStringList());
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
