#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots for docs/: the real program in a virtual X server, once in each of the six
# themes, and a game in progress. Needs a build (tools/build.sh) and ImageMagick's `import`.
# Usage: bash tools/screenshots.sh [--scale FACTOR] [build folder]
# With --scale (1.25, 1.5, 2, 3 …) the program runs as on a desktop scaled by that factor, on
# a screen as much larger, and the themes and windows go to docs/scale-FACTOR/ instead (the
# game played by mouse clicks is taken at the designed size only).
set -euo pipefail
cd "$(dirname "$0")/.."
scale=
if [ "${1:-}" = "--scale" ]; then
    scale=${2:?"--scale needs a factor"}
    shift 2
fi
build=$(realpath "${1:-build}")
out=docs
screen=1024x900
if [ -n "$scale" ]; then
    out=docs/scale-$scale
    export QT_SCALE_FACTOR=$scale
    screen=$(awk -v f="$scale" 'BEGIN{printf "%dx%d", 1024 * f + 0.5, 900 * f + 0.5}')
fi
for tool in xvfb-run xwininfo xdotool import; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install xvfb x11-utils imagemagick)"; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/shoot.sh" <<'SHOOT'
# Runs one program, waits for its main window and saves it: shoot.sh PROGRAM OUTPUT
set -u
"$1" & pid=$!
trap 'kill $pid 2>/dev/null' EXIT
for _ in $(seq 100); do
    id=$(xwininfo -root -tree | awk '/\("vorizi" "vorizi"\)|\("vorizi-shots" "vorizi-shots"\)/ {print $1; exit}')
    [ -n "$id" ] && break
    sleep 0.1
done
[ -n "$id" ] || { echo "no window"; exit 1; }
sleep 1 # let it paint
import -window "$id" "$2"
SHOOT

for theme in 0 1 2 3 4 5; do
    folder="$work/theme$theme"
    mkdir -p "$folder"
    cp "$build/vorizi" "$folder/"
    printf '[Vorizi]\r\nMotiv=%s\r\n' "$theme" > "$folder/vorizi.ini"
    TMPDIR="$work" xvfb-run -a -s "-screen 0 ${screen}x24" \
        bash "$work/shoot.sh" "$folder/vorizi" "$PWD/$out/theme-$theme.png"
    echo "$out/theme-$theme.png"
done

TMPDIR="$work" xvfb-run -a -s "-screen 0 ${screen}x24" \
    "$build/tools/vorizi-shots" "$PWD/$out"
[ -z "$scale" ] || exit 0
# The main window and the settings dialog in English.
TMPDIR="$work" xvfb-run -a -s "-screen 0 ${screen}x24" \
    "$build/tools/vorizi-shots" "$PWD/$out" --lang en
# The start of a game played with the keyboard and the mouse, as the x11 test plays it.
bash tests/x11/play_12_cards.sh "$build/vorizi" "$PWD/docs/game-12-cards.png"
