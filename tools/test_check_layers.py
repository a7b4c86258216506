#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of check_layers.py on small source trees laid out by hand."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent / "check_layers.py"


def run_check(files):
    """Runs the check over a tree of the given files; returns (exit code, stderr, stamped)."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        stamp = pathlib.Path(root, "build", "layers.stamp")
        result = subprocess.run([sys.executable, str(SCRIPT), root, str(stamp)],
                                capture_output=True, text=True, check=False)
        return result.returncode, result.stderr, stamp.exists()


class CheckLayers(unittest.TestCase):
    def test_forbidden_includes_are_named_with_file_line_and_folder(self):
        cases = [
            # (file, text, the line the check must print)
            ("look/Themes.cpp", '#include "look/Themes.h"\n\n#include "settings/Config.h"\n',
             "look/Themes.cpp:3: includes settings/Config.h: look/ may not include settings/"),
            ("game/Game.cpp", '#include "look/Themes.h"\n',
             "game/Game.cpp:1: includes look/Themes.h: game/ may not include look/"),
            ("config/Keys.h", '#pragma once\n#include "tables/Table.h"\n',
             "config/Keys.h:2: includes tables/Table.h: config/ may not include tables/"),
            ("dialogs/AnoNep.cpp", '#include "score/frmScore.h"\n',
             "dialogs/AnoNep.cpp:1: includes score/frmScore.h: dialogs/ may not include score/"),
            ("tables/Table.cpp", '#include "game/Game.h"\n',
             "tables/Table.cpp:1: includes game/Game.h: tables/ may not include game/"),
            ("platform/Timer.cpp", '#include "app/Lot.h"\n',
             "platform/Timer.cpp:1: includes app/Lot.h: platform/ may not include app/"),
            ("app/Lot.cpp", '#include "tests/support/GameSupport.h"\n',
             "app/Lot.cpp:1: includes tests/support/GameSupport.h: the game's sources may not "
             "include tests/"),
            ("tables/TableFile.cpp", "#include <QFile>\n#include <fcntl.h>\n",
             "tables/TableFile.cpp:2: includes <fcntl.h>: only platform/ talks to the system"),
            ("score/ScoreAudio.cpp", "#include <SDL_mixer.h>\n",
             "score/ScoreAudio.cpp:1: includes <SDL_mixer.h>: only platform/"),
            ("settings/MediaLists.cpp", "#include <sys/stat.h>\n",
             "settings/MediaLists.cpp:1: includes <sys/stat.h>: only platform/"),
            ("look/Jpeg.cpp", "#include <iconv.h>\n",
             "look/Jpeg.cpp:1: includes <iconv.h>: only platform/"),
            ("game/Random.cpp", "int f()\n{\n    return errno;\n}\n",
             "game/Random.cpp:3: uses errno: only platform/"),
            ("tables/Sqlite.cpp", "// a note\nQString Why() { return strerror(1); }\n",
             "tables/Sqlite.cpp:2: uses strerror: only platform/"),
        ]
        for name, text, expected in cases:
            with self.subTest(name=name, expected=expected):
                code, errors, stamped = run_check({name: text})
                self.assertEqual(code, 1)
                self.assertIn(expected, errors)
                self.assertFalse(stamped)

    def test_allowed_includes_pass(self):
        cases = [
            ("app/Lot.cpp",
             '#include "settings/NastavF.h"\n#include "score/frmScore.h"\n'
             '#include "game/Game.h"\n#include "platform/Timer.h"\n#include "Version.h"\n'),
            ("settings/NastavF.cpp",
             '#include "dialogs/Zpravap.h"\n#include "look/Themes.h"\n#include "game/Layouts.h"\n'
             '#include "tables/Table.h"\n#include "config/SettingsKeys.h"\n'),
            ("game/BoardTable.cpp", '#include "tables/Table.h"\n#include "config/IniSections.h"\n'),
            ("look/Themes.cpp", '#include "config/SettingsKeys.h"\n#include "platform/Image.h"\n'),
            ("platform/WorkingFolder.cpp",
             "#include <cerrno>\n#include <fcntl.h>\n#include <sys/file.h>\n"
             "int f() { return errno; }\n"),
            # The words in comments and texts are not calls.
            ("tables/TableFile.cpp",
             '// no errno here, nor strerror\n/* getpid\n errno */\n'
             'const char* kText = "errno";\nconst char* kSql = R"(\nerrno\n)";\n'),
        ]
        for name, text in cases:
            with self.subTest(name=name):
                code, errors, stamped = run_check({name: text})
                self.assertEqual(errors, "")
                self.assertEqual(code, 0)
                self.assertTrue(stamped)

    def test_line_numbers_count_through_multi_line_texts(self):
        code, errors, _ = run_check({
            "game/Deal.cpp": 'const char* k = R"(\none\ntwo\n)";\n/*\n\n*/\nint e = errno;\n'})
        self.assertEqual(code, 1)
        self.assertIn("game/Deal.cpp:8: uses errno", errors)

    def test_every_offence_is_reported(self):
        code, errors, _ = run_check({
            "look/A.cpp": '#include "settings/Config.h"\n',
            "look/B.cpp": '#include "app/Lot.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertIn("look/A.cpp:1:", errors)
        self.assertIn("look/B.cpp:1:", errors)
        self.assertIn("2 offence(s) against the folder layers", errors)


if __name__ == "__main__":
    unittest.main()
