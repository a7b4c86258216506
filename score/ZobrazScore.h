// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dialogs/DialogParts.h"
#include "platform/Dialog.h"
#include "platform/Image.h"
#include "platform/PanelButton.h"

#include <QLabel>
#include <QPushButton>
#include <array>

/// The winners' window's result when the family wants to see the hall of fame.
inline constexpr int mrHallOfFame = 100;

/// The winners' window at the end of a game: up to four places over the board's background.
class TScoreF : public TThemedDialog
{
    Q_OBJECT
public:
    explicit TScoreF(QWidget* parent = nullptr);

    QWidget* Panel = nullptr;
    TImage* Image1 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QLabel*, 4> lbl{}; // lbl1 … lbl4: "1. místo: " …
    std::array<QLabel*, 4> L{};   // L1 … L4: the text of each place
    TPanelButton* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    TPanelButton* pnlSinSlavy = nullptr; // "Síň slávy": ends the window with mrHallOfFame
    QPushButton* btnSinSlavy = nullptr;

    /// Dresses the window for a theme: `background` is the board's picture, shown in the themes
    /// 1 to 5; `designedBackground` is shown for a theme outside 0 to 5.
    void Dress(int theme, const QImage& background, const QImage& designedBackground);
    /// Fills places 1 and 2, and 3 and 4 when that many play.
    void SetPlaces(int playerCount, const std::array<QString, 4>& places);
};

/// Text of a place: the player's name, then the pairs found in parentheses ("Eva (10)").
QString PlaceText(const QString& name, int pairs);

/// Shows the winners' window modally, dressed by the theme saved in vorizi.ini, and returns its
/// result when it closes: mrHallOfFame when the hall of fame is wanted, else mrCancel. `background` is the board's background (the main window's Image1); the caller
/// also hands the designed background, theme 1's board background, which the window wears when
/// vorizi.ini names no known theme. `places` are the texts of places 1 to 4, already ranked.
int ShowWinners(const QImage& background, const QImage& designedBackground, int playerCount,
                const std::array<QString, 4>& places);

/// The same, with the designed background taken from the picture the program carries.
int ShowWinners(const QImage& background, int playerCount, const std::array<QString, 4>& places);
