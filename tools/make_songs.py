#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders the ten built-in songs of Rodinné vorizi to assets/audio/A1.mp3 ... A10.mp3.

Run with Debian's interpreter, which has numpy:

    /usr/bin/python3 tools/make_songs.py            # render, encode, check
    /usr/bin/python3 tools/make_songs.py --check    # check the note lists and the existing MP3 files
    /usr/bin/python3 tools/make_songs.py --only 3   # render one song (A3)
    /usr/bin/python3 tools/test_make_songs.py       # tests of the note-list check

Everything is synthesized here: the melodies are traditional Czech children's and folk
songs and a carol, written down below as note lists, the instruments are small additive / Karplus-Strong
models. The output is deterministic (fixed seeds). Needs `lame` (encoding, decoding for the
check) and optionally `soxi` (duration cross-check). Also rewrites assets/audio/README.md.

In the sound game a card plays only the first seconds of its song, so every song starts with
its tune at once, and each has its own tempo, key and instrument voice.
"""

import argparse
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

import numpy as np

SR = 44100
TARGET_LUFS = -16.0          # integrated loudness of every file
CEILING_DBFS = -2.0          # sample peak before encoding (MP3 adds a little overshoot)
MAX_PEAK_DBFS = -1.0         # required peak of the decoded MP3
LUFS_TOLERANCE = 0.7         # allowed deviation of a decoded file from TARGET_LUFS
MIN_SECONDS, MAX_SECONDS = 20.0, 30.0
TAIL_SECONDS = 1.5           # ring-out after the last note
BITRATE_KBPS = 112
ALBUM = "Rodinné vorizi"
ARTIST = "lidová píseň"      # "folk song"

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(REPO, "assets", "audio")

# ---------------------------------------------------------------------------------------
# The songs.
#
# Melodies are written in C major (A minor would also work) and moved to the song's key by
# `shift` semitones. A note is NAME+OCTAVE:LENGTH with the length in eighth notes, "r" is a
# rest, "|" separates bars (every bar is checked against the metre). A "~" before a note
# slurs it to the note before: both are sung on one syllable. Chords: one or two per
# bar ("C G" = first half C, second half G). The tune is played `passes` times: first with
# bass and soft chords, the last time also with a second voice in thirds below.
#
# Every tune is taken from public transcriptions that agree with each other; `sources`
# names them. Most are written in other keys: they were compared after moving them to C,
# and where one gives no lengths another does.
# `verse` is the first verse cut into syllables, "|" between bars exactly as in the
# melody's first bars: --check counts one syllable per sung note in every bar, so a slipped
# note or a bar of the wrong length shows at once. Folk songs come in variants; where the
# sources differ the notes below follow the majority, and the comment says where.
# ---------------------------------------------------------------------------------------

SONGS = [
    dict(
        n=1, title="Skákal pes přes oves", gloss="A dog jumped over the oats",
        beats=2, bpm=126, key="G major", shift=7,
        lead="guitar", chord_voice="guitar", bass_voice="guitar_bass", reverb=0.16,
        instrument="plucked guitar (Karplus-Strong string), guitar bass",
        # The second half is the first one a step lower; the tune stops on the third (E).
        sources=["repository vaklur/Klavir_ARD_Project, klavir.ino, pes[] (notes and lengths)",
                 "repository mordae/zvonecek, main/scene/learning.c (notes, long notes)",
                 "repository pitrdzej/klikacka, src/game/songs.ts (notes)"],
        verse="Ská-kal pes | přes o-ves, | přes ze-le-nou | lou-ku, |"
              "šel za ním | my-sli-vec, | pé-ro na klo- | bou-ku.",
        melody="G4:1 G4:1 E4:2 | G4:1 G4:1 E4:2 | G4:1 G4:1 A4:1 G4:1 | G4:2 F4:2 |"
               "F4:1 F4:1 D4:2 | F4:1 F4:1 D4:2 | F4:1 F4:1 G4:1 F4:1 | F4:2 E4:2",
        chords="C | C | C | G7 | G7 | G7 | G7 | C",
    ),
    dict(
        n=2, title="Kočka leze dírou", gloss="The cat crawls through the hole (the dog through the window)",
        beats=2, bpm=112, key="F major", shift=5,
        lead="clarinet", chord_voice="harp", bass_voice="soft_bass", reverb=0.18,
        instrument="clarinet, harp chords",
        # Each "pes oknem" fills two bars: two quarters, then a half. Sung twice, the first
        # time stopping on G, the second time coming home to C.
        sources=["repository magiak/HarpArduino, lib/Sound/kockaLezeDirou.cpp (notes and lengths)",
                 "repository mordae/zvonecek, main/scene/learning.c (notes, long notes, "
                 "both endings)",
                 "repository pitrdzej/klikacka, src/game/songs.ts (notes, both endings)"],
        verse="Koč-ka le-ze | dí-rou, | pes ok- | nem, | pes ok- | nem, |"
              "ne-bu-de-li | pr-šet, | ne-zmok- | nem.",
        melody="C4:1 D4:1 E4:1 F4:1 | G4:2 G4:2 | A4:2 A4:2 | G4:4 | A4:2 A4:2 | G4:4 |"
               "F4:1 F4:1 F4:1 F4:1 | E4:2 E4:2 | D4:2 D4:2 | G4:4 |"
               "C4:1 D4:1 E4:1 F4:1 | G4:2 G4:2 | A4:2 A4:2 | G4:4 | A4:2 A4:2 | G4:4 |"
               "F4:1 F4:1 F4:1 F4:1 | E4:2 E4:2 | D4:2 D4:2 | C4:4",
        chords="C | C | F | C | F | C | G7 | C | G7 | G |"
               "C | C | F | C | F | C | G7 | C | G7 | C",
    ),
    dict(
        n=3, title="Pec nám spadla", gloss="Our stove has fallen down",
        beats=2, bpm=116, key="D major", shift=2,
        lead="accordion", chord_voice="accordion", bass_voice="accordion_bass", reverb=0.12,
        instrument="accordion (detuned reeds)",
        sources=["repository vaklur/Klavir_ARD_Project, klavir.ino, pec[] (notes and lengths)",
                 "repository jaranovy/Novych.cz, Novych/Migrations/Configuration.cs, "
                 "\"Pec nám spadla\" (in G, \"+\" marks the long notes)"],
        verse="Pec nám spad-la, | pec nám spad-la, | kdo-pak nám ji | po-sta-ví? |"
              "Sta-rý pe-cař | ne-ní do-ma | a mla-dý to | ne-u-mí.",
        melody="G4:1 E4:1 E4:1 E4:1 | G4:1 E4:1 E4:1 E4:1 | G4:1 G4:1 A4:1 G4:1 | G4:1 F4:1 F4:2 |"
               "F4:1 D4:1 D4:1 D4:1 | F4:1 D4:1 D4:1 D4:1 | F4:1 F4:1 G4:1 F4:1 | F4:1 E4:1 E4:2",
        chords="C | C | C | G7 | G7 | G7 | G7 | C",
    ),
    dict(
        n=4, title="Prší, prší", gloss="It's raining, it's raining",
        beats=2, bpm=138, key="E major", shift=16,
        lead="xylophone", chord_voice="marimba", bass_voice="soft_bass", reverb=0.20,
        instrument="xylophone, marimba chords",
        # Four bars of G G A G, one for each line of four syllables (one of the sources
        # has a bar fewer than the words need).
        sources=["repository vaklur/Klavir_ARD_Project, klavir.ino, prsi[] (notes and lengths)",
                 "repository pitrdzej/klikacka, src/game/songs.ts (notes)"],
        verse="Pr-ší, pr-ší, | jen se le-je, | kam ko-níč-ky | po-je-de-me? |"
              "Po-je-de-me | na lu-ka, | až ku-kač-ka | za-ku-ká.",
        melody="G4:1 G4:1 A4:1 G4:1 | G4:1 G4:1 A4:1 G4:1 | G4:1 G4:1 A4:1 G4:1 | G4:1 G4:1 A4:1 G4:1 |"
               "F4:1 F4:1 F4:1 F4:1 | E4:1 E4:1 E4:2 | D4:1 D4:1 G4:1 G4:1 | C4:1 C4:1 C4:2",
        chords="C | C | C | C | G7 | C | G7 | C",
    ),
    dict(
        n=5, title="Ovčáci, čtveráci", gloss="Shepherds, you rascals",
        beats=4, bpm=120, key="A major", shift=21,
        lead="glockenspiel", chord_voice="harp", bass_voice="soft_bass", reverb=0.20,
        instrument="glockenspiel / music box, harp chords",
        sources=["repository vaklur/Klavir_ARD_Project, klavir.ino, ovcaci[] (notes and lengths)",
                 "repository pitrdzej/klikacka, src/game/songs.ts (notes)",
                 "repository marouncz/digital-electronics-2-project, "
                 "Xylophone/lib/songs/songs.h, flashSongsNote2 (notes)"],
        verse="O-včá-ci, | čtve-rá-ci, | vy jste na-ši vi-čku | i tu čo-čo-vi-čku | vy-pá-sli.",
        melody="C4:2 E4:2 G4:2 r:2 | C4:2 E4:2 G4:2 r:2 | E4:1 E4:1 D4:1 E4:1 F4:2 D4:2 |"
               "E4:1 E4:1 D4:1 E4:1 F4:2 D4:2 | E4:2 D4:2 C4:2 r:2",
        chords="C | C | C G7 | C G7 | C",
    ),
    dict(
        n=6, title="Narodil se Kristus Pán", gloss="Christ the Lord is born (a Christmas carol)",
        beats=4, bpm=96, key="B\u266d major", shift=-2,
        lead="brass", chord_voice="brass_soft", bass_voice="tuba", reverb=0.22,
        instrument="brass choir as from a church tower, tuba bass",
        # The first two lines of the carol. Its old tune raises the fourth (F sharp in C)
        # on "se" and "ve-": all three transcriptions keep it. The second syllable is sung on
        # two eighths (the "~"). Bars 4 and 8 end with a half rest in two of the three.
        sources=["repository mburyakov/cyprus-choir-club-scores, narodilse.ly, PartS "
                 "(soprano, in F; notes and lengths)",
                 "a LilyPond lead sheet titled \"Narodil se Kristus Pán\", section \"koledy\", "
                 "with fingerings, in C (notes and lengths; its repository is not named in the "
                 "copy found)",
                 "a LilyPond four-voice setting of \"Narodil se Kristus Pán\", FirstVoice in D "
                 "(notes and lengths; its repository is not named in the copy found)"],
        verse="Na-ro-dil se | Kris-tus Pán, | ve-sel-me | se, |"
              "z rů-že kví-tek | vy-kvet nám, | ra-duj-me | se.",
        melody="C4:2 C4:1 ~D4:1 E4:2 F#4:2 | G4:2 G4:2 G4:4 | F#4:2 G4:2 A4:4 | G4:4 r:4 |"
               "G4:2 G4:2 F4:2 F4:2 | E4:2 E4:2 D4:4 | E4:2 F4:2 E4:2 ~D4:2 | C4:4 r:4",
        chords="C D7 | G | D7 | G | G G7 | C G | C G7 | C",
    ),
    dict(
        n=7, title="Holka modrooká", gloss="Blue-eyed girl, don't sit by the brook",
        beats=2, bpm=96, key="E\u266d major", shift=15,
        lead="flute", chord_voice="harp", bass_voice="soft_bass", reverb=0.22,
        instrument="flute, harp chords",
        # "tam" is a quarter and a rest in two sources, a long note in the third.
        sources=["repository berk76/tc_libs, src/res_snd.h, \"Holka modrooka\" (notes and lengths)",
                 "repository vaklur/Klavir_ARD_Project, klavir.ino, holka[] (notes and lengths)",
                 "repository jaranovy/Novych.cz, Novych/Migrations/Configuration.cs, "
                 "\"Holka Modrooká\" (in D)"],
        verse="Hol-ka | mo-dro-o-ká, | ne-se-dá-vej | u po-to-ka, |"
              "hol-ka | mo-dro-o-ká, | ne-se-dá-vej | tam.",
        melody="G4:2 A4:2 | G4:1 G4:1 E4:1 G4:1 | F4:1 F4:1 D4:1 F4:1 | G4:1 G4:1 E4:1 F4:1 |"
               "G4:2 A4:2 | G4:1 G4:1 E4:1 G4:1 | F4:1 F4:1 D4:1 F4:1 | E4:2 r:2",
        chords="C | C | G7 | C G7 | C | C | G7 | C",
    ),
    dict(
        n=8, title="Běží liška k Táboru", gloss="A fox runs to Tábor",
        beats=2, bpm=150, key="C major", shift=0,
        lead="marimba", chord_voice="marimba", bass_voice="marimba_bass", reverb=0.16,
        instrument="marimba",
        # "Když jsem husy pásala" is sung to the same tune, so it cannot be another card; one
        # of the transcriptions is written down under that name.
        sources=["repository mordae/zvonecek, main/scene/learning.c (notes, long notes)",
                 "repository tasuki/vitwiki, relax/xylophone.md, \"Když jsem husy\" (the same "
                 "tune with the words of \"Když jsem husy pásala\"; notes and lengths)"],
        verse="Bě-ží li-ška | k Tá-bo-ru, | ne-se py-tel | zá-zvo-ru. |"
              "Běž, za-jíč-ku, | běž za ní, | po-ber jí to | ko-ře-ní.",
        melody="C4:1 E4:1 C4:1 E4:1 | G4:2 G4:1 G4:1 | C4:1 E4:1 C4:1 E4:1 | D4:2 D4:1 D4:1 |"
               "C4:1 E4:1 G4:1 E4:1 | D4:1 D4:1 E4:2 | C4:1 E4:1 G4:1 E4:1 | D4:1 D4:1 C4:2",
        chords="C | C | C | G7 | C | G7 C | C | G7 C",
    ),
    dict(
        n=9, title="Když jsem já sloužil", gloss="When I was in service (the first year)",
        beats=2, bpm=132, key="A\u266d major", shift=8,
        lead="organ", chord_voice="organ", bass_voice="organ_bass", reverb=0.20,
        instrument="soft organ",
        # Only the first two lines: the verses then grow by one animal each.
        sources=["repository kantaranoj/kantaro, 02bestokantoj/kokideto.ly (the same tune "
                 "with Esperanto words, in F; notes and lengths)",
                 "repository pitrdzej/klikacka, src/game/songs.ts (notes)"],
        verse="Když jsem já | slou-žil | to prv-ní lé- | to, |"
              "vy-slou-žil | jsem si | ku-řát-ko za | to.",
        melody="C4:2 C4:1 C4:1 | C4:2 E4:2 | D4:1 C4:1 B3:1 C4:1 | D4:2 r:2 |"
               "D4:2 D4:1 D4:1 | D4:2 F4:2 | E4:1 E4:1 D4:1 D4:1 | C4:2 r:2",
        chords="C | C | G7 | G7 | G7 | G7 | C G7 | C",
    ),
    dict(
        n=10, title="Ach synku, synku", gloss="Oh son, my son (are you at home?)",
        beats=3, bpm=116, key="D\u266d major", shift=1,
        lead="harp", chord_voice="harp", bass_voice="harp_bass", reverb=0.24,
        instrument="harp",
        # Four lines of four bars in 3/4. In the second bar of every line the first syllable
        # is sung on two eighths (the "~"). One source squeezes the last two bars of the second
        # and of the third line into one (shorter notes, no rest); the notes follow the other,
        # whose lines all have the four bars that both sources give the first and last line.
        sources=["repository tasuki/vitwiki, relax/xylophone.md, \"Ach synku synku\" "
                 "(notes and lengths)",
                 "repository mahajek/poznej_hudbu, src/pages/PoznejPisnicky/index.jsx, "
                 "\"Ach synku, synku\" (notes and lengths, written in a music font)"],
        verse="Ach syn-ku, | syn-ku, | do-ma-li | jsi? |"
              "Ta-tí-ček | se ptá, | o-ral-li | jsi. |"
              "O-ral jsem, | o-ral, | a-le má- | lo, |"
              "ko-leč-ko | se mi | po-lá-ma- | lo.",
        melody="C4:2 C4:2 C4:2 | C4:1 ~D4:1 E4:4 | F4:1 E4:1 D4:4 | C4:4 r:2 |"
               "E4:2 E4:2 E4:2 | E4:1 ~F4:1 G4:4 | A4:1 G4:1 F4:4 | E4:4 r:2 |"
               "D4:2 D4:2 D4:2 | D4:1 ~E4:1 F4:4 | G4:1 F4:1 E4:4 | D4:4 r:2 |"
               "C4:2 C4:2 C4:2 | C4:1 ~D4:1 E4:4 | F4:1 E4:1 D4:4 | C4:4 r:2",
        chords="C | C | G7 | C | C | C | F | C | G7 | G7 | C | G7 | C | C | G7 | C",
    ),
]

# ---------------------------------------------------------------------------------------
# Notes and chords
# ---------------------------------------------------------------------------------------

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DIATONIC = "CDEFGAB"


def parse_note(name):
    """'F#4' -> MIDI number (C4 = 60)."""
    letter, rest = name[0].upper(), name[1:]
    acc = 0
    while rest and rest[0] in "#b":
        acc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + LETTERS[letter] + acc


def third_below(name):
    """Diatonic third below a natural note of C major ('E4' -> 'C4'); None for other notes."""
    if len(name) != 2 or name[0] not in DIATONIC:
        return None
    i = DIATONIC.index(name[0]) + 7 * int(name[1]) - 2
    return DIATONIC[i % 7] + str(i // 7)


def parse_melody(text, eighths_per_bar):
    """Returns [(name or None, start_eighth, length_eighths)] and the bar count."""
    notes, t = [], 0
    bars = [b.split() for b in text.split("|")]
    for i, bar in enumerate(bars):
        total = 0
        for tok in bar:
            name, length = tok.split(":")
            name = name.lstrip("~")          # a slur changes the syllables, not the sound
            length = int(length)
            notes.append((None if name == "r" else name, t, length))
            t += length
            total += length
        if total != eighths_per_bar:
            raise ValueError(f"bar {i + 1} has {total} eighths, expected {eighths_per_bar}: {bar}")
    return notes, len(bars)


def bar_problems(text, eighths_per_bar):
    """Every bar whose length does not fill the metre exactly, as readable lines."""
    out = []
    for i, bar in enumerate(text.split("|")):
        total = sum(int(tok.split(":")[1]) for tok in bar.split())
        if total != eighths_per_bar:
            out.append(f"bar {i + 1} has {total} eighths, the metre needs {eighths_per_bar}")
    return out


# one-letter prepositions lean on the next word and are not sung as a syllable of their own
NON_SYLLABIC = {"k", "s", "v", "z"}


def syllable_bars(verse):
    """'Ská-kal pes | přes o-ves,' -> [3, 3]: syllables per bar ('-' splits a word)."""
    out = []
    for bar in verse.split("|"):
        parts = [w.strip(",.?!").lower() for w in bar.replace("-", " ").split()]
        out.append(len([w for w in parts if w and w not in NON_SYLLABIC]))
    return out


def sung_notes_per_bar(melody):
    """Notes that start a syllable, per bar: rests and slurred notes ("~") do not."""
    return [len([tok for tok in bar.split() if not tok.startswith(("r:", "~"))])
            for bar in melody.split("|")]


def opening_shape(song):
    """The first four intervals (semitones) and the lengths of the first five notes: what
    a listener hears in the first two seconds, independent of key and tempo."""
    notes, _ = parse_melody(song["melody"], 2 * song["beats"])
    sung = [(parse_note(name), length) for name, _, length in notes if name][:5]
    intervals = tuple(b[0] - a[0] for a, b in zip(sung, sung[1:]))
    return intervals, tuple(length for _, length in sung)


def notation_problems(songs):
    """Checks the note lists themselves: metre, chords, the first verse's syllables against
    the sung notes bar by bar, and that no two songs open alike."""
    problems = []
    for s in songs:
        tag = f"A{s['n']} {s['title']}"
        per_bar = 2 * s["beats"]
        bad = bar_problems(s["melody"], per_bar)
        problems += [f"{tag}: melody {p}" for p in bad]
        if bad:
            continue
        nbars = len(s["melody"].split("|"))
        try:
            parse_chords(s["chords"], nbars)
        except (ValueError, KeyError, IndexError) as e:
            problems.append(f"{tag}: chords: {e}")
        if not s["sources"]:
            problems.append(f"{tag}: no transcription named for the tune")
        if not s["verse"]:
            problems.append(f"{tag}: no verse to check the notes against")
            continue
        syll = syllable_bars(s["verse"])
        sung = sung_notes_per_bar(s["melody"])
        if len(syll) > len(sung):
            problems.append(f"{tag}: the verse has {len(syll)} bars, the melody {len(sung)}")
            continue
        for i, (a, b) in enumerate(zip(syll, sung)):
            if a != b:
                problems.append(f"{tag}: bar {i + 1} has {a} syllables but {b} sung notes")
    seen = {}
    for s in songs:
        if bar_problems(s["melody"], 2 * s["beats"]):
            continue
        shape = opening_shape(s)
        if shape in seen:
            problems.append(f"A{s['n']} opens like A{seen[shape]} (same intervals and rhythm)")
        seen.setdefault(shape, s["n"])
    return problems


CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}


def parse_chords(text, nbars):
    bars = [b.split() for b in text.split("|")]
    if len(bars) != nbars:
        raise ValueError(f"{len(bars)} chord bars for {nbars} melody bars")
    out = []
    for bar in bars:
        row = []
        for sym in bar:
            root = LETTERS[sym[0]]
            rest = sym[1:]
            if rest[:1] in ("#", "b"):
                root += 1 if rest[0] == "#" else -1
                rest = rest[1:]
            row.append((root % 12, CHORD_SHAPES[rest]))
        out.append(row)
    return out


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


# ---------------------------------------------------------------------------------------
# Small DSP helpers
# ---------------------------------------------------------------------------------------

def ramp_env(n, n_on, attack, release):
    """Attack (raised cosine) to 1, hold until n_on samples, raised-cosine release to 0."""
    env = np.ones(n)
    a = max(2, int(attack * SR))
    r = max(2, int(release * SR))
    a = min(a, n)
    env[:a] = 0.5 - 0.5 * np.cos(np.linspace(0, math.pi, a))
    n_on = min(n_on, n)
    r_end = min(n, n_on + r)
    k = r_end - n_on
    if k > 0:
        env[n_on:r_end] *= 0.5 + 0.5 * np.cos(np.linspace(0, math.pi, r)[:k])
    env[r_end:] = 0.0
    return env


def phase_of(freq_track):
    return 2.0 * math.pi * np.cumsum(freq_track) / SR


def vibrato_track(freq, n, rate, cents, delay, rng):
    t = np.arange(n) / SR
    depth = (2.0 ** (cents / 1200.0) - 1.0)
    onset = np.clip((t - delay) / 0.25, 0.0, 1.0)
    ph = rng.uniform(0, 2 * math.pi)
    return freq * (1.0 + depth * onset * np.sin(2 * math.pi * rate * t + ph))


def band_noise(n, lo, hi, rng):
    """White noise limited to [lo, hi] Hz with soft edges, unit RMS."""
    x = rng.standard_normal(n)
    spectrum = np.fft.rfft(x)
    f = np.fft.rfftfreq(n, 1.0 / SR)
    width = max(50.0, 0.25 * lo)
    mask = 1.0 / (1.0 + np.exp(-(f - lo) / width)) * 1.0 / (1.0 + np.exp((f - hi) / (0.25 * hi)))
    y = np.fft.irfft(spectrum * mask, n)
    return y / (np.sqrt(np.mean(y ** 2)) + 1e-12)


def add_partials(freq_track, t, partials, limit=17000.0):
    """partials: [(ratio, amplitude, decay_seconds or None)], freq_track: Hz per sample."""
    ph = phase_of(freq_track)
    out = np.zeros_like(t)
    f0 = float(np.max(freq_track))
    for ratio, amp, decay in partials:
        if f0 * ratio >= limit:
            continue
        env = amp if decay is None else amp * np.exp(-t / decay)
        out += env * np.sin(ratio * ph)
    return out


# ---------------------------------------------------------------------------------------
# Instruments: f(freq, seconds, velocity, rng) -> mono samples (note plus its ring)
# ---------------------------------------------------------------------------------------

def karplus_strong(freq, seconds, rng, t60=3.0, brightness=0.5, damp=0.08):
    """Plucked string; generated at an integer loop length, resampled to the exact pitch."""
    n_out = int((seconds + damp + 0.02) * SR)
    loop = max(2, int(round(SR / freq - 0.5)))
    f_gen = SR / (loop + 0.5)                  # the averaging filter adds half a sample
    ratio = freq / f_gen
    n_gen = int(n_out * ratio) + loop + 4
    # excitation: noise, softened by a moving average (lower brightness = rounder pluck)
    w = max(1, int(round((1.0 - brightness) * 8)) + 1)
    exc = rng.uniform(-1, 1, loop + w)
    exc = np.convolve(exc, np.ones(w) / w, mode="valid")[:loop]
    exc -= exc.mean()
    decay = 10.0 ** (-3.0 / (f_gen * t60))
    y = np.zeros(n_gen + loop)
    y[:loop] = exc
    k = 1
    while k * loop < n_gen:
        s = k * loop
        prev = y[s - loop:s]
        prev1 = np.concatenate(([y[s - loop - 1] if s - loop - 1 >= 0 else 0.0], prev[:-1]))
        y[s:s + loop] = decay * 0.5 * (prev + prev1)
        k += 1
    pos = np.arange(n_out) * ratio
    out = np.interp(pos, np.arange(len(y)), y)
    out *= ramp_env(n_out, int(seconds * SR), 0.002, damp)
    return out / (np.max(np.abs(out[:int(0.05 * SR)])) + 1e-9)


def guitar(freq, seconds, vel, rng):
    return vel * karplus_strong(freq, seconds, rng, t60=2.5, brightness=0.55, damp=0.10)


def guitar_bass(freq, seconds, vel, rng):
    return vel * karplus_strong(freq, seconds, rng, t60=2.0, brightness=0.3, damp=0.08)


def harp(freq, seconds, vel, rng, ring=1.1):
    n = int((seconds + ring) * SR)
    t = np.arange(n) / SR
    scale = (440.0 / freq) ** 0.35
    parts = [(1, 1.0, 2.6 * scale), (2, 0.42, 1.3 * scale), (3, 0.20, 0.7 * scale),
             (4, 0.10, 0.45 * scale), (5, 0.05, 0.3 * scale), (6, 0.025, 0.2 * scale)]
    x = add_partials(np.full(n, freq), t, parts)
    env = ramp_env(n, int((seconds + 0.4) * SR), 0.004, ring - 0.4)
    return vel * x * env / 1.5


def harp_bass(freq, seconds, vel, rng):
    return harp(freq, seconds, vel, rng, ring=0.8)


def organ(freq, seconds, vel, rng):
    n = int((seconds + 0.08) * SR)
    t = np.arange(n) / SR
    ftrack = vibrato_track(freq, n, 6.2, 6.0, 0.0, rng)         # gentle "leslie" shimmer
    parts = [(1, 1.0, None), (2, 0.55, None), (3, 0.28, None), (4, 0.22, None),
             (6, 0.10, None), (8, 0.07, None)]
    x = add_partials(ftrack, t, parts)
    x += 0.35 * add_partials(ftrack * 1.0015, t, [(1, 1.0, None), (2, 0.4, None)])
    env = ramp_env(n, int(seconds * SR), 0.018, 0.07)
    return vel * x * env / 2.2


def organ_bass(freq, seconds, vel, rng):
    n = int((seconds + 0.08) * SR)
    t = np.arange(n) / SR
    x = add_partials(np.full(n, freq), t, [(1, 1.0, None), (2, 0.45, None), (3, 0.12, None)])
    return vel * x * ramp_env(n, int(seconds * SR), 0.03, 0.07) / 1.4


def flute(freq, seconds, vel, rng):
    n = int((seconds + 0.09) * SR)
    t = np.arange(n) / SR
    ftrack = vibrato_track(freq, n, 5.0, 14.0, 0.18, rng)
    x = add_partials(ftrack, t, [(1, 1.0, None), (2, 0.22, None), (3, 0.08, None), (4, 0.03, None)])
    breath = band_noise(n, freq * 0.9, freq * 4.0, rng)
    chiff = np.exp(-t / 0.035)
    x = x + breath * (0.035 + 0.10 * chiff)
    env = ramp_env(n, int(seconds * SR), 0.045, 0.08)
    return vel * x * env / 1.3


def clarinet(freq, seconds, vel, rng):
    n = int((seconds + 0.07) * SR)
    t = np.arange(n) / SR
    ftrack = vibrato_track(freq, n, 5.2, 5.0, 0.25, rng)
    # odd harmonics strong, even ones faint; upper harmonics open up during the attack
    bright = 1.0 - np.exp(-t / 0.06)
    ph = phase_of(ftrack)
    x = np.zeros(n)
    for h, amp in [(1, 1.0), (2, 0.04), (3, 0.55), (4, 0.03), (5, 0.30), (6, 0.02),
                   (7, 0.16), (9, 0.08), (11, 0.04), (13, 0.02)]:
        if freq * h >= 17000:
            continue
        x += amp * (bright ** (0.5 * (h - 1)) if h > 1 else 1.0) * np.sin(h * ph)
    x += 0.01 * band_noise(n, 1500, 6000, rng)
    env = ramp_env(n, int(seconds * SR), 0.035, 0.06)
    return vel * x * env / 1.6


def reed_wave(ftrack, t, nharm=24, tilt=1.15):
    parts = [(h, 1.0 / h ** tilt, None) for h in range(1, nharm + 1)]
    return add_partials(ftrack, t, parts, limit=15000.0)


def accordion(freq, seconds, vel, rng):
    n = int((seconds + 0.06) * SR)
    t = np.arange(n) / SR
    x = reed_wave(np.full(n, freq * 2 ** (-4 / 1200)), t)
    x += reed_wave(np.full(n, freq * 2 ** (+9 / 1200)), t)     # musette: beating reeds
    x += 0.45 * reed_wave(np.full(n, freq * 0.5), t, nharm=18)
    bellows = 1.0 + 0.04 * np.sin(2 * math.pi * 0.7 * t + rng.uniform(0, 6.28))
    env = ramp_env(n, int(seconds * SR), 0.025, 0.05)
    return vel * x * env * bellows / 4.2


def accordion_bass(freq, seconds, vel, rng):
    n = int((seconds + 0.05) * SR)
    t = np.arange(n) / SR
    x = reed_wave(np.full(n, freq), t, nharm=14, tilt=1.4)
    x += 0.6 * reed_wave(np.full(n, freq * 2), t, nharm=8, tilt=1.4)
    return vel * x * ramp_env(n, int(seconds * SR), 0.02, 0.05) / 2.6


def brass(freq, seconds, vel, rng, scoop=0.012, soft=False):
    n = int((seconds + 0.08) * SR)
    t = np.arange(n) / SR
    ftrack = freq * (1.0 - scoop * np.exp(-t / 0.03))              # lip slide into the note
    ftrack = ftrack * (1.0 + 0.002 * np.clip((t - 0.25) / 0.2, 0, 1) * np.sin(2 * math.pi * 5.3 * t))
    # "filter": brightness rises with the attack and settles; harmonic h ~ exp(-(h-1)/B)
    b_peak, b_sus = (3.5, 2.2) if soft else (6.5, 3.6)
    bright = 0.8 + (b_peak - 0.8) * (1.0 - np.exp(-t / 0.025)) * np.exp(-t / 0.35) \
        + (b_sus - 0.8) * (1.0 - np.exp(-t / 0.08)) * (1.0 - np.exp(-t / 0.35))
    ph = phase_of(ftrack)
    x = np.zeros(n)
    for h in range(1, 20):
        if freq * h >= 15000:
            break
        x += (1.0 / h) * np.exp(-(h - 1) / bright) * np.sin(h * ph)
    env = ramp_env(n, int(seconds * SR), 0.03, 0.07)
    return vel * x * env / 1.4


def brass_soft(freq, seconds, vel, rng):
    return brass(freq, seconds, vel, rng, scoop=0.006, soft=True)


def tuba(freq, seconds, vel, rng):
    return brass(freq, seconds * 0.85, vel, rng, scoop=0.01, soft=True) * 1.2


def mallet_click(n, rng, lo, hi, length):
    t = np.arange(n) / SR
    return band_noise(n, lo, hi, rng) * np.exp(-t / length)


def glockenspiel(freq, seconds, vel, rng):
    ring = max(seconds, 0.6) + 0.9
    n = int(ring * SR)
    t = np.arange(n) / SR
    parts = [(1.0, 1.0, 1.1), (2.76, 0.35, 0.35), (5.40, 0.16, 0.14), (8.93, 0.07, 0.07)]
    x = add_partials(np.full(n, freq), t, parts)
    x += 0.04 * mallet_click(n, rng, 2000, 9000, 0.003)
    env = ramp_env(n, n - int(0.3 * SR), 0.0015, 0.3)
    return vel * x * env / 1.2


def xylophone(freq, seconds, vel, rng):
    n = int(0.55 * SR)
    t = np.arange(n) / SR
    parts = [(1.0, 1.0, 0.22), (3.0, 0.30, 0.07), (6.0, 0.08, 0.03)]
    x = add_partials(np.full(n, freq), t, parts)
    x += 0.10 * mallet_click(n, rng, 1500, 8000, 0.004)
    env = ramp_env(n, n - int(0.15 * SR), 0.001, 0.15)
    return vel * x * env / 1.1


def marimba(freq, seconds, vel, rng):
    n = int(1.0 * SR)
    t = np.arange(n) / SR
    scale = (262.0 / freq) ** 0.4
    parts = [(1.0, 1.0, 0.55 * scale), (3.93, 0.22, 0.12 * scale), (9.2, 0.05, 0.04)]
    x = add_partials(np.full(n, freq), t, parts)
    x += 0.05 * mallet_click(n, rng, 300, 2500, 0.006)
    env = ramp_env(n, n - int(0.3 * SR), 0.0025, 0.3)
    return vel * x * env / 1.1


def marimba_bass(freq, seconds, vel, rng):
    return marimba(freq, seconds, vel, rng)


def soft_bass(freq, seconds, vel, rng):
    n = int((seconds + 0.08) * SR)
    t = np.arange(n) / SR
    parts = [(1, 1.0, 1.4), (2, 0.35, 0.5), (3, 0.12, 0.25)]
    x = add_partials(np.full(n, freq), t, parts)
    return vel * x * ramp_env(n, int(seconds * SR), 0.006, 0.08) / 1.2


INSTRUMENTS = {f.__name__: f for f in (
    guitar, guitar_bass, harp, harp_bass, organ, organ_bass, flute, clarinet, accordion,
    accordion_bass, brass, brass_soft, tuba, glockenspiel, xylophone, marimba, marimba_bass,
    soft_bass)}

SUSTAINED = {"organ", "flute", "clarinet", "accordion", "brass", "brass_soft"}

# ---------------------------------------------------------------------------------------
# Arranging and mixing
# ---------------------------------------------------------------------------------------


class Track:
    def __init__(self, seconds, pan):
        self.x = np.zeros(int(seconds * SR) + SR)
        self.pan = pan

    def add(self, start_s, samples):
        i = int(round(start_s * SR))
        j = min(len(self.x), i + len(samples))
        self.x[i:j] += samples[:j - i]


def chord_voicing(root_pc, shape, low, high):
    """Close-position chord tones (MIDI) inside [low, high]; the root is left to the bass
    for seventh chords."""
    pcs = [(root_pc + s) % 12 for s in shape]
    if len(shape) == 4:
        pcs = pcs[1:]
    notes = []
    for pc in pcs:
        m = low + ((pc - low) % 12)
        if m > high:
            m -= 12
        notes.append(m)
    return sorted(notes)


def bass_note(root_pc, fifth=False):
    pc = (root_pc + (7 if fifth else 0)) % 12
    m = 40 + ((pc - 40) % 12)            # E2 .. D#3
    return m


def passes_for(song, pass_seconds):
    best = None
    for k in range(1, 8):
        total = k * pass_seconds + TAIL_SECONDS
        if MIN_SECONDS + 1.0 <= total <= MAX_SECONDS - 1.5:
            if best is None or abs(total - 24.5) < abs(best * pass_seconds + TAIL_SECONDS - 24.5):
                best = k
    if best is None:
        raise ValueError(f"A{song['n']}: no whole number of passes fits 21-28.5 s "
                         f"(one pass is {pass_seconds:.2f} s); change the tempo")
    return best


def timing(song):
    """(passes, seconds, seconds of one pass) of a song."""
    _, nbars = parse_melody(song["melody"], 2 * song["beats"])
    pass_len = nbars * 2 * song["beats"] * 30.0 / song["bpm"]
    passes = passes_for(song, pass_len)
    return passes, passes * pass_len + TAIL_SECONDS, pass_len


def render(song):
    rng = np.random.default_rng(20240 + song["n"])
    per_bar = 2 * song["beats"]
    notes, nbars = parse_melody(song["melody"], per_bar)
    chords = parse_chords(song["chords"], nbars)
    eighth = 30.0 / song["bpm"]
    beat = 2 * eighth
    passes, total, pass_len = timing(song)
    shift = song["shift"]

    lead = INSTRUMENTS[song["lead"]]
    chord_inst = INSTRUMENTS[song["chord_voice"]]
    bass_inst = INSTRUMENTS[song["bass_voice"]]
    legato = 0.93 if song["lead"] in SUSTAINED else 1.0

    tracks = {"lead": Track(total, 0.0), "second": Track(total, -0.35),
              "chords": Track(total, 0.30), "bass": Track(total, 0.0)}
    mel_low = min(parse_note(n) for n, _, _ in notes if n) + shift
    ch_high = max(mel_low - 3, 57)
    ch_low = ch_high - 11

    def jitter(t):
        return t if t == 0.0 else t + rng.uniform(-0.003, 0.003)

    for p in range(passes):
        t0 = p * pass_len
        last = p == passes - 1
        # tune (and in the last pass a second voice a third below)
        for i, (name, start, length) in enumerate(notes):
            if name is None:
                continue
            accent = 1.0 if start % per_bar == 0 else (0.9 if start % 2 == 0 else 0.82)
            vel = accent * rng.uniform(0.95, 1.0)
            dur = length * eighth * legato
            if last and i == len(notes) - 1:
                dur += 0.6
            t = jitter(t0 + start * eighth)
            tracks["lead"].add(t, lead(midi_hz(parse_note(name) + shift), dur, vel, rng))
            if last and passes > 1:
                low = third_below(name)
                if low:
                    tracks["second"].add(jitter(t0 + start * eighth),
                                         lead(midi_hz(parse_note(low) + shift), dur, 0.5 * vel, rng))
        # accompaniment: bass on the first beat (root, the fifth in every other bar of the
        # same chord), chords on the other beats; a chord change mid-bar gets its own bass
        chord_vel = 0.22 if p == 0 else 0.32
        prev = None
        for b, row in enumerate(chords):
            bar_t = t0 + b * per_bar * eighth
            final_bar = last and b == nbars - 1
            for slot in range(song["beats"]):
                root, shape = row[slot * len(row) // song["beats"]]
                t = bar_t + slot * beat
                changed = slot > 0 and (root, shape) != row[(slot - 1) * len(row) // song["beats"]]
                if slot == 0 or changed:
                    fifth = slot == 0 and prev == (root, shape) and b % 2 == 1
                    bdur = beat * (song["beats"] if final_bar else 0.9) + (0.8 if final_bar else 0)
                    tracks["bass"].add(jitter(t), bass_inst(
                        midi_hz(bass_note(root + shift, fifth)), bdur, 0.55, rng))
                if slot > 0 or final_bar:
                    cdur = beat * (0.7 if not final_bar else song["beats"]) + (0.8 if final_bar else 0)
                    for m in chord_voicing(root + shift, shape, ch_low, ch_high):
                        tracks["chords"].add(jitter(t) + 0.004 * (m % 3), chord_inst(
                            midi_hz(m), cdur, chord_vel * rng.uniform(0.9, 1.0), rng))
                    if final_bar:
                        break
                prev = (root, shape)

    levels = {"lead": 1.0, "second": 0.55, "chords": 0.55, "bass": 0.6}
    n = int(total * SR)
    dry = np.zeros((n, 2))
    for name, tr in tracks.items():
        a = (tr.pan + 1.0) * math.pi / 4.0
        x = tr.x[:n] * levels[name]
        dry[:, 0] += math.cos(a) * x
        dry[:, 1] += math.sin(a) * x
    out = dry + song["reverb"] * reverb(dry, rng)
    # gentle fade over the last half second; a few samples of fade-in against clicks
    fade = int(0.5 * SR)
    out[-fade:] *= (0.5 + 0.5 * np.cos(np.linspace(0, math.pi, fade)))[:, None]
    out[:32] *= np.linspace(0, 1, 32)[:, None]
    return out


def fft_convolve(x, h):
    n = len(x) + len(h) - 1
    size = 1 << (n - 1).bit_length()
    y = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(h, size), size)
    return y[:len(x)]


def reverb(stereo, rng, rt60=1.3):
    """A small room: decaying, darkening noise tails, different for left and right."""
    n = int(1.6 * SR)
    t = np.arange(n) / SR
    out = np.zeros_like(stereo)
    for ch in range(2):
        noise = rng.standard_normal(n)
        spectrum = np.fft.rfft(noise)
        f = np.fft.rfftfreq(n, 1.0 / SR)
        spectrum *= 1.0 / (1.0 + (f / 4500.0) ** 2)
        ir = np.fft.irfft(spectrum, n) * np.exp(-6.9 * t / rt60)
        ir[:int(0.012 * SR)] = 0.0                      # pre-delay
        ir /= np.sqrt(np.sum(ir ** 2))
        out[:, ch] = fft_convolve(stereo[:, ch], ir)
    return out


# ---------------------------------------------------------------------------------------
# Loudness (ITU-R BS.1770 K-weighting and gating) and peak control
# ---------------------------------------------------------------------------------------

def _biquad_response(b, a, w):
    z = np.exp(-1j * w)
    return (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)


def k_weighting_response(freqs):
    w = 2 * math.pi * freqs / SR
    # high shelf
    g, q, fc = 3.999843853973347, 0.7071752369554196, 1681.974450955533
    k = math.tan(math.pi * fc / SR)
    vh = 10 ** (g / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    b1 = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    a1 = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    # high pass
    q, fc = 0.5003270373238773, 38.13547087602444
    k = math.tan(math.pi * fc / SR)
    a0 = 1 + k / q + k * k
    b2 = [1.0, -2.0, 1.0]
    a2 = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return _biquad_response(b1, a1, w) * _biquad_response(b2, a2, w)


def integrated_lufs(stereo):
    n = len(stereo)
    size = 1 << (n + SR - 1).bit_length()
    h = k_weighting_response(np.fft.rfftfreq(size, 1.0 / SR))
    power = np.zeros(n)
    for ch in range(stereo.shape[1]):
        y = np.fft.irfft(np.fft.rfft(stereo[:, ch], size) * h, size)[:n]
        power += y * y
    block, hop = int(0.4 * SR), int(0.1 * SR)
    csum = np.concatenate(([0.0], np.cumsum(power)))
    starts = np.arange(0, n - block + 1, hop)
    z = (csum[starts + block] - csum[starts]) / block
    lk = -0.691 + 10 * np.log10(z + 1e-20)
    z = z[lk > -70.0]
    rel = -0.691 + 10 * np.log10(np.mean(z)) - 10.0
    z = z[-0.691 + 10 * np.log10(z) > rel]
    return -0.691 + 10 * math.log10(np.mean(z))


def running_min(x, w):
    """Minimum over the window [i, i + w) for every i (van Herk / Gil-Werman)."""
    n = len(x)
    nb = -(-(n + w) // w)
    pad = np.full(nb * w, np.inf)
    pad[:n] = x
    blocks = pad.reshape(nb, w)
    pre = np.minimum.accumulate(blocks, axis=1).ravel()
    suf = np.minimum.accumulate(blocks[:, ::-1], axis=1)[:, ::-1].ravel()
    idx = np.arange(n)
    return np.minimum(suf[idx], pre[np.minimum(idx + w - 1, len(pre) - 1)])


def limit(stereo, ceiling, look=0.004):
    """Smooth look-ahead gain reduction so that no sample exceeds `ceiling`."""
    peak = np.max(np.abs(stereo), axis=1)
    need = np.minimum(1.0, ceiling / np.maximum(peak, 1e-12))
    half = int(look * SR)
    w = 2 * half + 1
    g = running_min(np.concatenate((np.ones(half), need, np.ones(half))), w)[:len(need)]
    # moving average over the same width: never above the requirement of any sample
    c = np.concatenate(([0.0], np.cumsum(np.concatenate((np.ones(half), g, np.ones(half))))))
    g = (c[w:w + len(g)] - c[:len(g)]) / w
    return stereo * g[:, None]


def normalise(stereo):
    ceiling = 10 ** (CEILING_DBFS / 20)
    x = stereo
    for _ in range(6):
        x = x * 10 ** ((TARGET_LUFS - integrated_lufs(x)) / 20)
        if np.max(np.abs(x)) <= ceiling:
            break
        x = limit(x, ceiling * 0.995)
    x = x * 10 ** ((TARGET_LUFS - integrated_lufs(x)) / 20)
    if np.max(np.abs(x)) > ceiling:
        x = limit(x, ceiling * 0.995)
    return x


# ---------------------------------------------------------------------------------------
# Files
# ---------------------------------------------------------------------------------------

def write_wav(path, stereo, rng):
    dither = (rng.uniform(-0.5, 0.5, stereo.shape) + rng.uniform(-0.5, 0.5, stereo.shape))
    pcm = np.clip(np.round(stereo * 32767.0 + dither), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        ch, sw, sr, n = w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()
        if sw != 2:
            raise ValueError(f"{path}: {8 * sw}-bit samples, expected 16")
        data = np.frombuffer(w.readframes(n), dtype="<i2").astype(np.float64) / 32768.0
    return data.reshape(-1, ch), sr


def encode(wav_path, mp3_path, song):
    cmd = ["lame", "--quiet", "-b", str(BITRATE_KBPS), "-q", "2", "--resample", "44.1", "--noreplaygain",
           "--id3v2-only", "--id3v2-utf16",
           "--tt", song["title"], "--ta", ARTIST, "--tl", ALBUM,
           "--tn", f"{song['n']}/10", "--tg", "Folk",
           wav_path, mp3_path]
    env = dict(os.environ, LC_ALL="C.UTF-8")     # lame reads the tag texts in the locale
    subprocess.run(cmd, check=True, env=env)


def id3_texts(path):
    """Text frames of an ID3v2.3/2.4 tag: {'TIT2': '...', ...}."""
    with open(path, "rb") as f:
        head = f.read(10)
        if head[:3] != b"ID3":
            return {}
        ver = head[3]
        size = 0
        for b in head[6:10]:
            size = (size << 7) | (b & 0x7F)
        data = f.read(size)
    out, i = {}, 0
    while i + 10 <= len(data) and data[i:i + 4].strip(b"\0"):
        fid = data[i:i + 4].decode("latin-1")
        raw = data[i + 4:i + 8]
        if ver >= 4:
            fsize = 0
            for b in raw:
                fsize = (fsize << 7) | (b & 0x7F)
        else:
            fsize = struct.unpack(">I", raw)[0]
        body = data[i + 10:i + 10 + fsize]
        i += 10 + fsize
        if fid.startswith("T") and body:
            enc, txt = body[0], body[1:]
            codec = {0: "latin-1", 1: "utf-16", 2: "utf-16-be", 3: "utf-8"}[enc]
            out[fid] = txt.decode(codec).rstrip("\0")
    return out


def opening_pitch_error(song, x, sr):
    """Cents between the strongest tone of the first 0.16 s and the tune's first note."""
    notes, _ = parse_melody(song["melody"], 2 * song["beats"])
    expected = midi_hz(parse_note(notes[0][0]) + song["shift"])
    a, b = int(0.015 * sr), int(0.175 * sr)
    seg = x[a:b].mean(axis=1) * np.hanning(b - a)
    size = 1 << 18
    spectrum = np.abs(np.fft.rfft(seg, size))
    f = np.fft.rfftfreq(size, 1.0 / sr)
    i = int(np.argmax(np.where((f > 150) & (f < 5000), spectrum, 0.0)))
    la, lb, lc = np.log(spectrum[i - 1:i + 2] + 1e-12)
    found = (i + 0.5 * (la - lc) / (la - 2 * lb + lc)) * sr / size
    return 1200.0 * math.log2(found / expected)


