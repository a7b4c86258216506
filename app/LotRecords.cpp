// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The family's records: the account of each game as it is played, stored when it ends, and
// the hall of fame that shows them.
#include "app/Lot.h"

#include "dialogs/Zpravap.h"
#include "platform/Error.h"
#include "records/RecordStore.h"
#include "records/SinSlavy.h"

#include <QCoreApplication>
#include <QDateTime>

void TLotF::StartRecording()
{
    // Names of up to four players, in seat order.
    std::vector<QString> names;
    for (int p = 1; p <= PlayerCount && p <= 4; ++p)
        names.push_back(PlayerName[size_t(p)]);
    // Own pictures or songs count only in a game from the settings with a source other than 0.
    TGameKind kind = TGameKind::BuiltInPictures;
    if (PictureGame)
        kind = SettingsGame && PictureSource != 0 ? TGameKind::OwnPictures
                                                  : TGameKind::BuiltInPictures;
    else
        kind = SettingsGame && SongSource != 0 ? TGameKind::OwnSongs : TGameKind::BuiltInSongs;
    // Against the computer it is always player 2.
    Recorder.Start(PairOfCard, CardCount, names, AgainstComputer ? 2 : 0, Level, kind);
    // RecordFinishedGame reads this clock for the game's length.
    GameClock.start();
}

void TLotF::RecordFinishedGame()
{
    const std::optional<TGameRecord> record = Recorder.Finish(
        QDateTime::currentDateTime(), GameClock.isValid() ? GameClock.elapsed() : 0);
    // With no record from Finish, nothing is stored.
    if (!record)
        return;
    // A store error becomes a dialog of kind 1, so the game still ends normally.
    try {
        TRecordStore store(TRecordStore::DefaultPath());
        store.Open();
        store.Add(*record);
        // A non-empty SetAsideTo gets a message before going on.
        if (!store.SetAsideTo().isEmpty())
            ShowMessageDialog(Image1->Picture(), TRecordStore::SetAsideMessage(store.SetAsideTo()),
                              0);
    } catch (const VoriziError& error) {
        ShowMessageDialog(Image1->Picture(),
                          QCoreApplication::translate("Records", "Hru se nepodařilo zapsat do "
                                                                 "záznamů: %1")
                              .arg(error.Text()),
                          1);
    }
}

void TLotF::ShowHallOfFameCommand()
{
    StopSong();
    TRecordStore store(TRecordStore::DefaultPath());
    // Errors from Open are not caught here and reach the caller.
    store.Open();
    if (!store.SetAsideTo().isEmpty())
        ShowMessageDialog(Image1->Picture(), TRecordStore::SetAsideMessage(store.SetAsideTo()), 0);
    ShowHallOfFame(Image1->Picture(), store);
}
