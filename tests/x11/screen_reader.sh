#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a whole game of 12 cards as a screen-reader user does, in a virtual X server on a private
# D-Bus session with its own accessibility bus: screen_reader.py reads the program through
# AT-SPI only. Usage: screen_reader.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_environment.sh"
program=$1
for tool in xvfb-run dbus-run-session xdotool; do
    command -v "$tool" >/dev/null || { echo "missing: $tool"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "missing: python3-pyatspi"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/home"
cp "$program" "$work/program/vorizi"
# A turned pair stays face up for one second, so that the game is played in a short time.
printf '[Obrazkove]\r\nDelkaOtoc=1\r\n' > "$work/program/vorizi.ini"
# Qt speaks to AT-SPI whenever the accessibility bus is there; no desktop switch is needed.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local"
TMPDIR="$work" xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$work/program/vorizi"
