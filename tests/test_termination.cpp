// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGINT (a desktop's logout, Ctrl+C) end the game as closing its window does,
// whatever it is doing: idle, playing a song, after a song, with a modal dialog open. The
// game runs in a child process (this program started once more with "--child"), because a
// signal is meant to end it.
#include "app/Lot.h"
#include "app/func.h"
#include "platform/ErrorGuard.h"
#include "platform/Folders.h"
#include "platform/MediaPlayer.h"
#include "platform/Shell.h"
#include "platform/Termination.h"
#include "score/ScoreAudio.h"
#include "support/GameSupport.h"
#include "support/TestFolders.h"
#include "support/TimerSupport.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>

namespace {

void Say(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Calls `action` with the first modal dialog that shows up.
void WhenModalOpens(std::function<void(QWidget*)> action)
{
    // Owned by the application: a signal may end the loops before a deleteLater() is carried out.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start(10);
}

// Prints when the window receives the close event that starts its closing.
class CloseReporter : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            Say("close event");
        return false;
    }
};

// Brings the window into a state, from inside the event loop; prints "ready" once it is there
// (a modal state is reached in the dialog's own loop).
void EnterState(TLotF& window, const QString& state)
{
    const QStringList people = {QStringLiteral("Eva"), QStringLiteral("Adam")};
    if (state == QLatin1String("idle")) {
        Say("ready");
    } else if (state == QLatin1String("song") || state == QLatin1String("after song")) {
        DealForPeople(window, 0, people, false);
        window.Image1aClick(window.CardImage[1]);
        if (!window.MediaPlayer1.IsPlaying())
            return Say("not playing");
        if (state == QLatin1String("after song"))
            window.StopSong();
        Say("ready");
    } else if (state == QLatin1String("winners")) {
        DealForPeople(window, 0, people, true);
        WhenModalOpens([](QWidget*) { Say("ready"); });
        // The last pair opens the winners' window, whose loop runs inside the handler.
        for (int i = 1; i <= window.CardCount; ++i) {
            if (window.Game.IsFound(i))
                continue;
            window.Image1Click(window.CardImage[size_t(i)]);
            window.Image1Click(window.CardImage[size_t(PartnerOf(window, i))]);
            FireTimer(*window.Timer2Karta);
        }
    } else if (state == QLatin1String("strip replay")) {
        DealForPeople(window, 0, people, false);
        const auto [x, y] = PositionsOfPair(window, window.PairOfCard[1]);
        window.Image1aClick(window.CardImage[size_t(x)]);
        window.Image1aClick(window.CardImage[size_t(y)]);
        FireTimer(*window.Timer2Karta);
        WhenModalOpens([](QWidget* modal) {
            auto* strip = qobject_cast<TScoreAudioF*>(modal);
            if (!strip)
                return Say("no strip");
            strip->Replay(strip->Pictures[0]);
            Say(strip->MediaPlayer1.IsPlaying() ? "ready" : "not playing");
        });
        window.BadgeClick(1);
    } else {
        Say("unknown state");
    }
}

// The game as the program's entry builds it, put into a state; arguments: the state and the
// program folder.
int RunChild(int argc, char** argv)
{
    QApplication application(argc, argv);
    TTerminationSignals termination;
    NameApplication();
    const QString state = QString::fromLocal8Bit(argv[2]);
    SetProgramFolderForTests(QString::fromLocal8Bit(argv[3]));
    const bool withSongs = state == QLatin1String("song") || state == QLatin1String("after song") ||
                           state == QLatin1String("strip replay");
    if (withSongs && !TMediaPlayer::SoundAvailable()) {
        Say("no sound");
        return 0;
    }
    int code = 0;
    {
        TLotF window;
        QObject::connect(&window, &QObject::destroyed, [] { Say("window destroyed"); });
        CloseReporter reporter;
        window.installEventFilter(&reporter);
        window.show();
        if (state == QLatin1String("startup error")) {
            // An error told before the main loop runs, in a loop of its own.
            WhenModalOpens([](QWidget*) { Say("ready"); });
            ReportError(QStringLiteral("Chyba při spuštění"));
        } else {
            QTimer::singleShot(0, &window, [&window, state] { EnterState(window, state); });
        }
        code = ExecMainWindow(window, termination);
    }
    return code;
}

// Every file under a folder, as paths relative to it.
QStringList FilesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

bool AnyEndsWith(const QStringList& files, const QString& end)
{
    for (const QString& file : files)
        if (file.endsWith(end))
            return true;
    return false;
}

