#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source folder of the game reaches into a folder above it.

The folders are libraries stacked on one another:

    platform <- config <- tables <- game,  look <- dialogs <- score,  settings <- records <- app

A folder may include its own headers and those of the folders below it, nothing else; and
only platform/ talks to the system itself (POSIX, SDL, iconv, errno), so that everything
above it stays portable and testable without a window or a sound device.

Usage: check_layers.py SOURCE_DIR [STAMP_FILE]
Prints one line per offence (file:line: what and why) and exits 1; touches STAMP_FILE when
everything is in order, so the build runs the check again only after a source changes.
"""

import pathlib
import re
import sys

# Which folders each folder may include, itself included. Written out rather than derived,
# so that a new edge in the graph is a decision made here and seen in review.
ALLOWED = {
    "platform": {"platform"},
    "config": {"config", "platform"},
    "tables": {"tables", "platform"},
    "game": {"game", "tables", "config", "platform"},
    "look": {"look", "config", "platform"},
    "dialogs": {"dialogs", "look", "config", "platform"},
    "score": {"score", "dialogs", "look", "config", "platform"},
    "settings": {"settings", "dialogs", "look", "game", "tables", "config", "platform"},
    "records": {"records", "settings", "score", "dialogs", "look", "game", "tables", "config",
                "platform"},
    "app": {"app", "records", "settings", "score", "dialogs", "look", "game", "tables", "config",
            "platform"},
}

# Folders of the repository that no game source may include at all.
NOT_GAME = {"tests", "bench", "tools", "fuzz", "assets", "packaging", "cmake", "docs"}

# System headers only platform/ may include: the POSIX calls, SDL and iconv.
SYSTEM_HEADER = re.compile(
    r"^(unistd\.h|fcntl\.h|sys/.*|SDL.*|iconv\.h|dirent\.h|poll\.h|pwd\.h|dlfcn\.h"
    r"|spawn\.h|termios\.h|cerrno|errno\.h)$")
# errno and its companions in code: a system call's result read outside platform/.
SYSTEM_WORD = re.compile(r"\b(errno|strerror|getpid)\b")

# Files outside platform/ allowed to talk to the system, each with its reason. Empty: the
# system calls the game needs (atomic replace, working folder, signals, sound) are platform's.
SYSTEM_EXCEPTIONS: dict[str, str] = {}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def without_comments(text):
    """The text with comments and string literals blanked, line breaks kept."""
    pattern = re.compile(r'R"([^(\s]*)\(.*?\)\1"|//[^\n]*|/\*.*?\*/'
                         r'|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)

    def blank(match):
        # Raw strings and block comments may span lines: keep the breaks, so numbers stay true.
        return re.sub(r"[^\n]", " ", match.group(0))

    return pattern.sub(blank, text)


def check_file(root, path):
    folder = path.relative_to(root).parts[0]
    name = path.relative_to(root).as_posix()
    allowed = ALLOWED[folder]
    offences = []
    text = path.read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        kind, header = match.groups()
        if kind == '"' and "/" in header:
            target = header.split("/", 1)[0]
            if target in ALLOWED and target not in allowed:
                may = ", ".join(f"{f}/" for f in [folder] + sorted(allowed - {folder}))
                offences.append(
                    f"{name}:{number}: includes {header}: {folder}/ may not include {target}/ "
                    f"(only {may})")
            elif target in NOT_GAME:
                offences.append(
                    f"{name}:{number}: includes {header}: the game's sources may not include "
                    f"{target}/")
        elif kind == "<" and folder != "platform" and name not in SYSTEM_EXCEPTIONS:
            if SYSTEM_HEADER.match(header):
                offences.append(
                    f"{name}:{number}: includes <{header}>: only platform/ talks to the system; "
                    f"give platform/ a function for it")
    if folder != "platform" and name not in SYSTEM_EXCEPTIONS:
        for number, line in enumerate(without_comments(text).splitlines(), 1):
            if INCLUDE.match(line):
                continue
            word = SYSTEM_WORD.search(line)
            if word:
                offences.append(
                    f"{name}:{number}: uses {word.group(1)}: only platform/ reads the system's "
                    f"errors; give platform/ a function for it")
    return offences


def check(root):
    root = pathlib.Path(root).resolve()
    offences = []
    for folder in ALLOWED:
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                offences.extend(check_file(root, path))
    return offences


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        print("usage: check_layers.py SOURCE_DIR [STAMP_FILE]", file=sys.stderr)
        return 2
    offences = check(argv[1])
    if offences:
        for offence in offences:
            print(offence, file=sys.stderr)
        print(f"check_layers: {len(offences)} offence(s) against the folder layers "
              "(platform <- config <- tables <- game, look <- dialogs <- score, "
              "settings <- records <- app)", file=sys.stderr)
        return 1
    if len(argv) == 3:
        stamp = pathlib.Path(argv[2])
        stamp.parent.mkdir(parents=True, exist_ok=True)
        stamp.touch()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