def decoded_lufs(mp3, tmp):
    wav = os.path.join(tmp, "measure.wav")
    subprocess.run(["lame", "--quiet", "--decode", mp3, wav], check=True)
    return integrated_lufs(read_wav(wav)[0])


def check_file(song, tmp):
    """Decodes the MP3 and measures it; returns (row, problems)."""
    mp3 = os.path.join(OUT_DIR, f"A{song['n']}.mp3")
    problems = []
    if not os.path.exists(mp3):
        return None, [f"A{song['n']}.mp3 is missing"]
    wav = os.path.join(tmp, f"check{song['n']}.wav")
    subprocess.run(["lame", "--quiet", "--decode", mp3, wav], check=True)
    x, sr = read_wav(wav)
    if sr != SR:
        problems.append(f"sample rate {sr}")
    seconds = len(x) / sr
    rms = 20 * math.log10(math.sqrt(np.mean(x ** 2)) + 1e-12)
    peak = 20 * math.log10(np.max(np.abs(x)) + 1e-12)
    lufs = integrated_lufs(x if x.shape[1] == 2 else np.repeat(x, 2, axis=1))
    # loudness of the opening two seconds, the part the game plays first
    head = x[:2 * sr]
    head_rms = 20 * math.log10(math.sqrt(np.mean(head ** 2)) + 1e-12)
    kb = os.path.getsize(mp3) / 1000.0
    soxi = shutil.which("soxi")
    if soxi:
        r = subprocess.run([soxi, "-D", mp3], capture_output=True, text=True)
        if r.returncode == 0 and r.stdout.strip():
            seconds = min(seconds, float(r.stdout.strip()))
    tags = id3_texts(mp3)
    cents = opening_pitch_error(song, x, sr)
    if not MIN_SECONDS <= seconds <= MAX_SECONDS:
        problems.append(f"lasts {seconds:.2f} s")
    if peak >= MAX_PEAK_DBFS:
        problems.append(f"peak {peak:.2f} dBFS")
    if abs(lufs - TARGET_LUFS) > LUFS_TOLERANCE:
        problems.append(f"loudness {lufs:.2f} LUFS")
    if head_rms < rms - 6.0:
        problems.append(f"opening is quiet ({head_rms:.1f} dBFS RMS)")
    if abs(cents) > 25.0:
        problems.append(f"first note is {cents:+.0f} cents off")
    if tags.get("TIT2") != song["title"]:
        problems.append(f"title tag {tags.get('TIT2')!r}")
    if tags.get("TALB") != ALBUM:
        problems.append(f"album tag {tags.get('TALB')!r}")
    row = dict(n=song["n"], seconds=seconds, rms=rms, peak=peak, lufs=lufs,
               head_rms=head_rms, kb=kb, cents=cents)
    return row, [f"A{song['n']}.mp3: {p}" for p in problems]


