// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MediaPlayer.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <SDL.h>
#include <SDL_mixer.h>

namespace {
// The device is opened once, at the first song; a machine without one stays silent.
bool OpenDevice()
{
    static const bool available = [] {
        // SDL would take SIGTERM and SIGINT for a quit event nobody reads, and the program
        // would no longer end at a logout; the program handles them itself.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_FLAC);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    }();
    return available;
}

// SDL_mixer plays one song at a time for the whole process: the player that started it owns
// it, and only that player may stop it.
const TMediaPlayer* owner = nullptr;
} // namespace

TMediaPlayer::~TMediaPlayer()
{
    Close();
}

bool TMediaPlayer::SoundAvailable()
{
    return OpenDevice();
}

void TMediaPlayer::Open()
{
    Close();
    if (!OpenDevice()) {
        open_ = true; // silent: the song "plays" without a device
        return;
    }
    music_ = Mix_LoadMUS(QFile::encodeName(FileName).constData());
    if (!music_)
        throw VoriziError(QCoreApplication::translate("Platform", "Soubor %1 nelze přehrát: %2")
                              .arg(FileName, QString::fromUtf8(Mix_GetError())));
    open_ = true;
}

void TMediaPlayer::Rewind()
{
    if (music_ && owner == this)
        Mix_RewindMusic();
}

void TMediaPlayer::Play()
{
    if (!music_)
        return;
    owner = this;
    if (Mix_PlayMusic(music_, 0) != 0)
        throw VoriziError(QCoreApplication::translate("Platform", "Soubor %1 nelze přehrát: %2")
                              .arg(FileName, QString::fromUtf8(Mix_GetError())));
}

void TMediaPlayer::Stop()
{
    if (music_ && owner == this)
        Mix_HaltMusic();
}

void TMediaPlayer::Close()
{
    if (music_) {
        Stop();
        if (owner == this)
            owner = nullptr;
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    open_ = false;
}

bool TMediaPlayer::IsPlaying() const
{
    return music_ && owner == this && Mix_PlayingMusic() != 0;
}
