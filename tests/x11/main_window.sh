#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program in a virtual X server (no window manager) and checks what a person
# would see first: the window's title, its size of 855 x 799 and its place in the centre.
set -euo pipefail
source "$(dirname "$0")/x_environment.sh"
program=$1
for tool in xvfb-run xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "missing: $tool"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program"
cp "$program" "$work/program/vorizi" # its own folder, so no vorizi.ini of a developer is read

cat > "$work/check.sh" <<'CHECK'
set -u
"$1" & pid=$!
trap 'kill $pid 2>/dev/null' EXIT
for _ in $(seq 100); do
    line=$(xwininfo -root -tree | grep '("vorizi" "vorizi")' | head -n 1) && [ -n "$line" ] && break
    sleep 0.1
done
[ -n "${line:-}" ] || { echo "no window appeared"; exit 1; }
id=$(awk '{print $1}' <<<"$line")
title=$(xprop -id "$id" _NET_WM_NAME)
geometry=$(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h "+" x "+" y}')
echo "title: $title"
echo "geometry: $geometry"
status=0
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Rodinné vorizi"' ] || { echo "wrong title"; status=1; }
# 1280 x 1024 screen: (1280 - 855) / 2 = 212, (1024 - 799) / 2 = 112.
[ "$geometry" = "855x799+212+112" ] || { echo "wrong size or place"; status=1; }
exit $status
CHECK

TMPDIR="$work" xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/check.sh" "$work/program/vorizi"