README_HEAD = """# Built-in songs

The ten songs of the sound game. Every card plays the beginning of its song; a pair is two
cards with the same song. Each song starts with its tune at once and has its own instrument,
tempo and key, so that the songs can be told apart within the first two seconds.

| File | Song | In English | Tempo | Key | Instrument | Length |
|---|---|---|---|---|---|---|
"""

README_TAIL = """
The melodies are traditional Czech children's and folk songs and a Christmas carol of unknown
authorship and are in the public domain. Folk songs are sung in many variants; the version used
here is written down as note lists in `tools/make_songs.py`, each from the public transcriptions
listed below (and beside every note list, with the first verse split into syllables bar by bar
so that anyone can check the notes). The arrangements and the sound are the project's own:
every note is synthesized by that script (plucked-string, additive and filtered-harmonic
instrument models, a small synthetic room reverb). No recordings or samples are used.

Format: MP3, 44.1 kHz stereo, {kbps} kbit/s (LAME), about 20 to 30 seconds each, loudness
normalised to {lufs:.0f} LUFS (ITU-R BS.1770) with peaks below {peak:.0f} dBFS, ID3v2 tags with
the Czech title, album "{album}" and track number.

## Where the tunes come from

{sources}

## Regenerating

On Debian 12:

```sh
sudo apt-get install python3-numpy lame sox libsox-fmt-mp3
/usr/bin/python3 tools/make_songs.py            # renders, encodes and checks all ten
/usr/bin/python3 tools/make_songs.py --check    # only checks the existing files
```

The script is deterministic (fixed random seeds): the same script gives the same files. It
rewrites `A1.mp3` ... `A10.mp3` and this README, then decodes every file and checks length,
loudness, peak level, the pitch of the first note and the tags; it ends with an error if
anything is out of bounds. Before rendering (and with `--check`) it also checks the note lists:
every bar fills the metre, every syllable of the first verse has its note, and no two songs
open with the same four intervals in the same rhythm. To change a tune, edit its note list in
`SONGS` at the top of the script (a note is NAME+OCTAVE:LENGTH in eighth notes, written in C
major and moved to the song's key; a "~" before a note sings it on the syllable of the note
before), name its sources and run the script again.
"""


