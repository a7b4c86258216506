// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Games started from the picture and sound menus, and "Konec".
#include "app/Lot.h"
#include "platform/ErrorGuard.h"
#include "score/frmScore.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"
#include "support/TimerSupport.h"

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {
// Stored player names in CRLF lines; Hrac2 is the name the three-player case expects on Badge[3],
// and HracPC1 is present in every ini these tests write.
const QByteArray kPlayers = "[Hraci]\r\nHrac=Eva\r\nHrac1=Adam\r\nHrac2=Ema\r\nHracPC1=Eva\r\n";

// Confirms the naming dialog with what it shows.
void ConfirmNaming()
{
    // The handler must be armed before the menu item fires, because trigger blocks inside the
    // modal naming dialog until it is answered; Panel2 accepts the names as shown.
    OnNextModal([](QWidget* dialog) { Press(dialog, QStringLiteral("Panel2")); });
}
} // namespace

class TestMenuGames : public DialogTest {
    Q_OBJECT
private slots:
    void everyLayoutItem_data();
    void everyLayoutItem();
    void hiddenSoundItemRefusesToDeal();
    void computerNameAndLevelFromTheFile_data();
    void computerNameAndLevelFromTheFile();
    void cancelledNamingLeavesAnEmptyBoard();
    void konec_data();
    void konec();
};

// Rows pair each item with the cards and columns it must deal; for example picture, computer and
// 16 give act_obr_PC_16 with 16 cards in 4 columns. 22 rows result: 16 picture rows and 6 sound
// rows for 12, 16 and 20 cards.
void TestMenuGames::everyLayoutItem_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("computer");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("columns");
    const QList<std::pair<int, int>> layouts = {{12, 4}, {16, 4}, {20, 5}, {30, 6},
                                                {36, 6}, {40, 8}, {48, 8}, {56, 8}};
    for (const bool picture : {true, false})
        for (const bool computer : {false, true})
            for (const auto& [cards, columns] : layouts) {
                if (!picture && cards > 20) // hidden: ten songs make 20 cards at most
                    continue;
                const QString name = QStringLiteral("act_%1_%2_%3")
                                         .arg(picture ? "obr" : "zvuk", computer ? "PC" : "hrac")
                                         .arg(cards);
                QTest::newRow(qPrintable(name)) << name << picture << computer << cards << columns;
            }
}

void TestMenuGames::everyLayoutItem()
{
    QFETCH(QString, action);
    QFETCH(bool, picture);
    QFETCH(bool, computer);
    QFETCH(int, cards);
    QFETCH(int, columns);
    TestFolders folders;
    // The stored layouts say otherwise: the item decides. No excerpt length is stored.
    folders.WriteIni(kPlayers + "[Obrazkove]\r\nRozmisteni=0\r\nDelkaOtoc=5\r\n"
                                "[Audio]\r\nRozmisteni=7\r\n[Vorizi]\r\nPocetHracu=2\r\n");
    TLotF window;
    QCOMPARE(window.ExcerptMs, 8000); // start-up reads 8 s by default
    ConfirmNaming();
    // The trigger runs the whole deal synchronously, including the naming dialog answered by
    // ConfirmNaming, so the checks below see the finished board.
    window.LayoutAction(action)->trigger();
    QCOMPARE(window.CardCount, cards);
    QCOMPARE(window.ColumnCount, columns);
    QCOMPARE(window.PictureGame, picture);
    QCOMPARE(window.AgainstComputer, computer);
    QVERIFY(!window.SettingsGame);
    QVERIFY(window.GameInProgress);
    QCOMPARE(window.ExcerptMs, 12000); // a game from the menu: 12 s when nothing is stored
    QCOMPARE(window.Timer1Audio->Interval(), 12000);
    // Picture games take 5000, matching DelkaOtoc=5 stored under [Obrazkove]; sound games use the
    // 12000 excerpt length instead.
    QCOMPARE(window.Timer2Karta->Interval(), picture ? 5000 : 12000);
    if (computer) {
        // Against the computer only two players take part whatever is stored; slot 2 carries the
        // computer's level name, TimerPC is fixed at 5000 and TimerPC2 follows the card timer.
        QCOMPARE(window.PlayerCount, 2);
        QCOMPARE(window.PlayerName[2], QStringLiteral("PC-amatér"));
        QCOMPARE(window.TimerPC->Interval(), 5000);
        QCOMPARE(window.TimerPC2->Interval(), picture ? 5000 : 12000);
    } else {
        // Without the computer, three players take part although PocetHracu stores 2, and the
        // third badge shows the Hrac2 name.
        QCOMPARE(window.PlayerCount, 3);
        QCOMPARE(window.Badge[3]->lblJmeno->text(), QStringLiteral("Ema"));
    }
    // Card slots are used from 1 to the card count; each dealt card must exist and be visible.
    for (int i = 1; i <= cards; ++i)
        QVERIFY(window.CardImage[size_t(i)] && !window.CardImage[size_t(i)]->isHidden());
}

