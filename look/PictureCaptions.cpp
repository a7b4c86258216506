// What each built-in picture shows, as a screen reader says it (the motif table of
// assets/README.md).
#include "look/PictureSets.h"

#include <array>

namespace {
constexpr std::array<const char*, 28> kChildren = {
    "Noemova archa",
    "duha",
    "holubice s ratolestí",
    "beránek",
    "ryba",
    "chléb",
    "betlémská hvězda",
    "anděl",
    "kostel",
    "svíčka",
    "zvon",
    "koruna",
    "housle",
    "sepjaté ruce",
    "strom (Zacheus)",
    "hrozny",
    "lev (Daniel)",
    "velryba (Jonáš)",
    "velbloud",
    "džbán",
    "desky Desatera",
    "kříž",
    "srdce",
    "jablko",
    "Jákobův žebřík",
    "olejová lampa",
    "Bible",
    "Mojžíš v košíku",
};
constexpr std::array<const char*, 18> kAdvent = {
    "adventní věnec",
    "adventní kalendář",
    "andělíček",
    "hvězda",
    "cukroví",
    "sněhulák",
    "sněhová vločka",
    "zvonek",
    "barborka",
    "mandarinka",
    "šála",
    "rukavice",
    "sáňky",
    "dopis Ježíškovi",
    "oříšky z mikulášské nadílky",
    "svíčka",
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
    "zvonek",
    "hvězda",
    "anděl",
    "svíčka",
    "dárek",
    "cukroví",
    "sněhulák",
    "sněhová vločka",
    "ovečka",
    "koruna Tří králů",
    "volek u jesliček",
    "bonbon na stromeček",
};
constexpr std::array<const char*, 18> kEaster = {
    "kraslice",
    "beránek",
    "kuřátko",
    "pomlázka",
    "zvon",
    "zajíček",
    "kočičky",
    "narcis",
    "hnízdo s vajíčky",
    "tulipán",
    "motýl",
    "včelka",
    "kříž",
    "sluníčko",
    "kohoutek",
    "osení",
    "holubice",
    "velikonoční svíce",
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
