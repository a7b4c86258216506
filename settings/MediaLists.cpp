// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/MediaLists.h"

#include "platform/Error.h"
#include "tables/Table.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace {

const QString kListFields = QStringLiteral("SADA;CISLO");
const QString kOwnRowMarker = QStringLiteral("VLASTNI");

QString ListFilter(int set)
{
    return QStringLiteral("SADA=%1").arg(set);
}

QString FullPathOfRow(const TTable& pisne)
{
    return pisne.FieldAsString(QStringLiteral("CESTA")) +
           pisne.FieldAsString(QStringLiteral("NAZEV"));
}

// Runs `work` with the cursor restricted to one list, and always lets the cursor see every
// row again afterwards: the main window's cursor is used for other lists next.
template <typename Work> auto WithListSelected(TTable& pisne, int set, Work work)
{
    try {
        pisne.SetFilter(ListFilter(set));
        pisne.SetFiltered(true);
        auto result = work();
        pisne.SetFiltered(false);
        return result;
    } catch (...) {
        try {
            if (pisne.State() != TTableState::Browse)
                pisne.Cancel();
            pisne.SetFiltered(false);
        } catch (const VoriziError&) {
            // The first error is the one worth reporting.
        }
        throw;
    }
}

} // namespace

QString FolderOfPath(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString NameOfPath(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool StorableMediaPath(const QString& path)
{
    // The table counts characters, a character outside the basic plane as one.
    return FolderOfPath(path).toUcs4().size() <= kMediaPathPartLength &&
           NameOfPath(path).toUcs4().size() <= kMediaPathPartLength;
}

std::vector<TMediaEntry> LoadMediaList(TTable& pisne, int set)
{
    return WithListSelected(pisne, set, [&pisne] {
        std::vector<TMediaEntry> entries;
        pisne.First();
        while (!pisne.Eof()) {
            entries.push_back(
                {FullPathOfRow(pisne), pisne.FieldAsInteger(QStringLiteral("OZN")) == 1});
            pisne.Next();
        }
        return entries;
    });
}

void SaveMediaList(TTable& pisne, int set, const std::vector<TMediaEntry>& entries)
{
    WithListSelected(pisne, set, [&pisne] {
        pisne.First();
        while (!pisne.Eof())
            pisne.Delete();
        return true;
    });
    for (size_t i = 0; i < entries.size(); ++i) {
        try {
            pisne.Insert();
            pisne.SetField(QStringLiteral("SADA"), set);
            pisne.SetField(QStringLiteral("CISLO"), int(i) + 1);
            pisne.SetField(QStringLiteral("CESTA"), FolderOfPath(entries[i].path));
            pisne.SetField(QStringLiteral("NAZEV"), NameOfPath(entries[i].path));
            pisne.SetField(QStringLiteral("ADRESAR"), kOwnRowMarker);
            pisne.SetField(QStringLiteral("OZN"), entries[i].marked ? 1 : 0);
            pisne.Post();
        } catch (const VoriziError&) {
            // A row that cannot be stored is dropped; the rest of the list still counts.
            pisne.Cancel();
        }
    }
}

QList<int> ChooseEntryNumbers(int entryCount, int need, QRandomGenerator& random)
{
    QList<int> chosen;
    if (need <= 0)
        return chosen;
    if (need < entryCount - 2) {
        // Enough spare entries that a draw quickly hits one not chosen yet.
        while (chosen.size() < need) {
            const int k = random.bounded(1, entryCount + 1);
            if (!chosen.contains(k))
                chosen.append(k);
        }
        return chosen;
    }
    for (int k = 1; k <= need; ++k)
        chosen.append(k);
    return chosen;
}

QString UnusableMediaListText(const QString& path, const QString& why)
{
    return QCoreApplication::translate(
               "Settings", "Seznam vlastních obrázků a písní (soubor %1) nelze použít. Hra ho "
                           "nechává beze změny a dál se dá hrát s obrázky a písněmi, které jsou "
                           "součástí hry. Vlastní obrázky a písně se vrátí, až soubor obnovíte "
                           "ze zálohy; když ho přejmenujete nebo smažete, hra při příštím "
                           "spuštění založí nový, prázdný seznam.\n\nPodrobnosti: %2")
        .arg(path, why);
}

QStringList BuiltInSongList(const QString& programFolder)
{
    QStringList builtIn;
    for (int n = 1; n <= 10; ++n)
        builtIn << programFolder + QStringLiteral("audio/a%1.mp3").arg(n);
    return builtIn;
}

QStringList BuildOwnMediaList(TTable& pisne, bool pictureGame, int cardCount, bool autoPickPictures,
                              bool autoPickSongs, int songSource, const QString& programFolder,
                              QRandomGenerator& random)
{
    if (!pictureGame && songSource == 0)
        return BuiltInSongList(programFolder);
    const int set = pictureGame ? kOwnPictureSet : kOwnSongSet;
    const bool autoPick = pictureGame ? autoPickPictures : autoPickSongs;
    return WithListSelected(pisne, set, [&] {
        QStringList files;
        pisne.First();
        if (autoPick) {
            const QList<int> numbers =
                ChooseEntryNumbers(pisne.RecordCount(), cardCount / 2, random);
            for (const int k : numbers)
                if (pisne.Locate(kListFields, set, k))
                    files << FullPathOfRow(pisne);
        } else {
            while (!pisne.Eof()) {
                if (pisne.FieldAsInteger(QStringLiteral("OZN")) == 1)
                    files << FullPathOfRow(pisne);
                pisne.Next();
            }
        }
        return files;
    });
}