// The item for 30 sound cards is hidden; triggering it anyway must report exactly one error
// through the sink and leave no game running.
void TestMenuGames::hiddenSoundItemRefusesToDeal()
{
    TestFolders folders;
    folders.WriteIni(kPlayers);
    TLotF window;
    QAction* hidden = window.LayoutAction(QStringLiteral("act_zvuk_hrac_30"));
    QVERIFY(!hidden->isVisible());
    QStringList errors;
    // The sink collects error text in place of a message box and is cleared right after, so later
    // code gets the standard box again.
    SetErrorSink([&](const QString& text) { errors << text; });
    ConfirmNaming();
    hidden->trigger(); // a shortcut of some desktop could still reach it
    SetErrorSink({});
    QCOMPARE(errors, QStringList{QStringLiteral("Pro 30 kartiček nemá hra dost vestavěných písní.")});
    QVERIFY(!window.GameInProgress);
}

// With a stored HracPC2 name the level follows that name (3); without it the stored Obtiznost=2
// gives both the level and the matching name.
void TestMenuGames::computerNameAndLevelFromTheFile_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("level");
    QTest::newRow("stored computer name gives the level")
        << QByteArray("[Hraci]\r\nHracPC1=Eva\r\nHracPC2=PC-profesionál\r\n") << "PC-profesionál"
        << 3;
    QTest::newRow("no stored name: the configured level names it")
        << QByteArray("[Hraci]\r\nHracPC1=Eva\r\n[Vorizi]\r\nObtiznost=2\r\n") << "PC-pokročilý"
        << 2;
}

void TestMenuGames::computerNameAndLevelFromTheFile()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, name);
    QFETCH(int, level);
    TestFolders folders;
    // The data row spells the name in UTF-8; this rewrites it with a single byte for the accented
    // letter before writing, and the check still expects the UTF-8 name back, so reading must
    // accept that one-byte spelling.
    ini.replace("PC-profesionál", "PC-profesion\xE1l");
    folders.WriteIni(ini);
    TLotF window;
    ConfirmNaming();
    // act_obr_PC_16 starts a picture game against the computer, which fills player slot 2 and its
    // badge.
    window.LayoutAction(QStringLiteral("act_obr_PC_16"))->trigger();
    QCOMPARE(window.PlayerName[2], name);
    QCOMPARE(window.Level, level);
    QCOMPARE(window.Badge[2]->lblJmeno->text(), name);
}

void TestMenuGames::cancelledNamingLeavesAnEmptyBoard()
{
    TestFolders folders;
    folders.WriteIni(kPlayers);
    TLotF window;
    ConfirmNaming();
    window.LayoutAction(QStringLiteral("act_obr_hrac_20"))->trigger();
    QVERIFY(window.GameInProgress);
    // The naming dialog of the second game is dismissed with the close box; the first board has
    // already been torn down by then, so no card or badge of it remains.
    OnNextModal([](QWidget* dialog) { CloseBox(dialog); });
    window.LayoutAction(QStringLiteral("act_zvuk_hrac_12"))->trigger();
    for (TImage* card : window.CardImage)
        QVERIFY(!card);
    for (TfrmScoreF* badge : window.Badge)
        QVERIFY(!badge);
    QVERIFY(window.GameInProgress); // quitting may still ask
}

// answer holds the button pressed on the quit question: Panel1 quits, Panel3 stays, and close uses
// the close box; a finished game is never asked.
void TestMenuGames::konec_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QString>("answer"); // how the question is answered; empty: not asked
    QTest::addColumn<bool>("closed");
    QTest::newRow("after the last pair: closes at once") << true << "" << true;
    QTest::newRow("during a game, yes") << false << "Panel1" << true;
    QTest::newRow("during a game, no") << false << "Panel3" << false;
    QTest::newRow("during a game, close box") << false << "close" << false;
}

void TestMenuGames::konec()
{
    QFETCH(bool, finished);
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    TestFolders folders;
    folders.WriteIni(kPlayers);
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ConfirmNaming();
    window.LayoutAction(QStringLiteral("act_obr_hrac_12"))->trigger();
    if (finished) {
        OnNextModal([](QWidget* winners) { CloseBox(winners); });
        // Each still-hidden card is clicked with its partner and the card timer is fired so the
        // pair resolves; cards already found as an earlier partner are skipped. After the last
        // pair the winners dialog opens and is closed by the handler armed above.
        for (int i = 1; i <= 12; ++i) {
            if (window.Game.IsFound(i))
                continue;
            window.Image1Click(window.CardImage[size_t(i)]);
            window.Image1Click(window.CardImage[size_t(PartnerOf(window, i))]);
            FireTimer(*window.Timer2Karta);
        }
        QVERIFY(!window.GameInProgress);
    }
    QString question;
    if (!answer.isEmpty())
        OnNextModal([&](QWidget* dialog) {
            question = dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            answer == QLatin1String("close") ? CloseBox(dialog) : Press(dialog, answer);
        });
    window.Action3->trigger();
    // QTRY_COMPARE polls because the window may close only after control returns to the event
    // loop.
    QTRY_COMPARE(!window.isVisible(), closed);
    if (!answer.isEmpty())
        QCOMPARE(question, QStringLiteral("Hra ještě není dohraná. Opravdu chcete tuto hru i celý "
                                          "program ukončit?"));
    // Answering yes closes the window but leaves GameInProgress true; only finishing the last pair
    // clears it.
    QCOMPARE(window.GameInProgress, !finished);
}

QTEST_MAIN(TestMenuGames)
#include "test_menu_games.moc"