// A child game with its own program folder, TMPDIR and runtime folder.
class ChildGame
{
public:
    explicit ChildGame(bool interruptIgnored = false)
    {
        CopyBuiltInSongs(folders_.Program());
        runtime_ = folders_.Temp() + QStringLiteral("runtime");
        QDir().mkdir(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), folders_.Temp());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Whatever the test itself was started with, the game starts as from a desktop.
        process_.setChildProcessModifier([interruptIgnored] {
            std::signal(SIGTERM, SIG_DFL);
            std::signal(SIGINT, interruptIgnored ? SIG_IGN : SIG_DFL);
        });
    }

    QString Temp() const { return folders_.Temp(); }
    QProcess& Process() { return process_; }

    /// Starts the game in a state and waits for the first line it prints: "ready" once it is
    /// there, else what kept it from getting there (empty when it printed nothing).
    QString Start(const QString& state)
    {
        process_.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--child"), state, folders_.Program()});
        QElapsedTimer clock;
        clock.start();
        while (!process_.canReadLine() && clock.elapsed() < 60000)
            if (!process_.waitForReadyRead(1000) && process_.state() == QProcess::NotRunning)
                break;
        if (!process_.canReadLine())
            return QString();
        output_ << QString::fromLocal8Bit(process_.readLine()).trimmed();
        return output_.last();
    }

    /// Everything the game printed, the lines read while starting included.
    QStringList Output()
    {
        while (process_.canReadLine())
            output_ << QString::fromLocal8Bit(process_.readLine()).trimmed();
        return output_;
    }

private:
    TestFolders folders_;
    QString runtime_;
    QProcess process_;
    QStringList output_;
};

} // namespace

class TestTermination : public QObject
{
    Q_OBJECT
private slots:
    void soundDeviceLeavesTheSignalsToTheProgram();
    void signalEndsTheGameAsClosingItsWindow_data();
    void signalEndsTheGameAsClosingItsWindow();
    void interruptIgnoredAtStartStaysIgnored();
};

void TestTermination::soundDeviceLeavesTheSignalsToTheProgram()
{
    // Both at their defaults, as in a program that has not yet taken them.
    SignalAction defaults{};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    SignalAction oldTerm{}, oldInt{}, term{}, interrupt{};
    sigaction(SIGTERM, &defaults, &oldTerm);
    sigaction(SIGINT, &defaults, &oldInt);
    const bool available = TMediaPlayer::SoundAvailable();
    sigaction(SIGTERM, &oldTerm, &term);
    sigaction(SIGINT, &oldInt, &interrupt);
    if (!available)
        QSKIP("this run has no sound device");
    QVERIFY(term.sa_handler == SIG_DFL);
    QVERIFY(interrupt.sa_handler == SIG_DFL);
}

void TestTermination::signalEndsTheGameAsClosingItsWindow_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("idle, SIGTERM") << "idle" << SIGTERM;
    QTest::newRow("idle, SIGINT") << "idle" << SIGINT;
    QTest::newRow("song playing, SIGTERM") << "song" << SIGTERM;
    QTest::newRow("song playing, SIGINT") << "song" << SIGINT;
    QTest::newRow("after a song, SIGTERM") << "after song" << SIGTERM;
    QTest::newRow("winners' window open, SIGTERM") << "winners" << SIGTERM;
    QTest::newRow("winners' window open, SIGINT") << "winners" << SIGINT;
    QTest::newRow("found-pairs strip replaying a song, SIGTERM") << "strip replay" << SIGTERM;
    QTest::newRow("error box before the main loop, SIGTERM") << "startup error" << SIGTERM;
}

void TestTermination::signalEndsTheGameAsClosingItsWindow()
{
    QFETCH(QString, state);
    QFETCH(int, signalNumber);
    ChildGame game;
    const QString reached = game.Start(state);
    if (reached == QLatin1String("no sound"))
        QSKIP("this run has no sound device");
    QCOMPARE(reached, QStringLiteral("ready"));
    // The copy's working folder, where the board table is open in write-ahead mode.
    const QStringList running = FilesUnder(game.Temp());
    QString workingFolder;
    for (const QString& file : running)
        if (file.endsWith(QLatin1String("/hra.dat")))
            workingFolder = game.Temp() + QFileInfo(file).path();
    QVERIFY2(!workingFolder.isEmpty() && AnyEndsWith(running, QStringLiteral("hra.dat-wal")),
             qPrintable(running.join(QLatin1Char(' '))));

    QProcess& process = game.Process();
    QCOMPARE(::kill(pid_t(process.processId()), signalNumber), 0);
    // Within a second as a rule; the margin is for a busy machine.
    QVERIFY2(process.waitForFinished(10000), "the game did not end");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    // The window's closing ran: its close event, the window destroyed, and with it the working
    // folder and the table in it; nothing is left behind.
    const QStringList output = game.Output();
    QVERIFY2(output.contains(QStringLiteral("close event")),
             qPrintable(output.join(QLatin1Char('|'))));
    QVERIFY2(output.contains(QStringLiteral("window destroyed")),
             qPrintable(output.join(QLatin1Char('|'))));
    QVERIFY2(!QFileInfo::exists(workingFolder), qPrintable(workingFolder));
    QCOMPARE(FilesUnder(game.Temp()), QStringList());
}

void TestTermination::interruptIgnoredAtStartStaysIgnored()
{
    // A shell starts a background job with Ctrl+C ignored; the job keeps it so.
    ChildGame game(true);
    QCOMPARE(game.Start(QStringLiteral("idle")), QStringLiteral("ready"));
    QProcess& process = game.Process();
    QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
    QVERIFY(!process.waitForFinished(1500));
    QCOMPARE(::kill(pid_t(process.processId()), SIGTERM), 0);
    QVERIFY2(process.waitForFinished(10000), "the game did not end");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(game.Output().contains(QStringLiteral("window destroyed")));
}

int main(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv);
    QApplication application(argc, argv);
    TestTermination test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_termination.moc"
