// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Dialog.h"
#include "platform/Image.h"
#include "platform/Timer.h"

#include <QAccessible>

#include <QLabel>
#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

/// Size of a found-pairs strip with `count` pictures, eight to a row.
QSize StripSize(int count);

/// Top left corner of picture k (1-based) on a found-pairs strip.
QPoint StripPicturePosition(int k);

/// Side of one picture on a strip.
inline constexpr int kStripPictureSide = 97;

/// Background colour of the strips (light sky blue), as the game stores colours.
inline constexpr int kStripColor = 16709080;

/// What the picture strip and the song strip share: a borderless window that fades in over the
/// board and shows one picture for every pair a player has found.
class TFoundPairsStrip : public TModalDialog
{
    Q_OBJECT
public:
    QWidget* Panel3 = nullptr; // background; a click closes the strip
    QLabel* Label1 = nullptr;  // the player's name
    TImage* Image2 = nullptr;  // the close symbol
    TTimer* Timer1 = nullptr;  // fade-in
    /// The pictures of this showing, picture k at index k - 1.
    std::vector<TImage*> Pictures;

    /// Places the strip at `at` (screen coordinates) and shows entries 1 to `count` of
    /// `foundList`, copies of their pictures; the entries themselves are left as they are.
    /// `captions`, indexed as `foundList`, say what each picture shows (to a screen reader).
    void Fill(QPoint at, const QString& title, const std::vector<TImage*>& foundList, int count,
              const std::vector<QString>& captions = {});

    /// Handler of the fade-in timer: five steps of 255 more opacity per tick.
    void Timer1Timer();

protected:
    TFoundPairsStrip(const QString& caption, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// What a click on a picture does.
    virtual void PictureClick(TImage* picture) = 0;
    /// What a picture is to a screen reader: a picture to look at, or a button that does something.
    virtual QAccessible::Role PictureRole() const { return QAccessible::Graphic; }
    /// Takes over what a strip needs besides the picture from a found-list entry.
    virtual void TakeEntry(TImage*, const TImage&) {}

private:
    int fade_ = 0;
};

/// The picture strip of a picture game: a click anywhere closes it.
class TScoreObrF : public TFoundPairsStrip
{
    Q_OBJECT
public:
    explicit TScoreObrF(QWidget* parent = nullptr);

protected:
    void PictureClick(TImage* picture) override;
};

/// The little close symbol in the strip's top right corner: a white cross on a blue tile.
QImage StripCloseSymbol(int width, int height);
