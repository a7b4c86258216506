// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// vorizi-shots: screenshots of the game in play for docs/, taken from the real main window in
// a real X server (run by tools/screenshots.sh under xvfb-run).
// Usage: vorizi-shots OUTPUT-FOLDER [--lang en|sk]
// With --lang only the main window and the settings dialog, in that language:
// main-window-LANG.png and settings-LANG.png.
#include "app/Lot.h"
#include "dialogs/About.h"
#include "platform/Folders.h"
#include "platform/Language.h"
#include "settings/NastavF.h"

#include "platform/Shell.h"

#include <array>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {
void Save(QWidget& window, const QString& path)
{
    QTest::qWait(300);
    window.grab().save(path);
    std::printf("%s\n", qPrintable(QDir::current().relativeFilePath(path)));
}

// Two cards of different pairs still on the board, from position `from` on.
std::pair<int, int> TwoDifferentCards(const TLotF& window, int from = 1)
{
    for (int i = from; i <= window.CardCount; ++i)
        for (int j = i + 1; j <= window.CardCount; ++j)
            if (!window.Game.IsFound(i) && !window.Game.IsFound(j) &&
                window.PairOfCard[size_t(i)] != window.PairOfCard[size_t(j)])
                return {i, j};
    return {1, 2};
}

// Saves the next modal window once it has faded in, then closes it.
void SaveNextModal(const QString& path)
{
    QTimer::singleShot(100, [path] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->windowOpacity() < 1.0) {
            SaveNextModal(path);
            return;
        }
        QTest::qWait(300);
        modal->grab().save(path);
        std::printf("%s\n", qPrintable(QDir::current().relativeFilePath(path)));
        modal->close();
    });
}
// Shows the window with a picture game of three people dealt in the given layout.
void DealForThree(TLotF& window, const std::array<QString, 3>& names, int layout)
{
    window.show();
    window.PictureGame = true;
    window.PictureSet = 0;
    window.PlayerCount = 3;
    window.PlayerName = {QString(), names[0], names[1], names[2], QString()};
    window.DealBoard(layout, true);
}

// The main window with a game of three under way, and the settings dialog, in a language.
int ShootLanguage(const QString& out, const QString& language)
{
    // The translations lie beside the program, one folder above this one.
    if (!InstallLanguage(language, QCoreApplication::applicationDirPath() + "/..")) {
        std::fprintf(stderr, "no translation vorizi_%s.qm beside the program\n",
                     qPrintable(language));
        return 1;
    }
    TLotF window;
    DealForThree(window,
                 {QStringLiteral("Annie"), QStringLiteral("Tom"), QStringLiteral("Grandma")},
                 2); // 20 cards
    auto [a, b] = TwoDifferentCards(window);
    window.Image1Click(window.CardImage[size_t(a)]);
    window.Image1Click(window.CardImage[size_t(b)]);
    window.Timer2Karta->SetEnabled(false);
    Save(window, out + QStringLiteral("/main-window-%1.png").arg(language));
    window.Timer2KartaTimer();
    SaveNextModal(out + QStringLiteral("/settings-%1.png").arg(language));
    ShowSettings(window.Image1->Picture());
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetApplicationTitle(QStringLiteral("Rodinné vorizi"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: vorizi-shots OUTPUT-FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir program; // no settings of anybody's: theme 1, the children's set
    SetProgramFolderForTests(program.path());
    if (argc >= 4 && QString::fromLocal8Bit(argv[2]) == QLatin1String("--lang"))
        return ShootLanguage(out, QString::fromLocal8Bit(argv[3]));

    TLotF window;
    DealForThree(window,
                 {QStringLiteral("Anička"), QStringLiteral("Tonda"), QStringLiteral("Babička")},
                 4); // 36 cards
    // Anička finds a pair, misses; Tonda turns two cards that wait to be evaluated.
    for (int i = 1; i <= window.CardCount; ++i)
        for (int j = i + 1; j <= window.CardCount; ++j)
            if (window.PairOfCard[size_t(i)] == window.PairOfCard[size_t(j)] && i == 7) {
                window.Image1Click(window.CardImage[size_t(i)]);
                window.Image1Click(window.CardImage[size_t(j)]);
                window.Timer2KartaTimer();
            }
    auto [a, b] = TwoDifferentCards(window);
    window.Image1Click(window.CardImage[size_t(a)]);
    window.Image1Click(window.CardImage[size_t(b)]);
    window.Timer2KartaTimer();
    auto [c, d] = TwoDifferentCards(window, 14);
    window.Image1Click(window.CardImage[size_t(c)]);
    window.Image1Click(window.CardImage[size_t(d)]);
    window.Timer2Karta->SetEnabled(false);
    Save(window, out + QStringLiteral("/game-36-cards.png"));

    // A television or a maximised window of 1920 x 1080 with the cards grown to fill it (at the
    // designed scale only: scaled, the window would be as much larger again).
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        TLotF big;
        big.Scaling.grow = true;
        big.show();
        big.resize(1920, 1080);
        QCoreApplication::processEvents();
        big.PictureGame = true;
        big.PictureSet = 2; // Christmas
        big.PlayerCount = 2;
        big.PlayerName = {QString(), QStringLiteral("Anička"), QStringLiteral("Dědeček"), QString(),
                          QString()};
        big.DealBoard(4, true);
        auto [e, f] = TwoDifferentCards(big);
        big.Image1Click(big.CardImage[size_t(e)]);
        big.Image1Click(big.CardImage[size_t(f)]);
        big.Timer2Karta->SetEnabled(false);
        Save(big, out + QStringLiteral("/game-1920x1080-growing.png"));
    }

    // The About window, and the strip of a player who has found nine pairs.
    SaveNextModal(out + QStringLiteral("/about.png"));
    ShowAbout(window.Image1->Picture(), QCoreApplication::applicationDirPath() + "/../vorizi");
    window.Timer2KartaTimer();
    for (int p = 1; p <= window.CardCount && window.Score[size_t(window.CurrentPlayer)] < 9; ++p) {
        if (window.Game.IsFound(p))
            continue;
        for (int q = p + 1; q <= window.CardCount; ++q)
            if (window.PairOfCard[size_t(q)] == window.PairOfCard[size_t(p)]) {
                window.Image1Click(window.CardImage[size_t(p)]);
                window.Image1Click(window.CardImage[size_t(q)]);
                window.Timer2KartaTimer();
                break;
            }
    }
    SaveNextModal(out + QStringLiteral("/found-pairs-9.png"));
    QCursor::setPos(window.mapToGlobal(QPoint(420, 700)));
    window.BadgeClick(window.CurrentPlayer);
    return 0;
}
