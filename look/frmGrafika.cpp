// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/frmGrafika.h"

QStringList TFrame1::PictureNames()
{
    QStringList names;
    for (int n = 1; n <= 28; ++n)
        names << QStringLiteral("Image%1").arg(n);
    for (int t = 1; t <= 5; ++t)
        names << QStringLiteral("imgKarta%1").arg(t) << QStringLiteral("imgKartaNota%1").arg(t)
              << QStringLiteral("imgHrac%1").arg(t);
    names << QStringLiteral("imgHracAkt1") << QStringLiteral("ImgPoz0")
          << QStringLiteral("imgPoz1") << QStringLiteral("imgPoz2") << QStringLiteral("imgPoz3")
          << QStringLiteral("imgPoz4") << QStringLiteral("ImgPoz5");
    return names;
}

TFrame1::TFrame1() : THolderPanel(PictureNames())
{
    setObjectName(QStringLiteral("Frame1"));
    // The card pictures of about 300 pixels appear on 90-pixel cards and 97-pixel strips.
    QStringList cards;
    for (int n = 1; n <= 28; ++n)
        cards << QStringLiteral("Image%1").arg(n);
    DecodeForSize(cards, QSize(97, 97));
}
