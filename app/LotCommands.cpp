// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's game commands: the 32 layout items of the picture and sound menus, the
// configuration they reload first, and "Konec".
#include "app/Lot.h"

#include "dialogs/AnoNep.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "game/Layouts.h"
#include "config/SettingsKeys.h"
#include "settings/Levels.h"
#include "settings/NastHraceAkt.h"

#include <QAction>
#include <QCoreApplication>

// Connects every layout item of the picture and sound menus, for play against people and against
// the computer. Each name is rebuilt the way AddLayoutMenu set it, as prefix plus card count. It
// must run after the menus exist, or LayoutAction finds no action by that name.
void TLotF::ConnectLayoutActions()
{
    for (const bool picture : {true, false})
        for (const bool computer : {false, true})
            for (int layout = 0; layout < kLayoutCount; ++layout) {
                const int cards = CardCountForLayout(layout);
                // The two-argument arg fills %1 and %2 at once, and the next arg fills %3. A
                // picture game against the computer with 12 cards gives "act_obr_PC_12".
                const QString name = QStringLiteral("act_%1_%2_%3")
                                         .arg(picture ? QStringLiteral("obr") : QStringLiteral("zvuk"),
                                              computer ? QStringLiteral("PC") : QStringLiteral("hrac"))
                                         .arg(cards);
                // The loop values are captured by value, so each item starts its own kind of game.
                ConnectGuarded(LayoutAction(name), [this, picture, computer, cards] {
                    StartMenuGame(picture, computer, cards);
                });
            }
}

// The card timer waits for the picture's show time in a picture game and for the excerpt length in
// a sound game. With 3000 and 8000 ms, a sound game gets 8000. The computer's timers keep their
// old intervals unless computerTimers is set.
void TLotF::ApplyTimerIntervals(bool computerTimers)
{
    Timer1Audio->SetInterval(ExcerptMs);
    Timer2Karta->SetInterval(PictureGame ? PictureShowMs : ExcerptMs);
    if (computerTimers) {
        TimerPC->SetInterval(PictureShowMs);
        TimerPC2->SetInterval(PictureGame ? PictureShowMs : ExcerptMs);
    }
}

// Hiding both backdrops along with the timers leaves nothing of the previous turn on the board.
void TLotF::StopTurnTimers()
{
    Timer2Karta->SetEnabled(false);
    TimerPC->SetEnabled(false);
    TimerPC2->SetEnabled(false);
    panelCB1->hide();
    panelCB2->hide();
}

// Reads the menu-game defaults, not the start-up ones. StopSong comes first so that an excerpt
// does not play on into the new setup.
void TLotF::LoadPlayersGameSettings()
{
    StopSong();
    TIniFile ini(ConfigFilePath());
    Level = ReadSetting(ini, Keys::Level::DefaultInMenuGame);
    // The player count is stored one less than the count, so a stored 1 gives two players.
    PlayerCount = ReadSetting(ini, Keys::PlayerCount::DefaultInMenuGame) + 1;
    PictureLayout = ReadSetting(ini, Keys::PictureLayout::DefaultInMenuGame);
    PictureShowMs = ReadSetting(ini, Keys::PictureShowSeconds::DefaultInMenuGame) * 1000;
    SoundLayout = ReadSetting(ini, Keys::SoundLayout::DefaultInMenuGame);
    ExcerptMs = ReadSetting(ini, Keys::ExcerptSeconds::DefaultInMenuGame) * 1000;
    PictureSource = ReadSetting(ini, Keys::PictureSource::DefaultInMenuGame);
    SongSource = ReadSetting(ini, Keys::SongSource::DefaultInMenuGame);
    ReadPlayerNames(ini);
    PictureSet = ReadSetting(ini, Keys::PictureSet::DefaultInMenuGame);
    ApplyTimerIntervals(false);
    StopTurnTimers();
}

// Level is not read here; the name confirmed in the naming dialog sets it in StartMenuGame.
void TLotF::LoadComputerGameSettings()
{
    StopSong();
    TIniFile ini(ConfigFilePath());
    PlayerCount = 2;
    PictureShowMs = ReadSetting(ini, Keys::PictureShowSeconds::DefaultInMenuGame) * 1000;
    ExcerptMs = ReadSetting(ini, Keys::ExcerptSeconds::DefaultInMenuGame) * 1000;
    PictureSource = ReadSetting(ini, Keys::PictureSource::DefaultInMenuGame);
    SongSource = ReadSetting(ini, Keys::SongSource::DefaultInMenuGame);
    PlayerName[1] = ReadSetting(ini, Keys::ComputerGameNames[0]);
    PlayerName[2] = ReadSetting(ini, Keys::ComputerGameNames[1]);
    PictureSet = ReadSetting(ini, Keys::PictureSet::DefaultInMenuGame);
    // An empty opponent name takes the computer's name for the Level still in force.
    if (PlayerName[2].trimmed().isEmpty())
        PlayerName[2] = ComputerPlayerName(Level);
    ApplyTimerIntervals(true);
    StopTurnTimers();
}

void TLotF::StartMenuGame(bool pictureGame, bool againstComputer, int cards)
{
    FreeBoard();
    FreeBadges();
    PictureGame = pictureGame;
    AgainstComputer = againstComputer;
    SettingsGame = false;
    if (AgainstComputer)
        LoadComputerGameSettings();
    else
        LoadPlayersGameSettings();
    // The dialog may change the count, names and picture set. On cancel nothing is dealt.
    if (!ShowPlayerNaming(Image1->Picture(), cards, PlayerCount, AgainstComputer, PictureGame,
                          PictureSet, PlayerName))
        return;
    if (AgainstComputer)
        Level = LevelFromName(PlayerName[2]);
    // The menu passes a card count, so the layout is found by matching that count.
    for (int layout = 0; layout < kLayoutCount; ++layout)
        if (CardCountForLayout(layout) == cards)
            DealBoard(layout, true);
}

void TLotF::Action3Execute()
{
    // The question is asked only while a game runs. close() goes through closeEvent, which closes
    // the tables.
    if (!GameInProgress ||
        AskYesNo(Image1->Picture(),
                 QCoreApplication::translate("TLotF", "Hra ještě není dohraná. Opravdu chcete tuto "
                                                      "hru i celý program ukončit?")) == mrYes)
        close();
}
