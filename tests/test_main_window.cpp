// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its menu, start-up with the settings it reads, placing and resizing.
#include "app/Lot.h"
#include "app/func.h"
#include "platform/Error.h"
#include "platform/ErrorGuard.h"
#include "platform/Shell.h"
#include "support/GameSupport.h"
#include "support/TestFolders.h"
#include "tables/Table.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <unistd.h>

namespace {
// Collects the visible text of each action in menu order, so a whole menu can be checked against
// one expected list, accelerator ampersands included.
QStringList Captions(const QList<QAction*>& actions)
{
    QStringList captions;
    for (QAction* action : actions)
        captions << action->text();
    return captions;
}

// Looks through the bar's top-level actions for the caption `menu`. With no `item` it returns that
// menu itself; otherwise it returns the submenu of the entry captioned `item`. It gives nullptr
// when either caption is not found, and callers rely on that to detect a missing menu.
QMenu* Submenu(QMenuBar* bar, const QString& menu, const QString& item = QString())
{
    for (QAction* top : bar->actions())
        if (top->text() == menu) {
            if (item.isEmpty())
                return top->menu();
            for (QAction* sub : top->menu()->actions())
                if (sub->text() == item)
                    return sub->menu();
        }
    return nullptr;
}

// The eight layout captions, in rising card count from 12 to 56. Each has its own accelerator
// letter, and the same list is expected in every picture and sound submenu.
const QStringList kLayoutCaptions = {
    QStringLiteral("&12 Kartiček 4x3"), QStringLiteral("1&6 kartiček 4x4"),
    QStringLiteral("&20 kartiček 5x4"), QStringLiteral("&30 kartiček 6x5"),
    QStringLiteral("36 &kartiček 6x6"), QStringLiteral("&40 kartiček 8x5"),
    QStringLiteral("4&8 kartiček 8x6"), QStringLiteral("&56 kartiček 8x7")};
} // namespace

// Qt Test runs each private slot as a test function, and the `_data` slots feed rows to the slot
// of the same name. Most tests build a fresh window over a `TestFolders` set-up, so settings
// written by one test never reach another.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls cleanup after every test function. Clearing the fixed date here keeps a date
    // set by one test from changing the seasonal picture set chosen in the next.
    void cleanup() { TLotF::TodayForTests.reset(); }

    void menuBarCaptions();
    void layoutSubmenus_data();
    void layoutSubmenus();
    void helpMenu();
    void startsWithDefaultsWithoutConfiguration();
    void loadSettings_data();
    void loadSettings();
    void seasonalSetFollowsTheDate_data();
    void seasonalSetFollowsTheDate();
    void damagedConfigurationDoesNotStopStartUp_data();
    void damagedConfigurationDoesNotStopStartUp();
    void startsCentredAtDesignedSize_data();
    void startsCentredAtDesignedSize();
    void startsFullScreen();
    void resizePositions_data();
    void resizePositions();
    void resizeMovesEveryCardByHalfTheGrowth();
    void menuCommandErrorGoesThroughTheGuard();
    void konecClosesWhenNoGameRuns();
    void boardTablePlantedInTheSharedFolderIsNeverUsed();
};

// Checks the bar's five captions and their order, and which actions sit in each of the three game
// menus. Object names are checked too, since actions are also looked up by name.
void TestMainWindow::menuBarCaptions()
{
    TestFolders folders;
    TLotF window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Rodinné vorizi"));
    QCOMPARE(Captions(window.ActionMainMenuBar1->actions()),
             (QStringList{QStringLiteral("&Vlastní vorizi"), QStringLiteral("&Obrázkové vorizi"),
                          QStringLiteral("&Audio vorizi"), QStringLiteral("&Nápověda"),
                          QStringLiteral("&Konec")}));
    // "&Konec" is a command on the bar itself, not a menu.
    QCOMPARE(window.ActionMainMenuBar1->actions().last(), window.Action3);
    QVERIFY(!window.Action3->menu());
    QCOMPARE(window.Action3->objectName(), QStringLiteral("Action3"));

    QMenu* own = Submenu(window.ActionMainMenuBar1, QStringLiteral("&Vlastní vorizi"));
    // Compares action pointers, not just captions, so the menu must hold exactly these members in
    // this order.
    QCOMPARE(own->actions(), (QList<QAction*>{window.Action1, window.Action2, window.Action4}));
    QCOMPARE(Captions(own->actions()),
             (QStringList{QStringLiteral("&Nová hra"), QStringLiteral("N&astavení"),
                          QStringLiteral("Na&stavení motivů")}));
    QCOMPARE(Captions(Submenu(window.ActionMainMenuBar1, QStringLiteral("&Obrázkové vorizi"))->actions()),
             (QStringList{QStringLiteral("&Chci hrát proti jinému hráči"),
                          QStringLiteral("C&hci hrát proti počítači")}));
    QCOMPARE(Captions(Submenu(window.ActionMainMenuBar1, QStringLiteral("&Audio vorizi"))->actions()),
             (QStringList{QStringLiteral("&Hrát proti jinému hráči"),
                          QStringLiteral("H&rát proti počítači")}));
}

