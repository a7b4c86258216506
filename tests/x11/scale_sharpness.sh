#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program at scale factors 1, 1.5 and 2 in a virtual X server, deals a game of
# 12 cards from the menu the way a person does and turns one card, then compares the
# screenshots. At 1.5 and 2 a card back and the turned face must be clearly sharper than the
# same picture at 1x scaled up (they are drawn from the fine pictures, not enlarged), and the
# window must be the 1x window scaled: same layout, nothing cut off, moved or overlapping.
# Usage: scale_sharpness.sh PROGRAM [FOLDER FOR THE SCREENSHOTS]
set -euo pipefail
source "$(dirname "$0")/x_environment.sh"
program=$1
for tool in xvfb-run xwininfo xdotool import /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "missing: $tool"; exit 1; }
done
/usr/bin/python3 -c 'import numpy, PIL' 2>/dev/null || { echo "missing: python3-numpy, python3-pil"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${2:-$work/shots}
mkdir -p "$shots"

cat > "$work/play.sh" <<'PLAY'
set -u
factor=$1
out=$2
QT_SCALE_FACTOR=$factor "$3" & pid=$!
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
xwininfo -id "$main" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}' > "$out-window.txt"
read -r wx wy _ _ < "$out-window.txt"
xdotool mousemove 0 0 # no pointer over the board
sleep 0.3
import -window root "$out-board.png"
# The first card of the 4 x 3 grid lies 229 logical pixels from the left and 175 below the
# 22 of the menu bar; its middle is clicked.
x=$(awk -v w="$wx" -v f="$factor" 'BEGIN{printf "%d", w + (229 + 45) * f}')
y=$(awk -v w="$wy" -v f="$factor" 'BEGIN{printf "%d", w + (22 + 175 + 45) * f}')
xdotool mousemove --sync "$x" "$y" click 1
xdotool mousemove 0 0
sleep 0.5
import -window root "$out-turned.png"
PLAY

for factor in 1 1.5 2; do
    echo "scale factor $factor"
    # A program folder of its own each time: no names remembered from the run before.
    mkdir -p "$work/program-$factor"
    cp "$program" "$work/program-$factor/vorizi"
    TMPDIR="$work" xvfb-run -a -s "-screen 0 2000x1800x24" \
        bash "$work/play.sh" "$factor" "$shots/scale-$factor" "$work/program-$factor/vorizi"
done

/usr/bin/python3 - "$shots" <<'COMPARE'
import sys
import numpy as np
from PIL import Image

shots = sys.argv[1]
WINDOW = (855, 799)  # the designed window
CARD = 90


def load(factor):
    x, y, w, h = map(int, open(f"{shots}/scale-{factor}-window.txt").read().split())
    board = Image.open(f"{shots}/scale-{factor}-board.png").convert("RGB")
    turned = Image.open(f"{shots}/scale-{factor}-turned.png").convert("RGB")
    return (x, y, w, h), board, turned


def turned_card(board, turned):
    """The box of the card that turned: where the two screenshots differ."""
    diff = np.abs(np.asarray(board, int) - np.asarray(turned, int)).sum(axis=2) > 30
    ys, xs = np.nonzero(diff)
    if len(xs) == 0:
        return None
    return (int(xs.min()), int(ys.min()), int(xs.max()) + 1, int(ys.max()) + 1)


def fine_energy(im, factor):
    """The energy of the detail finer than a 1x screen can show: the power of the grey values'
    spatial frequencies above half a cycle per logical pixel (a Hann window keeps the crop's
    edges out of it). A 1x picture scaled up has little of it, however it is scaled."""
    g = np.asarray(im.convert("L"), float)
    g = (g - g.mean()) * np.outer(np.hanning(g.shape[0]), np.hanning(g.shape[1]))
    power = np.abs(np.fft.fft2(g)) ** 2
    fy = np.abs(np.fft.fftfreq(g.shape[0]))[:, None]
    fx = np.abs(np.fft.fftfreq(g.shape[1]))[None, :]
    return float(power[np.maximum(fx, fy) > 0.5 / factor].sum()) / g.size


def frame_strips(im):
    """The top and bottom of a card face: its frame and pattern, the same on every card of a
    set whatever its motif."""
    k = round(im.height * 0.13)
    return im.crop((0, 0, im.width, k)), im.crop((0, im.height - k, im.width, im.height))


