// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/Themes.h"

#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "config/SettingsKeys.h"

#include <array>

QColor ColorFromValue(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int ThemeColor(int theme)
{
    static constexpr std::array<int, 5> colors = {16759389, 25600, 7943680, 16445923, 16465995};
    return theme >= 1 && theme <= 5 ? colors[theme - 1] : kNoThemeColor;
}

int ReadThemeNumber()
{
    return ReadSetting(TIniFile(ConfigFilePath()), Keys::Theme::DefaultInDialogs);
}

QColor ThemeTextColor(int theme)
{
    return theme == 4 ? QColor(Qt::black) : QColor(Qt::yellow);
}

QColor BadgeTextColor(int theme, bool onTurn)
{
    // Yellow reads well on the blue, green and violet badges (5:1 and more), not on the pale
    // badge of theme 4 (1.1:1) nor on the orange one of the player on turn, which every theme
    // shares (4.1:1 and less); black reaches 4.8:1 and more on both.
    if (theme < 0 || theme > 5)
        return QColor(Qt::yellow);
    if (onTurn || theme == 4)
        return QColor(Qt::black);
    return QColor(Qt::yellow);
}

QColor PanelCaptionColor(int theme)
{
    if (theme >= 2 && theme <= 5)
        return ThemeTextColor(theme);
    return QColor(0x00, 0x00, 0x80);
}

QString ThemeBackgroundName(int theme)
{
    static const std::array<const char*, 6> names = {"ImgPoz0", "imgPoz1", "imgPoz2",
                                                     "imgPoz3", "imgPoz4", "ImgPoz5"};
    return theme >= 0 && theme <= 5 ? QString::fromLatin1(names[theme]) : QString();
}

std::optional<ThemePictureNames> ThemePictures(int theme)
{
    if (theme < 0 || theme > 5)
        return std::nullopt;
    // Theme 0 dresses the cards and badges like theme 1; only its background is plain.
    const int set = theme == 0 ? 1 : theme;
    return ThemePictureNames{ThemeBackgroundName(theme), QStringLiteral("imgKarta%1").arg(set),
                             QStringLiteral("imgKartaNota%1").arg(set),
                             QStringLiteral("imgHrac%1").arg(set), QStringLiteral("imgHracAkt1")};
}

std::optional<MenuColors> MenuColorsOfTheme(int theme)
{
    // The style's own colours for every role a scheme leaves alone.
    MenuColors colors{QColor(0xF0, 0xF0, 0xF0), Qt::black,        QColor(0xC1, 0xD2, 0xEE),
                      QColor(0x31, 0x6A, 0xC5), QColor(0xC1, 0xD2, 0xEE), Qt::black,
                      Qt::black,                ColorFromValue(14410210)};
    switch (theme) {
    case 0:
        break;
    case 1:
        colors.color = ColorFromValue(16759389);
        colors.fontColor = QColor(0x00, 0x00, 0x80);
        colors.selectedColor = ColorFromValue(16771692);
        break;
    case 2:
        colors.color = ColorFromValue(5017676);
        colors.fontColor = Qt::yellow;
        colors.selectedColor = ColorFromValue(10485663);
        colors.btnFrameColor = ColorFromValue(8454016);
        break;
    case 3:
        colors.color = ColorFromValue(10575682);
        colors.fontColor = Qt::white;
        colors.selectedColor = ColorFromValue(16759389);
        colors.hotFontColor = Qt::white;
        colors.selectedFontColor = Qt::white;
        break;
    case 4:
        colors.color = ColorFromValue(16445923);
        colors.fontColor = Qt::black;
        colors.selectedColor = QColor(0xC0, 0xC0, 0xC0);
        break;
    case 5:
        colors.color = ColorFromValue(16465995);
        colors.fontColor = Qt::yellow;
        colors.selectedColor = QColor(0xC0, 0xC0, 0xC0);
        colors.hotColor = Qt::white;
        colors.hotFontColor = Qt::yellow;
        break;
    default:
        return std::nullopt;
    }
    if (theme != 0 && theme != 5)
        colors.hotColor = colors.selectedColor;
    if (theme != 3 && theme != 5)
        colors.hotFontColor = colors.fontColor;
    if (theme != 3)
        colors.selectedFontColor = colors.fontColor;
    return colors;
}
