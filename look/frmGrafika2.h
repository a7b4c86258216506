// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "look/HolderPanel.h"

/// Holds the pictures of the three seasonal sets: Advent (Image1ad … Image18ad), Christmas
/// (Image1va … Image18va) and Easter (Image1ve … Image18ve).
class TFrame2 : public THolderPanel {
    Q_OBJECT
public:
    TFrame2();
    static QStringList PictureNames();
};
