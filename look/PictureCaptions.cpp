// What each built-in picture shows, as a screen reader says it (the motif table of
// assets/README.md).
#include "look/PictureSets.h"

#include <array>

namespace {
constexpr std::array<const char*, 28> kChildren = {
    "Noemova archa",
    "duha",
    "holubice s ratolestí",
    "dobrý pastýř",
    "pět chlebů a dvě ryby",
    "loďka v bouři",
    "betlémská hvězda",
    "babylonská věž",
    "kostel",
    "zlaté tele",
    "žába (egyptské rány)",
    "havran (Eliáš)",
    "Davidův prak",
    "sepjaté ruce",
    "Zacheus na stromě",
    "hrozny",
    "lev (Daniel)",
    "velryba (Jonáš)",
    "hořící keř",
    "džbán",
    "desky Desatera",
    "kříž",
    "klasy (Rút)",
    "jablko a had",
    "Jákobův žebřík",
    "olejová lampa",
    "Bible",
    "Mojžíš v košíku",
};
constexpr std::array<const char*, 18> kAdvent = {
    "adventní věnec",
    "adventní kalendář",
    "anděl",
    "čert",
    "Lucie",
    "lucerna",
    "papírový řetěz",
    "metla",
    "barborka",
    "mandarinka",
    "perníkové srdce",
    "palčáky",
    "sáňky",
    "dopis Ježíškovi",
    "oříšky z mikulášské nadílky",
    "sněhulák",
    "ptáček u krmítka",
    "mitra svatého Mikuláše",
};
constexpr std::array<const char*, 18> kChristmas = {
    "kapr",
    "perníček",
    "betlém",
    "rozkrojené jablko",
    "lodička ze skořápky",
    "stromeček",
    "zvoneček",
    "šupina pod talířem",
    "lití olova",
    "vánočka",
    "dárek",
    "cukroví",
    "zlaté prasátko",
    "Tři králové",
    "skleněná ozdoba",
    "sněhová vločka",
    "střevíc přes rameno",
    "bonbon na stromeček",
};
constexpr std::array<const char*, 18> kEaster = {
    "kraslice",
    "beránek",
    "kuřátko",
    "pomlázka",
    "řehtačka",
    "zajíček",
    "kočičky",
    "narcis",
    "hnízdo s vajíčky",
    "tulipán",
    "motýl",
    "včelka",
    "kříž s plátnem",
    "sluníčko",
    "kohoutek",
    "osení",
    "mazanec",
    "paškál",
};
} // namespace

QString PictureCaption(int set, int number)
{
    if (SetPictureName(set, number).isEmpty())
        return QString();
    switch (set) {
    case AdventSet:
        return QString::fromUtf8(kAdvent[size_t(number - 1)]);
    case ChristmasSet:
        return QString::fromUtf8(kChristmas[size_t(number - 1)]);
    case EasterSet:
        return QString::fromUtf8(kEaster[size_t(number - 1)]);
    default:
        return QString::fromUtf8(kChildren[size_t(number - 1)]);
    }
}
