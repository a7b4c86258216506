// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that work with the settings: "Nová hra" plays a game with the
// media the settings chose, "Nastavení" opens the settings dialog.
#include "app/Lot.h"

#include "dialogs/AnoNep.h"
#include "dialogs/Zpravap.h"
#include "look/PictureFile.h"
#include "platform/Error.h"
#include "platform/Folders.h"
#include "game/Layouts.h"
#include "settings/Levels.h"
#include "settings/MediaLists.h"
#include "settings/NastHraceAkt.h"
#include "settings/NastavF.h"
#include "tables/Table.h"

#include <QCoreApplication>

namespace {
template <typename... T> std::tuple<T...> Values(const std::tuple<T&...>& fields)
{
    return fields;
}
} // namespace

// The window's game setup and the state of its timers, as they were before "Nová hra" read
// the settings.
class TLotF::SetupBackup {
public:
    explicit SetupBackup(TLotF& window)
        : window_(window), fields_(Values(window.GameSetupFields())),
          backdrops_{window.panelCB1->isVisibleTo(window.Panel1),
                     window.panelCB2->isVisibleTo(window.Panel1)}
    {
        for (TTimer* timer : Timers())
            timers_.push_back({timer->Enabled(), timer->Interval()});
    }

    void Restore()
    {
        window_.GameSetupFields() = fields_;
        const auto timers = Timers();
        for (size_t i = 0; i < timers.size(); ++i) {
            timers[i]->SetInterval(timers_[i].interval);
            timers[i]->SetEnabled(timers_[i].enabled);
        }
        window_.panelCB1->setVisible(backdrops_[0]);
        window_.panelCB2->setVisible(backdrops_[1]);
    }

private:
    struct TimerState {
        bool enabled;
        int interval;
    };
    std::array<TTimer*, 4> Timers() const
    {
        return {window_.Timer1Audio, window_.Timer2Karta, window_.TimerPC, window_.TimerPC2};
    }

    TLotF& window_;
    decltype(Values(std::declval<TLotF&>().GameSetupFields())) fields_;
    std::array<bool, 2> backdrops_;
    std::vector<TimerState> timers_;
};

void TLotF::Action1Execute()
{
    StopSong();
    // The song's excerpt timer stays off after a cancel: the song itself has ended.
    SetupBackup running(*this);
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
        running.Restore();
        ShowMessageDialog(Image1->Picture(),
                          QCoreApplication::translate(
                              "TLotF", "V nastavení není zvoleno rozmístění kartiček. Vyberte ho "
                                       "v nabídce Vlastní vorizi, Nastavení."),
                          0);
        return;
    }
    SettingsGame = true;
    PictureSet = 99;
    if (!ShowPlayerNaming(Image1->Picture(), CardCount, PlayerCount, AgainstComputer, PictureGame,
                          PictureSet, PlayerName)) {
        running.Restore();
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
        throw VoriziError(QCoreApplication::translate(
                              "TLotF", "Seznam vlastních obrázků a písní (%1) nelze použít, "
                                       "a tak teď nejde hrát s vlastními obrázky a písněmi. "
                                       "Hrajte s obrázky a písněmi, které jsou součástí hry.")
                              .arg(DataFolder() + QStringLiteral("pisne.dat")));
    return BuildOwnMediaList(*tblPisne, PictureGame, CardCount, AutoPickPictures, AutoPickSongs,
                             SongSource, ProgramFolder, Random);
}

QString TLotF::ShortMediaListText(int pairs, int available) const
{
    // One whole sentence for each kind, so that a translation need not piece the words together;
    // the number chosen so far picks the plural form.
    const QString text =
        PictureGame
            ? QCoreApplication::translate(
                  "TLotF",
                  "Pro hru s %1 kartičkami je potřeba %2 vlastních obrázků, ale vybráno je jen %n "
                  "(chybí %3). Doplňte je nebo označte v nabídce Vlastní vorizi, Nastavení.",
                  nullptr, available)
            : QCoreApplication::translate(
                  "TLotF",
                  "Pro hru s %1 kartičkami je potřeba %2 vlastních písní, ale vybráno je jen %n "
                  "(chybí %3). Doplňte je nebo označte v nabídce Vlastní vorizi, Nastavení.",
                  nullptr, available);
    return text.arg(CardCount).arg(pairs).arg(pairs - available);
}

void TLotF::Action2Execute()
{
    StopSong();
    if (GameInProgress &&
        AskYesNo(Image1->Picture(),
                 QCoreApplication::translate("TLotF", "Během hry nelze měnit nastavení. Opravdu "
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
