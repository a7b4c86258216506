<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>About</name>
    <message>
        <source>O programu Rodinné vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tým Rodinné vorizi uvádí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verze </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tým Rodinné vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafické zpracování:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>karty, ruby, odznaky a pozadí – vlastní kresba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázky lotara: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dětské vorizi – </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Adventní vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Vánoční vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Velikonoční vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázky malovali: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emoji </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> a vlastní kresba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázky karet používají emoji Noto Color Emoji, © 2013–2017 Google Inc., licence Apache 2.0 (https://www.apache.org/licenses/LICENSE-2.0). Některé emoji jsou upravené (přebarvené, zmenšené, složené s kresbou).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence obrázků emoji: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Písně pro audio vorizi: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lidové písně (volné dílo),</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>výběr písní skupiny „Dudlanci“,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>úprava a zvuk: vlastní, bez nahrávek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testování hry: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rodiče a děti, kteří hru hráli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ke stažení: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poslechněte si ukázky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Badges</name>
    <message>
        <source>Nalezené dvojice: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FoundPairs</name>
    <message>
        <source>Přehrání uhádnutých lotar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvukový soubor nebyl nalezen! Hledaný soubor: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazení uhádnutých lotar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Amatér</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mírně pokročilý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokročilý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profesionál</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podvodník</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Upozornění</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otázka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zprava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Naming</name>
    <message>
        <source>Není vyplněno jméno prvního hráče. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Není vyplněno jméno druhého hráče (vorizi mohou hrát minimálně 2 hráči) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hráči nesmí mít stejné jméno. Opravte! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Není vyplněno jméno třetího hráče, ale je vyplněno jmeno 4. hráče. Je třeba hráče pojmenovávat postupně, proto napište jméno k třetímu hráči.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tento znak do jména napsat nelze. Jméno může mít nejvýše 15 znaků, a to jen písmena, číslice a znaky středoevropské abecedy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pojmenování hráčů</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pojmenování hráčů pro následující hru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adventní, vánoční a velikonoční vorizi je k dispozici pouze v max. 36 kartičkách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaké vorizi?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dětské vorizi s náboženskou tématikou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adventní vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vánoční vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velikonoční vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaké vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pojmenování %1. hráče</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jméno %1. hráče</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úroveň počítače</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureCaptions</name>
    <message>
        <source>Noemova archa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holubice s ratolestí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dobrý pastýř</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pět chlebů a dvě ryby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loďka v bouři</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>betlémská hvězda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>babylonská věž</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kostel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zlaté tele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>žába (egyptské rány)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>havran (Eliáš)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Davidův prak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sepjaté ruce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zacheus na stromě</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hrozny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lev (Daniel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velryba (Jonáš)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hořící keř</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>džbán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desky Desatera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kříž</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klasy (Rút)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jablko a had</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jákobův žebřík</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>olejová lampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mojžíš v košíku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adventní věnec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adventní kalendář</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anděl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>čert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lucerna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>papírový řetěz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>barborka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mandarinka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>perníkové srdce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>palčáky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sáňky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dopis Ježíškovi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oříšky z mikulášské nadílky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sněhulák</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ptáček u krmítka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mitra svatého Mikuláše</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kapr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>perníček</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>betlém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rozkrojené jablko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lodička ze skořápky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stromeček</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zvoneček</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>šupina pod talířem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lití olova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vánočka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dárek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cukroví</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zlaté prasátko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tři králové</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skleněná ozdoba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sněhová vločka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>střevíc přes rameno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bonbon na stromeček</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kraslice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beránek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kuřátko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pomlázka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>řehtačka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zajíček</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kočičky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>narcis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hnízdo s vajíčky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tulipán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>motýl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>včelka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kříž s plátnem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sluníčko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kohoutek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>osení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mazanec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paškál</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>Dětské vorizi s náboženskou tématikou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adventní vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vánoční vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velikonoční vorizi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Obrázek %1 nelze načíst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázek chybí</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Neznámá chyba.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text „%1“ nelze uložit do souboru %2: obsahuje znak, který kódování Windows-1250 nezná.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor %1 nelze přehrát: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hra si nemůže založit pracovní složku pro hrací plochu: do dočasné složky %1 ani do /tmp nelze zapisovat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ve složce %1 nelze založit pracovní složku hry: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Náhled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Náhled obrázku; kliknutím se zavře</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Seznam vlastních obrázků a písní (soubor %1) nelze použít. Hra ho nechává beze změny a dál se dá hrát s obrázky a písněmi, které jsou součástí hry. Vlastní obrázky a písně se vrátí, až soubor obnovíte ze zálohy; když ho přejmenujete nebo smažete, hra při příštím spuštění založí nový, prázdný seznam.

Podrobnosti: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet označených obrázků je menší než vybraný počet kartiček.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet vybraných obrázků v seznamu je různý od vybraného počtu kartiček a jeho rozmístění.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet vybraných písní v seznamu je menší než vybraný počet kartiček.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet vybraných písní v seznamu je různý od vybraného počtu kartiček a jeho rozmístění.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázkové soubory (*.jpg *.gif *.png);;Všechny soubory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvukové soubory (*.wav *.mp3 *.mid);;Všechny soubory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n kartiček ... %1 x %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nastavení programu Rodinné VORIZI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlastní obrázky a písně</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Obrázkové vorizi   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Audio vorizi   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nápověda k nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zpět bez uložení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spouštět aplikaci maximalizovaně (přes celou obrazovku) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spouštět přes celou obrazovku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Proti komu budete hrát ?  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proti počítači</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvolte obtížnost, jak má PC hrát: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtížnost počítače</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proti dalším hráčům</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Jaký druh lotara chcete hrát   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasické obrázkové</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po obrácení druhé karty vyčkat ještě </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otočené obrázky nechat ležet sekund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet kartiček a jejich rozmístění</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet a rozmístění obrázkových kartiček</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jednotlivé písničky přehrávat (po otočení karty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Písničky přehrávat sekund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet a rozmístění zvukových kartiček</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Seznam vybraných obrázků  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Seznam vybraných písní  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ... Výběr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cesta k obrázkovým souborům (.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(velikost fotek doporučujeme max. 500 kB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přidat obrázky do seznamu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Náhled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstranění obrázku ze seznamu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstranění všech obrázků ze seznamu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označit/odznačit vše</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automaticky označit požadovaný počet fotek (náhodným výběrem) při startu lotara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seznam vlastních obrázků</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označ všechny fotky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odznač všechny fotky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cesta ke zvukovým souborům  (.wav, mp3,...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přidat písně do seznamu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přehrát soubor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstranění písně ze seznamu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstranění všech písní ze seznamu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automaticky označit požadovaný počet písní (náhodným výběrem) při startu lotara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seznam vlastních písní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označ všechny písničky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odznač všechny písničky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seznamy vlastních obrázků a písní se nepodařilo uložit, ostatní nastavení se uloží.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výběr obrázků</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výběr písní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor nelze přidat, jeho složka nebo název je delší než %1 znaků: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SongList</name>
    <message>
        <source>Seznam písní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seznam písní, které jsou použity v programu „Rodinné&#xa0;vorizi“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina „Dudlanci“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přehrát píseň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastavit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Songs</name>
    <message>
        <source>Skákal pes přes oves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kočka leze dírou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pec nám spadla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prší, prší</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovčáci, čtveráci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narodil se Kristus Pán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holka modrooká</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Běží liška k Táboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Když jsem já sloužil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ach synku, synku</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLotF</name>
    <message>
        <source>&amp;12 Kartiček 4x3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&amp;6 kartiček 4x4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;20 kartiček 5x4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;30 kartiček 6x5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>36 &amp;kartiček 6x6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;40 kartiček 8x5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4&amp;8 kartiček 8x6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;56 kartiček 8x7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vlastní vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nová hra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;astavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na&amp;stavení motivů</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Obrázkové vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chci hrát proti jinému hráči</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hci hrát proti počítači</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Audio vorizi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hrát proti jinému hráči</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;rát proti počítači</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Uživatelská příručka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;O programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aktualizace programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Domovská stránka </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domovská stránka hudební skupiny Dudlanci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hra ještě není dohraná. Opravdu chcete tuto hru i celý program ukončit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozmístění kartiček číslo %1 neznám.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro %1 kartiček nemá hra dost vestavěných písní.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tyto obrázky nejdou zobrazit, a tak jejich kartičky ukazují „Obrázek chybí“ a jméno souboru. Hrát se dá dál, dvojice se pozná podle jména.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázek dvojice %1 není v seznamu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázek dvojice %1 chybí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>píseň %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>píseň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kartička, řádek %1, sloupec %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V nastavení není zvoleno rozmístění kartiček. Vyberte ho v nabídce Vlastní vorizi, Nastavení.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seznam vlastních obrázků a písní (%1) nelze použít, a tak teď nejde hrát s vlastními obrázky a písněmi. Hrajte s obrázky a písněmi, které jsou součástí hry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Pro hru s %1 kartičkami je potřeba %2 vlastních obrázků, ale vybráno je jen %n (chybí %3). Doplňte je nebo označte v nabídce Vlastní vorizi, Nastavení.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pro hru s %1 kartičkami je potřeba %2 vlastních písní, ale vybráno je jen %n (chybí %3). Doplňte je nebo označte v nabídce Vlastní vorizi, Nastavení.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Během hry nelze měnit nastavení. Opravdu chcete tuto hru ukončit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Píseň dvojice %1 není v seznamu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvukový soubor nebyl nalezen! Hledaný soubor: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Dotaz čte tabulku „%1“, která není otevřená.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotaz smí číst jen z jednoho souboru tabulky.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotaz neobsahuje žádný příkaz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotaz smí obsahovat jen jeden příkaz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotaz smí tabulky jen číst, ne měnit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotaz není otevřený.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výsledek dotazu nemá pole „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pole %1 výsledku dotazu neobsahuje celé číslo, ale „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do tabulky %1 nelze zapisovat: soubor je jen pro čtení, nebo patří jinému uživateli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulku %1 nelze uložit: na disku není místo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulka %1 je poškozená.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulku %1 právě používá jiný program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do tabulky %1 nelze zapisovat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulku %1 nelze přečíst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Podrobnosti: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulku %1 nelze vytvořit: je otevřená.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulka %1 není otevřená.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulka %1 má neuložený řádek: nejdřív ho uložte, nebo zrušte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulka %1 nemá pole „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulka %1 je prázdná: není co smazat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulka %1 je prázdná: není co upravit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Řádek tabulky %1 mezitím někdo smazal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulka %1 nemá žádný nový ani upravený řádek k uložení.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pole %1 tabulky %2 neobsahuje celé číslo, ale „%3“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulka %1 nevkládá ani neupravuje řádek: pole nelze nastavit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pole %1 tabulky %2 čísluje tabulka sama.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ není celé číslo pro pole %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulka %1 nemá index, podle kterého by šlo hledat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulka %1 nemá index, na který by šlo omezit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtr „%1“ tabulky %2 nelze použít: má mít tvar POLE=celé číslo, například SADA=0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtr „%1“ tabulky %2 nelze použít: tabulka nemá pole %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtr „%1“ tabulky %2 nelze použít: pole %3 není číselné.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hledání v tabulce %1 podle „%2“: čekám dvě pole oddělená středníkem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulka %1 neexistuje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulku %1 nelze otevřít: není to soubor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor %1 je už otevřený jako tabulka „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulku %1 nelze otevřít: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor %1 není tabulkou hry (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulka %1 je poškozená (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulku %1 nelze přečíst: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor %1 neobsahuje tabulku „%2“ této hry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulku %1 nelze vytvořit: soubor už existuje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulku %1 nelze vytvořit: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>Nastavení motivů</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motiv %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulož</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kartičky rostou s oknem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ve zvětšeném okně, na celé obrazovce nebo na televizi jsou kartičky větší.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Winners</name>
    <message>
        <source>Vyhlášení vítězů</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. místo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. místo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. místo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. místo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