// One row per layout submenu. The prefix plus a card count gives each action's object name, and
// visibleItems is how many of the eight entries are shown.
void TestMainWindow::layoutSubmenus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("visibleItems");
    QTest::newRow("pictures, people") << "&Obrázkové vorizi" << "&Chci hrát proti jinému hráči"
                                      << "act_obr_hrac_" << 8;
    QTest::newRow("pictures, computer") << "&Obrázkové vorizi" << "C&hci hrát proti počítači"
                                        << "act_obr_PC_" << 8;
    // Only the first three layouts (12, 16 and 20 cards) stay visible for sound games, which the
    // row name ties to ten songs giving at most 20 cards.
    QTest::newRow("sound, people: ten songs, 20 cards at most")
        << "&Audio vorizi" << "&Hrát proti jinému hráči" << "act_zvuk_hrac_" << 3;
    QTest::newRow("sound, computer") << "&Audio vorizi" << "H&rát proti počítači"
                                     << "act_zvuk_PC_" << 3;
}

void TestMainWindow::layoutSubmenus()
{
    QFETCH(QString, menu);
    QFETCH(QString, submenu);
    QFETCH(QString, prefix);
    QFETCH(int, visibleItems);
    TestFolders folders;
    TLotF window;
    QMenu* items = Submenu(window.ActionMainMenuBar1, menu, submenu);
    QVERIFY(items);
    QCOMPARE(Captions(items->actions()), kLayoutCaptions);
    // Card counts line up index by index with kLayoutCaptions. For example, the
    // picture-against-people action at index 7 must be named "act_obr_hrac_56".
    const QList<int> cards = {12, 16, 20, 30, 36, 40, 48, 56};
    for (int i = 0; i < 8; ++i) {
        QAction* action = items->actions()[i];
        QCOMPARE(action->objectName(), prefix + QString::number(cards[i]));
        // LayoutAction must find the very same action object by its name, not a copy.
        QCOMPARE(window.LayoutAction(action->objectName()), action);
        // With visibleItems 3, indexes 0 to 2 are visible and 3 to 7 are hidden.
        QCOMPARE(action->isVisible(), i < visibleItems);
    }
}

// Checks the help menu's six actions, their order, their captions and their object names.
void TestMainWindow::helpMenu()
{
    TestFolders folders;
    TLotF window;
    QMenu* help = Submenu(window.ActionMainMenuBar1, QStringLiteral("&Nápověda"));
    QCOMPARE(help->actions(), (QList<QAction*>{window.Action6, window.Action5, window.Action7,
                                               window.Action9, window.Action10,
                                               window.actSinSlavy}));
    const QStringList captions = Captions(help->actions());
    QCOMPARE(captions[0], QStringLiteral("&Uživatelská příručka"));
    QCOMPARE(captions[1], QStringLiteral("&O programu"));
    QCOMPARE(captions[2], QStringLiteral("&Aktualizace programu"));
    // Only the start of this caption is fixed. The next check merely requires something to follow
    // the prefix.
    QVERIFY(captions[3].startsWith(QStringLiteral("&Domovská stránka ")));
    QVERIFY(captions[3].size() > QStringLiteral("&Domovská stránka ").size());
    QCOMPARE(captions[4], QStringLiteral("Domovská stránka hudební skupiny Dudlanci"));
    QCOMPARE(captions[5], QStringLiteral("&Síň slávy"));
    const QStringList names = {QStringLiteral("Action6"), QStringLiteral("Action5"),
                               QStringLiteral("Action7"), QStringLiteral("Action9"),
                               QStringLiteral("Action10"), QStringLiteral("actSinSlavy")};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(help->actions()[i]->objectName(), names[i]);
}

