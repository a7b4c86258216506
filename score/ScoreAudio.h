// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/MediaPlayer.h"
#include "score/ScoreObr.h"

/// The song strip of a sound game: a click on a note replays the song of its pair, for as
/// long as an excerpt on the board lasts.
class TScoreAudioF : public TFoundPairsStrip
{
    Q_OBJECT
public:
    /// `excerptMs`: how long a replayed song plays; 0 or less lets it play to its end.
    explicit TScoreAudioF(int excerptMs, QWidget* parent = nullptr);

    TMediaPlayer MediaPlayer1;
    TTimer* Timer1Audio = nullptr; // ends a replay after the excerpt length

    /// Replays the song the picture carries, or warns when its file is not there.
    void Replay(TImage* picture);
    /// Handler of the excerpt timer: the replayed song stops.
    void Timer1AudioTimer();

    /// Closing the strip ends a song it plays.
    void done(int result) override;

protected:
    void PictureClick(TImage* picture) override;
    void TakeEntry(TImage* picture, const TImage& entry) override;
    QAccessible::Role PictureRole() const override { return QAccessible::Button; }
};

/// Text of the warning for a song file that is not there.
QString MissingSongText(const QString& path);

/// Opens the found-pairs strip of a player at `at` (screen coordinates) with the player's name
/// as title and the first cards of the pairs found, foundList[1] to foundList[count]: the
/// picture strip in a picture game, the song strip in a sound game, whose replays last
/// `excerptMs`. `captions`, indexed as `foundList`, name the pictures to a screen reader.
/// Returns when the strip closes.
void ShowFoundPairs(bool pictureGame, QPoint at, const QString& title,
                    const std::vector<TImage*>& foundList, int count, int excerptMs,
                    const std::vector<QString>& captions = {});
