// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's sound cards: which song a card plays, playing its excerpt, stopping it.
#include "app/Lot.h"

#include "dialogs/Zpravap.h"
#include "platform/Error.h"
#include "platform/PathCase.h"
#include "tables/Table.h"

#include <QCoreApplication>

QString TLotF::SongPathOf(int pair) const
{
    if (SettingsGame) {
        if (pair < 1 || pair > MediaList->size())
            throw VoriziError(
                QCoreApplication::translate("TLotF", "Píseň dvojice %1 není v seznamu.").arg(pair));
        return MediaList->at(pair - 1);
    }
    return ProgramFolder + QStringLiteral("audio/A%1.mp3").arg(pair);
}

QString TLotF::CardSongPath(int pair) const
{
    if (!tblPisne || !tblPisne->Active())
        return QString();
    const QString path = ResolvePathIgnoringCase(SongPathOf(pair));
    return FileExistsIgnoringCase(path) ? path : QString();
}

void TLotF::PlayCardSong(int pair)
{
    if (!tblPisne || !tblPisne->Active())
        return;
    const QString path = SongPathOf(pair);
    if (!FileExistsIgnoringCase(path)) {
        // A built-in song that is missing plays nothing; the user's own song says so.
        if (SettingsGame)
            ShowMessageDialog(Image1->Picture(),
                              QCoreApplication::translate(
                                  "TLotF", "Zvukový soubor nebyl nalezen! Hledaný soubor: ") +
                                  path,
                              0);
        return;
    }
    MediaPlayer1.FileName = ResolvePathIgnoringCase(path);
    try {
        MediaPlayer1.Open();
        MediaPlayer1.Rewind();
        MediaPlayer1.Play();
    } catch (const VoriziError& error) {
        // A file that is no song: say so, and let the card be turned like any other.
        MediaPlayer1.Close();
        ShowMessageDialog(Image1->Picture(), error.Text(), 0);
        return;
    }
    Timer1Audio->SetEnabled(true);
}

void TLotF::Timer1AudioTimer()
{
    Timer1Audio->SetEnabled(false);
    MediaPlayer1.Close();
}

void TLotF::StopSong()
{
    Timer1Audio->SetEnabled(false);
    MediaPlayer1.Close();
}