// With no settings file present, every field must hold its default.
void TestMainWindow::startsWithDefaultsWithoutConfiguration()
{
    TestFolders folders;
    // A date in July, so no seasonal picture set is chosen and PictureSet stays 0.
    TLotF::TodayForTests = QDate(2026, 7, 1);
    TLotF window;
    QVERIFY(!QFile::exists(folders.Ini())); // start-up writes nothing
    QVERIFY(window.PictureGame);
    QVERIFY(!window.AgainstComputer);
    QCOMPARE(window.PictureLayout, 4);
    QCOMPARE(window.SoundLayout, 4);
    QCOMPARE(window.PictureShowMs, 3000);
    QCOMPARE(window.ExcerptMs, 8000);
    QCOMPARE(window.ThemeNumber, 1);
    QCOMPARE(window.Level, 0);
    QCOMPARE(window.PictureSet, 0);
    QCOMPARE(window.PictureSource, 0);
    QCOMPARE(window.SongSource, 0);
    QCOMPARE(window.PlayerCount, 0);
    QVERIFY(!window.FullScreenStart);
    QVERIFY(!window.AutoPickPictures);
    QVERIFY(!window.AutoPickSongs);
    QVERIFY(!window.GameInProgress);
    // The excerpt timer follows ExcerptMs (8000) and the card timer follows PictureShowMs (3000),
    // and all four timers start off.
    QCOMPARE(window.Timer1Audio->Interval(), 8000);
    QCOMPARE(window.Timer2Karta->Interval(), 3000);
    for (TTimer* timer : {window.Timer1Audio, window.Timer2Karta, window.TimerPC, window.TimerPC2})
        QVERIFY(!timer->Enabled());
    QCOMPARE(window.ProgramFolder, folders.Program());
    // A folder of this copy's own inside the user's folder in TMPDIR.
    const QString user = folders.Temp() + QStringLiteral("vorizi-%1/").arg(geteuid());
    // The folder name after "lot-" is not fixed. Only the prefix, the trailing slash and its
    // existence are checked.
    QVERIFY2(window.TempFolder.startsWith(user + QStringLiteral("lot-")),
             qPrintable(window.TempFolder));
    QVERIFY(window.TempFolder.endsWith(QLatin1Char('/')));
    QVERIFY(QFileInfo(window.TempFolder).isDir());
    // The board table file already exists in the temporary folder once the window is built.
    QVERIFY(QFileInfo::exists(window.TempFolder + QStringLiteral("hra.dat")));
    QCOMPARE(ApplicationHelpFile(), folders.Program() + QStringLiteral("vorizi.html"));
    QVERIFY(window.MediaList && window.MediaList->isEmpty());
}

// Each row gives settings file text and the state LoadSettings must produce: game kind, opponent,
// player count, the four names in slots 1 to 4, the card evaluation interval and the full-screen
// flag.
void TestMainWindow::loadSettings_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("pictureGame");
    QTest::addColumn<bool>("againstComputer");
    QTest::addColumn<int>("playerCount");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("evaluationMs");
    QTest::addColumn<bool>("fullScreen");

    const QByteArray people =
        "[Hraci]\r\nHrac=Šárka\r\nHrac1=Tonda\r\nHrac2=\"   \"\r\nHrac3=Eva\r\n";
    // Four names are stored but PlayerCount is 3, because the all-space name is kept in its slot
    // yet not counted.
    QTest::newRow("people; a name of spaces does not count")
        << people << true << false << 3
        << QStringList{"Šárka", "Tonda", "   ", "Eva"} << 3000 << false;
    // Against the computer at level 3, slot 2 takes the computer's name and PlayerCount becomes 2
    // whatever names were stored.
    QTest::newRow("computer at level 3 takes slot 2, clears 3 and 4")
        << people + "[Vorizi]\r\nProtiKomu=1\r\nObtiznost=3\r\n" << true << true << 2
        << QStringList{"Šárka", "PC-profesionál", "", ""} << 3000 << false;
    // A negative ProtiKomu still selects the computer. With no Obtiznost the level stays 0 and
    // slot 2 gets the other computer name.
    QTest::newRow("any non-zero opponent is the computer; no names at all")
        << QByteArray("[Vorizi]\r\nProtiKomu=-4\r\n") << true << true << 2
        << QStringList{"", "PC-amatér", "", ""} << 3000 << false;
    // Druh=5 selects the sound game, and the card timer then takes DelkaOtoc from [Audio] in
    // seconds: 5 becomes 5000 ms.
    QTest::newRow("sound game: evaluation waits for the excerpt")
        << QByteArray("[Vorizi]\r\nDruh=5\r\n[Audio]\r\nDelkaOtoc=5\r\n") << false << false << 0
        << QStringList{"", "", "", ""} << 5000 << false;
    QTest::newRow("RunMax 1 starts full screen")
        << QByteArray("[Vorizi]\r\nRunMax=1\r\n") << true << false << 0
        << QStringList{"", "", "", ""} << 3000 << true;
    // RunMax=2 leaves full screen off. In a picture game DelkaOtoc comes from [Obrazkove], so 7
    // becomes 7000.
    QTest::newRow("RunMax 2 is off")
        << QByteArray("[Vorizi]\r\nRunMax=2\r\n[Obrazkove]\r\nDelkaOtoc=7\r\n") << true << false
        << 0 << QStringList{"", "", "", ""} << 7000 << false;
}

