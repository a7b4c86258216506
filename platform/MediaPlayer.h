// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

struct _Mix_Music;

/// Plays one song file at a time through SDL2_mixer. Without a usable sound device it stays
/// silent: opening and playing succeed and nothing is heard.
class TMediaPlayer {
public:
    TMediaPlayer() = default;
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    QString FileName;

    /// Opens FileName, closing what was open. A file that cannot be played raises an error.
    void Open();
    /// Goes back to the start of the song.
    void Rewind();
    /// Starts playing without waiting for the end.
    void Play();
    void Stop();
    void Close();

    bool IsOpen() const { return open_; }
    bool IsPlaying() const;

    /// True when a sound device could be opened; false means the game runs silently.
    static bool SoundAvailable();

private:
    _Mix_Music* music_ = nullptr;
    bool open_ = false;
};
