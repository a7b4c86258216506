// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/ScoreAudio.h"

#include "dialogs/Zpravap.h"
#include "platform/PathCase.h"

#include <QCoreApplication>

TScoreAudioF::TScoreAudioF(int excerptMs, QWidget* parent)
    : TFoundPairsStrip(QCoreApplication::translate("FoundPairs", "Přehrání uhádnutých lotar"),
                       parent)
{
    setObjectName(QStringLiteral("ScoreAudioF"));
    Timer1Audio = new TTimer(this, qMax(0, excerptMs));
    Timer1Audio->OnTimer = [this] { Timer1AudioTimer(); };
}

void TScoreAudioF::TakeEntry(TImage* picture, const TImage& entry)
{
    // The path rides along for the replay; it is no text to show the player.
    picture->Hint = entry.Hint;
}

void TScoreAudioF::PictureClick(TImage* picture)
{
    Replay(picture);
}

void TScoreAudioF::Replay(TImage* picture)
{
    const QString path = picture->Hint;
    if (path.isEmpty() || !FileExistsIgnoringCase(path)) {
        ShowMessageDialog(picture->Picture(), MissingSongText(path), 0);
        return;
    }
    // Each replay is a whole excerpt, as when a card is turned on the board: the song of the
    // note clicked last replaces the one playing and gets its full time.
    Timer1Audio->SetEnabled(false);
    MediaPlayer1.FileName = ResolvePathIgnoringCase(path);
    MediaPlayer1.Open();
    MediaPlayer1.Rewind();
    MediaPlayer1.Play();
    Timer1Audio->SetEnabled(true);
}

void TScoreAudioF::Timer1AudioTimer()
{
    Timer1Audio->SetEnabled(false);
    MediaPlayer1.Close();
}

void TScoreAudioF::done(int result)
{
    Timer1Audio->SetEnabled(false);
    MediaPlayer1.Close();
    TFoundPairsStrip::done(result);
}

QString MissingSongText(const QString& path)
{
    return QCoreApplication::translate("FoundPairs",
                                       "Zvukový soubor nebyl nalezen! Hledaný soubor: ") +
           path;
}

void ShowFoundPairs(bool pictureGame, QPoint at, const QString& title,
                    const std::vector<TImage*>& foundList, int count, int excerptMs,
                    const std::vector<QString>& captions)
{
    if (pictureGame) {
        TScoreObrF strip;
        strip.Fill(at, title, foundList, count, captions);
        strip.exec();
    } else {
        TScoreAudioF strip(excerptMs);
        strip.Fill(at, title, foundList, count, captions);
        strip.exec();
    }
}