void TestMainWindow::loadSettings()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, pictureGame);
    QFETCH(bool, againstComputer);
    QFETCH(int, playerCount);
    QFETCH(QStringList, names);
    QFETCH(int, evaluationMs);
    QFETCH(bool, fullScreen);
    TestFolders folders;
    // The file is Windows-1250, as the game writes it.
    QByteArray bytes = ini;
    // Replaces the UTF-8 form of the name with its single-byte form before writing.
    bytes.replace("Šárka", "\x8A\xE1rka");
    folders.WriteIni(bytes);
    TLotF window;
    // Setting ClickLock first shows that LoadSettings clears it rather than leaving whatever state
    // it found.
    window.ClickLock = true;
    window.LoadSettings();
    QVERIFY(!window.ClickLock);
    QCOMPARE(window.PictureGame, pictureGame);
    QCOMPARE(window.AgainstComputer, againstComputer);
    QCOMPARE(window.PlayerCount, playerCount);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(window.PlayerName[i + 1], names[i]);
    QCOMPARE(window.Timer2Karta->Interval(), evaluationMs);
    QCOMPARE(window.FullScreenStart, fullScreen);
}

// Each row gives a date, optional settings text and the picture set the window must pick. An empty
// settings text means no file is written at all.
void TestMainWindow::seasonalSetFollowsTheDate_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("pictureSet");
    QTest::newRow("12 December: Advent") << QDate(2026, 12, 12) << QByteArray() << 1;
    QTest::newRow("24 December: Christmas") << QDate(2026, 12, 24) << QByteArray() << 2;
    QTest::newRow("Easter in April") << QDate(2027, 4, 2) << QByteArray() << 3;
    // A stored Druh=0 under [Hraci] overrides the Christmas set that 24 December would otherwise
    // give.
    QTest::newRow("a stored set wins over the date")
        << QDate(2026, 12, 24) << QByteArray("[Hraci]\r\nDruh=0\r\n") << 0;
}

void TestMainWindow::seasonalSetFollowsTheDate()
{
    QFETCH(QDate, today);
    QFETCH(QByteArray, ini);
    QFETCH(int, pictureSet);
    TestFolders folders;
    if (!ini.isEmpty())
        folders.WriteIni(ini);
    TLotF::TodayForTests = today;
    TLotF window;
    QCOMPARE(window.PictureSet, pictureSet);
}

// Each row holds broken settings content, the first player name and the theme number expected
// after start-up.
void TestMainWindow::damagedConfigurationDoesNotStopStartUp_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<int>("theme");

    // Ten megabytes of bytes from a generator seeded with 42, so every run feeds the same content.
    QByteArray garbage(10 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator random(42);
    for (char& c : garbage)
        c = char(random.bounded(256));
    QTest::newRow("10 MB of garbage: every default") << garbage << QString() << 1;
    // The file is read with a single-byte code page, so each UTF-8 byte of the typed name turns
    // into its own character. Motiv=3 is still read normally.
    QTest::newRow("UTF-8 typed by hand reads as its bytes")
        << QStringLiteral("[Hraci]\nHrac=Šárka\n[Vorizi]\nMotiv=3\n").toUtf8()
        << QStringLiteral("Ĺ\u00A0Ăˇrka") << 3;
    // The NUL inside "[Vorizi" leaves that section unreadable, so Motiv is ignored and theme stays
    // 1, while the later [Hraci] section still yields the name.
    static const char withNul[] = "[Vorizi\0]\nMotiv=\0 2\n[Hraci]\nHrac=Ondra\n";
    QTest::newRow("NUL bytes and a section without end")
        << QByteArray(withNul, sizeof withNul - 1)
        << QStringLiteral("Ondra") << 1;
}

