// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up figures: the whole program from process start to an idle window, beside a bare Qt
// window showing one background picture; the parts of start-up; decoding the artwork.
#include "Figures.h"

#include "app/Lot.h"
#include "look/HolderPanel.h"
#include "look/Jpeg.h"
#include "look/frmGrafika.h"
#include "look/frmGrafika2.h"
#include "platform/Folders.h"
#include "platform/Image.h"
#include "platform/IniFile.h"

#include "platform/Shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>

namespace {

// Shows a window and waits until the event loop has nothing left to do for it.
void ShowUntilIdle(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
    QEventLoop idle;
    QTimer::singleShot(0, &idle, &QEventLoop::quit);
    idle.exec();
}

// Time from starting a child process until it says it is idle.
double ProcessStartToIdleMs(const char* probe)
{
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(probe)});
    if (!child.waitForReadyRead(30000))
        return -1;
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    child.waitForFinished(30000);
    return ms;
}

QByteArray EmbeddedBytes(const QString& name)
{
    QFile file(EmbeddedPicturePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

/// The child side of the process start figures: start like the program (or as a bare window
/// with one background picture), say "idle", leave.
int StartupProbe(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetApplicationTitle(QStringLiteral("Rodinné vorizi"));
    if (std::strcmp(argv[1], "--bare-probe") == 0 || std::strcmp(argv[1], "--menu-probe") == 0) {
        QMainWindow window;
        window.resize(855, 799);
        auto* picture = new TImage;
        picture->SetPicture(DecodeJpeg(EmbeddedBytes(QStringLiteral("imgPoz1"))));
        window.setCentralWidget(picture);
        if (std::strcmp(argv[1], "--menu-probe") == 0) // the same with text: one menu
            window.menuBar()->addMenu(QStringLiteral("&Nápověda"))->addAction(QStringLiteral("&O programu"));
        ShowUntilIdle(window);
    } else {
        TLotF window;
        ShowUntilIdle(window);
    }
    std::printf("idle\n");
    std::fflush(stdout);
    return 0;
}

bool IsStartupProbe(const char* argument)
{
    return std::strcmp(argument, "--startup-probe") == 0 ||
           std::strcmp(argument, "--bare-probe") == 0 || std::strcmp(argument, "--menu-probe") == 0;
}

void BenchStartup()
{
    QTemporaryDir folder;
    SetProgramFolderForTests(folder.path());
    TIniFile ini(ConfigFilePath());
    ini.WriteString(QStringLiteral("Hraci"), QStringLiteral("Hrac"), QStringLiteral("Šárka"));
    ini.WriteString(QStringLiteral("Hraci"), QStringLiteral("Hrac1"), QStringLiteral("Tonda"));
    ini.WriteInteger(QStringLiteral("Vorizi"), QStringLiteral("Motiv"), 3);

    // Taken in turns, so that a busy moment of the machine weighs on both alike.
    std::vector<double> games, bares, menus;
    for (int i = 0; i < 31; ++i) {
        games.push_back(ProcessStartToIdleMs("--startup-probe"));
        bares.push_back(ProcessStartToIdleMs("--bare-probe"));
        menus.push_back(ProcessStartToIdleMs("--menu-probe"));
    }
    const double game = Median(games);
    const double bare = Median(bares);
    PrintFigure(QStringLiteral("process start -> main window idle (median of 31)"), game,
                QStringLiteral("ms"), QStringLiteral("theme 1 applied"));
    PrintFigure(QStringLiteral("process start -> bare window with one picture idle"), bare,
                QStringLiteral("ms"));
    PrintFigure(QStringLiteral("ratio game / bare window"), game / bare, QStringLiteral("x"),
                QStringLiteral("goal: under 1.3"));
    PrintFigure(QStringLiteral("process start -> the bare window with a one-item menu"),
                Median(menus), QStringLiteral("ms"), QStringLiteral("the price of any text"));
    PrintFigure(QStringLiteral("main window created, shown, idle (median of 21)"),
                MedianMicroseconds(21,
                                   [] {
                                       TLotF window;
                                       ShowUntilIdle(window);
                                   }) / 1000.0,
                QStringLiteral("ms"), QStringLiteral("in-process, theme 3"));
    TLotF window;
    PrintFigure(QStringLiteral("LoadSettings (median of 201)"),
                MedianMicroseconds(201, [&] { window.LoadSettings(); }), QStringLiteral("us"));
    PrintFigure(QStringLiteral("ApplyTheme, pictures already decoded (median of 201)"),
                MedianMicroseconds(201, [&] { window.ApplyTheme(2); }), QStringLiteral("us"));

    const QStringList names = TFrame1::PictureNames() + TFrame2::PictureNames();
    std::vector<QByteArray> files;
    for (const QString& name : names)
        files.push_back(EmbeddedBytes(name));
    PrintFigure(QStringLiteral("decode all %1 embedded pictures (median of 21)").arg(names.size()),
                MedianMicroseconds(21,
                                   [&] {
                                       for (const QByteArray& bytes : files)
                                           DecodeJpeg(bytes);
                                   }) / 1000.0,
                QStringLiteral("ms"));
    SetProgramFolderForTests(QString());
}
