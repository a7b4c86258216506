// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessible>
#include <QLabel>
#include <QString>

class QWidget;

// What assistive technology (a screen reader over AT-SPI) learns about the game's own widgets,
// which draw themselves and so are not told by Qt as what they are: a coloured panel that acts
// as a button, a card, a player's badge, a dialog that carries a message.

/// Tells a widget to assistive technology with `role` instead of the one Qt guesses from its
/// class; best called when the widget is made.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

/// Lets assistive technology press the widget: the press action emits its `Clicked()` signal,
/// as a click or the Space key does.
void SetAccessiblePress(QWidget* widget);

/// The key that presses the widget, as a screen reader tells it ("Alt+O").
void SetAccessibleKey(QWidget* widget, const QString& key);

/// Sets the selected state (for a badge: the player on turn) and tells assistive technology.
void SetAccessibleSelected(QWidget* widget, bool selected);

/// Makes the widget a checkable choice and sets whether it is the one chosen (a radio button
/// of a group drawn by the game), and tells assistive technology when that changes.
void SetAccessibleChecked(QWidget* widget, bool checked);

/// Tells a widget as a table of `rows` x `columns` cells: its children made cells by
/// SetAccessibleCell; a cell that is hidden is an empty place of the table.
void SetAccessibleGrid(QWidget* table, int rows, int columns);

/// Tells a widget as the cell at `row` and `column` (from 0) of its parent's table, pressable.
void SetAccessibleCell(QWidget* cell, int row, int column);

/// Hides a widget from assistive technology while it stays on the screen: for a label whose
/// text a neighbour already tells.
void HideFromAccessibility(QWidget* widget);

/// A status line of a window that nobody sees: what it is given to say is announced to a screen
/// reader (a name change of a status object, and an alert event), and the focus stays where it
/// is. It keeps no place on the screen.
class TAnnouncer : public QLabel
{
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget* parent);

    /// Announces `text`; the same text twice in a row is announced twice.
    void Announce(const QString& text);
    /// The last text announced.
    QString LastAnnouncement() const { return text(); }

signals:
    /// After each announcement, with its text (for whoever keeps a record of them).
    void Announced(const QString& text);
};
