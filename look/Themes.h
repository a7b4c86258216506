// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QString>
#include <optional>

/// Colours are kept as the game stores them: 24 bits with red in the lowest byte.
QColor ColorFromValue(int value);

/// No theme colour: panel buttons of theme 0, or of an unknown theme.
inline constexpr int kNoThemeColor = -2;

/// Colour of the panel buttons of a theme (1..5); kNoThemeColor for any other number.
int ThemeColor(int theme);

/// The theme saved in vorizi.ini ("Motiv" of "Vorizi", 1 when missing), read afresh each call.
int ReadThemeNumber();

/// Text colour of the themed dialogs: yellow, black in the light theme 4.
QColor ThemeTextColor(int theme);

/// Colour of the name and the count on a player's score badge, chosen to stand out from the
/// badge picture of the theme: the designed yellow where it does, black on the light badge of
/// theme 4 and on the orange badge of the player on turn. Yellow outside 0..5.
QColor BadgeTextColor(int theme, bool onTurn);

/// Colour of a panel button's caption: navy on the light blue of theme 1 and of the designed
/// look (as the menu of theme 1 writes on that colour), the theme's text colour elsewhere.
QColor PanelCaptionColor(int theme);

/// The five pictures a theme puts into the main window, by their holder names.
struct ThemePictureNames {
    QString background; // Image1
    QString cardBack;   // imgKarta
    QString noteFace;   // imgKartaNota
    QString badge;      // imgHrac
    QString badgeOnTurn; // imgHracAkt
};
/// Nothing for a theme outside 0..5.
std::optional<ThemePictureNames> ThemePictures(int theme);

/// Holder name of the window background of a theme 0..5 (the theme dialog's previews).
QString ThemeBackgroundName(int theme);

/// The colour roles of a menu colour scheme, drawn in an XP-like style.
struct MenuColors {
    QColor color;         // bar and menu background
    QColor fontColor;     // text
    QColor selectedColor; // selected item
    QColor btnFrameColor; // frame of a selected item
    QColor hotColor;      // item of the bar under the mouse
    QColor hotFontColor;
    QColor selectedFontColor;
    QColor highlightColor; // the menus' left band
};
/// Nothing for a theme outside 0..5.
std::optional<MenuColors> MenuColorsOfTheme(int theme);