def write_readme():
    rows = []
    for s in SONGS:
        _, seconds, _ = timing(s)
        metre = f"{s['beats']}/4"
        rows.append(f"| A{s['n']}.mp3 | {s['title']} | {s['gloss']} | {s['bpm']} bpm, {metre} "
                    f"| {s['key']} | {s['instrument']} | {seconds:.0f} s |")
    sources = "\n".join(f"- **A{s['n']} {s['title']}**: " + "; ".join(s["sources"]) + "."
                         for s in SONGS)
    text = README_HEAD + "\n".join(rows) + "\n" + README_TAIL.format(
        kbps=BITRATE_KBPS, lufs=TARGET_LUFS, peak=MAX_PEAK_DBFS, album=ALBUM, sources=sources)
    with open(os.path.join(OUT_DIR, "README.md"), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true", help="only check the existing MP3 files")
    ap.add_argument("--only", type=int, help="render just this song number (1-10)")
    args = ap.parse_args()
    if not shutil.which("lame"):
        sys.exit("lame is needed (apt-get install lame)")
    songs = [s for s in SONGS if args.only in (None, s["n"])]
    if not songs:
        sys.exit(f"no song number {args.only}")
    # the note lists are checked before anything is rendered: a wrong bar must not reach a file
    notation = notation_problems(SONGS)
    if notation:
        sys.exit("note lists:\n  " + "\n  ".join(notation))
    os.makedirs(OUT_DIR, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="vorizi-songs-") as tmp:
        if not args.check:
            for song in songs:
                stereo = normalise(render(song))
                wav = os.path.join(tmp, f"A{song['n']}.wav")
                mp3 = os.path.join(OUT_DIR, f"A{song['n']}.mp3")
                write_wav(wav, stereo, np.random.default_rng(777 + song["n"]))
                encode(wav, mp3, song)
                # the encoder's low-pass takes a little loudness away: measure and make up
                miss = TARGET_LUFS - decoded_lufs(mp3, tmp)
                if abs(miss) > 0.1:
                    stereo = stereo * 10 ** (miss / 20)
                    if np.max(np.abs(stereo)) > 10 ** (CEILING_DBFS / 20):
                        stereo = limit(stereo, 10 ** (CEILING_DBFS / 20) * 0.995)
                    write_wav(wav, stereo, np.random.default_rng(777 + song["n"]))
                    encode(wav, mp3, song)
                passes, seconds, _ = timing(song)
                print(f"A{song['n']}.mp3  {song['title']}: {passes} x tune, "
                      f"{seconds:.1f} s, {song['bpm']} bpm, {song['instrument']}")
            write_readme()
        print()
        print("file      length   RMS dBFS  peak dBFS    LUFS   RMS 0-2 s   1st note    size")
        problems = []
        for song in songs:
            row, probs = check_file(song, tmp)
            problems += probs
            if row:
                print(f"{'A%d.mp3' % row['n']:<8}  {row['seconds']:6.2f} s  {row['rms']:8.2f}  "
                      f"{row['peak']:9.2f}  {row['lufs']:6.2f}  {row['head_rms']:10.2f}  "
                      f"{row['cents']:+6.1f} ct  {row['kb']:4.0f} kB")
    if problems:
        print("\nPROBLEMS:\n  " + "\n  ".join(problems))
        sys.exit(1)
    print("\nall files within limits")


if __name__ == "__main__":
    main()
