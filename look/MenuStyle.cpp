// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/MenuStyle.h"

#include <QPainter>
#include <QStyleFactory>


namespace {
// Width in pixels of the darker band down the left of every menu: sizeFromContents widens each
// non-separator item by it, drawPrimitive paints it one pixel wider across the panel, and
// DrawMenuItem repaints it per item and starts the text after it.
constexpr int kBand = 24;     // the band at the left of a menu
constexpr int kTextGap = 8;   // between the band and an item's text
// The submenu triangle spans y - 4 to y + 4 and points right, with its tip 4 pixels to the right
// of its base.
constexpr int kArrowSize = 4; // half the height of a submenu arrow
} // namespace

// The menu look is built on Fusion, so anything not overridden below is drawn by Fusion. The
// colours start from theme 0's scheme until SetColors replaces them.
TMenuStyle::TMenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    colors_ = *MenuColorsOfTheme(0);
}

// Thin 1-pixel panel frames and margins, and 2 pixels between menu bar items. Every other metric
// comes from the base style.
int TMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuPanelWidth:
    case PM_MenuBarPanelWidth:
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 1;
    case PM_MenuBarItemSpacing:
        return 2;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// Menu items are widened by kBand so that the band does not cover their text, and they are at
// least 22 pixels high. Separators keep the base size, so they stay thin.
QSize TMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                   const QSize& size, const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem) {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (item && item->menuItemType != QStyleOptionMenuItem::Separator)
            result = QSize(result.width() + kBand, std::max(result.height(), 22));
    }
    return result;
}

// drawRect with a 1-pixel pen covers one pixel more than its rectangle in each direction.
// Shrinking the rectangle by one keeps the outline inside option->rect. darker(112) divides the
// colour's value by 1.12, and darker(160) divides it by 1.6.
void TMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_PanelMenu:
    case PE_FrameMenu:
        painter->fillRect(option->rect, colors_.color);
        painter->fillRect(QRect(option->rect.topLeft(), QSize(kBand + 1, option->rect.height())),
                          colors_.color.darker(112));
        painter->setPen(colors_.color.darker(160));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        return;
    case PE_PanelMenuBar:
        painter->fillRect(option->rect, colors_.color);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// qstyleoption_cast gives null when the option is not a menu item option. In that case the two
// item cases break out to the base style instead of drawing.
void TMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    switch (element) {
    case CE_MenuBarEmptyArea:
        painter->fillRect(option->rect, colors_.color);
        return;
    case CE_MenuBarItem:
        if (item) {
            DrawMenuBarItem(*item, painter);
            return;
        }
        break;
    case CE_MenuItem:
        if (item) {
            DrawMenuItem(*item, painter);
            return;
        }
        break;
    case CE_MenuEmptyArea:
        painter->fillRect(option->rect, colors_.color);
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// State_Sunken marks the bar item whose menu is open, and it wins over the hover colours. Hover
// counts only on enabled items. The box is inset by one pixel at the top and two at the bottom,
// which leaves a margin above and below the frame.
void TMenuStyle::DrawMenuBarItem(const QStyleOptionMenuItem& item, QPainter* painter) const
{
    const bool open = item.state & State_Sunken;
    const bool hot = (item.state & State_Selected) && (item.state & State_Enabled);
    painter->fillRect(item.rect, colors_.color);
    QColor text = colors_.fontColor;
    if (open || hot) {
        const QRect box = item.rect.adjusted(0, 1, -1, -2);
        painter->fillRect(box, open ? colors_.selectedColor : colors_.hotColor);
        painter->setPen(colors_.btnFrameColor);
        painter->drawRect(box);
        text = open ? colors_.selectedFontColor : colors_.hotFontColor;
    }
    painter->setPen(text);
    painter->setFont(item.font);
    painter->drawText(item.rect, Qt::AlignCenter | Qt::TextShowMnemonic, item.text);
}

// Every item repaints the plain background and the band itself, so a selected box from the last
// repaint does not linger. A disabled item never shows as selected.
void TMenuStyle::DrawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter) const
{
    const QRect rect = item.rect;
    painter->fillRect(rect, colors_.color);
    painter->fillRect(QRect(rect.left(), rect.top(), kBand, rect.height()),
                      colors_.color.darker(112));
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        // The separator runs from where item text starts to two pixels short of the right edge, at
        // the item's vertical centre.
        painter->setPen(colors_.highlightColor.darker(130));
        const int y = rect.center().y();
        painter->drawLine(rect.left() + kBand + kTextGap, y, rect.right() - 2, y);
        return;
    }
    const bool enabled = item.state & State_Enabled;
    const bool selected = enabled && (item.state & State_Selected);
    QColor text = enabled ? colors_.fontColor : colors_.highlightColor.darker(150);
    if (selected) {
        const QRect box = rect.adjusted(1, 0, -2, -1);
        painter->fillRect(box, colors_.selectedColor);
        painter->setPen(colors_.btnFrameColor);
        painter->setBrush(Qt::NoBrush); // only the frame: an arrow drawn before left its brush
        painter->drawRect(box);
        text = colors_.selectedFontColor;
    }
    painter->setPen(text);
    painter->setFont(item.font);
    QString caption = item.text;
    QString shortcut;
    // A tab splits the item text into caption and shortcut. For example, "Open\tCtrl+O" gives the
    // caption "Open", drawn on the left, and "Ctrl+O", aligned right.
    if (const int tab = caption.indexOf(QLatin1Char('\t')); tab >= 0) {
        shortcut = caption.mid(tab + 1);
        caption.truncate(tab);
    }
    // The right inset of kBand keeps the shortcut clear of the submenu arrow drawn at right - 12.
    const QRect textRect = rect.adjusted(kBand + kTextGap, 0, -kBand, 0);
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic, caption);
    if (!shortcut.isEmpty())
        painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignRight, shortcut);
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
        const int x = rect.right() - 12;
        const int y = rect.center().y();
        painter->save(); // the next item must not inherit the arrow's brush
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(text);
        painter->setPen(Qt::NoPen);
        const QPoint arrow[3] = {QPoint(x, y - kArrowSize), QPoint(x + kArrowSize, y),
                                 QPoint(x, y + kArrowSize)};
        painter->drawPolygon(arrow, 3);
        painter->restore();
    }
}
