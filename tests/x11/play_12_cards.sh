#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the start of a game in the real program, in a virtual X server, the way a person does:
# "Obrázkové vorizi" > "Chci hrát proti jinému hráči" > "12 Kartiček 4x3" from the keyboard,
# two names typed into the naming dialog, then two cards turned by mouse clicks on the screen.
# Saves a screenshot of the turned cards. Usage: play_12_cards.sh PROGRAM SCREENSHOT
set -euo pipefail
source "$(dirname "$0")/x_environment.sh"
program=$1
screenshot=$2
for tool in xvfb-run xwininfo xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing: $tool"; exit 1; }
done
mkdir -p "$(dirname "$screenshot")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program"
cp "$program" "$work/program/vorizi"

cat > "$work/play.sh" <<'PLAY'
set -u
"$1" & pid=$!
trap 'kill $pid 2>/dev/null' EXIT
window() { # id of the first window whose line in the tree matches
    xwininfo -root -tree | awk -v pattern="$1" '$0 ~ pattern {print $1; exit}'
}
wait_for() {
    for _ in $(seq 100); do
        id=$(window "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
pixel() { # colour of one pixel of a screenshot
    convert "$1" -format "%[pixel:p{$2,$3}]" info:
}
main=$(wait_for '"Rodinné vorizi": \("vorizi" "vorizi"\)') || { echo "no main window"; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$main"
xdotool key --delay 150 alt+o c 1
naming=$(wait_for '"Pojmenování hráčů"[:]') || { echo "no naming dialog"; exit 1; }
sleep 0.3
xdotool windowfocus --sync "$naming"
xdotool type --delay 50 "Eva"
xdotool key Return
xdotool type --delay 50 "Adam"
xdotool key --delay 100 Return Return Return
sleep 0.7
[ -z "$(window '"Pojmenování hráčů"[:]')" ] || { echo "the naming dialog is still open"; exit 1; }

# The first two cards of the 4 x 3 grid: cells at 229 and 324 from the left, 175 from the
# top of the board, which starts below the menu bar.
eval "$(xwininfo -id "$main" | awk '/Absolute upper-left X/{print "wx=" $NF} /Absolute upper-left Y/{print "wy=" $NF}')"
menu=22 # the menu bar's height; a card is 90 pixels high, so a few pixels do not matter
y=$((wy + menu + 175 + 45))
import -window root "$2.before.png"
for x in $((wx + 229 + 45)) $((wx + 324 + 45)); do
    xdotool mousemove --sync "$x" "$y" click 1
    sleep 0.2
done
sleep 0.3
import -window "$main" "$2"
import -window root "$2.after.png"
status=0
for x in $((wx + 229 + 45)) $((wx + 324 + 45)); do
    before=$(pixel "$2.before.png" "$x" "$y")
    after=$(pixel "$2.after.png" "$x" "$y")
    echo "card at $x,$y: $before -> $after"
    [ "$before" != "$after" ] || { echo "the card did not turn"; status=1; }
done
rm -f "$2.before.png" "$2.after.png"
exit $status
PLAY

TMPDIR="$work" xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash "$work/play.sh" "$work/program/vorizi" "$(realpath -m "$screenshot")"
echo "screenshot: $screenshot"
