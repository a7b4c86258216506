// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

// The symbols of the message and yes/no dialogs, drawn at run time so that they stay sharp at
// any size and need no picture files. Each is a square picture with a transparent background;
// a null picture for a size below 1.

/// A red disc with a white cross.
QImage ErrorSymbol(int size);
/// An amber triangle with a dark exclamation mark.
QImage WarningSymbol(int size);
/// A blue disc with a white question mark.
QImage QuestionSymbol(int size);
