// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The help menu: every command first ends a song excerpt, then hands its target to the shell.
#include "app/Lot.h"
#include "dialogs/WebCommands.h"
#include "platform/Shell.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

class TestHelpMenu : public DialogTest {
    Q_OBJECT
private slots:
    void commandsStopTheSongAndOpenTheirTarget_data();
    void commandsStopTheSongAndOpenTheirTarget();
};

void TestHelpMenu::commandsStopTheSongAndOpenTheirTarget_data()
{
    QTest::addColumn<QString>("action");
    // "About" opens no page, so its target is empty.
    QTest::addColumn<QString>("target"); // what the shell gets; "manual": the program folder's
    QTest::newRow("user manual") << "Action6" << "manual";
    // The update page gets empty values for both query parameters.
    QTest::newRow("update") << "Action7" << Web::UpdatePage + QStringLiteral("?v=&v2=");
    QTest::newRow("maker's home page") << "Action9" << Web::MakerHomePage;
    QTest::newRow("band's songs") << "Action10" << Web::BandSongsPage;
    QTest::newRow("About: no shell") << "Action5" << "";
}

void TestHelpMenu::commandsStopTheSongAndOpenTheirTarget()
{
    QFETCH(QString, action);
    QFETCH(QString, target);
    // Gives the window a program folder with the built-in songs, so clicking a card can start an
    // excerpt.
    TestFolders folders;
    CopyBuiltInSongs(folders.Program());
    TLotF window;
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, false);
    // Clicking card 1 starts an excerpt. The player is checked only where sound works, while the
    // timer must run either way.
    window.Image1aClick(window.CardImage[1]);
    if (TMediaPlayer::SoundAvailable())
        QVERIFY(window.MediaPlayer1.IsPlaying());
    QVERIFY(window.Timer1Audio->Enabled());
    QStringList opened;
    // Records each target handed to the shell instead of opening it.
    SetShellRecorder([&](const QString& t) { opened << t; });
    if (target.isEmpty())
        OnNextModal([](QWidget* about) { CloseBox(about); });
    window.findChild<QAction*>(action)->trigger();
    // Cleared before the checks, so a failing check cannot leave the recorder for another test.
    SetShellRecorder({});
    QVERIFY(!window.MediaPlayer1.IsPlaying());
    QVERIFY(!window.Timer1Audio->Enabled());
    if (target == QLatin1String("manual"))
        target = folders.Program() + QStringLiteral("vorizi.html");
    QCOMPARE(opened, target.isEmpty() ? QStringList() : QStringList{target});
}

QTEST_MAIN(TestHelpMenu)
#include "test_help_menu.moc"
