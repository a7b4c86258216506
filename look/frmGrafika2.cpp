// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/frmGrafika2.h"

QStringList TFrame2::PictureNames()
{
    QStringList names;
    for (const char* suffix : {"ad", "va", "ve"})
        for (int n = 1; n <= 18; ++n)
            names << QStringLiteral("Image%1%2").arg(n).arg(QLatin1String(suffix));
    return names;
}

TFrame2::TFrame2() : THolderPanel(PictureNames())
{
    setObjectName(QStringLiteral("Frame2"));
}
