// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of play: dealing a board, and what a person waits for when turning a card: from the
// click until its face is painted.
#include "Figures.h"

#include "app/Lot.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kWindows = 5;        // each window's first deal decodes the pictures on the turn
constexpr int kDealsPerWindow = 4; // the later deals find them decoded, as a second game does

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void SetUpPeople(TLotF& window)
{
    window.PictureGame = true;
    window.AgainstComputer = false;
    window.PlayerCount = 4;
    window.PlayerName = {QString(), QStringLiteral("Eva"), QStringLiteral("Adam"),
                         QStringLiteral("Šimon"), QStringLiteral("Bára")};
}

struct FaceTimes
{
    std::vector<double> ms;
    int unpainted = 0; // turns after which the card was not painted: the figure would lie
};

// Deals afresh and turns every card once, two a turn as the players do, in the order of the
// board. Each turn is timed from the click until the card's face is painted; the evaluation
// between turns is not. The last two cards are not evaluated, so the game never ends.
void TurnEveryCardOnce(TLotF& window, int layout, FaceTimes& times)
{
    window.DealBoard(layout, true);
    QApplication::processEvents(); // the dealt board on the screen, nothing left to paint
    PaintCounter counter;
    for (int p = 1; p <= window.CardCount; ++p) {
        TImage* card = window.CardImage[size_t(p)];
        card->installEventFilter(&counter);
        const int paintsBefore = counter.paints;
        QElapsedTimer clock;
        clock.start();
        window.Image1Click(card);
        card->repaint(); // paints now what the event loop would paint next
        times.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (counter.paints == paintsBefore)
            ++times.unpainted;
        card->removeEventFilter(&counter);
        if (window.SecondCard != 0 && p < window.CardCount - 1) {
            window.Timer2Karta->Elapse();
            QApplication::processEvents();
        }
    }
}

void PrintFaceFigure(const QString& what, const FaceTimes& times, int deals, const QString& goal)
{
    const QString unpainted =
        times.unpainted ? QStringLiteral("; NOT PAINTED after %1 turns").arg(times.unpainted)
                        : QString();
    PrintFigure(what + QStringLiteral(", median"), Median(times.ms), QStringLiteral("ms"),
                QStringLiteral("goal: under %1; %2 turns, %3 deals")
                        .arg(goal)
                        .arg(times.ms.size())
                        .arg(deals) +
                    unpainted);
    PrintFigure(what + QStringLiteral(", maximum"), Maximum(times.ms), QStringLiteral("ms"),
                QStringLiteral("goal: under %1").arg(goal));
}

// How the window is shown for a figure: as designed, or on a screen of another kind.
struct Screen
{
    QString name;            // put before the figure's name; empty for the designed window
    QSize size;              // of the window; empty for the designed size
    bool grow = false;       // the cards grow with the window
    QString goal = QStringLiteral("2"); // milliseconds
};

void PrintFaceFigures(int layout, const Screen& screen = {})
{
    FaceTimes first, later;
    int cards = 0;
    for (int w = 0; w < kWindows; ++w) {
        TLotF window;
        window.Scaling.grow = screen.grow;
        window.show();
        if (screen.size.isValid()) {
            window.resize(screen.size);
            QApplication::processEvents();
        }
        SetUpPeople(window);
        TurnEveryCardOnce(window, layout, first);
        for (int deal = 1; deal < kDealsPerWindow; ++deal)
            TurnEveryCardOnce(window, layout, later);
        cards = window.CardCount;
    }
    const QString what = screen.name + QStringLiteral("click to face painted, %1 cards, ").arg(cards);
    PrintFaceFigure(what + QStringLiteral("first game"), first, kWindows, screen.goal);
    PrintFaceFigure(what + QStringLiteral("later games"), later, kWindows * (kDealsPerWindow - 1),
                    screen.goal);
}

constexpr char kScaledFacesProbe[] = "--faces-at-scale";

} // namespace

void BenchGame()
{
    QTemporaryDir folder;
    SetProgramFolderForTests(folder.path());
    {
        TLotF window;
        window.show();
        SetUpPeople(window);
        PrintFigure(QStringLiteral("DealBoard, 56 cards, 4 badges, table (median of 51)"),
                    MedianMicroseconds(51, [&] { window.DealBoard(7, true); }) / 1000.0,
                    QStringLiteral("ms"), QStringLiteral("goal: under 15"));
    }
    // The largest faces and the most cards.
    PrintFaceFigures(0);
    PrintFaceFigures(7);
    SetProgramFolderForTests(QString());
}

bool IsScaledFacesProbe(const QString& argument)
{
    return argument == QLatin1String(kScaledFacesProbe);
}

// In a child started with QT_SCALE_FACTOR: the desktop's scale is read when the application
// starts, so it cannot change within one process.
void ScaledFacesProbe()
{
    QTemporaryDir folder;
    SetProgramFolderForTests(folder.path());
    const QString name =
        QStringLiteral("scale %1: ").arg(qEnvironmentVariable("QT_SCALE_FACTOR"));
    PrintFaceFigures(4, {name, {}, false, QStringLiteral("16.7")});
    SetProgramFolderForTests(QString());
}

void BenchScreens()
{
    QTemporaryDir folder;
    SetProgramFolderForTests(folder.path());
    // A television or a maximised window on a 1080p screen, the cards grown with it.
    for (int layout : {4, 7})
        PrintFaceFigures(layout, {QStringLiteral("1920 x 1080, growing: "), QSize(1920, 1080),
                                  true, QStringLiteral("16.7")});
    SetProgramFolderForTests(QString());
    // A laptop whose desktop is scaled to 200 %.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kScaledFacesProbe)});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        std::printf("  scale 2: the probe did not finish\n");
}
