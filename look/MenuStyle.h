// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "look/Themes.h"

#include <QProxyStyle>
#include <QStyleOption>

/// Draws the menu bar and its menus in an XP-like look with the colours of a theme's scheme:
/// flat coloured bar, a band at the left of each menu, selected items filled and framed.
class TMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    TMenuStyle();

    const MenuColors& Colors() const { return colors_; }
    void SetColors(const MenuColors& colors) { colors_ = colors; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;

private:
    void DrawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter) const;
    void DrawMenuBarItem(const QStyleOptionMenuItem& item, QPainter* painter) const;

    MenuColors colors_;
};
