#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the manual page vorizi(6) in English and in Czech from the one text below.

Usage: make_manpage.py VERSION DATE OUT-FOLDER
writes OUT-FOLDER/vorizi.6 (English) and OUT-FOLDER/cs/vorizi.6 (Czech), UTF-8 roff.
Every part of the page is written once, with its English and Czech wording side by side, so
the two pages cannot drift apart in what they say.
"""
import os
import sys

# (kind, English, Czech). Kinds: "section" a heading, "para" a paragraph, "item" a tagged
# paragraph whose tag is the first element of each text pair (tag, text), "code" a literal line.
PAGE = [
    ("name",
     "Rodinné vorizi, the memory card game (pexeso) for the whole family",
     "Rodinné vorizi, pexeso pro celou rodinu"),
    ("section", "SYNOPSIS", "POUŽITÍ"),
    ("synopsis", None, None),
    ("section", "DESCRIPTION", "POPIS"),
    ("para",
     "Rodinné vorizi is pexeso, the memory card game, for families. Cards lie face down on a "
     "grid of 12 to 56; players take turns turning two cards, and a matching pair is removed and "
     "scores. There is a picture game and a sound game, in which the two cards of a pair play "
     "the same song. Two to four people play at one computer, or one person plays against the "
     "computer at five levels.",
     "Rodinné vorizi je pexeso pro celou rodinu. Kartičky leží lícem dolů na mřížce 12 až 56 "
     "karet; hráči se střídají, otočí vždy dvě kartičky a nalezená dvojice se odebere a "
     "započítá. Hraje se s obrázky, nebo se zvuky, kdy obě kartičky dvojice hrají stejnou "
     "písničku. Hrají dva až čtyři lidé u jednoho počítače, nebo jeden hráč proti počítači "
     "v pěti úrovních."),
    ("para",
     "The game carries four picture sets, ten songs and six colour themes, and plays with the "
     "family's own pictures and songs as well. It speaks Czech, Slovak and English. The manual "
     "opens in the web browser from the Help menu.",
     "Hra má čtyři sady obrázků, deset písniček a šest barevných motivů a hraje i s vlastními "
     "obrázky a písničkami rodiny. Mluví česky, slovensky a anglicky. Návod se otevírá "
     "ve webovém prohlížeči z nabídky Nápověda."),
    ("section", "OPTIONS", "VOLBY"),
    ("item",
     (r"\fB\-\-lang\fR \fIlanguage\fR, \fB\-\-lang=\fIlanguage\fR",
      "The language of the game: cs (Czech), sk (Slovak) or en (English). It wins over the "
      "environment; any other value is reported and the environment decides."),
     (r"\fB\-\-lang\fR \fIjazyk\fR, \fB\-\-lang=\fIjazyk\fR",
      "Jazyk hry: cs (čeština), sk (slovenština) nebo en (angličtina). Má přednost před "
      "proměnnými prostředí; jinou hodnotu hra ohlásí a jazyk vybere podle prostředí.")),
    ("para",
     r"The program also takes the options every Qt program takes, such as "
     r"\fB\-platform\fR and \fB\-style\fR.",
     r"Program přijímá také volby společné všem programům v Qt, například "
     r"\fB\-platform\fR a \fB\-style\fR."),
    ("section", "FILES", "SOUBORY"),
    ("item",
     (r"\fI$XDG_CONFIG_HOME/vorizi/vorizi.ini\fR",
      "The settings (kind of game, opponent, layout, times, player names, theme), a text file "
      "in Windows-1250, written when a dialog is confirmed. Without XDG_CONFIG_HOME: "
      r"\fI~/.config/vorizi/vorizi.ini\fR. It may be edited by hand; a value the game cannot "
      "read counts as its default."),
     (r"\fI$XDG_CONFIG_HOME/vorizi/vorizi.ini\fR",
      "Nastavení (druh hry, soupeř, rozložení, časy, jména hráčů, motiv), textový soubor "
      "v kódování Windows-1250, zapsaný při potvrzení dialogu. Bez XDG_CONFIG_HOME: "
      r"\fI~/.config/vorizi/vorizi.ini\fR. Lze jej upravit ručně; hodnotu, kterou hra "
      "nepřečte, nahradí výchozí.")),
    ("item",
     (r"\fI$XDG_DATA_HOME/vorizi/pisne.dat\fR",
      "The lists of the family's own pictures and songs, an SQLite table. Without "
      r"XDG_DATA_HOME: \fI~/.local/share/vorizi/pisne.dat\fR. The pictures and songs "
      "themselves stay where they are and are never changed."),
     (r"\fI$XDG_DATA_HOME/vorizi/pisne.dat\fR",
      "Seznamy vlastních obrázků a písniček rodiny, tabulka SQLite. Bez XDG_DATA_HOME: "
      r"\fI~/.local/share/vorizi/pisne.dat\fR. Obrázky a písničky samy zůstávají, kde jsou, "
      "a hra je nikdy nemění.")),
    ("item",
     (r"\fI$XDG_DATA_HOME/vorizi/zaznamy.dat\fR",
      "The family's records: every finished game with its players, pairs, misses and winners, "
      r"an SQLite table shown in the window \fISíň slávy\fR. A damaged file is set aside as "
      r"\fIzaznamy.dat.poskozeny\-\fRdate and a new one is started."),
     (r"\fI$XDG_DATA_HOME/vorizi/zaznamy.dat\fR",
      "Rodinné záznamy: každá dohraná hra s hráči, dvojicemi, omyly a vítězi, tabulka SQLite, "
      r"kterou ukazuje okno \fISíň slávy\fR. Poškozený soubor se odloží jako "
      r"\fIzaznamy.dat.poskozeny\-\fRdatum a začne se nový.")),
    ("item",
     (r"\fI$XDG_RUNTIME_DIR/vorizi/lot\-XXXXXX/hra.dat\fR",
      "The board of the running game, an SQLite table in a working folder of its own for each "
      "running copy of the game. Without a runtime folder it lies in "
      r"\fIvorizi\-\fRuser number\fI/\fR in TMPDIR, or in \fI/tmp\fR. The folder is removed "
      "when the game ends; folders left behind by a copy that was killed are removed at the "
      "next start."),
     (r"\fI$XDG_RUNTIME_DIR/vorizi/lot\-XXXXXX/hra.dat\fR",
      "Hrací plocha běžící hry, tabulka SQLite v pracovní složce, kterou má každá spuštěná "
      "hra svou. Bez běhové složky leží ve složce "
      r"\fIvorizi\-\fRčíslo uživatele\fI/\fR v TMPDIR, nebo v \fI/tmp\fR. Složka zmizí "
      "s koncem hry; složky, které po sobě nechala násilně ukončená hra, smaže příští "
      "spuštění.")),
    ("item",
     (r"\fI/usr/share/games/vorizi/\fR",
      r"The game's own files: the songs \fIaudio/A1.mp3\fR to \fIaudio/A10.mp3\fR, the "
      r"manual \fIvorizi.html\fR (\fIvorizi.en.html\fR, \fIvorizi.sk.html\fR) with its "
      "pictures, and the translations."),
     (r"\fI/usr/share/games/vorizi/\fR",
      r"Vlastní soubory hry: písničky \fIaudio/A1.mp3\fR až \fIaudio/A10.mp3\fR, návod "
      r"\fIvorizi.html\fR (\fIvorizi.en.html\fR, \fIvorizi.sk.html\fR) s obrázky "
      "a překlady.")),
    ("para",
     "A copy of the game that is not installed (a build, a copy on a memory stick) keeps its "
     "own files beside the program and, while that folder can be written, its settings and "
     r"lists there too, as \fIvorizi.ini\fR, \fIpisne.dat\fR and \fIzaznamy.dat\fR.",
     "Neinstalovaná hra (sestavená ze zdrojů, kopie na flash disku) má své soubory vedle "
     "programu a dokud lze do té složky zapisovat, ukládá tam i nastavení a seznamy, "
     r"jako \fIvorizi.ini\fR, \fIpisne.dat\fR a \fIzaznamy.dat\fR."),
    ("section", "ENVIRONMENT", "PROSTŘEDÍ"),
    ("item",
     ("LANGUAGE",
      "A colon-separated list of languages by preference; the first of cs, sk and en in it is "
      "the language of the game."),
     ("LANGUAGE",
      "Seznam jazyků oddělených dvojtečkou v pořadí priority; první z cs, sk a en v něm je "
      "jazykem hry.")),
    ("item",
     ("LC_ALL, LC_MESSAGES, LANG",
      "Without a language from LANGUAGE, the first of these that is set decides: cs_CZ.UTF\-8 "
      "Czech, sk_SK.UTF\-8 Slovak, en_GB.UTF\-8 English; any other language means Czech."),
     ("LC_ALL, LC_MESSAGES, LANG",
      "Bez jazyka z LANGUAGE rozhodne první z nich, která je nastavena: cs_CZ.UTF\-8 čeština, "
      "sk_SK.UTF\-8 slovenština, en_GB.UTF\-8 angličtina; jakýkoli jiný jazyk znamená "
      "češtinu.")),
    ("item",
     ("XDG_CONFIG_HOME, XDG_DATA_HOME",
      "The folders of the settings and of the lists (see FILES); an empty or relative value "
      r"counts as unset, and \fI~/.config\fR and \fI~/.local/share\fR under HOME are used."),
     ("XDG_CONFIG_HOME, XDG_DATA_HOME",
      "Složky nastavení a seznamů (viz SOUBORY); prázdná nebo relativní hodnota se "
      r"nepočítá a použije se \fI~/.config\fR a \fI~/.local/share\fR v HOME.")),
    ("item",
     ("XDG_RUNTIME_DIR",
      "The user's runtime folder, where the board of a running game is kept when the folder "
      "belongs to the user alone."),
     ("XDG_RUNTIME_DIR",
      "Běhová složka uživatele; hrací plocha běžící hry leží v ní, patří-li jen "
      "uživateli.")),
    ("item",
     ("TMPDIR",
      r"The temporary folder for the board when there is no runtime folder; \fI/tmp\fR "
      "without it."),
     ("TMPDIR",
      r"Dočasná složka pro hrací plochu, když běhová složka chybí; bez ní \fI/tmp\fR.")),
    ("section", "SEE ALSO", "VIZ TAKÉ"),
    ("para",
     r"The manual \fI/usr/share/games/vorizi/vorizi.en.html\fR, and "
     r"\fI/usr/share/doc/vorizi/copyright\fR for the licences.",
     r"Návod \fI/usr/share/games/vorizi/vorizi.html\fR, licence v "
     r"\fI/usr/share/doc/vorizi/copyright\fR."),
]

HEADER = {"en": "Games", "cs": "Hry"}
NAME_HEADING = {"en": "NAME", "cs": "JMÉNO"}


def Line(text):
    """A text line as roff reads it: a leading dot or apostrophe would be a request."""
    return "\\&" + text if text[:1] in (".", "'") else text


def Render(language, version, date):
    which = 1 if language == "en" else 2
    out = [
        f'.TH VORIZI 6 "{date}" "vorizi {version}" "{HEADER[language]}"',
        f".SH {NAME_HEADING[language]}",
    ]
    for part in PAGE:
        kind = part[0]
        if kind == "name":
            out.append(Line("vorizi \\- " + part[which]))
        elif kind == "section":
            out.append(f'.SH "{part[which]}"' if " " in part[which] else f".SH {part[which]}")
        elif kind == "synopsis":
            out.append(".B vorizi")
            out.append("[\\fB\\-\\-lang\\fR \\fBcs\\fR|\\fBsk\\fR|\\fBen\\fR]")
        elif kind == "para":
            out.append(".PP")
            out.append(Line(part[which]))
        elif kind == "item":
            tag, text = part[which]
            out.append(".TP")
            out.append(Line(tag))
            out.append(Line(text))
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    version, date, folder = argv[1:]
    for language, path in (("en", "vorizi.6"), ("cs", os.path.join("cs", "vorizi.6"))):
        target = os.path.join(folder, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as page:
            page.write(Render(language, version, date))


if __name__ == "__main__":
    main(sys.argv)
