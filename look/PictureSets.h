// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

/// Picture sets carried in the program.
enum PictureSetNumber { ChildrenSet = 0, AdventSet = 1, ChristmasSet = 2, EasterSet = 3 };

/// Name of a set as the naming dialog shows it; empty for an unknown set.
QString PictureSetName(int set);

/// How many pictures a set has: 28 for the children's set, 18 for a seasonal set, else 0.
int PictureSetSize(int set);

/// What picture n of a set shows, in Czech ("duha", "kapr" …); empty when there is none.
QString PictureCaption(int set, int number);

/// Name of the holder image of picture n of a set ("Image7", "Image7ad" …); empty when the
/// set has no such picture.
QString SetPictureName(int set, int number);
