// The main window's commands that work with the settings: "Nová hra" plays a game with the
// media the settings chose, "Nastavení" opens the settings dialog.
#include "app/Lot.h"

#include "dialogs/AnoNep.h"
#include "dialogs/Zpravap.h"
#include "look/PictureFile.h"
#include "platform/Error.h"
#include "platform/Folders.h"
#include "settings/Config.h"
#include "settings/Levels.h"
#include "settings/MediaLists.h"
#include "settings/NastHraceAkt.h"
#include "settings/NastavF.h"
#include "tables/Table.h"

TLotF::GameSetup TLotF::SaveGameSetup() const
{
    GameSetup setup{PictureGame,    AgainstComputer, SettingsGame,     ClickLock,
                    Level,          PlayerCount,     CardCount,        PlayerName,
                    PictureSet,     PictureLayout,   SoundLayout,      PictureShowMs,
                    ExcerptMs,      PictureSource,   SongSource,       ThemeNumber,
                    FullScreenStart, AutoPickPictures, AutoPickSongs,  {},
                    panelCB1->isVisibleTo(Panel1), panelCB2->isVisibleTo(Panel1)};
    const std::array<TTimer*, 4> timers = {Timer1Audio, Timer2Karta, TimerPC, TimerPC2};
    for (size_t i = 0; i < timers.size(); ++i)
        setup.timers[i] = {timers[i]->Enabled(), timers[i]->Interval()};
    return setup;
}

void TLotF::RestoreGameSetup(const GameSetup& setup)
{
    PictureGame = setup.pictureGame;
    AgainstComputer = setup.againstComputer;
    SettingsGame = setup.settingsGame;
    ClickLock = setup.clickLock;
    Level = setup.level;
    PlayerCount = setup.playerCount;
    CardCount = setup.cardCount;
    PlayerName = setup.playerName;
    PictureSet = setup.pictureSet;
    PictureLayout = setup.pictureLayout;
    SoundLayout = setup.soundLayout;
    PictureShowMs = setup.pictureShowMs;
    ExcerptMs = setup.excerptMs;
    PictureSource = setup.pictureSource;
    SongSource = setup.songSource;
    ThemeNumber = setup.themeNumber;
    FullScreenStart = setup.fullScreenStart;
    AutoPickPictures = setup.autoPickPictures;
    AutoPickSongs = setup.autoPickSongs;
    const std::array<TTimer*, 4> timers = {Timer1Audio, Timer2Karta, TimerPC, TimerPC2};
    for (size_t i = 0; i < timers.size(); ++i) {
        timers[i]->SetInterval(setup.timers[i].interval);
        timers[i]->SetEnabled(setup.timers[i].enabled);
    }
    panelCB1->setVisible(setup.backdrop1Shown);
    panelCB2->setVisible(setup.backdrop2Shown);
}

void TLotF::Action1Execute()
{
    StopSong();
    // The song's excerpt timer stays off after a cancel: the song itself has ended.
    const GameSetup running = SaveGameSetup();
    LoadSettings();
    if (AgainstComputer) {
        LoadComputerGameSettings();
        PlayerName[2] = ComputerPlayerName(Level); // the dialog opens at the configured level
    } else {
        LoadPlayersGameSettings();
    }
    const int layout = PictureGame ? PictureLayout : SoundLayout;
    CardCount = CardCountForLayout(layout);
    if (CardCount == 0) { // a layout the settings could not store
        RestoreGameSetup(running);
        ShowMessageDialog(Image1->Picture(),
                          QStringLiteral("V nastavení není zvoleno rozmístění kartiček. Vyberte ho "
                                         "v nabídce Vlastní vorizi, Nastavení."),
                          0);
        return;
    }
    SettingsGame = true;
    PictureSet = 99;
    if (!ShowPlayerNaming(Image1->Picture(), CardCount, PlayerCount, AgainstComputer, PictureGame,
                          PictureSet, PlayerName)) {
        RestoreGameSetup(running);
        return;
    }
    Level = LevelFromName(PlayerName[2]);
    FreeBoard();
    FreeBadges();
    GameInProgress = false;
    *MediaList = BuildSettingsMediaList();
    const int pairs = CardCount / 2;
    const bool facesFromList = !PictureGame || PictureSource != 0;
    if (facesFromList && MediaList->size() < pairs) {
        // A board whose cards have no file would show empty faces: tell what is missing.
        ShowMessageDialog(Image1->Picture(), ShortMediaListText(pairs, int(MediaList->size())), 0);
        return;
    }
    DealBoard(layout, true);
    if (PictureGame && PictureSource != 0) {
        QStringList unreadable;
        for (const QString& file : MediaList->mid(0, pairs))
            if (!PictureFileLooksReadable(file))
                unreadable << file;
        ReportUnreadablePictures(unreadable);
    }
}

QStringList TLotF::BuildSettingsMediaList()
{
    if (!PictureGame && SongSource == 0) // the built-in songs need no list
        return BuiltInSongList(ProgramFolder);
    if (PictureGame && PictureSource == 0 && !tblPisne) // built-in faces: the list is not used
        return {};
    if (!tblPisne || !tblPisne->Active())
        throw VoriziError(QStringLiteral("Seznam vlastních obrázků a písní (%1) nelze použít, "
                                         "a tak teď nejde hrát s vlastními obrázky a písněmi. "
                                         "Hrajte s obrázky a písněmi, které jsou součástí hry.")
                              .arg(DataFolder() + QStringLiteral("pisne.dat")));
    return BuildOwnMediaList(*tblPisne, PictureGame, CardCount, AutoPickPictures, AutoPickSongs,
                             SongSource, ProgramFolder, Random);
}

QString TLotF::ShortMediaListText(int pairs, int available) const
{
    const QString what = PictureGame ? QStringLiteral("obrázků") : QStringLiteral("písní");
    return QStringLiteral("Pro hru s %1 kartičkami je potřeba %2 vlastních %3, ale vybráno je "
                          "jen %4 (chybí %5). Doplňte je nebo označte v nabídce Vlastní vorizi, "
                          "Nastavení.")
        .arg(CardCount)
        .arg(pairs)
        .arg(what)
        .arg(available)
        .arg(pairs - available);
}

void TLotF::Action2Execute()
{
    StopSong();
    if (GameInProgress &&
        AskYesNo(Image1->Picture(), QStringLiteral("Během hry nelze měnit nastavení. Opravdu "
                                                   "chcete tuto hru ukončit?")) != mrYes)
        return;
    if (ShowSettings(Image1->Picture()) != mrOk)
        return;
    // No timer of the old game may act on the board freed here.
    Timer2Karta->SetEnabled(false);
    TimerPC->SetEnabled(false);
    TimerPC2->SetEnabled(false);
    FreeBadges();
    FreeBoard();
    ResetScores(false);
    LoadSettings();
    GameInProgress = false;
}
