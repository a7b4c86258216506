// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/PictureSets.h"

#include <QCoreApplication>

QString PictureSetName(int set)
{
    switch (set) {
    case ChildrenSet:
        return QCoreApplication::translate("PictureSets", "Dětské vorizi s náboženskou tématikou");
    case AdventSet:
        return QCoreApplication::translate("PictureSets", "Adventní vorizi");
    case ChristmasSet:
        return QCoreApplication::translate("PictureSets", "Vánoční vorizi");
    case EasterSet:
        return QCoreApplication::translate("PictureSets", "Velikonoční vorizi");
    default:
        return QString();
    }
}

int PictureSetSize(int set)
{
    if (set == ChildrenSet)
        return 28;
    return set >= AdventSet && set <= EasterSet ? 18 : 0;
}

QString SetPictureName(int set, int number)
{
    if (number < 1 || number > PictureSetSize(set))
        return QString();
    static const char* const suffixes[] = {"", "ad", "va", "ve"};
    return QStringLiteral("Image%1%2").arg(number).arg(QLatin1String(suffixes[set]));
}
