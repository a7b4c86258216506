// Start-up figures: the whole program from process start to an idle window, and the parts.
#include "Figures.h"

#include "app/Lot.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Shows a main window and waits until the event loop has nothing left to do for it.
void ShowUntilIdle(TLotF& window)
{
    window.show();
    QCoreApplication::processEvents();
    QEventLoop idle;
    QTimer::singleShot(0, &idle, &QEventLoop::quit);
    idle.exec();
}

double ProcessStartToIdleMs(int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-probe")});
        if (!child.waitForReadyRead(30000))
            return -1;
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        child.waitForFinished(30000);
    }
    return Median(times);
}

} // namespace

/// The child side of the process start figure: start like the program, say "idle", leave.
int StartupProbe(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Rodinné vorizi"));
    TLotF window;
    ShowUntilIdle(window);
    std::printf("idle\n");
    std::fflush(stdout);
    return 0;
}

void BenchStartup()
{
    QTemporaryDir folder;
    SetProgramFolderForTests(folder.path());
    TIniFile ini(ConfigFilePath());
    ini.WriteString(QStringLiteral("Hraci"), QStringLiteral("Hrac"), QStringLiteral("Šárka"));
    ini.WriteString(QStringLiteral("Hraci"), QStringLiteral("Hrac1"), QStringLiteral("Tonda"));
    ini.WriteInteger(QStringLiteral("Vorizi"), QStringLiteral("Motiv"), 3);

    PrintFigure(QStringLiteral("process start -> main window idle (median of 11)"),
                ProcessStartToIdleMs(11), QStringLiteral("ms"));
    PrintFigure(QStringLiteral("main window created, shown, idle (median of 21)"),
                MedianMicroseconds(21,
                                   [] {
                                       TLotF window;
                                       ShowUntilIdle(window);
                                   }) / 1000.0,
                QStringLiteral("ms"));
    TLotF window;
    PrintFigure(QStringLiteral("LoadSettings (median of 201)"),
                MedianMicroseconds(201, [&] { window.LoadSettings(); }), QStringLiteral("us"));
    SetProgramFolderForTests(QString());
}
