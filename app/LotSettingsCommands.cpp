// The main window's commands that work with the settings: "Nová hra" plays a game with the
// media the settings chose, "Nastavení" opens the settings dialog.
#include "app/Lot.h"

#include "dialogs/AnoNep.h"
#include "dialogs/Zpravap.h"
#include "platform/Error.h"
#include "platform/Folders.h"
#include "settings/Config.h"
#include "settings/Levels.h"
#include "settings/MediaLists.h"
#include "settings/NastHraceAkt.h"
#include "settings/NastavF.h"
#include "tables/Table.h"

void TLotF::Action1Execute()
{
    StopSong();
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
        ShowMessageDialog(Image1->Picture(),
                          QStringLiteral("V nastavení není zvoleno rozmístění kartiček. Vyberte ho "
                                         "v nabídce Vlastní vorizi, Nastavení."),
                          0);
        return;
    }
    SettingsGame = true;
    PictureSet = 99;
    if (!ShowPlayerNaming(Image1->Picture(), CardCount, PlayerCount, AgainstComputer, PictureGame,
                          PictureSet, PlayerName))
        return;
    Level = LevelFromName(PlayerName[2]);
    FreeBoard();
    FreeBadges();
    GameInProgress = false;
    *MediaList = BuildSettingsMediaList();
    const int pairs = CardCount / 2;
    if (MediaList->size() < pairs) {
        // A board whose cards have no file would show empty faces: tell what is missing.
        ShowMessageDialog(Image1->Picture(), ShortMediaListText(pairs, int(MediaList->size())), 0);
        return;
    }
    DealBoard(layout, true);
}

QStringList TLotF::BuildSettingsMediaList()
{
    if (!tblPisne || !tblPisne->Active())
        throw VoriziError(QStringLiteral("Seznam vlastních obrázků a písní (%1) není otevřený.")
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
