// Figures of play: dealing a board, and what a person waits for when turning a card: from the
// click until its face is painted.
#include "Figures.h"

#include "app/Lot.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>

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

void PrintFaceFigure(const QString& what, const FaceTimes& times, int deals)
{
    const QString unpainted =
        times.unpainted ? QStringLiteral("; NOT PAINTED after %1 turns").arg(times.unpainted)
                        : QString();
    PrintFigure(
        what + QStringLiteral(", median"), Median(times.ms), QStringLiteral("ms"),
        QStringLiteral("goal: under 2; %1 turns, %2 deals").arg(times.ms.size()).arg(deals) +
            unpainted);
    PrintFigure(what + QStringLiteral(", maximum"), Maximum(times.ms), QStringLiteral("ms"),
                QStringLiteral("goal: under 2"));
}

void PrintFaceFigures(int layout)
{
    FaceTimes first, later;
    int cards = 0;
    for (int w = 0; w < kWindows; ++w) {
        TLotF window;
        window.show();
        SetUpPeople(window);
        TurnEveryCardOnce(window, layout, first);
        for (int deal = 1; deal < kDealsPerWindow; ++deal)
            TurnEveryCardOnce(window, layout, later);
        cards = window.CardCount;
    }
    const QString what = QStringLiteral("click to face painted, %1 cards, ").arg(cards);
    PrintFaceFigure(what + QStringLiteral("first game"), first, kWindows);
    PrintFaceFigure(what + QStringLiteral("later games"), later, kWindows * (kDealsPerWindow - 1));
}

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
