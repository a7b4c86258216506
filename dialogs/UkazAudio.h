// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dialogs/DialogParts.h"
#include "platform/Dialog.h"
#include "platform/Image.h"
#include "platform/MediaPlayer.h"
#include "platform/Timer.h"

#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QToolButton>

/// A link of the About window and of the song list: bold, underlined, with a hand cursor; a
/// click (or Enter or Space when it has the focus) hands its target to the desktop.
class TLinkLabel : public QLabel
{
    Q_OBJECT
public:
    TLinkLabel(const QString& caption, const QString& target, QWidget* parent = nullptr);

    QString Target;

signals:
    /// A click, Enter or Space, or a screen reader's press: the link opens.
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

/// The titles of the ten built-in songs, song n at index n - 1.
QStringList BuiltInSongTitles();

/// How long a song of the list plays.
inline constexpr int kSongListExcerptMs = 9500;

/// The list of the built-in songs with an excerpt of each to listen to.
class TUkazAudioF : public TThemedDialog
{
    Q_OBJECT
public:
    explicit TUkazAudioF(QWidget* parent = nullptr);

    QWidget* Panel1 = nullptr;
    TImage* Image1 = nullptr;
    QLabel* Label5 = nullptr;
    TLinkLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLabel* Label3 = nullptr;
    QWidget* MediaPlayer1Buttons = nullptr; // the player's Play and Stop buttons
    QToolButton* btnPlay = nullptr;
    QToolButton* btnStop = nullptr;
    TMediaPlayer MediaPlayer1;
    TTimer* Timer1 = nullptr; // ends an excerpt

    /// Dresses the list for a theme with the caller's picture as its background.
    void Dress(int theme, const QImage& background);
    /// Makes song n (1-based) the player's song, ready and silent; no song, no error.
    void LoadSong(int number);

    void ListBox1Click(int row);
    /// A button of the player: the excerpt timer starts unless it runs, the song goes back to
    /// its start, then Play plays it or Stop stops it.
    void MediaPlayer1Click(bool play);
    void Timer1Timer();

    /// Closing the list ends its song.
    void done(int result) override;
};

/// Path of built-in song n beside the program, as the song files are really named.
QString BuiltInSongPath(int number);

/// Shows the song list dressed by the theme saved in vorizi.ini; true only when it ends with
/// OK, which none of its controls gives.
bool ShowSongList(const QImage& background);
