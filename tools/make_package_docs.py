#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes what a Debian package of the game carries beside the program: the copyright file,
the changelog and the manual pages, each compressed the way Debian wants.

Usage: make_package_docs.py VERSION SOURCE-FOLDER OUT-FOLDER
writes OUT-FOLDER/copyright, OUT-FOLDER/changelog.gz, OUT-FOLDER/man/vorizi.6[.gz] and
OUT-FOLDER/man/cs/vorizi.6[.gz].

The release's date and notes come from the newest <release> of the AppStream metadata, which
must name VERSION; the copyright file is .reuse/dep5 with the program's own code added and
the licence texts of LICENSES/; its first paragraph, Files: *, is the program's own code.
"""
import email.utils
import datetime
import gzip
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_manpage  # noqa: E402

METAINFO = "packaging/org.example.vorizi.metainfo.xml"
MAINTAINER = "Rodinné vorizi team <info@vorizi.example.org>"

# Licences whose full text Debian ships: the copyright file points there.
COMMON_LICENCES = {
    "GPL-3.0-or-later": (
        "This program is free software: you can redistribute it and/or modify it under the\n"
        "terms of the GNU General Public License as published by the Free Software\n"
        "Foundation, either version 3 of the License, or (at your option) any later version.\n"
        "\n"
        "This program is distributed in the hope that it will be useful, but WITHOUT ANY\n"
        "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A\n"
        "PARTICULAR PURPOSE. See the GNU General Public License for more details.\n"
        "\n"
        "On Debian systems, the complete text of the GNU General Public License version 3\n"
        "can be found in /usr/share/common-licenses/GPL-3."),
    "Apache-2.0": (
        "Licensed under the Apache License, Version 2.0 (the \"License\"); you may not use\n"
        "this file except in compliance with the License. Unless required by applicable law\n"
        "or agreed to in writing, software distributed under the License is distributed on\n"
        "an \"AS IS\" BASIS, WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or\n"
        "implied. See the License for the specific language governing permissions and\n"
        "limitations under the License.\n"
        "\n"
        "On Debian systems, the complete text of the Apache License, Version 2.0 can be\n"
        "found in /usr/share/common-licenses/Apache-2.0."),
    "CC0-1.0": (
        "To the extent possible under law, the authors have dedicated all copyright and\n"
        "related and neighboring rights to this work to the public domain worldwide. This\n"
        "work is distributed without any warranty.\n"
        "\n"
        "On Debian systems, the complete text of the CC0 1.0 Universal Public Domain\n"
        "Dedication can be found in /usr/share/common-licenses/CC0-1.0."),
}


class Release:
    def __init__(self, version, date, notes):
        self.version, self.date, self.notes = version, date, notes


def NewestRelease(source):
    root = ET.parse(os.path.join(source, METAINFO)).getroot()
    release = root.find("releases/release")
    if release is None:
        sys.exit(f"{METAINFO} names no release")
    notes = [" ".join(p.text.split()) for p in release.findall("description/p")
             if p.get("{http://www.w3.org/XML/1998/namespace}lang") is None and p.text]
    return Release(release.get("version"), release.get("date"), notes)


def Wrapped(text, width, first, rest):
    lines, line = [], first
    for word in text.split():
        if len(line) + len(word) + 1 > width and line.strip():
            lines.append(line.rstrip())
            line = rest
        line += word + " "
    lines.append(line.rstrip())
    return "\n".join(lines)


def Changelog(release):
    day = datetime.datetime.strptime(release.date, "%Y-%m-%d").replace(
        tzinfo=datetime.timezone.utc)
    entries = release.notes or [f"Release {release.version}."]
    body = "\n".join(Wrapped(note, 78, "  * ", "    ") for note in entries)
    return (f"vorizi ({release.version}) unstable; urgency=medium\n\n{body}\n\n"
            f" -- {MAINTAINER}  {email.utils.format_datetime(day)}\n")


def Indented(text):
    """A licence text as a DEP-5 field body: one space in, '.' for an empty line."""
    return "\n".join(" " + line if line.strip() else " ." for line in text.rstrip().split("\n"))


def Copyright(source):
    with open(os.path.join(source, ".reuse", "dep5"), encoding="utf-8") as dep5:
        paragraphs = dep5.read().strip().split("\n\n")
    header, files = paragraphs[0], paragraphs[1:]
    # DEP-5 joins licences with a lower-case "and"; SPDX writes "AND".
    files = [re.sub(r"\bAND\b", "and", p) for p in files]
    used = set()
    for paragraph in files:
        match = re.search(r"^License: (.*)$", paragraph, re.M)
        used.update(name for name in re.split(r" (?:and|or) ", match.group(1)))
    if not files or not files[0].startswith("Files: *\n"):
        sys.exit(".reuse/dep5: the first paragraph must be Files: *, the program's own code")
    licences = []
    for name in sorted(used):
        if name in COMMON_LICENCES:
            text = COMMON_LICENCES[name]
        else:
            with open(os.path.join(source, "LICENSES", name + ".txt"), encoding="utf-8") as f:
                text = f.read()
        licences.append(f"License: {name}\n{Indented(text)}")
    return "\n\n".join([header] + files + licences) + "\n"


def WriteGzip(path, text):
    # No name and no time in the header, best compression: the same bytes on every build.
    with open(path, "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw,
                           mtime=0) as packed:
            packed.write(text.encode("utf-8"))


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    version, source, out = argv[1:]
    release = NewestRelease(source)
    if release.version != version:
        sys.exit(f"{METAINFO}: the newest release is {release.version}, the build makes "
                 f"{version}: add a <release> for it")
    copyright = Copyright(source)  # before anything is written: a fault leaves no half files
    os.makedirs(os.path.join(out, "man", "cs"), exist_ok=True)
    with open(os.path.join(out, "copyright"), "w", encoding="utf-8") as f:
        f.write(copyright)
    WriteGzip(os.path.join(out, "changelog.gz"), Changelog(release))
    for language, page in (("en", "vorizi.6"), ("cs", os.path.join("cs", "vorizi.6"))):
        text = make_manpage.Render(language, version, release.date)
        with open(os.path.join(out, "man", page), "w", encoding="utf-8") as f:
            f.write(text)
        WriteGzip(os.path.join(out, "man", page + ".gz"), text)


if __name__ == "__main__":
    main(sys.argv)