problems = []
(x1, y1, w1, h1), board1, turned1 = load("1")
window1 = board1.crop((x1, y1, x1 + w1, y1 + h1))
card1 = turned_card(board1, turned1)
if (w1, h1) != WINDOW:
    problems.append(f"1x: the window is {w1}x{h1}, not {WINDOW[0]}x{WINDOW[1]}")
if card1 is None:
    sys.exit("1x: no card turned")
for factor in ("1.5", "2"):
    f = float(factor)
    (x, y, w, h), board, turned = load(factor)
    # The whole window, on the screen, at the designed size times the factor.
    if abs(w - WINDOW[0] * f) > 2 or abs(h - WINDOW[1] * f) > 2:
        problems.append(f"{factor}x: the window is {w}x{h}, not {WINDOW[0] * f:.0f}x{WINDOW[1] * f:.0f}")
    if x < 0 or y < 0 or x + w > board.width or y + h > board.height:
        problems.append(f"{factor}x: the window is not wholly on the screen")
    # The same layout as at 1x: each part of the window, brought back to the designed size,
    # looks like that part at 1x. A badge or a card cut off, moved or overlapped differs
    # strongly in its tiles; text drawn a little differently at another size does not.
    window = board.crop((x, y, x + w, y + h)).resize(window1.size, Image.Resampling.BOX)
    a = np.asarray(window, float)
    b = np.asarray(window1, float)
    worst = 0.0
    tile = 57
    for ty in range(0, window1.height - tile + 1, tile):
        for tx in range(0, window1.width - tile + 1, tile):
            d = np.abs(a[ty:ty + tile, tx:tx + tile] - b[ty:ty + tile, tx:tx + tile]).mean()
            if d > worst:
                worst, where = d, (tx, ty)
    print(f"{factor}x: window {w}x{h}, largest difference of a part from 1x: {worst:.1f} at {where}")
    if worst > 20:
        problems.append(f"{factor}x: the part of the window at {where} differs from 1x ({worst:.1f})")
    # The card that turned: in the same place as at 1x, its size times the factor.
    card = turned_card(board, turned)
    if card is None:
        problems.append(f"{factor}x: no card turned")
        continue
    side = (card[2] - card[0], card[3] - card[1])
    expected = (card1[0] - x1) * f + x, (card1[1] - y1) * f + y
    print(f"{factor}x: turned card {side[0]}x{side[1]} at {card[0] - x},{card[1] - y} in the window")
    if abs(side[0] - CARD * f) > 3 or abs(side[1] - CARD * f) > 3:
        problems.append(f"{factor}x: the card is {side[0]}x{side[1]}, not {CARD * f:.0f}")
    if abs(card[0] - expected[0]) > 3 or abs(card[1] - expected[1]) > 3:
        problems.append(f"{factor}x: the card is not where the 1x card is")
    inner = (card[0] + 2, card[1] + 2, card[2] - 2, card[3] - 2)  # not the neighbourhood's edge
    inner1 = (card1[0] + 2, card1[1] + 2, card1[2] - 2, card1[3] - 2)
    # The 1x screenshot's card scaled up is the blurred picture a scaled screen would show
    # without pictures finer than the designed ones.
    back = board.crop(inner)
    back_blurred = board1.crop(inner1).resize(back.size, Image.Resampling.BICUBIC)
    face = turned.crop(inner)
    face_blurred = turned1.crop(inner1).resize(face.size, Image.Resampling.BICUBIC)
    checks = [("back", [back], [back_blurred], 8)]
    # The dealt motifs differ from run to run: the face is compared by its frame.
    checks.append(("face", frame_strips(face), frame_strips(face_blurred), 2.5))
    for what, sharp, blurred, least in checks:
        es = sum(fine_energy(im, f) for im in sharp)
        eb = sum(fine_energy(im, f) for im in blurred)
        print(f"{factor}x: card {what}: fine detail {es:.0f} against {eb:.0f} of 1x scaled up")
        if es < least * eb:
            problems.append(f"{factor}x: the card {what} is not clearly sharper than 1x scaled up "
                            f"({es:.0f} against {eb:.0f}, at least {least} times as much wanted)")
for p in problems:
    print("FAIL: " + p)
sys.exit(1 if problems else 0)
COMPARE
