#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks of the note-list check in make_songs.py (no audio is rendered).

    /usr/bin/python3 tools/test_make_songs.py
"""

import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_songs  # noqa: E402


def song(n):
    return copy.deepcopy(make_songs.SONGS[n - 1])


def with_song(n, **changes):
    """All ten songs, song n changed."""
    songs = copy.deepcopy(make_songs.SONGS)
    songs[n - 1].update(changes)
    return songs


class NoteListCheck(unittest.TestCase):
    def test_the_shipped_songs_pass(self):
        self.assertEqual(make_songs.notation_problems(make_songs.SONGS), [])

    def test_faults_are_reported(self):
        cases = [
            ("a bar one eighth short",
             with_song(1, melody=song(1)["melody"].replace("G4:1 G4:1 E4:2 |", "G4:1 G4:1 E4:1 |", 1)),
             ["A1 Skákal pes přes oves: melody bar 1 has 3 eighths, the metre needs 4"]),
            ("a 3/4 bar that holds 4/4",
             with_song(10, melody=song(10)["melody"].replace("C4:2 C4:2 C4:2 |", "C4:2 C4:2 C4:4 |", 1)),
             ["A10 Ach synku, synku: melody bar 1 has 8 eighths, the metre needs 6"]),
            ("a syllable too many",
             with_song(3, verse=song(3)["verse"].replace("spad-la,", "spad-la-la,", 1)),
             ["A3 Pec nám spadla: bar 1 has 5 syllables but 4 sung notes"]),
            ("a sung note turned into a rest",
             with_song(7, melody=song(7)["melody"].replace(
                 "G4:1 G4:1 E4:1 G4:1 |", "G4:1 r:1 E4:1 G4:1 |", 1)),
             ["A7 Holka modrooká: bar 2 has 4 syllables but 3 sung notes"]),
            ("a verse longer than the tune",
             with_song(10, verse=song(10)["verse"] + " | a"),
             ["A10 Ach synku, synku: the verse has 17 bars, the melody 16"]),
            # "syn-" is sung on two eighths: without the slur mark the bar has a note too many
            ("a slur mark lost",
             with_song(10, melody=song(10)["melody"].replace("~D4:1", "D4:1", 1)),
             ["A10 Ach synku, synku: bar 2 has 2 syllables but 3 sung notes"]),
            ("a slur where a syllable of its own is sung",
             with_song(1, melody=song(1)["melody"].replace(
                 "G4:1 G4:1 E4:2 |", "G4:1 ~G4:1 E4:2 |", 1)),
             ["A1 Skákal pes přes oves: bar 1 has 3 syllables but 2 sung notes"]),
            ("a chord bar missing",
             with_song(3, chords="C | C | C | G7 | G7 | G7 | C"),
             ["A3 Pec nám spadla: chords: 7 chord bars for 8 melody bars"]),
            ("no verse", with_song(4, verse=""),
             ["A4 Prší, prší: no verse to check the notes against"]),
            ("no sources", with_song(5, sources=[]),
             ["A5 Ovčáci, čtveráci: no transcription named for the tune"]),
            # the same opening in another key and tempo is still the same opening
            ("an opening taken over from A1",
             with_song(4, melody="C4:1 C4:1 A3:2 | C4:1 C4:1 A3:2", chords="F | F", verse=None,
                       shift=3, bpm=90),
             ["A4 Prší, prší: no verse to check the notes against",
              "A4 opens like A1 (same intervals and rhythm)"]),
        ]
        for name, songs, expected in cases:
            with self.subTest(name):
                self.assertEqual(make_songs.notation_problems(songs), expected)

    def test_same_intervals_in_another_rhythm_are_no_clash(self):
        songs = with_song(4, beats=4, melody="G4:2 G4:2 E4:2 G4:1 G4:1 | C4:4 C4:4", chords="C | C",
                          verse="a b c d e | f g")
        self.assertEqual(make_songs.notation_problems(songs), [])


class Syllables(unittest.TestCase):
    def test_syllables_per_bar(self):
        cases = [
            ("Ská-kal pes | přes o-ves,", [3, 3]),
            ("Bě-ží li-ška | k Tá-bo-ru,", [4, 3]),     # "k" leans on the next word
            ("Pr-ší, pr-ší, | jen se le-je,", [4, 4]),  # syllabic r has no vowel
            ("ko-ně | v ze-lí.", [2, 2]),
            ("Hol-ka | mo-dro-o-ká,", [2, 4]),
        ]
        for verse, expected in cases:
            with self.subTest(verse):
                self.assertEqual(make_songs.syllable_bars(verse), expected)

    def test_rests_and_slurred_notes_start_no_syllable(self):
        cases = [
            ("C4:2 E4:2 G4:2 r:2 | E4:2 r:6", [3, 1]),
            ("C4:1 ~D4:1 E4:4 | F4:1 E4:1 D4:4", [2, 3]),
            ("C4:1 ~D4:1 ~E4:1 r:3", [1]),               # one syllable over three notes
        ]
        for melody, expected in cases:
            with self.subTest(melody):
                self.assertEqual(make_songs.sung_notes_per_bar(melody), expected)

    def test_a_slurred_note_keeps_its_pitch_and_length(self):
        notes, bars = make_songs.parse_melody("C4:1 ~D4:1 E4:4", 6)
        self.assertEqual((notes, bars), ([("C4", 0, 1), ("D4", 1, 1), ("E4", 2, 4)], 1))


if __name__ == "__main__":
    unittest.main()