void TestMainWindow::damagedConfigurationDoesNotStopStartUp()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, firstName);
    QFETCH(int, theme);
    TestFolders folders;
    folders.WriteIni(ini);
    QStringList errors;
    // Any error reported while the window starts up is caught here. The sink is removed right
    // after, and the list must stay empty.
    SetErrorSink([&](const QString& text) { errors << text; });
    TLotF window;
    SetErrorSink({});
    QCOMPARE(errors, QStringList());
    QCOMPARE(window.PlayerName[1], firstName);
    QCOMPARE(window.ThemeNumber, theme);
    QVERIFY(window.PictureGame);
}

void TestMainWindow::startsCentredAtDesignedSize_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("no RunMax") << QByteArray();
    QTest::newRow("RunMax 2") << QByteArray("[Vorizi]\r\nRunMax=2\r\n");
}

void TestMainWindow::startsCentredAtDesignedSize()
{
    QFETCH(QByteArray, ini);
    TestFolders folders;
    folders.WriteIni(ini);
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Guards the test itself: on a screen smaller than the designed size the window could not be
    // centred at full size.
    QVERIFY2(screen.width() >= 855 && screen.height() >= 799, "the test screen is too small");
    // Both the frame size and the minimum size equal 855 by 799, so the window cannot be shrunk
    // below its design.
    QCOMPARE(window.frameGeometry().size(), QSize(855, 799));
    QCOMPARE(window.minimumSize(), QSize(855, 799));
    // The centre may be off by one pixel, since halving an odd difference in size cannot land
    // exactly.
    QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 1);
    QVERIFY(!(window.windowFlags() & Qt::FramelessWindowHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
}

// RunMax=1 makes the window frameless and always on top, and its frame covers the whole primary
// screen rather than just the available area.
void TestMainWindow::startsFullScreen()
{
    TestFolders folders;
    folders.WriteIni("[Vorizi]\r\nRunMax=1\r\n");
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(window.frameGeometry(), QGuiApplication::primaryScreen()->geometry());
}

// Rows give a card's position number, the column count, the card count, the window size and the
// top-left point expected from CardPositionAfterResize.
void TestMainWindow::resizePositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");
    // X0 = (855 - 8*97)/2 - 4 = 35; Y0 = (799 - 776)/2 - 30 + 35 = 16.
    QTest::newRow("56 cards, first") << 1 << 8 << 56 << QSize(855, 799) << QPoint(35, 16);
    // Position 9 with 8 columns starts row 2. The result moves down one step of 95, so 16 + 95 =
    // 111.
    QTest::newRow("56 cards, second row") << 9 << 8 << 56 << QSize(855, 799) << QPoint(35, 111);
    // Position 56 sits in column 8 of row 7: x = 35 + 7*95 = 700, y = 16 + 6*95 = 586.
    QTest::newRow("56 cards, last") << 56 << 8 << 56 << QSize(855, 799) << QPoint(700, 586);
    // 30 cards are not lowered: Y0 = (799 - 582)/2 - 30 = 78; X0 = (855 - 582)/2 - 4 = 132.
    QTest::newRow("30 cards, not lowered") << 7 << 6 << 30 << QSize(855, 799) << QPoint(132, 173);
    // 12 cards: X0 = (855 - 388)/2 - 4 = 229, Y0 = (799 - 388)/2 - 30 = 175.
    QTest::newRow("12 cards, last") << 12 << 4 << 12 << QSize(855, 799) << QPoint(514, 365);
    // A short screen: (767 - 776)/2 is -4 (toward zero, not -5), -4 - 30 + 35 = 1.
    QTest::newRow("negative half rounds toward zero")
        << 1 << 8 << 56 << QSize(1366, 767) << QPoint(291, 1);
}

void TestMainWindow::resizePositions()
{
    QFETCH(int, position);
    QFETCH(int, columns);
    QFETCH(int, cards);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QCOMPARE(CardPositionAfterResize(position, columns, cards, window), expected);
}

