// Figures of play: dealing a board and turning a card.
#include "Figures.h"

#include "app/Lot.h"
#include "platform/Folders.h"

#include <QTemporaryDir>

void BenchGame()
{
    QTemporaryDir folder;
    SetProgramFolderForTests(folder.path());
    TLotF window;
    window.show();
    window.PictureGame = true;
    window.PlayerCount = 4;
    window.PlayerName = {QString(), QStringLiteral("Eva"), QStringLiteral("Adam"),
                         QStringLiteral("Šimon"), QStringLiteral("Bára")};
    PrintFigure(QStringLiteral("DealBoard, 56 cards, 4 badges, table (median of 51)"),
                MedianMicroseconds(51, [&] { window.DealBoard(7, true); }) / 1000.0,
                QStringLiteral("ms"), QStringLiteral("goal: under 15"));
    window.DealBoard(7, true);
    TImage* card = window.CardImage[17];
    PrintFigure(QStringLiteral("click to face shown, with its table record (median of 501)"),
                MedianMicroseconds(501,
                                   [&] {
                                       window.FirstCard = 0;
                                       window.Image1Click(card);
                                   }) / 1000.0,
                QStringLiteral("ms"), QStringLiteral("goal: under 2"));
    SetProgramFolderForTests(QString());
}
