<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>About</name>
    <message>
        <source>O programu Rodinné vorizi</source>
        <translation>About Rodinné vorizi</translation>
    </message>
    <message>
        <source>Tým Rodinné vorizi uvádí</source>
        <translation>The Rodinné vorizi team presents</translation>
    </message>
    <message>
        <source>Verze </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>tým Rodinné vorizi</source>
        <translation>the Rodinné vorizi team</translation>
    </message>
    <message>
        <source>Grafické zpracování:</source>
        <translation>Graphics:</translation>
    </message>
    <message>
        <source>karty, ruby, odznaky a pozadí – vlastní kresba</source>
        <translation>cards, backs, badges, backgrounds – drawn by us</translation>
    </message>
    <message>
        <source>Obrázky lotara: </source>
        <translation>Vorizi pictures: </translation>
    </message>
    <message>
        <source>Dětské vorizi – </source>
        <translation>Children’s vorizi – </translation>
    </message>
    <message>
        <source>- Adventní vorizi</source>
        <translation>- Advent vorizi</translation>
    </message>
    <message>
        <source>- Vánoční vorizi</source>
        <translation>- Christmas vorizi</translation>
    </message>
    <message>
        <source>- Velikonoční vorizi</source>
        <translation>- Easter vorizi</translation>
    </message>
    <message>
        <source>Obrázky malovali: </source>
        <translation>Pictures by: </translation>
    </message>
    <message>
        <source>emoji </source>
        <translation>emoji from </translation>
    </message>
    <message>
        <source> a vlastní kresba</source>
        <translation> and our own drawings</translation>
    </message>
    <message>
        <source>Obrázky karet používají emoji Noto Color Emoji, © 2013–2017 Google Inc., licence Apache 2.0 (https://www.apache.org/licenses/LICENSE-2.0). Některé emoji jsou upravené (přebarvené, zmenšené, složené s kresbou).</source>
        <translation>The card pictures use emoji from Noto Color Emoji, © 2013–2017 Google Inc., Apache License 2.0 (https://www.apache.org/licenses/LICENSE-2.0). Some of the emoji have been changed (recoloured, made smaller, combined with drawings).</translation>
    </message>
    <message>
        <source>Licence: program GNU GPL 3 nebo novější, obrázky, písně a návod CC BY-SA 4.0</source>
        <translation>Licence: program GNU GPL 3 or later, pictures, songs and manual CC BY-SA 4.0</translation>
    </message>
    <message>
        <source>Licence obrázků emoji: </source>
        <translation>Emoji picture licence: </translation>
    </message>
    <message>
        <source>Písně pro audio vorizi: </source>
        <translation>Songs for Audio vorizi: </translation>
    </message>
    <message>
        <source>lidové písně (volné dílo),</source>
        <translation>folk songs (public domain),</translation>
    </message>
    <message>
        <source>výběr písní skupiny „Dudlanci“,</source>
        <translation>selected songs by the band “Dudlanci”,</translation>
    </message>
    <message>
        <source>úprava a zvuk: vlastní, bez nahrávek</source>
        <translation>arrangement and sound: ours, no recordings</translation>
    </message>
    <message>
        <source>Testování hry: </source>
        <translation>Game testing: </translation>
    </message>
    <message>
        <source>rodiče a děti, kteří hru hráli</source>
        <translation>parents and children who played the game</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>ke stažení: </source>
        <translation>download: </translation>
    </message>
    <message>
        <source>Poslechněte si ukázky</source>
        <translation>Listen to the samples</translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Badges</name>
    <message>
        <source>Nalezené dvojice: %1</source>
        <translation>Pairs found: %1</translation>
    </message>
    <message>
        <source>%1, na tahu</source>
        <translation>%1, on turn</translation>
    </message>
</context>
<context>
    <name>FoundPairs</name>
    <message>
        <source>Přehrání uhádnutých lotar</source>
        <translation>Listen to the pairs found</translation>
    </message>
    <message>
        <source>Zvukový soubor nebyl nalezen! Hledaný soubor: </source>
        <translation>Sound file not found! The game looked for: </translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zobrazení uhádnutých lotar</source>
        <translation>The pairs found</translation>
    </message>
    <message>
        <source>Nalezené dvojice hráče %1</source>
        <translation>Pairs found by %1</translation>
    </message>
    <message>
        <source>Dvojice %1</source>
        <translation>Pair %1</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Amatér</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Mírně pokročilý</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>Pokročilý</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Profesionál</source>
        <translation>Professional</translation>
    </message>
    <message>
        <source>Podvodník</source>
        <translation>Cheat</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Upozornění</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Otázka</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Zprava</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Naming</name>
    <message>
        <source>Není vyplněno jméno prvního hráče. </source>
        <translation>The first player’s name is missing. </translation>
    </message>
    <message>
        <source>Není vyplněno jméno druhého hráče (vorizi mohou hrát minimálně 2 hráči) </source>
        <translation>The second player’s name is missing (vorizi needs at least 2 players). </translation>
    </message>
    <message>
        <source>Hráči nesmí mít stejné jméno. Opravte! </source>
        <translation>Players can’t share a name. Please fix it! </translation>
    </message>
    <message>
        <source>Není vyplněno jméno třetího hráče, ale je vyplněno jmeno 4. hráče. Je třeba hráče pojmenovávat postupně, proto napište jméno k třetímu hráči.  </source>
        <translation>The third player has no name, but the fourth one does. Please name the players in order: type a name for the third player.  </translation>
    </message>
    <message>
        <source>Tento znak do jména napsat nelze. Jméno může mít nejvýše 15 znaků, a to jen písmena, číslice a znaky středoevropské abecedy.</source>
        <translation>You can’t use that character in a name. A name can be up to 15 characters long and may only use letters, digits and other characters of Central European languages.</translation>
    </message>
    <message>
        <source>Pojmenování hráčů</source>
        <translation>Naming the players</translation>
    </message>
    <message>
        <source>Pojmenování hráčů pro následující hru</source>
        <translation>Name the players for the next game</translation>
    </message>
    <message>
        <source>Adventní, vánoční a velikonoční vorizi je k dispozici pouze v max. 36 kartičkách</source>
        <translation>Advent, Christmas and Easter vorizi can only be played with up to 36 cards</translation>
    </message>
    <message>
        <source>Jaké vorizi?</source>
        <translation>Which vorizi?</translation>
    </message>
    <message>
        <source>Dětské vorizi s náboženskou tématikou</source>
        <translation>Children’s vorizi with Bible stories</translation>
    </message>
    <message>
        <source>Adventní vorizi</source>
        <translation>Advent vorizi</translation>
    </message>
    <message>
        <source>Vánoční vorizi</source>
        <translation>Christmas vorizi</translation>
    </message>
    <message>
        <source>Velikonoční vorizi</source>
        <translation>Easter vorizi</translation>
    </message>
    <message>
        <source>Jaké vorizi</source>
        <translation>Which vorizi</translation>
    </message>
    <message>
        <source>Pojmenování %1. hráče</source>
        <translation>Name of player %1</translation>
    </message>
    <message>
        <source>Jméno %1. hráče</source>
        <translation>Player %1’s name</translation>
    </message>
    <message>
        <source>Úroveň počítače</source>
        <translation>Computer level</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>PictureCaptions</name>
    <message>
        <source>Noemova archa</source>
        <translation>Noah’s ark</translation>
    </message>
    <message>
        <source>duha</source>
        <translation>rainbow</translation>
    </message>
    <message>
        <source>holubice s ratolestí</source>
        <translation>dove with an olive branch</translation>
    </message>
    <message>
        <source>dobrý pastýř</source>
        <translation>the good shepherd</translation>
    </message>
    <message>
        <source>pět chlebů a dvě ryby</source>
        <translation>five loaves and two fish</translation>
    </message>
    <message>
        <source>loďka v bouři</source>
        <translation>boat in a storm</translation>
    </message>
    <message>
        <source>betlémská hvězda</source>
        <translation>star of Bethlehem</translation>
    </message>
    <message>
        <source>babylonská věž</source>
        <translation>tower of Babel</translation>
    </message>
    <message>
        <source>kostel</source>
        <translation>church</translation>
    </message>
    <message>
        <source>zlaté tele</source>
        <translation>golden calf</translation>
    </message>
    <message>
        <source>žába (egyptské rány)</source>
        <translation>frog (plagues of Egypt)</translation>
    </message>
    <message>
        <source>havran (Eliáš)</source>
        <translation>raven (Elijah)</translation>
    </message>
    <message>
        <source>Davidův prak</source>
        <translation>David’s sling</translation>
    </message>
    <message>
        <source>sepjaté ruce</source>
        <translation>praying hands</translation>
    </message>
    <message>
        <source>Zacheus na stromě</source>
        <translation>Zacchaeus in the tree</translation>
    </message>
    <message>
        <source>hrozny</source>
        <translation>grapes</translation>
    </message>
    <message>
        <source>lev (Daniel)</source>
        <translation>lion (Daniel)</translation>
    </message>
    <message>
        <source>velryba (Jonáš)</source>
        <translation>whale (Jonah)</translation>
    </message>
    <message>
        <source>hořící keř</source>
        <translation>burning bush</translation>
    </message>
    <message>
        <source>džbán</source>
        <translation>jug</translation>
    </message>
    <message>
        <source>desky Desatera</source>
        <translation>tablets of the Ten Commandments</translation>
    </message>
    <message>
        <source>kříž</source>
        <translation>cross</translation>
    </message>
    <message>
        <source>klasy (Rút)</source>
        <translation>ears of wheat (Ruth)</translation>
    </message>
    <message>
        <source>jablko a had</source>
        <translation>apple and snake</translation>
    </message>
    <message>
        <source>Jákobův žebřík</source>
        <translation>Jacob’s ladder</translation>
    </message>
    <message>
        <source>olejová lampa</source>
        <translation>oil lamp</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bible</translation>
    </message>
    <message>
        <source>Mojžíš v košíku</source>
        <translation>baby Moses in a basket</translation>
    </message>
    <message>
        <source>adventní věnec</source>
        <translation>Advent wreath</translation>
    </message>
    <message>
        <source>adventní kalendář</source>
        <translation>Advent calendar</translation>
    </message>
    <message>
        <source>anděl</source>
        <translation>angel</translation>
    </message>
    <message>
        <source>čert</source>
        <translation>devil</translation>
    </message>
    <message>
        <source>Lucie</source>
        <translation>Saint Lucy</translation>
    </message>
    <message>
        <source>lucerna</source>
        <translation>lantern</translation>
    </message>
    <message>
        <source>papírový řetěz</source>
        <translation>paper chain</translation>
    </message>
    <message>
        <source>metla</source>
        <translation>birch switch</translation>
    </message>
    <message>
        <source>barborka</source>
        <translation>Saint Barbara’s cherry twig</translation>
    </message>
    <message>
        <source>mandarinka</source>
        <translation>tangerine</translation>
    </message>
    <message>
        <source>perníkové srdce</source>
        <translation>gingerbread heart</translation>
    </message>
    <message>
        <source>palčáky</source>
        <translation>mittens</translation>
    </message>
    <message>
        <source>sáňky</source>
        <translation>sledge</translation>
    </message>
    <message>
        <source>dopis Ježíškovi</source>
        <translation>letter to Baby Jesus</translation>
    </message>
    <message>
        <source>oříšky z mikulášské nadílky</source>
        <translation>nuts from Saint Nicholas</translation>
    </message>
    <message>
        <source>sněhulák</source>
        <translation>snowman</translation>
    </message>
    <message>
        <source>ptáček u krmítka</source>
        <translation>little bird at the feeder</translation>
    </message>
    <message>
        <source>mitra svatého Mikuláše</source>
        <translation>Saint Nicholas’s mitre</translation>
    </message>
    <message>
        <source>kapr</source>
        <translation>carp</translation>
    </message>
    <message>
        <source>perníček</source>
        <translation>gingerbread biscuit</translation>
    </message>
    <message>
        <source>betlém</source>
        <translation>nativity scene</translation>
    </message>
    <message>
        <source>rozkrojené jablko</source>
        <translation>apple cut in half</translation>
    </message>
    <message>
        <source>lodička ze skořápky</source>
        <translation>walnut-shell boat</translation>
    </message>
    <message>
        <source>stromeček</source>
        <translation>Christmas tree</translation>
    </message>
    <message>
        <source>zvoneček</source>
        <translation>little bell</translation>
    </message>
    <message>
        <source>šupina pod talířem</source>
        <translation>carp scale under the plate</translation>
    </message>
    <message>
        <source>lití olova</source>
        <translation>pouring lead</translation>
    </message>
    <message>
        <source>vánočka</source>
        <translation>Christmas bread</translation>
    </message>
    <message>
        <source>dárek</source>
        <translation>present</translation>
    </message>
    <message>
        <source>cukroví</source>
        <translation>Christmas biscuits</translation>
    </message>
    <message>
        <source>zlaté prasátko</source>
        <translation>golden piglet</translation>
    </message>
    <message>
        <source>Tři králové</source>
        <translation>the Three Kings</translation>
    </message>
    <message>
        <source>skleněná ozdoba</source>
        <translation>glass bauble</translation>
    </message>
    <message>
        <source>sněhová vločka</source>
        <translation>snowflake</translation>
    </message>
    <message>
        <source>střevíc přes rameno</source>
        <translation>shoe thrown over the shoulder</translation>
    </message>
    <message>
        <source>bonbon na stromeček</source>
        <translation>sweet for the Christmas tree</translation>
    </message>
    <message>
        <source>kraslice</source>
        <translation>painted Easter egg</translation>
    </message>
    <message>
        <source>beránek</source>
        <translation>Easter lamb</translation>
    </message>
    <message>
        <source>kuřátko</source>
        <translation>chick</translation>
    </message>
    <message>
        <source>pomlázka</source>
        <translation>Easter willow whip</translation>
    </message>
    <message>
        <source>řehtačka</source>
        <translation>rattle</translation>
    </message>
    <message>
        <source>zajíček</source>
        <translation>bunny</translation>
    </message>
    <message>
        <source>kočičky</source>
        <translation>willow catkins</translation>
    </message>
    <message>
        <source>narcis</source>
        <translation>daffodil</translation>
    </message>
    <message>
        <source>hnízdo s vajíčky</source>
        <translation>nest with eggs</translation>
    </message>
    <message>
        <source>tulipán</source>
        <translation>tulip</translation>
    </message>
    <message>
        <source>motýl</source>
        <translation>butterfly</translation>
    </message>
    <message>
        <source>včelka</source>
        <translation>little bee</translation>
    </message>
    <message>
        <source>kříž s plátnem</source>
        <translation>cross with a white cloth</translation>
    </message>
    <message>
        <source>sluníčko</source>
        <translation>sun</translation>
    </message>
    <message>
        <source>kohoutek</source>
        <translation>cockerel</translation>
    </message>
    <message>
        <source>osení</source>
        <translation>Easter wheatgrass</translation>
    </message>
    <message>
        <source>mazanec</source>
        <translation>round Easter bread</translation>
    </message>
    <message>
        <source>paškál</source>
        <translation>Easter candle</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>Dětské vorizi s náboženskou tématikou</source>
        <translation>Children’s vorizi with Bible stories</translation>
    </message>
    <message>
        <source>Adventní vorizi</source>
        <translation>Advent vorizi</translation>
    </message>
    <message>
        <source>Vánoční vorizi</source>
        <translation>Christmas vorizi</translation>
    </message>
    <message>
        <source>Velikonoční vorizi</source>
        <translation>Easter vorizi</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Obrázek %1 nelze načíst.</source>
        <translation>Can’t load the picture %1.</translation>
    </message>
    <message>
        <source>Obrázek chybí</source>
        <translation>Picture missing</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Neznámá chyba.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Text „%1“ nelze uložit do souboru %2: obsahuje znak, který kódování Windows-1250 nezná.</source>
        <translation>Can’t save the text “%1” to the file %2: it contains a character that the Windows-1250 encoding doesn’t have.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze přehrát: %2</source>
        <translation>Can’t play the file %1: %2</translation>
    </message>
    <message>
        <source>Hra si nemůže založit pracovní složku pro hrací plochu: do dočasné složky %1 ani do /tmp nelze zapisovat.</source>
        <translation>The game can’t make a working folder for the board: neither the temporary folder %1 nor /tmp can be written to.</translation>
    </message>
    <message>
        <source>Ve složce %1 nelze založit pracovní složku hry: %2</source>
        <translation>Can’t make the game’s working folder in the folder %1: %2</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Náhled</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Náhled obrázku; kliknutím se zavře</source>
        <translation>Picture preview; click to close</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Hru se nepodařilo zapsat do záznamů: %1</source>
        <translation>The game could not be written to the records: %1</translation>
    </message>
    <message>
        <source>Záznamy odehraných her byly poškozené. Hra je odložila do souboru %1 a začíná nové. Seznamy obrázků a písní i nastavení zůstaly beze změny.</source>
        <translation>The records of played games were damaged. The game has put them aside in the file %1 and is starting new ones. The lists of pictures and songs and the settings are unchanged.</translation>
    </message>
    <message>
        <source>Poškozené záznamy her %1 nelze odložit.</source>
        <translation>The damaged game records %1 cannot be put aside.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zapomenuté chyby v posledních hrách</source>
        <translation>Forgotten misses in the last games</translation>
    </message>
    <message>
        <source>Síň slávy</source>
        <translation>Hall of fame</translation>
    </message>
    <message>
        <source>Hráč</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Her</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Výher</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Úspěšnost</source>
        <translation>Win rate</translation>
    </message>
    <message>
        <source>Párů na hru</source>
        <translation>Pairs per game</translation>
    </message>
    <message>
        <source>Zapomenuto na hru</source>
        <translation>Forgotten per game</translation>
    </message>
    <message>
        <source>Nejlepší hra</source>
        <translation>Best game</translation>
    </message>
    <message>
        <source>Hráči</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Zapomenuté chyby v posledních 30 hrách</source>
        <translation>Forgotten misses in the last 30 games</translation>
    </message>
    <message>
        <source>Úroveň počítače</source>
        <translation>Computer level</translation>
    </message>
    <message>
        <source>Lidé vyhráli</source>
        <translation>People won</translation>
    </message>
    <message>
        <source>Úrovně počítače</source>
        <translation>Computer levels</translation>
    </message>
    <message>
        <source>Smazat hráče</source>
        <translation>Delete player</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>&amp;Smazat hráče</source>
        <translation>&amp;Delete player</translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>tahů: %1 (%2 kartiček)</source>
        <translation>turns: %1 (%2 cards)</translation>
    </message>
    <message>
        <source>Zatím nebyla dohrána žádná hra.</source>
        <translation>No game has been played to the end yet.</translation>
    </message>
    <message>
        <source>%1 %2 z %3</source>
        <translation>%1 %2 of %3</translation>
    </message>
    <message>
        <source>%1 zatím nehrál(a) proti počítači.</source>
        <translation>%1 has not played against the computer yet.</translation>
    </message>
    <message>
        <source>%1 proti počítači (vyhrané z odehraných): %2</source>
        <translation>%1 against the computer (won of played): %2</translation>
    </message>
    <message>
        <source>Opravdu smazat všechny záznamy hráče %1? Tento krok nelze vrátit.</source>
        <translation>Really delete all the records of the player %1? This cannot be undone.</translation>
    </message>
    <message>
        <source>Žádné hry</source>
        <translation>No games</translation>
    </message>
    <message>
        <source>Od nejstarší hry: %1</source>
        <translation>From the oldest game: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Seznam vlastních obrázků a písní (soubor %1) nelze použít. Hra ho nechává beze změny a dál se dá hrát s obrázky a písněmi, které jsou součástí hry. Vlastní obrázky a písně se vrátí, až soubor obnovíte ze zálohy; když ho přejmenujete nebo smažete, hra při příštím spuštění založí nový, prázdný seznam.

Podrobnosti: %2</source>
        <translation>The list of your own pictures and songs (file %1) can’t be used. The game leaves it unchanged, and you can go on playing with the pictures and songs that come with the game. Your own pictures and songs will come back once you restore the file from a backup; if you rename or delete it, the game will make a new, empty list the next time it starts.

Details: %2</translation>
    </message>
    <message>
        <source>Počet označených obrázků je menší než vybraný počet kartiček.</source>
        <translation>The list has too few pictures for the chosen number of cards: it needs at least one picture for each pair.</translation>
    </message>
    <message>
        <source>Počet vybraných obrázků v seznamu je různý od vybraného počtu kartiček a jeho rozmístění.</source>
        <translation>The number of ticked pictures doesn’t match the chosen number of cards: tick one picture for each pair, half as many as there are cards.</translation>
    </message>
    <message>
        <source>Počet vybraných písní v seznamu je menší než vybraný počet kartiček.</source>
        <translation>The list has too few songs for the chosen number of cards: it needs at least one song for each pair.</translation>
    </message>
    <message>
        <source>Počet vybraných písní v seznamu je různý od vybraného počtu kartiček a jeho rozmístění.</source>
        <translation>The number of ticked songs doesn’t match the chosen number of cards: tick one song for each pair, half as many as there are cards.</translation>
    </message>
    <message>
        <source>Obrázkové soubory (*.jpg *.gif *.png);;Všechny soubory (*)</source>
        <translation>Picture files (*.jpg *.gif *.png);;All files (*)</translation>
    </message>
    <message>
        <source>Zvukové soubory (*.wav *.mp3 *.mid);;Všechny soubory (*)</source>
        <translation>Sound files (*.wav *.mp3 *.mid);;All files (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n kartiček ... %1 x %2</source>
        <translation>
            <numerusform>%n card ... %1 x %2</numerusform>
            <numerusform>%n cards ... %1 x %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Nastavení programu Rodinné VORIZI</source>
        <translation>Rodinné vorizi settings</translation>
    </message>
    <message>
        <source>Vlastní obrázky a písně</source>
        <translation>Your own pictures and songs</translation>
    </message>
    <message>
        <source>   Obrázkové vorizi   </source>
        <translation>   Picture vorizi   </translation>
    </message>
    <message>
        <source>   Audio vorizi   </source>
        <translation>   Audio vorizi   </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Uložit nastavení</source>
        <translation>Save the settings</translation>
    </message>
    <message>
        <source>Nápověda k nastavení</source>
        <translation>Help with the settings</translation>
    </message>
    <message>
        <source>Zpět bez uložení</source>
        <translation>Back without saving</translation>
    </message>
    <message>
        <source>Spouštět aplikaci maximalizovaně (přes celou obrazovku) ?</source>
        <translation>Start the program maximised (full screen)?</translation>
    </message>
    <message>
        <source>Spouštět přes celou obrazovku</source>
        <translation>Start full screen</translation>
    </message>
    <message>
        <source>   Proti komu budete hrát ?  </source>
        <translation>   Who will you play against?  </translation>
    </message>
    <message>
        <source>Proti počítači</source>
        <translation>Against the computer</translation>
    </message>
    <message>
        <source>Zvolte obtížnost, jak má PC hrát: </source>
        <translation>Choose the computer’s level: </translation>
    </message>
    <message>
        <source>Obtížnost počítače</source>
        <translation>Computer level</translation>
    </message>
    <message>
        <source>Proti dalším hráčům</source>
        <translation>Against other players</translation>
    </message>
    <message>
        <source>   Jaký druh lotara chcete hrát   </source>
        <translation>   What kind of vorizi do you want to play   </translation>
    </message>
    <message>
        <source>Klasické obrázkové</source>
        <translation>Classic picture game</translation>
    </message>
    <message>
        <source>Po obrácení druhé karty vyčkat ještě </source>
        <translation>After the second card is turned, wait </translation>
    </message>
    <message>
        <source>Otočené obrázky nechat ležet sekund</source>
        <translation>Seconds the turned pictures stay face up</translation>
    </message>
    <message>
        <source>Počet kartiček a jejich rozmístění</source>
        <translation>Number of cards and their layout</translation>
    </message>
    <message>
        <source>Počet a rozmístění obrázkových kartiček</source>
        <translation>Number and layout of picture cards</translation>
    </message>
    <message>
        <source>Audio vorizi</source>
        <translation>Audio vorizi</translation>
    </message>
    <message>
        <source>Jednotlivé písničky přehrávat (po otočení karty)</source>
        <translation>Play each song (after its card is turned)</translation>
    </message>
    <message>
        <source>Písničky přehrávat sekund</source>
        <translation>Seconds each song plays</translation>
    </message>
    <message>
        <source>sekund</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Počet a rozmístění zvukových kartiček</source>
        <translation>Number and layout of sound cards</translation>
    </message>
    <message>
        <source>  Seznam vybraných obrázků  </source>
        <translation>  Chosen pictures  </translation>
    </message>
    <message>
        <source>  Seznam vybraných písní  </source>
        <translation>  Chosen songs  </translation>
    </message>
    <message>
        <source> ... Výběr</source>
        <translation> ... Choose</translation>
    </message>
    <message>
        <source>Cesta k obrázkovým souborům (.jpg)</source>
        <translation>Path to picture files (.jpg)</translation>
    </message>
    <message>
        <source>(velikost fotek doporučujeme max. 500 kB)</source>
        <translation>(photos ideally no larger than 500 kB)</translation>
    </message>
    <message>
        <source>Přidat obrázky do seznamu</source>
        <translation>Add pictures to the list</translation>
    </message>
    <message>
        <source>Náhled</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Odstranění obrázku ze seznamu</source>
        <translation>Remove the picture from the list</translation>
    </message>
    <message>
        <source>Odstranění všech obrázků ze seznamu</source>
        <translation>Remove all pictures from the list</translation>
    </message>
    <message>
        <source>Označit/odznačit vše</source>
        <translation>Tick/untick all</translation>
    </message>
    <message>
        <source>Automaticky označit požadovaný počet fotek (náhodným výběrem) při startu lotara</source>
        <translation>Automatically tick the required number of photos (chosen at random) when the game starts</translation>
    </message>
    <message>
        <source>Seznam vlastních obrázků</source>
        <translation>List of your own pictures</translation>
    </message>
    <message>
        <source>Označ všechny fotky</source>
        <translation>Tick all photos</translation>
    </message>
    <message>
        <source>Odznač všechny fotky</source>
        <translation>Untick all photos</translation>
    </message>
    <message>
        <source>Cesta ke zvukovým souborům  (.wav, mp3,...)</source>
        <translation>Path to sound files (.wav, .mp3, ...)</translation>
    </message>
    <message>
        <source>Přidat písně do seznamu</source>
        <translation>Add songs to the list</translation>
    </message>
    <message>
        <source>Přehrát soubor</source>
        <translation>Play the file</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Odstranění písně ze seznamu</source>
        <translation>Remove the song from the list</translation>
    </message>
    <message>
        <source>Odstranění všech písní ze seznamu</source>
        <translation>Remove all songs from the list</translation>
    </message>
    <message>
        <source>Automaticky označit požadovaný počet písní (náhodným výběrem) při startu lotara</source>
        <translation>Automatically tick the required number of songs (chosen at random) when the game starts</translation>
    </message>
    <message>
        <source>Seznam vlastních písní</source>
        <translation>List of your own songs</translation>
    </message>
    <message>
        <source>Označ všechny písničky</source>
        <translation>Tick all songs</translation>
    </message>
    <message>
        <source>Odznač všechny písničky</source>
        <translation>Untick all songs</translation>
    </message>
    <message>
        <source>Seznamy vlastních obrázků a písní se nepodařilo uložit, ostatní nastavení se uloží.

%1</source>
        <translation>The lists of your own pictures and songs couldn’t be saved; the other settings will be saved.

%1</translation>
    </message>
    <message>
        <source>Výběr obrázků</source>
        <translation>Choose pictures</translation>
    </message>
    <message>
        <source>Výběr písní</source>
        <translation>Choose songs</translation>
    </message>
    <message>
        <source>Soubor nelze přidat, jeho složka nebo název je delší než %1 znaků: </source>
        <translation>Can’t add the file: its folder or name is longer than %1 characters: </translation>
    </message>
</context>
<context>
    <name>SongList</name>
    <message>
        <source>Seznam písní</source>
        <translation>Song list</translation>
    </message>
    <message>
        <source>Seznam písní, které jsou použity v programu „Rodinné&#xa0;vorizi“</source>
        <translation>The songs used in “Rodinné&#xa0;vorizi”</translation>
    </message>
    <message>
        <source>Skupina „Dudlanci“</source>
        <translation>The band “Dudlanci”</translation>
    </message>
    <message>
        <source>Přehrát píseň</source>
        <translation>Play the song</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Zastavit</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Žádná píseň</source>
        <translation>No song</translation>
    </message>
</context>
<context>
    <name>Songs</name>
    <message>
        <source>Skákal pes přes oves</source>
        <translation>Skákal pes přes oves (A dog jumped)</translation>
    </message>
    <message>
        <source>Kočka leze dírou</source>
        <translation>Kočka leze dírou (A cat creeps)</translation>
    </message>
    <message>
        <source>Pec nám spadla</source>
        <translation>Pec nám spadla (Our stove fell down)</translation>
    </message>
    <message>
        <source>Prší, prší</source>
        <translation>Prší, prší (It’s raining)</translation>
    </message>
    <message>
        <source>Ovčáci, čtveráci</source>
        <translation>Ovčáci, čtveráci (Cheeky shepherds)</translation>
    </message>
    <message>
        <source>Narodil se Kristus Pán</source>
        <translation>Narodil se Kristus Pán (Christ is born)</translation>
    </message>
    <message>
        <source>Holka modrooká</source>
        <translation>Holka modrooká (Blue-eyed girl)</translation>
    </message>
    <message>
        <source>Běží liška k Táboru</source>
        <translation>Běží liška k Táboru (A fox runs)</translation>
    </message>
    <message>
        <source>Když jsem já sloužil</source>
        <translation>Když jsem já sloužil (When I served)</translation>
    </message>
    <message>
        <source>Ach synku, synku</source>
        <translation>Ach synku, synku (Oh son, my son)</translation>
    </message>
</context>
<context>
    <name>TLotF</name>
    <message>
        <source>&amp;12 Kartiček 4x3</source>
        <translation>&amp;12 cards 4x3</translation>
    </message>
    <message>
        <source>1&amp;6 kartiček 4x4</source>
        <translation>1&amp;6 cards 4x4</translation>
    </message>
    <message>
        <source>&amp;20 kartiček 5x4</source>
        <translation>&amp;20 cards 5x4</translation>
    </message>
    <message>
        <source>&amp;30 kartiček 6x5</source>
        <translation>&amp;30 cards 6x5</translation>
    </message>
    <message>
        <source>36 &amp;kartiček 6x6</source>
        <translation>36 &amp;cards 6x6</translation>
    </message>
    <message>
        <source>&amp;40 kartiček 8x5</source>
        <translation>&amp;40 cards 8x5</translation>
    </message>
    <message>
        <source>4&amp;8 kartiček 8x6</source>
        <translation>4&amp;8 cards 8x6</translation>
    </message>
    <message>
        <source>&amp;56 kartiček 8x7</source>
        <translation>&amp;56 cards 8x7</translation>
    </message>
    <message>
        <source>&amp;Vlastní vorizi</source>
        <translation>&amp;Custom vorizi</translation>
    </message>
    <message>
        <source>&amp;Nová hra</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>N&amp;astavení</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Na&amp;stavení motivů</source>
        <translation>&amp;Theme settings</translation>
    </message>
    <message>
        <source>&amp;Obrázkové vorizi</source>
        <translation>&amp;Picture vorizi</translation>
    </message>
    <message>
        <source>&amp;Chci hrát proti jinému hráči</source>
        <translation>I want to play against another &amp;player</translation>
    </message>
    <message>
        <source>C&amp;hci hrát proti počítači</source>
        <translation>I want to play against the &amp;computer</translation>
    </message>
    <message>
        <source>&amp;Audio vorizi</source>
        <translation>&amp;Audio vorizi</translation>
    </message>
    <message>
        <source>&amp;Hrát proti jinému hráči</source>
        <translation>Play against another &amp;player</translation>
    </message>
    <message>
        <source>H&amp;rát proti počítači</source>
        <translation>Play against the &amp;computer</translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Uživatelská příručka</source>
        <translation>User &amp;manual</translation>
    </message>
    <message>
        <source>&amp;O programu</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Aktualizace programu</source>
        <translation>Check for &amp;updates</translation>
    </message>
    <message>
        <source>&amp;Domovská stránka </source>
        <translation>&amp;Home page </translation>
    </message>
    <message>
        <source>Domovská stránka hudební skupiny Dudlanci</source>
        <translation>Home page of the band Dudlanci</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Hra ještě není dohraná. Opravdu chcete tuto hru i celý program ukončit?</source>
        <translation>The game isn’t finished yet. Do you really want to end it and close the program?</translation>
    </message>
    <message>
        <source>Rozmístění kartiček číslo %1 neznám.</source>
        <translation>Unknown card layout number %1.</translation>
    </message>
    <message>
        <source>Pro %1 kartiček nemá hra dost vestavěných písní.</source>
        <translation>The game doesn’t have enough built-in songs for %1 cards.</translation>
    </message>
    <message>
        <source>Tyto obrázky nejdou zobrazit, a tak jejich kartičky ukazují „Obrázek chybí“ a jméno souboru. Hrát se dá dál, dvojice se pozná podle jména.

</source>
        <translation>These pictures can’t be shown, so their cards show “Picture missing” and the file name. You can keep playing: you can tell a pair by its name.

</translation>
    </message>
    <message>
        <source>Obrázek dvojice %1 není v seznamu.</source>
        <translation>The picture for pair %1 is not in the list.</translation>
    </message>
    <message>
        <source>Obrázek dvojice %1 chybí.</source>
        <translation>The picture for pair %1 is missing.</translation>
    </message>
    <message>
        <source>píseň %1</source>
        <translation>song %1</translation>
    </message>
    <message>
        <source>píseň</source>
        <translation>song</translation>
    </message>
    <message>
        <source>Kartička, řádek %1, sloupec %2</source>
        <translation>Card, row %1, column %2</translation>
    </message>
    <message>
        <source>V nastavení není zvoleno rozmístění kartiček. Vyberte ho v nabídce Vlastní vorizi, Nastavení.</source>
        <translation>No card layout is chosen in the settings. Choose one in the menu Custom vorizi ▸ Settings.</translation>
    </message>
    <message>
        <source>Seznam vlastních obrázků a písní (%1) nelze použít, a tak teď nejde hrát s vlastními obrázky a písněmi. Hrajte s obrázky a písněmi, které jsou součástí hry.</source>
        <translation>The list of your own pictures and songs (%1) can’t be used, so you can’t play with your own pictures and songs right now. Play with the pictures and songs that come with the game.</translation>
    </message>
    <message numerus="yes">
        <source>Pro hru s %1 kartičkami je potřeba %2 vlastních obrázků, ale vybráno je jen %n (chybí %3). Doplňte je nebo označte v nabídce Vlastní vorizi, Nastavení.</source>
        <translation>
            <numerusform>A game with %1 cards needs %2 of your own pictures, but %n is ticked (%3 missing). Add or tick more in the menu Custom vorizi ▸ Settings.</numerusform>
            <numerusform>A game with %1 cards needs %2 of your own pictures, but %n are ticked (%3 missing). Add or tick more in the menu Custom vorizi ▸ Settings.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pro hru s %1 kartičkami je potřeba %2 vlastních písní, ale vybráno je jen %n (chybí %3). Doplňte je nebo označte v nabídce Vlastní vorizi, Nastavení.</source>
        <translation>
            <numerusform>A game with %1 cards needs %2 of your own songs, but %n is ticked (%3 missing). Add or tick more in the menu Custom vorizi ▸ Settings.</numerusform>
            <numerusform>A game with %1 cards needs %2 of your own songs, but %n are ticked (%3 missing). Add or tick more in the menu Custom vorizi ▸ Settings.</numerusform>
        </translation>
    </message>
    <message>
        <source>Během hry nelze měnit nastavení. Opravdu chcete tuto hru ukončit?</source>
        <translation>You can’t change the settings during a game. Do you really want to end this game?</translation>
    </message>
    <message>
        <source>Píseň dvojice %1 není v seznamu.</source>
        <translation>The song for pair %1 is not in the list.</translation>
    </message>
    <message>
        <source>Zvukový soubor nebyl nalezen! Hledaný soubor: </source>
        <translation>Sound file not found! The game looked for: </translation>
    </message>
    <message>
        <source>Hrací plocha</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Počítač otočil: řádek %1, sloupec %2, %3</source>
        <translation>The computer turned: row %1, column %2, %3</translation>
    </message>
    <message>
        <source>Konec hry. Vyhrává %1.</source>
        <translation>Game over. The winner is %1.</translation>
    </message>
    <message>
        <source>Dvojice! %1 má %2.</source>
        <translation>A pair! %1 has %2.</translation>
    </message>
    <message>
        <source>Vedle. Na tahu je %1.</source>
        <translation>No match. It’s %1’s turn.</translation>
    </message>
    <message>
        <source>&amp;Síň slávy</source>
        <translation>Hall of &amp;fame</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Dotaz čte tabulku „%1“, která není otevřená.</source>
        <translation>The query reads the table “%1”, which is not open.</translation>
    </message>
    <message>
        <source>Dotaz smí číst jen z jednoho souboru tabulky.</source>
        <translation>A query may read from only one table file.</translation>
    </message>
    <message>
        <source>Dotaz neobsahuje žádný příkaz.</source>
        <translation>The query contains no statement.</translation>
    </message>
    <message>
        <source>Dotaz smí obsahovat jen jeden příkaz.</source>
        <translation>A query may contain only one statement.</translation>
    </message>
    <message>
        <source>Dotaz smí tabulky jen číst, ne měnit.</source>
        <translation>A query may only read tables, not change them.</translation>
    </message>
    <message>
        <source>Dotaz není otevřený.</source>
        <translation>The query is not open.</translation>
    </message>
    <message>
        <source>Výsledek dotazu nemá pole „%1“.</source>
        <translation>The query result has no field “%1”.</translation>
    </message>
    <message>
        <source>Pole %1 výsledku dotazu neobsahuje celé číslo, ale „%2“.</source>
        <translation>Field %1 of the query result does not hold a whole number but “%2”.</translation>
    </message>
    <message>
        <source>Do tabulky %1 nelze zapisovat: soubor je jen pro čtení, nebo patří jinému uživateli.</source>
        <translation>Can’t write to the table %1: the file is read-only or belongs to another user.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze uložit: na disku není místo.</source>
        <translation>Can’t save the table %1: the disk is full.</translation>
    </message>
    <message>
        <source>Tabulka %1 je poškozená.</source>
        <translation>The table %1 is damaged.</translation>
    </message>
    <message>
        <source>Tabulku %1 právě používá jiný program.</source>
        <translation>The table %1 is being used by another program right now.</translation>
    </message>
    <message>
        <source>Do tabulky %1 nelze zapisovat.</source>
        <translation>Can’t write to the table %1.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze přečíst.</source>
        <translation>Can’t read the table %1.</translation>
    </message>
    <message>
        <source> (Podrobnosti: %1)</source>
        <translation> (Details: %1)</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze vytvořit: je otevřená.</source>
        <translation>Can’t create the table %1: it is open.</translation>
    </message>
    <message>
        <source>Tabulka %1 není otevřená.</source>
        <translation>The table %1 is not open.</translation>
    </message>
    <message>
        <source>Tabulka %1 má neuložený řádek: nejdřív ho uložte, nebo zrušte.</source>
        <translation>The table %1 has an unsaved row: save it or cancel it first.</translation>
    </message>
    <message>
        <source>Tabulka %1 nemá pole „%2“.</source>
        <translation>The table %1 has no field “%2”.</translation>
    </message>
    <message>
        <source>Tabulka %1 je prázdná: není co smazat.</source>
        <translation>The table %1 is empty: there is nothing to delete.</translation>
    </message>
    <message>
        <source>Tabulka %1 je prázdná: není co upravit.</source>
        <translation>The table %1 is empty: there is nothing to edit.</translation>
    </message>
    <message>
        <source>Řádek tabulky %1 mezitím někdo smazal.</source>
        <translation>Someone has deleted the row of the table %1 in the meantime.</translation>
    </message>
    <message>
        <source>Tabulka %1 nemá žádný nový ani upravený řádek k uložení.</source>
        <translation>The table %1 has no new or edited row to save.</translation>
    </message>
    <message>
        <source>Pole %1 tabulky %2 neobsahuje celé číslo, ale „%3“.</source>
        <translation>Field %1 of the table %2 does not hold a whole number but “%3”.</translation>
    </message>
    <message>
        <source>Tabulka %1 nevkládá ani neupravuje řádek: pole nelze nastavit.</source>
        <translation>The table %1 is not adding or editing a row: the field can’t be set.</translation>
    </message>
    <message>
        <source>Pole %1 tabulky %2 čísluje tabulka sama.</source>
        <translation>The table itself numbers field %1 of the table %2.</translation>
    </message>
    <message>
        <source>„%1“ není celé číslo pro pole %2.</source>
        <translation>“%1” is not a whole number for the field %2.</translation>
    </message>
    <message>
        <source>Tabulka %1 nemá index, podle kterého by šlo hledat.</source>
        <translation>The table %1 has no index to search by.</translation>
    </message>
    <message>
        <source>Tabulka %1 nemá index, na který by šlo omezit.</source>
        <translation>The table %1 has no index to narrow it down by.</translation>
    </message>
    <message>
        <source>Filtr „%1“ tabulky %2 nelze použít: má mít tvar POLE=celé číslo, například SADA=0.</source>
        <translation>Can’t use the filter “%1” of the table %2: it must have the form FIELD=whole number, for example SADA=0.</translation>
    </message>
    <message>
        <source>Filtr „%1“ tabulky %2 nelze použít: tabulka nemá pole %3.</source>
        <translation>Can’t use the filter “%1” of the table %2: the table has no field %3.</translation>
    </message>
    <message>
        <source>Filtr „%1“ tabulky %2 nelze použít: pole %3 není číselné.</source>
        <translation>Can’t use the filter “%1” of the table %2: the field %3 is not a number field.</translation>
    </message>
    <message>
        <source>Hledání v tabulce %1 podle „%2“: čekám dvě pole oddělená středníkem.</source>
        <translation>Searching the table %1 by “%2”: expected two fields separated by a semicolon.</translation>
    </message>
    <message>
        <source>Tabulka %1 neexistuje.</source>
        <translation>The table %1 does not exist.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze otevřít: není to soubor.</source>
        <translation>Can’t open the table %1: it is not a file.</translation>
    </message>
    <message>
        <source>Soubor %1 je už otevřený jako tabulka „%2“.</source>
        <translation>The file %1 is already open as the table “%2”.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze otevřít: %2</source>
        <translation>Can’t open the table %1: %2</translation>
    </message>
    <message>
        <source>Soubor %1 není tabulkou hry (%2).</source>
        <translation>The file %1 is not a table of this game (%2).</translation>
    </message>
    <message>
        <source>Tabulka %1 je poškozená (%2).</source>
        <translation>The table %1 is damaged (%2).</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze přečíst: %2</source>
        <translation>Can’t read the table %1: %2</translation>
    </message>
    <message>
        <source>Soubor %1 neobsahuje tabulku „%2“ této hry.</source>
        <translation>The file %1 does not contain this game’s table “%2”.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze vytvořit: soubor už existuje.</source>
        <translation>Can’t create the table %1: the file already exists.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze vytvořit: %2</source>
        <translation>Can’t create the table %1: %2</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>Nastavení motivů</source>
        <translation>Theme settings</translation>
    </message>
    <message>
        <source>Motiv %1</source>
        <translation>Theme %1</translation>
    </message>
    <message>
        <source>Ulož</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>&amp;Kartičky rostou s oknem</source>
        <translation>&amp;Cards grow with the window</translation>
    </message>
    <message>
        <source>Ve zvětšeném okně, na celé obrazovce nebo na televizi jsou kartičky větší.</source>
        <translation>The cards get bigger in a larger window, in full screen or on a TV.</translation>
    </message>
    <message>
        <source>Motivy</source>
        <translation>Themes</translation>
    </message>
</context>
<context>
    <name>Winners</name>
    <message>
        <source>Vyhlášení vítězů</source>
        <translation>The winners</translation>
    </message>
    <message>
        <source>1. místo: </source>
        <translation>1st place: </translation>
    </message>
    <message>
        <source>2. místo:</source>
        <translation>2nd place:</translation>
    </message>
    <message>
        <source>3. místo:</source>
        <translation>3rd place:</translation>
    </message>
    <message>
        <source>4. místo:</source>
        <translation>4th place:</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Síň slávy</source>
        <translation>Hall of fame</translation>
    </message>
    <message>
        <source>&amp;Síň slávy</source>
        <translation>Hall of &amp;fame</translation>
    </message>
</context>
</TS>
