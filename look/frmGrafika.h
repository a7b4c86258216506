// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "look/HolderPanel.h"

/// Holds the 28 pictures of the children's set (Image1 … Image28) and the pictures of the
/// themes: card backs, note faces, badge backgrounds and window backgrounds.
class TFrame1 : public THolderPanel {
    Q_OBJECT
public:
    TFrame1();
    static QStringList PictureNames();
};
