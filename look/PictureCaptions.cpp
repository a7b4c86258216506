// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What each built-in picture shows, as a screen reader says it (the motif table of
// assets/README.md).
#include "look/PictureSets.h"

#include <QCoreApplication>

#include <array>

namespace {
// Entry i of each table is the caption of picture number i + 1 in its set, so reordering an entry
// changes which picture it describes. QT_TRANSLATE_NOOP only marks the text for extraction under
// the "PictureCaptions" context. The translation itself happens in PictureCaption.
constexpr std::array<const char*, 28> kChildren = {
    QT_TRANSLATE_NOOP("PictureCaptions", "Noemova archa"),
    QT_TRANSLATE_NOOP("PictureCaptions", "duha"),
    QT_TRANSLATE_NOOP("PictureCaptions", "holubice s ratolestí"),
    QT_TRANSLATE_NOOP("PictureCaptions", "dobrý pastýř"),
    QT_TRANSLATE_NOOP("PictureCaptions", "pět chlebů a dvě ryby"),
    QT_TRANSLATE_NOOP("PictureCaptions", "loďka v bouři"),
    QT_TRANSLATE_NOOP("PictureCaptions", "betlémská hvězda"),
    QT_TRANSLATE_NOOP("PictureCaptions", "babylonská věž"),
    QT_TRANSLATE_NOOP("PictureCaptions", "kostel"),
    QT_TRANSLATE_NOOP("PictureCaptions", "zlaté tele"),
    QT_TRANSLATE_NOOP("PictureCaptions", "žába (egyptské rány)"),
    QT_TRANSLATE_NOOP("PictureCaptions", "havran (Eliáš)"),
    QT_TRANSLATE_NOOP("PictureCaptions", "Davidův prak"),
    QT_TRANSLATE_NOOP("PictureCaptions", "sepjaté ruce"),
    QT_TRANSLATE_NOOP("PictureCaptions", "Zacheus na stromě"),
    QT_TRANSLATE_NOOP("PictureCaptions", "hrozny"),
    QT_TRANSLATE_NOOP("PictureCaptions", "lev (Daniel)"),
    QT_TRANSLATE_NOOP("PictureCaptions", "velryba (Jonáš)"),
    QT_TRANSLATE_NOOP("PictureCaptions", "hořící keř"),
    QT_TRANSLATE_NOOP("PictureCaptions", "džbán"),
    QT_TRANSLATE_NOOP("PictureCaptions", "desky Desatera"),
    QT_TRANSLATE_NOOP("PictureCaptions", "kříž"),
    QT_TRANSLATE_NOOP("PictureCaptions", "klasy (Rút)"),
    QT_TRANSLATE_NOOP("PictureCaptions", "jablko a had"),
    QT_TRANSLATE_NOOP("PictureCaptions", "Jákobův žebřík"),
    QT_TRANSLATE_NOOP("PictureCaptions", "olejová lampa"),
    QT_TRANSLATE_NOOP("PictureCaptions", "Bible"),
    QT_TRANSLATE_NOOP("PictureCaptions", "Mojžíš v košíku"),
};
// Captions of the Advent set, in picture-number order.
constexpr std::array<const char*, 18> kAdvent = {
    QT_TRANSLATE_NOOP("PictureCaptions", "adventní věnec"),
    QT_TRANSLATE_NOOP("PictureCaptions", "adventní kalendář"),
    QT_TRANSLATE_NOOP("PictureCaptions", "anděl"),
    QT_TRANSLATE_NOOP("PictureCaptions", "čert"),
    QT_TRANSLATE_NOOP("PictureCaptions", "Lucie"),
    QT_TRANSLATE_NOOP("PictureCaptions", "lucerna"),
    QT_TRANSLATE_NOOP("PictureCaptions", "papírový řetěz"),
    QT_TRANSLATE_NOOP("PictureCaptions", "metla"),
    QT_TRANSLATE_NOOP("PictureCaptions", "barborka"),
    QT_TRANSLATE_NOOP("PictureCaptions", "mandarinka"),
    QT_TRANSLATE_NOOP("PictureCaptions", "perníkové srdce"),
    QT_TRANSLATE_NOOP("PictureCaptions", "palčáky"),
    QT_TRANSLATE_NOOP("PictureCaptions", "sáňky"),
    QT_TRANSLATE_NOOP("PictureCaptions", "dopis Ježíškovi"),
    QT_TRANSLATE_NOOP("PictureCaptions", "oříšky z mikulášské nadílky"),
    QT_TRANSLATE_NOOP("PictureCaptions", "sněhulák"),
    QT_TRANSLATE_NOOP("PictureCaptions", "ptáček u krmítka"),
    QT_TRANSLATE_NOOP("PictureCaptions", "mitra svatého Mikuláše"),
};
// Captions of the Christmas set, in picture-number order.
constexpr std::array<const char*, 18> kChristmas = {
    QT_TRANSLATE_NOOP("PictureCaptions", "kapr"),
    QT_TRANSLATE_NOOP("PictureCaptions", "perníček"),
    QT_TRANSLATE_NOOP("PictureCaptions", "betlém"),
    QT_TRANSLATE_NOOP("PictureCaptions", "rozkrojené jablko"),
    QT_TRANSLATE_NOOP("PictureCaptions", "lodička ze skořápky"),
    QT_TRANSLATE_NOOP("PictureCaptions", "stromeček"),
    QT_TRANSLATE_NOOP("PictureCaptions", "zvoneček"),
    QT_TRANSLATE_NOOP("PictureCaptions", "šupina pod talířem"),
    QT_TRANSLATE_NOOP("PictureCaptions", "lití olova"),
    QT_TRANSLATE_NOOP("PictureCaptions", "vánočka"),
    QT_TRANSLATE_NOOP("PictureCaptions", "dárek"),
    QT_TRANSLATE_NOOP("PictureCaptions", "cukroví"),
    QT_TRANSLATE_NOOP("PictureCaptions", "zlaté prasátko"),
    QT_TRANSLATE_NOOP("PictureCaptions", "Tři králové"),
    QT_TRANSLATE_NOOP("PictureCaptions", "skleněná ozdoba"),
    QT_TRANSLATE_NOOP("PictureCaptions", "sněhová vločka"),
    QT_TRANSLATE_NOOP("PictureCaptions", "střevíc přes rameno"),
    QT_TRANSLATE_NOOP("PictureCaptions", "bonbon na stromeček"),
};
// Captions of the Easter set, in picture-number order.
constexpr std::array<const char*, 18> kEaster = {
    QT_TRANSLATE_NOOP("PictureCaptions", "kraslice"),
    QT_TRANSLATE_NOOP("PictureCaptions", "beránek"),
    QT_TRANSLATE_NOOP("PictureCaptions", "kuřátko"),
    QT_TRANSLATE_NOOP("PictureCaptions", "pomlázka"),
    QT_TRANSLATE_NOOP("PictureCaptions", "řehtačka"),
    QT_TRANSLATE_NOOP("PictureCaptions", "zajíček"),
    QT_TRANSLATE_NOOP("PictureCaptions", "kočičky"),
    QT_TRANSLATE_NOOP("PictureCaptions", "narcis"),
    QT_TRANSLATE_NOOP("PictureCaptions", "hnízdo s vajíčky"),
    QT_TRANSLATE_NOOP("PictureCaptions", "tulipán"),
    QT_TRANSLATE_NOOP("PictureCaptions", "motýl"),
    QT_TRANSLATE_NOOP("PictureCaptions", "včelka"),
    QT_TRANSLATE_NOOP("PictureCaptions", "kříž s plátnem"),
    QT_TRANSLATE_NOOP("PictureCaptions", "sluníčko"),
    QT_TRANSLATE_NOOP("PictureCaptions", "kohoutek"),
    QT_TRANSLATE_NOOP("PictureCaptions", "osení"),
    QT_TRANSLATE_NOOP("PictureCaptions", "mazanec"),
    QT_TRANSLATE_NOOP("PictureCaptions", "paškál"),
};
} // namespace

// The stored text is looked up with the same "PictureCaptions" context it was marked with; a
// different context would find no translation. For example, PictureCaption(EasterSet, 18) returns
// the translation of kEaster[17], the last entry.
QString PictureCaption(int set, int number)
{
    // The tables are indexed at number - 1 without their own range check. A number reaching them
    // must therefore lie between 1 and the table's size, and this empty-name test is the only
    // thing before the lookup.
    if (SetPictureName(set, number).isEmpty())
        return QString();
    switch (set) {
    case AdventSet:
        return QCoreApplication::translate("PictureCaptions", kAdvent[size_t(number - 1)]);
    case ChristmasSet:
        return QCoreApplication::translate("PictureCaptions", kChristmas[size_t(number - 1)]);
    case EasterSet:
        return QCoreApplication::translate("PictureCaptions", kEaster[size_t(number - 1)]);
    // Any set other than Advent, Christmas and Easter takes its caption from the children's table.
    default:
        return QCoreApplication::translate("PictureCaptions", kChildren[size_t(number - 1)]);
    }
}
