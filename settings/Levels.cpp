// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Levels.h"

#include <QCoreApplication>

#include <array>

namespace {
struct LevelText {
    const char* caption;
    const char* suffix;
    const char* marker; // the part of the suffix that recognises the level in a name
};

// In the order the names are tested: level 1's suffix holds "pokr." only after a space, so
// "-mírn" decides before "-pokr" can.
constexpr std::array<LevelText, 5> kLevels = {{
    {QT_TRANSLATE_NOOP("Levels", "Amatér"), "-amatér", "-amat"},
    {QT_TRANSLATE_NOOP("Levels", "Mírně pokročilý"), "-mírně pokr.", "-mírn"},
    {QT_TRANSLATE_NOOP("Levels", "Pokročilý"), "-pokročilý", "-pokr"},
    {QT_TRANSLATE_NOOP("Levels", "Profesionál"), "-profesionál", "-prof"},
    {QT_TRANSLATE_NOOP("Levels", "Podvodník"), "-podvodník", "-podv"},
}};
} // namespace

QString LevelCaption(int level)
{
    if (level < 0 || level >= int(kLevels.size()))
        return QString();
    return QCoreApplication::translate("Levels", kLevels[level].caption);
}

QString ComputerPlayerName(int level)
{
    QString name = QStringLiteral("PC");
    if (level >= 0 && level < int(kLevels.size()))
        name += QString::fromUtf8(kLevels[level].suffix);
    return name;
}

int LevelFromName(const QString& name)
{
    for (int level = 0; level < int(kLevels.size()); ++level)
        if (name.contains(QString::fromUtf8(kLevels[level].marker)))
            return level;
    return 0;
}