// Places 56 cards where a deal would, grows the window, and checks that every card, hidden ones
// too, moves by half the growth.
void TestMainWindow::resizeMovesEveryCardByHalfTheGrowth()
{
    TestFolders folders;
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A 56-card board as a deal leaves it, one pair already found.
    window.CardCount = 56;
    window.ColumnCount = 8;
    for (int i = 1; i <= 56; ++i) {
        window.CardImage[i] = new TImage(window.Panel1);
        window.CardImage[i]->Tag = i;
        window.CardImage[i]->move(CardPositionAfterResize(i, 8, 56, QSize(855, 799)));
    }
    // Card 10 is marked found and hidden, yet it is still expected to move along with the others.
    window.Game.SetFound(10, true);
    window.CardImage[10]->hide();
    window.BoardBuilt = true;
    window.resize(window.size() + QSize(100, 60));
    // Growth of 100 by 60 moves each card by 50 by 30. QTRY waits because the window manager
    // applies the resize asynchronously.
    QTRY_COMPARE(window.frameGeometry().size(), QSize(955, 859));
    for (int i : {1, 10, 56})
        QCOMPARE(window.CardImage[i]->pos(),
                 CardPositionAfterResize(i, 8, 56, QSize(855, 799)) + QPoint(50, 30));
    // While a board is being dealt, resizing leaves the cards alone.
    window.BoardBuilt = false;
    window.resize(window.size() + QSize(40, 40));
    QTRY_COMPARE(window.frameGeometry().size(), QSize(995, 899));
    // Card 1 keeps its earlier place, (35 + 50, 16 + 30), even though the window grew a further 40
    // by 40.
    QCOMPARE(window.CardImage[1]->pos(), QPoint(85, 46));
}

// A handler connected through ConnectGuarded throws on each trigger. The error text must reach the
// sink instead of leaving trigger().
void TestMainWindow::menuCommandErrorGoesThroughTheGuard()
{
    QStringList shown;
    SetErrorSink([&](const QString& text) { shown << text; });
    QAction action;
    int reached = 0;
    ConnectGuarded(&action, [&] {
        ++reached;
        throw VoriziError(QStringLiteral("Unable to write to /opt/vorizi/vorizi.ini"));
    });
    // Triggering twice shows the action stays connected and usable after the first exception. The
    // handler runs both times and the sink receives both messages.
    action.trigger();
    action.trigger();
    SetErrorSink({});
    QCOMPARE(reached, 2);
    QCOMPARE(shown, QStringList(2, QStringLiteral("Unable to write to /opt/vorizi/vorizi.ini")));
}

// With no game in progress, the Konec action closes the window. QTRY waits for the close to take
// effect.
void TestMainWindow::konecClosesWhenNoGameRuns()
{
    TestFolders folders;
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Action3->trigger();
    QTRY_VERIFY(!window.isVisible());
}

// Prepares a "lot" folder holding a bad board table, then starts the window and deals a game. The
// window must use a folder of its own and leave the planted file untouched.
void TestMainWindow::boardTablePlantedInTheSharedFolderIsNeverUsed()
{
    TestFolders folders;
    // A "lot" folder open to everybody with a board table anybody may change, as somebody
    // else on the machine could leave it in the shared temporary folder.
    const QString planted = folders.Temp() + QStringLiteral("lot/");
    QVERIFY(QDir().mkpath(planted));
    QFile::setPermissions(planted, QFileDevice::Permissions(0x7777));
    QFile damaged(planted + QStringLiteral("hra.dat"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("this is not a table of the game");
    damaged.close();
    QStringList errors;
    SetErrorSink([&](const QString& text) { errors << text; });
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Dealing layout 0 for two players fills the board table. With the window's own folder it
    // holds 12 records, not the planted bytes.
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    SetErrorSink({});
    QCOMPARE(errors, QStringList());
    QVERIFY(!window.TempFolder.startsWith(planted));
    QCOMPARE(window.tblHra->RecordCount(), 12);
    QFile kept(planted + QStringLiteral("hra.dat"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("this is not a table of the game"));
    // Nothing else may be written into the planted folder: it holds only its original file with
    // its original contents.
    QCOMPARE(QDir(planted).entryList(QDir::Files), QStringList{QStringLiteral("hra.dat")});
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
