<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="cs">
<context>
    <name>About</name>
    <message>
        <source>O programu Rodinné vorizi</source>
        <translation>O programe Rodinné vorizi</translation>
    </message>
    <message>
        <source>Tým Rodinné vorizi uvádí</source>
        <translation>Tím Rodinné vorizi uvádza</translation>
    </message>
    <message>
        <source>Verze </source>
        <translation>Verzia </translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>tým Rodinné vorizi</source>
        <translation>tím Rodinné vorizi</translation>
    </message>
    <message>
        <source>Grafické zpracování:</source>
        <translation>Grafické spracovanie:</translation>
    </message>
    <message>
        <source>karty, ruby, odznaky a pozadí – vlastní kresba</source>
        <translation>karty, ruby, odznaky a pozadie – vlastná kresba</translation>
    </message>
    <message>
        <source>Obrázky lotara: </source>
        <translation>Obrázky vorizi: </translation>
    </message>
    <message>
        <source>Dětské vorizi – </source>
        <translation>Detské vorizi – </translation>
    </message>
    <message>
        <source>- Adventní vorizi</source>
        <translation>- Adventné vorizi</translation>
    </message>
    <message>
        <source>- Vánoční vorizi</source>
        <translation>- Vianočné vorizi</translation>
    </message>
    <message>
        <source>- Velikonoční vorizi</source>
        <translation>- Veľkonočné vorizi</translation>
    </message>
    <message>
        <source>Obrázky malovali: </source>
        <translation>Obrázky maľovali: </translation>
    </message>
    <message>
        <source>emoji </source>
        <translation>emoji </translation>
    </message>
    <message>
        <source> a vlastní kresba</source>
        <translation> a vlastná kresba</translation>
    </message>
    <message>
        <source>Obrázky karet používají emoji Noto Color Emoji, © 2013–2017 Google Inc., licence Apache 2.0 (https://www.apache.org/licenses/LICENSE-2.0). Některé emoji jsou upravené (přebarvené, zmenšené, složené s kresbou).</source>
        <translation>Obrázky na kartičkách používajú emoji Noto Color Emoji, © 2013–2017 Google Inc., licencia Apache 2.0 (https://www.apache.org/licenses/LICENSE-2.0). Niektoré emoji sú upravené (prefarbené, zmenšené, zložené s kresbou).</translation>
    </message>
    <message>
        <source>Licence: program GNU GPL 3 nebo novější, obrázky, písně a návod CC BY-SA 4.0</source>
        <translation>Licencia: program GNU GPL 3 alebo novšia, obrázky, piesne a návod CC BY-SA 4.0</translation>
    </message>
    <message>
        <source>Licence obrázků emoji: </source>
        <translation>Licencia obrázkov emoji: </translation>
    </message>
    <message>
        <source>Písně pro audio vorizi: </source>
        <translation>Pesničky pre audio vorizi: </translation>
    </message>
    <message>
        <source>lidové písně (volné dílo),</source>
        <translation>ľudové piesne (voľné dielo),</translation>
    </message>
    <message>
        <source>výběr písní skupiny „Dudlanci“,</source>
        <translation>výber piesní skupiny „Dudlanci“,</translation>
    </message>
    <message>
        <source>úprava a zvuk: vlastní, bez nahrávek</source>
        <translation>úprava a zvuk: vlastné, bez nahrávok</translation>
    </message>
    <message>
        <source>Testování hry: </source>
        <translation>Testovanie hry: </translation>
    </message>
    <message>
        <source>rodiče a děti, kteří hru hráli</source>
        <translation>rodičia a deti, ktorí hru hrali</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation>WWW:</translation>
    </message>
    <message>
        <source>ke stažení: </source>
        <translation>na stiahnutie: </translation>
    </message>
    <message>
        <source>Poslechněte si ukázky</source>
        <translation>Vypočujte si ukážky</translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Späť</translation>
    </message>
</context>
<context>
    <name>Badges</name>
    <message>
        <source>Nalezené dvojice: %1</source>
        <translation>Nájdené dvojice: %1</translation>
    </message>
    <message>
        <source>%1, na tahu</source>
        <translation>%1, na ťahu</translation>
    </message>
</context>
<context>
    <name>FoundPairs</name>
    <message>
        <source>Přehrání uhádnutých lotar</source>
        <translation>Prehrávanie nájdených dvojíc</translation>
    </message>
    <message>
        <source>Zvukový soubor nebyl nalezen! Hledaný soubor: </source>
        <translation>Zvukový súbor sa nenašiel! Hľadaný súbor: </translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Zobrazení uhádnutých lotar</source>
        <translation>Zobrazenie nájdených dvojíc</translation>
    </message>
    <message>
        <source>Nalezené dvojice hráče %1</source>
        <translation>Nájdené dvojice hráča %1</translation>
    </message>
    <message>
        <source>Dvojice %1</source>
        <translation>Dvojica %1</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Amatér</source>
        <translation>Amatér</translation>
    </message>
    <message>
        <source>Mírně pokročilý</source>
        <translation>Mierne pokročilý</translation>
    </message>
    <message>
        <source>Pokročilý</source>
        <translation>Pokročilý</translation>
    </message>
    <message>
        <source>Profesionál</source>
        <translation>Profesionál</translation>
    </message>
    <message>
        <source>Podvodník</source>
        <translation>Podvodník</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Upozornění</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Otázka</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Zprava</source>
        <translation>Správa</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Chyba</translation>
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
        <translation>Ok</translation>
    </message>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Áno</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>Naming</name>
    <message>
        <source>Není vyplněno jméno prvního hráče. </source>
        <translation>Nie je vyplnené meno prvého hráča. </translation>
    </message>
    <message>
        <source>Není vyplněno jméno druhého hráče (vorizi mohou hrát minimálně 2 hráči) </source>
        <translation>Nie je vyplnené meno druhého hráča (vorizi môžu hrať najmenej 2 hráči) </translation>
    </message>
    <message>
        <source>Hráči nesmí mít stejné jméno. Opravte! </source>
        <translation>Hráči nesmú mať rovnaké meno. Opravte to! </translation>
    </message>
    <message>
        <source>Není vyplněno jméno třetího hráče, ale je vyplněno jmeno 4. hráče. Je třeba hráče pojmenovávat postupně, proto napište jméno k třetímu hráči.  </source>
        <translation>Nie je vyplnené meno tretieho hráča, ale je vyplnené meno 4. hráča. Hráčov treba pomenúvať postupne, preto napíšte meno tretieho hráča.  </translation>
    </message>
    <message>
        <source>Tento znak do jména napsat nelze. Jméno může mít nejvýše 15 znaků, a to jen písmena, číslice a znaky středoevropské abecedy.</source>
        <translation>Tento znak sa do mena napísať nedá. Meno môže mať najviac 15 znakov, a to len písmená, číslice a znaky stredoeurópskej abecedy.</translation>
    </message>
    <message>
        <source>Pojmenování hráčů</source>
        <translation>Pomenovanie hráčov</translation>
    </message>
    <message>
        <source>Pojmenování hráčů pro následující hru</source>
        <translation>Pomenovanie hráčov pre ďalšiu hru</translation>
    </message>
    <message>
        <source>Adventní, vánoční a velikonoční vorizi je k dispozici pouze v max. 36 kartičkách</source>
        <translation>Adventné, vianočné a veľkonočné vorizi je k dispozícii len do 36 kartičiek</translation>
    </message>
    <message>
        <source>Jaké vorizi?</source>
        <translation>Aké vorizi?</translation>
    </message>
    <message>
        <source>Dětské vorizi s náboženskou tématikou</source>
        <translation>Detské vorizi s náboženskou tematikou</translation>
    </message>
    <message>
        <source>Adventní vorizi</source>
        <translation>Adventné vorizi</translation>
    </message>
    <message>
        <source>Vánoční vorizi</source>
        <translation>Vianočné vorizi</translation>
    </message>
    <message>
        <source>Velikonoční vorizi</source>
        <translation>Veľkonočné vorizi</translation>
    </message>
    <message>
        <source>Jaké vorizi</source>
        <translation>Aké vorizi</translation>
    </message>
    <message>
        <source>Pojmenování %1. hráče</source>
        <translation>Pomenovanie %1. hráča</translation>
    </message>
    <message>
        <source>Jméno %1. hráče</source>
        <translation>Meno %1. hráča</translation>
    </message>
    <message>
        <source>Úroveň počítače</source>
        <translation>Úroveň počítača</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
</context>
<context>
    <name>PictureCaptions</name>
    <message>
        <source>Noemova archa</source>
        <translation>Noemova archa</translation>
    </message>
    <message>
        <source>duha</source>
        <translation>dúha</translation>
    </message>
    <message>
        <source>holubice s ratolestí</source>
        <translation>holubica s ratolesťou</translation>
    </message>
    <message>
        <source>dobrý pastýř</source>
        <translation>dobrý pastier</translation>
    </message>
    <message>
        <source>pět chlebů a dvě ryby</source>
        <translation>päť chlebov a dve ryby</translation>
    </message>
    <message>
        <source>loďka v bouři</source>
        <translation>loďka v búrke</translation>
    </message>
    <message>
        <source>betlémská hvězda</source>
        <translation>betlehemská hviezda</translation>
    </message>
    <message>
        <source>babylonská věž</source>
        <translation>babylonská veža</translation>
    </message>
    <message>
        <source>kostel</source>
        <translation>kostol</translation>
    </message>
    <message>
        <source>zlaté tele</source>
        <translation>zlaté teľa</translation>
    </message>
    <message>
        <source>žába (egyptské rány)</source>
        <translation>žaba (egyptské rany)</translation>
    </message>
    <message>
        <source>havran (Eliáš)</source>
        <translation>havran (Eliáš)</translation>
    </message>
    <message>
        <source>Davidův prak</source>
        <translation>Dávidov prak</translation>
    </message>
    <message>
        <source>sepjaté ruce</source>
        <translation>zopnuté ruky</translation>
    </message>
    <message>
        <source>Zacheus na stromě</source>
        <translation>Zachej na strome</translation>
    </message>
    <message>
        <source>hrozny</source>
        <translation>hrozno</translation>
    </message>
    <message>
        <source>lev (Daniel)</source>
        <translation>lev (Daniel)</translation>
    </message>
    <message>
        <source>velryba (Jonáš)</source>
        <translation>veľryba (Jonáš)</translation>
    </message>
    <message>
        <source>hořící keř</source>
        <translation>horiaci ker</translation>
    </message>
    <message>
        <source>džbán</source>
        <translation>džbán</translation>
    </message>
    <message>
        <source>desky Desatera</source>
        <translation>tabule Desatora</translation>
    </message>
    <message>
        <source>kříž</source>
        <translation>kríž</translation>
    </message>
    <message>
        <source>klasy (Rút)</source>
        <translation>klasy (Rút)</translation>
    </message>
    <message>
        <source>jablko a had</source>
        <translation>jablko a had</translation>
    </message>
    <message>
        <source>Jákobův žebřík</source>
        <translation>Jakubov rebrík</translation>
    </message>
    <message>
        <source>olejová lampa</source>
        <translation>olejová lampa</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Biblia</translation>
    </message>
    <message>
        <source>Mojžíš v košíku</source>
        <translation>Mojžiš v košíku</translation>
    </message>
    <message>
        <source>adventní věnec</source>
        <translation>adventný veniec</translation>
    </message>
    <message>
        <source>adventní kalendář</source>
        <translation>adventný kalendár</translation>
    </message>
    <message>
        <source>anděl</source>
        <translation>anjel</translation>
    </message>
    <message>
        <source>čert</source>
        <translation>čert</translation>
    </message>
    <message>
        <source>Lucie</source>
        <translation>Lucia</translation>
    </message>
    <message>
        <source>lucerna</source>
        <translation>lampáš</translation>
    </message>
    <message>
        <source>papírový řetěz</source>
        <translation>papierová reťaz</translation>
    </message>
    <message>
        <source>metla</source>
        <translation>metla</translation>
    </message>
    <message>
        <source>barborka</source>
        <translation>Barborin konárik</translation>
    </message>
    <message>
        <source>mandarinka</source>
        <translation>mandarínka</translation>
    </message>
    <message>
        <source>perníkové srdce</source>
        <translation>medovníkové srdce</translation>
    </message>
    <message>
        <source>palčáky</source>
        <translation>palčiaky</translation>
    </message>
    <message>
        <source>sáňky</source>
        <translation>sánky</translation>
    </message>
    <message>
        <source>dopis Ježíškovi</source>
        <translation>list Ježiškovi</translation>
    </message>
    <message>
        <source>oříšky z mikulášské nadílky</source>
        <translation>oriešky z mikulášskej nádielky</translation>
    </message>
    <message>
        <source>sněhulák</source>
        <translation>snehuliak</translation>
    </message>
    <message>
        <source>ptáček u krmítka</source>
        <translation>vtáčik pri kŕmidle</translation>
    </message>
    <message>
        <source>mitra svatého Mikuláše</source>
        <translation>mitra svätého Mikuláša</translation>
    </message>
    <message>
        <source>kapr</source>
        <translation>kapor</translation>
    </message>
    <message>
        <source>perníček</source>
        <translation>medovníček</translation>
    </message>
    <message>
        <source>betlém</source>
        <translation>betlehem</translation>
    </message>
    <message>
        <source>rozkrojené jablko</source>
        <translation>rozkrojené jablko</translation>
    </message>
    <message>
        <source>lodička ze skořápky</source>
        <translation>lodička z orechovej škrupinky</translation>
    </message>
    <message>
        <source>stromeček</source>
        <translation>stromček</translation>
    </message>
    <message>
        <source>zvoneček</source>
        <translation>zvonček</translation>
    </message>
    <message>
        <source>šupina pod talířem</source>
        <translation>šupina pod tanierom</translation>
    </message>
    <message>
        <source>lití olova</source>
        <translation>liatie olova</translation>
    </message>
    <message>
        <source>vánočka</source>
        <translation>vianočka</translation>
    </message>
    <message>
        <source>dárek</source>
        <translation>darček</translation>
    </message>
    <message>
        <source>cukroví</source>
        <translation>vianočné koláčiky</translation>
    </message>
    <message>
        <source>zlaté prasátko</source>
        <translation>zlaté prasiatko</translation>
    </message>
    <message>
        <source>Tři králové</source>
        <translation>Traja králi</translation>
    </message>
    <message>
        <source>skleněná ozdoba</source>
        <translation>sklenená ozdoba</translation>
    </message>
    <message>
        <source>sněhová vločka</source>
        <translation>snehová vločka</translation>
    </message>
    <message>
        <source>střevíc přes rameno</source>
        <translation>črievica cez plece</translation>
    </message>
    <message>
        <source>bonbon na stromeček</source>
        <translation>salónka na stromček</translation>
    </message>
    <message>
        <source>kraslice</source>
        <translation>kraslica</translation>
    </message>
    <message>
        <source>beránek</source>
        <translation>baránok</translation>
    </message>
    <message>
        <source>kuřátko</source>
        <translation>kuriatko</translation>
    </message>
    <message>
        <source>pomlázka</source>
        <translation>korbáč</translation>
    </message>
    <message>
        <source>řehtačka</source>
        <translation>rapkáč</translation>
    </message>
    <message>
        <source>zajíček</source>
        <translation>zajačik</translation>
    </message>
    <message>
        <source>kočičky</source>
        <translation>bahniatka</translation>
    </message>
    <message>
        <source>narcis</source>
        <translation>narcis</translation>
    </message>
    <message>
        <source>hnízdo s vajíčky</source>
        <translation>hniezdo s vajíčkami</translation>
    </message>
    <message>
        <source>tulipán</source>
        <translation>tulipán</translation>
    </message>
    <message>
        <source>motýl</source>
        <translation>motýľ</translation>
    </message>
    <message>
        <source>včelka</source>
        <translation>včielka</translation>
    </message>
    <message>
        <source>kříž s plátnem</source>
        <translation>kríž s plátnom</translation>
    </message>
    <message>
        <source>sluníčko</source>
        <translation>slniečko</translation>
    </message>
    <message>
        <source>kohoutek</source>
        <translation>kohútik</translation>
    </message>
    <message>
        <source>osení</source>
        <translation>osenie</translation>
    </message>
    <message>
        <source>mazanec</source>
        <translation>veľkonočná paska</translation>
    </message>
    <message>
        <source>paškál</source>
        <translation>paškál</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>Dětské vorizi s náboženskou tématikou</source>
        <translation>Detské vorizi s náboženskou tematikou</translation>
    </message>
    <message>
        <source>Adventní vorizi</source>
        <translation>Adventné vorizi</translation>
    </message>
    <message>
        <source>Vánoční vorizi</source>
        <translation>Vianočné vorizi</translation>
    </message>
    <message>
        <source>Velikonoční vorizi</source>
        <translation>Veľkonočné vorizi</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Obrázek %1 nelze načíst.</source>
        <translation>Obrázok %1 sa nedá načítať.</translation>
    </message>
    <message>
        <source>Obrázek chybí</source>
        <translation>Obrázok chýba</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Neznámá chyba.</source>
        <translation>Neznáma chyba.</translation>
    </message>
    <message>
        <source>Text „%1“ nelze uložit do souboru %2: obsahuje znak, který kódování Windows-1250 nezná.</source>
        <translation>Text „%1“ sa nedá uložiť do súboru %2: obsahuje znak, ktorý kódovanie Windows-1250 nepozná.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze přehrát: %2</source>
        <translation>Súbor %1 sa nedá prehrať: %2</translation>
    </message>
    <message>
        <source>Hra si nemůže založit pracovní složku pro hrací plochu: do dočasné složky %1 ani do /tmp nelze zapisovat.</source>
        <translation>Hra si nemôže založiť pracovný priečinok pre hraciu plochu: do dočasného priečinka %1 ani do /tmp sa nedá zapisovať.</translation>
    </message>
    <message>
        <source>Ve složce %1 nelze založit pracovní složku hry: %2</source>
        <translation>V priečinku %1 sa nedá založiť pracovný priečinok hry: %2</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Náhled</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Náhled obrázku; kliknutím se zavře</source>
        <translation>Náhľad obrázka; kliknutím sa zavrie</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Hru se nepodařilo zapsat do záznamů: %1</source>
        <translation>Hru sa nepodarilo zapísať do záznamov: %1</translation>
    </message>
    <message>
        <source>Záznamy odehraných her byly poškozené. Hra je odložila do souboru %1 a začíná nové. Seznamy obrázků a písní i nastavení zůstaly beze změny.</source>
        <translation>Záznamy odohraných hier boli poškodené. Hra ich odložila do súboru %1 a začína nové. Zoznamy obrázkov a pesničiek aj nastavenia zostali bez zmeny.</translation>
    </message>
    <message>
        <source>Poškozené záznamy her %1 nelze odložit.</source>
        <translation>Poškodené záznamy hier %1 sa nedajú odložiť.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zapomenuté chyby v posledních hrách</source>
        <translation>Zabudnuté chyby v posledných hrách</translation>
    </message>
    <message>
        <source>Síň slávy</source>
        <translation>Sieň slávy</translation>
    </message>
    <message>
        <source>Hráč</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Her</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Výher</source>
        <translation>Výhier</translation>
    </message>
    <message>
        <source>Úspěšnost</source>
        <translation>Úspešnosť</translation>
    </message>
    <message>
        <source>Párů na hru</source>
        <translation>Párov na hru</translation>
    </message>
    <message>
        <source>Zapomenuto na hru</source>
        <translation>Zabudnuté na hru</translation>
    </message>
    <message>
        <source>Nejlepší hra</source>
        <translation>Najlepšia hra</translation>
    </message>
    <message>
        <source>Hráči</source>
        <translation>Hráči</translation>
    </message>
    <message>
        <source>Zapomenuté chyby v posledních 30 hrách</source>
        <translation>Zabudnuté chyby v posledných 30 hrách</translation>
    </message>
    <message>
        <source>Úroveň počítače</source>
        <translation>Úroveň počítača</translation>
    </message>
    <message>
        <source>Lidé vyhráli</source>
        <translation>Ľudia vyhrali</translation>
    </message>
    <message>
        <source>Úrovně počítače</source>
        <translation>Úrovne počítača</translation>
    </message>
    <message>
        <source>Smazat hráče</source>
        <translation>Zmazať hráča</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>&amp;Smazat hráče</source>
        <translation>&amp;Zmazať hráča</translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>tahů: %1 (%2 kartiček)</source>
        <translation>ťahov: %1 (%2 kartičiek)</translation>
    </message>
    <message>
        <source>Zatím nebyla dohrána žádná hra.</source>
        <translation>Zatiaľ nebola dohraná žiadna hra.</translation>
    </message>
    <message>
        <source>%1 %2 z %3</source>
        <translation>%1 %2 z %3</translation>
    </message>
    <message>
        <source>%1 zatím nehrál(a) proti počítači.</source>
        <translation>%1 zatiaľ nehral(a) proti počítaču.</translation>
    </message>
    <message>
        <source>%1 proti počítači (vyhrané z odehraných): %2</source>
        <translation>%1 proti počítaču (vyhraté z odohraných): %2</translation>
    </message>
    <message>
        <source>Opravdu smazat všechny záznamy hráče %1? Tento krok nelze vrátit.</source>
        <translation>Naozaj zmazať všetky záznamy hráča %1? Tento krok sa nedá vrátiť.</translation>
    </message>
    <message>
        <source>Žádné hry</source>
        <translation>Žiadne hry</translation>
    </message>
    <message>
        <source>Od nejstarší hry: %1</source>
        <translation>Od najstaršej hry: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Seznam vlastních obrázků a písní (soubor %1) nelze použít. Hra ho nechává beze změny a dál se dá hrát s obrázky a písněmi, které jsou součástí hry. Vlastní obrázky a písně se vrátí, až soubor obnovíte ze zálohy; když ho přejmenujete nebo smažete, hra při příštím spuštění založí nový, prázdný seznam.

Podrobnosti: %2</source>
        <translation>Zoznam vlastných obrázkov a pesničiek (súbor %1) sa nedá použiť. Hra ho nechá bez zmeny a ďalej sa dá hrať s obrázkami a pesničkami, ktoré sú súčasťou hry. Vlastné obrázky a pesničky sa vrátia, keď súbor obnovíte zo zálohy; keď ho premenujete alebo vymažete, hra pri ďalšom spustení založí nový, prázdny zoznam.

Podrobnosti: %2</translation>
    </message>
    <message>
        <source>Počet označených obrázků je menší než vybraný počet kartiček.</source>
        <translation>V zozname je menej obrázkov, ako treba na vybraný počet kartičiek (jeden obrázok na dvojicu).</translation>
    </message>
    <message>
        <source>Počet vybraných obrázků v seznamu je různý od vybraného počtu kartiček a jeho rozmístění.</source>
        <translation>Počet označených obrázkov nesedí s vybraným počtom kartičiek: na každú dvojicu treba označiť jeden obrázok.</translation>
    </message>
    <message>
        <source>Počet vybraných písní v seznamu je menší než vybraný počet kartiček.</source>
        <translation>V zozname je menej pesničiek, ako treba na vybraný počet kartičiek (jedna pesnička na dvojicu).</translation>
    </message>
    <message>
        <source>Počet vybraných písní v seznamu je různý od vybraného počtu kartiček a jeho rozmístění.</source>
        <translation>Počet označených pesničiek nesedí s vybraným počtom kartičiek: na každú dvojicu treba označiť jednu pesničku.</translation>
    </message>
    <message>
        <source>Obrázkové soubory (*.jpg *.gif *.png);;Všechny soubory (*)</source>
        <translation>Obrázkové súbory (*.jpg *.gif *.png);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Zvukové soubory (*.wav *.mp3 *.mid);;Všechny soubory (*)</source>
        <translation>Zvukové súbory (*.wav *.mp3 *.mid);;Všetky súbory (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n kartiček ... %1 x %2</source>
        <translation>
            <numerusform>%n kartička ... %1 x %2</numerusform>
            <numerusform>%n kartičky ... %1 x %2</numerusform>
            <numerusform>%n kartičiek ... %1 x %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Nastavení programu Rodinné VORIZI</source>
        <translation>Nastavenia programu Rodinné VORIZI</translation>
    </message>
    <message>
        <source>Vlastní obrázky a písně</source>
        <translation>Vlastné obrázky a pesničky</translation>
    </message>
    <message>
        <source>   Obrázkové vorizi   </source>
        <translation>   Obrázkové vorizi   </translation>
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
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>Uložit nastavení</source>
        <translation>Uložiť nastavenia</translation>
    </message>
    <message>
        <source>Nápověda k nastavení</source>
        <translation>Pomoc k nastaveniam</translation>
    </message>
    <message>
        <source>Zpět bez uložení</source>
        <translation>Späť bez uloženia</translation>
    </message>
    <message>
        <source>Spouštět aplikaci maximalizovaně (přes celou obrazovku) ?</source>
        <translation>Spúšťať aplikáciu v maximalizovanom okne (na celú obrazovku)?</translation>
    </message>
    <message>
        <source>Spouštět přes celou obrazovku</source>
        <translation>Spúšťať na celú obrazovku</translation>
    </message>
    <message>
        <source>   Proti komu budete hrát ?  </source>
        <translation>   Proti komu budete hrať?  </translation>
    </message>
    <message>
        <source>Proti počítači</source>
        <translation>Proti počítaču</translation>
    </message>
    <message>
        <source>Zvolte obtížnost, jak má PC hrát: </source>
        <translation>Zvoľte obtiažnosť, ako má PC hrať: </translation>
    </message>
    <message>
        <source>Obtížnost počítače</source>
        <translation>Obtiažnosť počítača</translation>
    </message>
    <message>
        <source>Proti dalším hráčům</source>
        <translation>Proti ďalším hráčom</translation>
    </message>
    <message>
        <source>   Jaký druh lotara chcete hrát   </source>
        <translation>   Aký druh vorizi chcete hrať   </translation>
    </message>
    <message>
        <source>Klasické obrázkové</source>
        <translation>Klasické obrázkové</translation>
    </message>
    <message>
        <source>Po obrácení druhé karty vyčkat ještě </source>
        <translation>Po otočení druhej karty počkať ešte </translation>
    </message>
    <message>
        <source>Otočené obrázky nechat ležet sekund</source>
        <translation>Koľko sekúnd nechať otočené obrázky</translation>
    </message>
    <message>
        <source>Počet kartiček a jejich rozmístění</source>
        <translation>Počet kartičiek a ich rozmiestnenie</translation>
    </message>
    <message>
        <source>Počet a rozmístění obrázkových kartiček</source>
        <translation>Počet a rozmiestnenie obrázkových kartičiek</translation>
    </message>
    <message>
        <source>Audio vorizi</source>
        <translation>Audio vorizi</translation>
    </message>
    <message>
        <source>Jednotlivé písničky přehrávat (po otočení karty)</source>
        <translation>Jednotlivé pesničky prehrávať (po otočení karty)</translation>
    </message>
    <message>
        <source>Písničky přehrávat sekund</source>
        <translation>Koľko sekúnd prehrávať pesničky</translation>
    </message>
    <message>
        <source>sekund</source>
        <translation>sekúnd</translation>
    </message>
    <message>
        <source>Počet a rozmístění zvukových kartiček</source>
        <translation>Počet a rozmiestnenie zvukových kartičiek</translation>
    </message>
    <message>
        <source>  Seznam vybraných obrázků  </source>
        <translation>  Zoznam vybraných obrázkov  </translation>
    </message>
    <message>
        <source>  Seznam vybraných písní  </source>
        <translation>  Zoznam vybraných pesničiek  </translation>
    </message>
    <message>
        <source> ... Výběr</source>
        <translation> ... Výber</translation>
    </message>
    <message>
        <source>Cesta k obrázkovým souborům (.jpg)</source>
        <translation>Cesta k obrázkovým súborom (.jpg)</translation>
    </message>
    <message>
        <source>(velikost fotek doporučujeme max. 500 kB)</source>
        <translation>(veľkosť fotiek odporúčame najviac 500 kB)</translation>
    </message>
    <message>
        <source>Přidat obrázky do seznamu</source>
        <translation>Pridať obrázky do zoznamu</translation>
    </message>
    <message>
        <source>Náhled</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Odstranění obrázku ze seznamu</source>
        <translation>Odobrať obrázok zo zoznamu</translation>
    </message>
    <message>
        <source>Odstranění všech obrázků ze seznamu</source>
        <translation>Odobrať všetky obrázky zo zoznamu</translation>
    </message>
    <message>
        <source>Označit/odznačit vše</source>
        <translation>Označiť/odznačiť všetko</translation>
    </message>
    <message>
        <source>Automaticky označit požadovaný počet fotek (náhodným výběrem) při startu lotara</source>
        <translation>Automaticky označiť požadovaný počet fotiek (náhodným výberom) pri spustení vorizi</translation>
    </message>
    <message>
        <source>Seznam vlastních obrázků</source>
        <translation>Zoznam vlastných obrázkov</translation>
    </message>
    <message>
        <source>Označ všechny fotky</source>
        <translation>Označ všetky fotky</translation>
    </message>
    <message>
        <source>Odznač všechny fotky</source>
        <translation>Odznač všetky fotky</translation>
    </message>
    <message>
        <source>Cesta ke zvukovým souborům  (.wav, mp3,...)</source>
        <translation>Cesta k zvukovým súborom  (.wav, mp3,...)</translation>
    </message>
    <message>
        <source>Přidat písně do seznamu</source>
        <translation>Pridať pesničky do zoznamu</translation>
    </message>
    <message>
        <source>Přehrát soubor</source>
        <translation>Prehrať súbor</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Odstranění písně ze seznamu</source>
        <translation>Odobrať pesničku zo zoznamu</translation>
    </message>
    <message>
        <source>Odstranění všech písní ze seznamu</source>
        <translation>Odobrať všetky pesničky zo zoznamu</translation>
    </message>
    <message>
        <source>Automaticky označit požadovaný počet písní (náhodným výběrem) při startu lotara</source>
        <translation>Automaticky označiť požadovaný počet pesničiek (náhodným výberom) pri spustení vorizi</translation>
    </message>
    <message>
        <source>Seznam vlastních písní</source>
        <translation>Zoznam vlastných pesničiek</translation>
    </message>
    <message>
        <source>Označ všechny písničky</source>
        <translation>Označ všetky pesničky</translation>
    </message>
    <message>
        <source>Odznač všechny písničky</source>
        <translation>Odznač všetky pesničky</translation>
    </message>
    <message>
        <source>Seznamy vlastních obrázků a písní se nepodařilo uložit, ostatní nastavení se uloží.

%1</source>
        <translation>Zoznamy vlastných obrázkov a pesničiek sa nepodarilo uložiť, ostatné nastavenia sa uložia.

%1</translation>
    </message>
    <message>
        <source>Výběr obrázků</source>
        <translation>Výber obrázkov</translation>
    </message>
    <message>
        <source>Výběr písní</source>
        <translation>Výber pesničiek</translation>
    </message>
    <message>
        <source>Soubor nelze přidat, jeho složka nebo název je delší než %1 znaků: </source>
        <translation>Súbor sa nedá pridať, jeho priečinok alebo názov je dlhší ako %1 znakov: </translation>
    </message>
</context>
<context>
    <name>SongList</name>
    <message>
        <source>Seznam písní</source>
        <translation>Zoznam piesní</translation>
    </message>
    <message>
        <source>Seznam písní, které jsou použity v programu „Rodinné&#xa0;vorizi“</source>
        <translation>Zoznam piesní použitých v programe „Rodinné&#xa0;vorizi“</translation>
    </message>
    <message>
        <source>Skupina „Dudlanci“</source>
        <translation>Skupina „Dudlanci“</translation>
    </message>
    <message>
        <source>Přehrát píseň</source>
        <translation>Prehrať pieseň</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Zastavit</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Žádná píseň</source>
        <translation>Žiadna pieseň</translation>
    </message>
</context>
<context>
    <name>Songs</name>
    <message>
        <source>Skákal pes přes oves</source>
        <translation>Skákal pes přes oves</translation>
    </message>
    <message>
        <source>Kočka leze dírou</source>
        <translation>Kočka leze dírou (Mačka lezie dierou)</translation>
    </message>
    <message>
        <source>Pec nám spadla</source>
        <translation>Pec nám spadla</translation>
    </message>
    <message>
        <source>Prší, prší</source>
        <translation>Prší, prší</translation>
    </message>
    <message>
        <source>Ovčáci, čtveráci</source>
        <translation>Ovčáci, čtveráci (Ovčiari, šibali)</translation>
    </message>
    <message>
        <source>Narodil se Kristus Pán</source>
        <translation>Narodil se Kristus Pán</translation>
    </message>
    <message>
        <source>Holka modrooká</source>
        <translation>Holka modrooká (Dievča modrooké)</translation>
    </message>
    <message>
        <source>Běží liška k Táboru</source>
        <translation>Běží liška k Táboru</translation>
    </message>
    <message>
        <source>Když jsem já sloužil</source>
        <translation>Když jsem já sloužil (Keď som ja slúžil)</translation>
    </message>
    <message>
        <source>Ach synku, synku</source>
        <translation>Ach synku, synku</translation>
    </message>
</context>
<context>
    <name>TLotF</name>
    <message>
        <source>&amp;12 Kartiček 4x3</source>
        <translation>&amp;12 kartičiek 4x3</translation>
    </message>
    <message>
        <source>1&amp;6 kartiček 4x4</source>
        <translation>1&amp;6 kartičiek 4x4</translation>
    </message>
    <message>
        <source>&amp;20 kartiček 5x4</source>
        <translation>&amp;20 kartičiek 5x4</translation>
    </message>
    <message>
        <source>&amp;30 kartiček 6x5</source>
        <translation>&amp;30 kartičiek 6x5</translation>
    </message>
    <message>
        <source>36 &amp;kartiček 6x6</source>
        <translation>36 &amp;kartičiek 6x6</translation>
    </message>
    <message>
        <source>&amp;40 kartiček 8x5</source>
        <translation>&amp;40 kartičiek 8x5</translation>
    </message>
    <message>
        <source>4&amp;8 kartiček 8x6</source>
        <translation>4&amp;8 kartičiek 8x6</translation>
    </message>
    <message>
        <source>&amp;56 kartiček 8x7</source>
        <translation>&amp;56 kartičiek 8x7</translation>
    </message>
    <message>
        <source>&amp;Vlastní vorizi</source>
        <translation>&amp;Vlastné vorizi</translation>
    </message>
    <message>
        <source>&amp;Nová hra</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>N&amp;astavení</source>
        <translation>N&amp;astavenia</translation>
    </message>
    <message>
        <source>Na&amp;stavení motivů</source>
        <translation>Na&amp;stavenia motívov</translation>
    </message>
    <message>
        <source>&amp;Obrázkové vorizi</source>
        <translation>&amp;Obrázkové vorizi</translation>
    </message>
    <message>
        <source>&amp;Chci hrát proti jinému hráči</source>
        <translation>&amp;Chcem hrať proti inému hráčovi</translation>
    </message>
    <message>
        <source>C&amp;hci hrát proti počítači</source>
        <translation>C&amp;hcem hrať proti počítaču</translation>
    </message>
    <message>
        <source>&amp;Audio vorizi</source>
        <translation>&amp;Audio vorizi</translation>
    </message>
    <message>
        <source>&amp;Hrát proti jinému hráči</source>
        <translation>&amp;Hrať proti inému hráčovi</translation>
    </message>
    <message>
        <source>H&amp;rát proti počítači</source>
        <translation>H&amp;rať proti počítaču</translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;Uživatelská příručka</source>
        <translation>&amp;Používateľská príručka</translation>
    </message>
    <message>
        <source>&amp;O programu</source>
        <translation>&amp;O programe</translation>
    </message>
    <message>
        <source>&amp;Aktualizace programu</source>
        <translation>&amp;Aktualizácia programu</translation>
    </message>
    <message>
        <source>&amp;Domovská stránka </source>
        <translation>&amp;Domovská stránka </translation>
    </message>
    <message>
        <source>Domovská stránka hudební skupiny Dudlanci</source>
        <translation>Domovská stránka hudobnej &amp;skupiny Dudlanci</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>Hra ještě není dohraná. Opravdu chcete tuto hru i celý program ukončit?</source>
        <translation>Hra ešte nie je dohraná. Naozaj chcete ukončiť túto hru aj celý program?</translation>
    </message>
    <message>
        <source>Rozmístění kartiček číslo %1 neznám.</source>
        <translation>Rozmiestnenie kartičiek číslo %1 nepoznám.</translation>
    </message>
    <message>
        <source>Pro %1 kartiček nemá hra dost vestavěných písní.</source>
        <translation>Na %1 kartičiek nemá hra dosť vstavaných pesničiek.</translation>
    </message>
    <message>
        <source>Tyto obrázky nejdou zobrazit, a tak jejich kartičky ukazují „Obrázek chybí“ a jméno souboru. Hrát se dá dál, dvojice se pozná podle jména.

</source>
        <translation>Tieto obrázky sa nedajú zobraziť, preto ich kartičky ukazujú „Obrázok chýba“ a názov súboru. Hrať sa dá ďalej, dvojica sa spozná podľa názvu.

</translation>
    </message>
    <message>
        <source>Obrázek dvojice %1 není v seznamu.</source>
        <translation>Obrázok dvojice %1 nie je v zozname.</translation>
    </message>
    <message>
        <source>Obrázek dvojice %1 chybí.</source>
        <translation>Obrázok dvojice %1 chýba.</translation>
    </message>
    <message>
        <source>píseň %1</source>
        <translation>pesnička %1</translation>
    </message>
    <message>
        <source>píseň</source>
        <translation>pesnička</translation>
    </message>
    <message>
        <source>Kartička, řádek %1, sloupec %2</source>
        <translation>Kartička, riadok %1, stĺpec %2</translation>
    </message>
    <message>
        <source>V nastavení není zvoleno rozmístění kartiček. Vyberte ho v nabídce Vlastní vorizi, Nastavení.</source>
        <translation>V nastaveniach nie je zvolené rozmiestnenie kartičiek. Vyberte ho v ponuke Vlastné vorizi, Nastavenia.</translation>
    </message>
    <message>
        <source>Seznam vlastních obrázků a písní (%1) nelze použít, a tak teď nejde hrát s vlastními obrázky a písněmi. Hrajte s obrázky a písněmi, které jsou součástí hry.</source>
        <translation>Zoznam vlastných obrázkov a pesničiek (%1) sa nedá použiť, preto teraz nemožno hrať s vlastnými obrázkami a pesničkami. Hrajte s obrázkami a pesničkami, ktoré sú súčasťou hry.</translation>
    </message>
    <message numerus="yes">
        <source>Pro hru s %1 kartičkami je potřeba %2 vlastních obrázků, ale vybráno je jen %n (chybí %3). Doplňte je nebo označte v nabídce Vlastní vorizi, Nastavení.</source>
        <translation>
            <numerusform>Na hru s %1 kartičkami potrebujete %2 vlastných obrázkov, ale vybraný je len %n (treba ešte %3). Doplňte ich alebo ich označte v ponuke Vlastné vorizi, Nastavenia.</numerusform>
            <numerusform>Na hru s %1 kartičkami potrebujete %2 vlastných obrázkov, ale vybrané sú len %n (treba ešte %3). Doplňte ich alebo ich označte v ponuke Vlastné vorizi, Nastavenia.</numerusform>
            <numerusform>Na hru s %1 kartičkami potrebujete %2 vlastných obrázkov, ale vybraných je len %n (treba ešte %3). Doplňte ich alebo ich označte v ponuke Vlastné vorizi, Nastavenia.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pro hru s %1 kartičkami je potřeba %2 vlastních písní, ale vybráno je jen %n (chybí %3). Doplňte je nebo označte v nabídce Vlastní vorizi, Nastavení.</source>
        <translation>
            <numerusform>Na hru s %1 kartičkami potrebujete %2 vlastných pesničiek, ale vybraná je len %n (treba ešte %3). Doplňte ich alebo ich označte v ponuke Vlastné vorizi, Nastavenia.</numerusform>
            <numerusform>Na hru s %1 kartičkami potrebujete %2 vlastných pesničiek, ale vybrané sú len %n (treba ešte %3). Doplňte ich alebo ich označte v ponuke Vlastné vorizi, Nastavenia.</numerusform>
            <numerusform>Na hru s %1 kartičkami potrebujete %2 vlastných pesničiek, ale vybraných je len %n (treba ešte %3). Doplňte ich alebo ich označte v ponuke Vlastné vorizi, Nastavenia.</numerusform>
        </translation>
    </message>
    <message>
        <source>Během hry nelze měnit nastavení. Opravdu chcete tuto hru ukončit?</source>
        <translation>Počas hry sa nastavenia nedajú meniť. Naozaj chcete túto hru ukončiť?</translation>
    </message>
    <message>
        <source>Píseň dvojice %1 není v seznamu.</source>
        <translation>Pesnička dvojice %1 nie je v zozname.</translation>
    </message>
    <message>
        <source>Zvukový soubor nebyl nalezen! Hledaný soubor: </source>
        <translation>Zvukový súbor sa nenašiel! Hľadaný súbor: </translation>
    </message>
    <message>
        <source>Hrací plocha</source>
        <translation>Hracia plocha</translation>
    </message>
    <message>
        <source>Počítač otočil: řádek %1, sloupec %2, %3</source>
        <translation>Počítač otočil: riadok %1, stĺpec %2, %3</translation>
    </message>
    <message>
        <source>Konec hry. Vyhrává %1.</source>
        <translation>Koniec hry. Vyhráva %1.</translation>
    </message>
    <message>
        <source>Dvojice! %1 má %2.</source>
        <translation>Dvojica! %1 má %2.</translation>
    </message>
    <message>
        <source>Vedle. Na tahu je %1.</source>
        <translation>Vedľa. Na ťahu je %1.</translation>
    </message>
    <message>
        <source>&amp;Síň slávy</source>
        <translation>S&amp;ieň slávy</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Dotaz čte tabulku „%1“, která není otevřená.</source>
        <translation>Dopyt číta tabuľku „%1“, ktorá nie je otvorená.</translation>
    </message>
    <message>
        <source>Dotaz smí číst jen z jednoho souboru tabulky.</source>
        <translation>Dopyt smie čítať len z jedného súboru tabuľky.</translation>
    </message>
    <message>
        <source>Dotaz neobsahuje žádný příkaz.</source>
        <translation>Dopyt neobsahuje žiadny príkaz.</translation>
    </message>
    <message>
        <source>Dotaz smí obsahovat jen jeden příkaz.</source>
        <translation>Dopyt smie obsahovať len jeden príkaz.</translation>
    </message>
    <message>
        <source>Dotaz smí tabulky jen číst, ne měnit.</source>
        <translation>Dopyt smie tabuľky len čítať, nie meniť.</translation>
    </message>
    <message>
        <source>Dotaz není otevřený.</source>
        <translation>Dopyt nie je otvorený.</translation>
    </message>
    <message>
        <source>Výsledek dotazu nemá pole „%1“.</source>
        <translation>Výsledok dopytu nemá pole „%1“.</translation>
    </message>
    <message>
        <source>Pole %1 výsledku dotazu neobsahuje celé číslo, ale „%2“.</source>
        <translation>Pole %1 výsledku dopytu neobsahuje celé číslo, ale „%2“.</translation>
    </message>
    <message>
        <source>Do tabulky %1 nelze zapisovat: soubor je jen pro čtení, nebo patří jinému uživateli.</source>
        <translation>Do tabuľky %1 sa nedá zapisovať: súbor je len na čítanie alebo patrí inému používateľovi.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze uložit: na disku není místo.</source>
        <translation>Tabuľku %1 sa nedá uložiť: na disku nie je miesto.</translation>
    </message>
    <message>
        <source>Tabulka %1 je poškozená.</source>
        <translation>Tabuľka %1 je poškodená.</translation>
    </message>
    <message>
        <source>Tabulku %1 právě používá jiný program.</source>
        <translation>Tabuľku %1 práve používa iný program.</translation>
    </message>
    <message>
        <source>Do tabulky %1 nelze zapisovat.</source>
        <translation>Do tabuľky %1 sa nedá zapisovať.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze přečíst.</source>
        <translation>Tabuľku %1 sa nedá prečítať.</translation>
    </message>
    <message>
        <source> (Podrobnosti: %1)</source>
        <translation> (Podrobnosti: %1)</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze vytvořit: je otevřená.</source>
        <translation>Tabuľku %1 sa nedá vytvoriť: je otvorená.</translation>
    </message>
    <message>
        <source>Tabulka %1 není otevřená.</source>
        <translation>Tabuľka %1 nie je otvorená.</translation>
    </message>
    <message>
        <source>Tabulka %1 má neuložený řádek: nejdřív ho uložte, nebo zrušte.</source>
        <translation>Tabuľka %1 má neuložený riadok: najprv ho uložte alebo zrušte.</translation>
    </message>
    <message>
        <source>Tabulka %1 nemá pole „%2“.</source>
        <translation>Tabuľka %1 nemá pole „%2“.</translation>
    </message>
    <message>
        <source>Tabulka %1 je prázdná: není co smazat.</source>
        <translation>Tabuľka %1 je prázdna: nie je čo vymazať.</translation>
    </message>
    <message>
        <source>Tabulka %1 je prázdná: není co upravit.</source>
        <translation>Tabuľka %1 je prázdna: nie je čo upraviť.</translation>
    </message>
    <message>
        <source>Řádek tabulky %1 mezitím někdo smazal.</source>
        <translation>Riadok tabuľky %1 medzitým niekto vymazal.</translation>
    </message>
    <message>
        <source>Tabulka %1 nemá žádný nový ani upravený řádek k uložení.</source>
        <translation>Tabuľka %1 nemá žiadny nový ani upravený riadok na uloženie.</translation>
    </message>
    <message>
        <source>Pole %1 tabulky %2 neobsahuje celé číslo, ale „%3“.</source>
        <translation>Pole %1 tabuľky %2 neobsahuje celé číslo, ale „%3“.</translation>
    </message>
    <message>
        <source>Tabulka %1 nevkládá ani neupravuje řádek: pole nelze nastavit.</source>
        <translation>Tabuľka %1 nevkladá ani neupravuje riadok: pole sa nedá nastaviť.</translation>
    </message>
    <message>
        <source>Pole %1 tabulky %2 čísluje tabulka sama.</source>
        <translation>Pole %1 tabuľky %2 čísluje tabuľka sama.</translation>
    </message>
    <message>
        <source>„%1“ není celé číslo pro pole %2.</source>
        <translation>„%1“ nie je celé číslo pre pole %2.</translation>
    </message>
    <message>
        <source>Tabulka %1 nemá index, podle kterého by šlo hledat.</source>
        <translation>Tabuľka %1 nemá index, podľa ktorého by sa dalo hľadať.</translation>
    </message>
    <message>
        <source>Tabulka %1 nemá index, na který by šlo omezit.</source>
        <translation>Tabuľka %1 nemá index, na ktorý by sa dalo obmedziť.</translation>
    </message>
    <message>
        <source>Filtr „%1“ tabulky %2 nelze použít: má mít tvar POLE=celé číslo, například SADA=0.</source>
        <translation>Filter „%1“ tabuľky %2 sa nedá použiť: má mať tvar POLE=celé číslo, napríklad SADA=0.</translation>
    </message>
    <message>
        <source>Filtr „%1“ tabulky %2 nelze použít: tabulka nemá pole %3.</source>
        <translation>Filter „%1“ tabuľky %2 sa nedá použiť: tabuľka nemá pole %3.</translation>
    </message>
    <message>
        <source>Filtr „%1“ tabulky %2 nelze použít: pole %3 není číselné.</source>
        <translation>Filter „%1“ tabuľky %2 sa nedá použiť: pole %3 nie je číselné.</translation>
    </message>
    <message>
        <source>Hledání v tabulce %1 podle „%2“: čekám dvě pole oddělená středníkem.</source>
        <translation>Hľadanie v tabuľke %1 podľa „%2“: očakávam dve polia oddelené bodkočiarkou.</translation>
    </message>
    <message>
        <source>Tabulka %1 neexistuje.</source>
        <translation>Tabuľka %1 neexistuje.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze otevřít: není to soubor.</source>
        <translation>Tabuľku %1 sa nedá otvoriť: nie je to súbor.</translation>
    </message>
    <message>
        <source>Soubor %1 je už otevřený jako tabulka „%2“.</source>
        <translation>Súbor %1 je už otvorený ako tabuľka „%2“.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze otevřít: %2</source>
        <translation>Tabuľku %1 sa nedá otvoriť: %2</translation>
    </message>
    <message>
        <source>Soubor %1 není tabulkou hry (%2).</source>
        <translation>Súbor %1 nie je tabuľkou hry (%2).</translation>
    </message>
    <message>
        <source>Tabulka %1 je poškozená (%2).</source>
        <translation>Tabuľka %1 je poškodená (%2).</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze přečíst: %2</source>
        <translation>Tabuľku %1 sa nedá prečítať: %2</translation>
    </message>
    <message>
        <source>Soubor %1 neobsahuje tabulku „%2“ této hry.</source>
        <translation>Súbor %1 neobsahuje tabuľku „%2“ tejto hry.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze vytvořit: soubor už existuje.</source>
        <translation>Tabuľku %1 sa nedá vytvoriť: súbor už existuje.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze vytvořit: %2</source>
        <translation>Tabuľku %1 sa nedá vytvoriť: %2</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>Nastavení motivů</source>
        <translation>Nastavenia motívov</translation>
    </message>
    <message>
        <source>Motiv %1</source>
        <translation>Motív %1</translation>
    </message>
    <message>
        <source>Ulož</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>&amp;Kartičky rostou s oknem</source>
        <translation>&amp;Kartičky rastú s oknom</translation>
    </message>
    <message>
        <source>Ve zvětšeném okně, na celé obrazovce nebo na televizi jsou kartičky větší.</source>
        <translation>V zväčšenom okne, na celej obrazovke alebo na televízore sú kartičky väčšie.</translation>
    </message>
    <message>
        <source>Motivy</source>
        <translation>Motívy</translation>
    </message>
</context>
<context>
    <name>Winners</name>
    <message>
        <source>Vyhlášení vítězů</source>
        <translation>Vyhlásenie víťazov</translation>
    </message>
    <message>
        <source>1. místo: </source>
        <translation>1. miesto: </translation>
    </message>
    <message>
        <source>2. místo:</source>
        <translation>2. miesto:</translation>
    </message>
    <message>
        <source>3. místo:</source>
        <translation>3. miesto:</translation>
    </message>
    <message>
        <source>4. místo:</source>
        <translation>4. miesto:</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Síň slávy</source>
        <translation>Sieň slávy</translation>
    </message>
    <message>
        <source>&amp;Síň slávy</source>
        <translation>&amp;Sieň slávy</translation>
    </message>
</context>
</TS>
