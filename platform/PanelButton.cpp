// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PanelButton.h"

#include "platform/Accessible.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>
#include <QTouchEvent>

TPanelButton::TPanelButton(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Drawn as a label, told as the push button it stands for.
    SetAccessibleRole(this, QAccessible::Button);
    SetAccessiblePress(this);
    setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    Restyle();
}

void TPanelButton::TakeMnemonicOf(const QString& caption)
{
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (key.isEmpty())
        return;
    // A shortcut of a hidden widget does not fire: in the plain look the push button has it.
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, &TPanelButton::Clicked);
    SetAccessibleKey(this, key.toString(QKeySequence::NativeText));
}

void TPanelButton::SetColorValue(int value)
{
    colorValue_ = value;
    Restyle();
}

void TPanelButton::SetTextColor(const QColor& color)
{
    textColor_ = color;
    Restyle();
}

void TPanelButton::Restyle()
{
    const QString background =
        colorValue_ < 0
            ? QStringLiteral("palette(button)")
            : QColor(colorValue_ & 0xFF, (colorValue_ >> 8) & 0xFF, (colorValue_ >> 16) & 0xFF)
                  .name();
    setStyleSheet(QStringLiteral("TPanelButton { background-color: %1; color: %2;"
                                 " border: 2px outset %1; font-weight: bold; }"
                                 "TPanelButton:focus { border: 2px solid %2; }")
                      .arg(background, textColor_.name()));
}

bool TPanelButton::event(QEvent* event)
{
    if (!TTapClick::IsTouch(event))
        return QLabel::event(event);
    if (tap_.TouchEnds(static_cast<QTouchEvent*>(event)))
        emit Clicked();
    return true;
}

void TPanelButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (tap_.MouseClicks(event))
        emit Clicked();
}

void TPanelButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit Clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}
