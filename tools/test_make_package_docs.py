#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of make_package_docs.py and make_manpage.py on a small source tree laid out by hand."""

import gzip
import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS))
import make_manpage  # noqa: E402

METAINFO = """<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <id>org.example.vorizi</id>
  <releases>
    <release version="3.1" date="2027-02-28">
      <description>
        <p>Cards   turn
           faster.</p>
        <p xml:lang="cs">Kartičky se otáčejí rychleji.</p>
        <p>Slovak manual.</p>
      </description>
    </release>
    <release version="3.0" date="2026-01-01"/>
  </releases>
</component>
"""

DEP5 = """Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: vorizi

Files: *
Copyright: 2026 Somebody
License: GPL-3.0-or-later

Files: assets/pictures/*
Copyright: 2026 Somebody
License: CC-BY-SA-4.0 AND Apache-2.0

Files: packaging/*.xml
Copyright: 2026 Somebody
License: CC0-1.0
"""

# Not the licence: a stand-in with the shapes the real text has (blank lines, a tab).
CC_TEXT = "Attribution-ShareAlike 4.0 International\n\n\tindented line\nlast line\n"


def make_tree(root, version="3.1", dep5=DEP5):
    files = {
        "packaging/org.example.vorizi.metainfo.xml": METAINFO,
        ".reuse/dep5": dep5,
        "LICENSES/CC-BY-SA-4.0.txt": CC_TEXT,
    }
    for name, text in files.items():
        path = pathlib.Path(root, name)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    out = pathlib.Path(root, "out")
    result = subprocess.run([sys.executable, str(TOOLS / "make_package_docs.py"), version,
                             root, str(out)], capture_output=True, text=True, check=False)
    return result, out


class PackageDocs(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def test_a_version_without_a_release_is_refused(self):
        result, out = make_tree(self.root, version="3.2")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("the newest release is 3.1, the build makes 3.2", result.stderr)
        self.assertFalse((out / "changelog.gz").exists())

    def test_a_list_that_does_not_start_with_the_code_is_refused(self):
        dep5 = DEP5.replace("Files: *\nCopyright: 2026 Somebody\nLicense: GPL-3.0-or-later\n\n", "")
        result, out = make_tree(self.root, dep5=dep5)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("the first paragraph must be Files: *", result.stderr)
        self.assertFalse((out / "copyright").exists())

    def test_changelog_entry_of_the_newest_release(self):
        result, out = make_tree(self.root)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(
            gzip.decompress((out / "changelog.gz").read_bytes()).decode("utf-8"),
            "vorizi (3.1) unstable; urgency=medium\n\n"
            "  * Cards turn faster.\n"
            "  * Slovak manual.\n\n"
            " -- Rodinné vorizi team <info@vorizi.example.org>  Sun, 28 Feb 2027 00:00:00 +0000\n")

    def test_compressed_files_are_the_same_on_every_build(self):
        result, out = make_tree(self.root)
        self.assertEqual(result.returncode, 0, result.stderr)
        for name in ("changelog.gz", "man/vorizi.6.gz", "man/cs/vorizi.6.gz"):
            header = (out / name).read_bytes()[:10]
            with self.subTest(name=name):
                self.assertEqual(header[3], 0, "a file name or comment in the header")
                self.assertEqual(header[4:8], b"\0\0\0\0", "a time in the header")
                self.assertEqual(header[8], 2, "not the best compression")

    def test_copyright_names_a_licence_paragraph_for_every_licence_used(self):
        result, out = make_tree(self.root)
        self.assertEqual(result.returncode, 0, result.stderr)
        text = (out / "copyright").read_text(encoding="utf-8")
        paragraphs = text.split("\n\n")
        self.assertTrue(paragraphs[0].startswith("Format: "))
        self.assertTrue(paragraphs[1].startswith("Files: *\n"), "the program's own code")
        self.assertIn("License: CC-BY-SA-4.0 and Apache-2.0", text)
        self.assertNotIn(" AND ", text)
        standalone = [p.split("\n")[0] for p in paragraphs if p.startswith("License: ")]
        self.assertEqual(standalone, ["License: Apache-2.0", "License: CC-BY-SA-4.0",
                                      "License: CC0-1.0", "License: GPL-3.0-or-later"])
        # The full text of a licence Debian does not ship, as a DEP-5 field body.
        self.assertIn("License: CC-BY-SA-4.0\n Attribution-ShareAlike 4.0 International\n .\n"
                      " \tindented line\n last line\n", text)
        self.assertIn("/usr/share/common-licenses/GPL-3", text)


class ManualPage(unittest.TestCase):
    def test_each_language_has_its_headings_and_name_line(self):
        cases = [
            ("en", ".SH NAME\nvorizi \\- Rodinné vorizi, the memory card game (pexeso)",
             ['.SH OPTIONS', '.SH FILES', '.SH ENVIRONMENT', '.SH "SEE ALSO"']),
            ("cs", ".SH JMÉNO\nvorizi \\- Rodinné vorizi, pexeso pro celou rodinu",
             ['.SH VOLBY', '.SH SOUBORY', '.SH PROSTŘEDÍ', '.SH "VIZ TAKÉ"']),
        ]
        for language, name, headings in cases:
            page = make_manpage.Render(language, "3.1", "2027-02-28")
            with self.subTest(language=language):
                self.assertTrue(page.startswith('.TH VORIZI 6 "2027-02-28" "vorizi 3.1"'))
                self.assertIn(name, page)
                for heading in headings:
                    self.assertIn("\n" + heading + "\n", page)

    def test_a_line_that_would_read_as_a_request_is_escaped(self):
        cases = [(".hidden", "\\&.hidden"), ("'quoted", "\\&'quoted"), ("plain", "plain")]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(make_manpage.Line(text), expected)


if __name__ == "__main__":
    unittest.main()
