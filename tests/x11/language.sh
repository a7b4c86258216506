#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program in a virtual X server in English (LANG=en_GB.UTF-8) and in Slovak
# (--lang sk over a Czech desktop) and checks that it speaks that language: the main window
# keeps the product's name as its title, and the help menu's "About" command, reached by the
# Alt keys of that language, opens the About window under its translated title.
# Usage: language.sh PROGRAM SOURCE-FOLDER
set -euo pipefail
source "$(dirname "$0")/x_environment.sh"
program=$1
sources=$2
for tool in xvfb-run xwininfo xprop xdotool; do
    command -v "$tool" >/dev/null || { echo "missing: $tool"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program"
cp "$program" "$(dirname "$program")"/vorizi_*.qm "$work/program/"

# The translation of a Czech source text, as the translators wrote it.
translated() { # language, context, source
    /usr/bin/python3 - "$sources/i18n/vorizi_$1.ts" "$2" "$3" <<'PY'
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).iter("context"):
    if context.findtext("name") != sys.argv[2]:
        continue
    for message in context.iter("message"):
        if message.findtext("source") == sys.argv[3]:
            print(message.findtext("translation") or "")
PY
}
alt_key() { # the letter after '&', in lower case
    sed -E 's/^[^&]*&(.).*$/\1/' <<<"$1" | tr '[:upper:]' '[:lower:]'
}

cat > "$work/check.sh" <<'CHECK'
set -u
program=$1 help_key=$2 about_key=$3 about_title=$4
shift 4
"$program" "$@" & pid=$!
trap 'kill $pid 2>/dev/null' EXIT
# The game has its language; the X tools read the window's texts on a locale every machine has.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
wait_for() { # id of the first window whose line in the tree matches
    for _ in $(seq 100); do
        id=$(xwininfo -root -tree | awk -v pattern="$1" '$0 ~ pattern {print $1; exit}')
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
main=$(wait_for '\("vorizi" "vorizi"\)') || { echo "no main window"; exit 1; }
title=$(xprop -id "$main" _NET_WM_NAME)
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Rodinné vorizi"' ] || { echo "wrong title: $title"; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$main"
xdotool key --delay 200 "alt+$help_key" "$about_key"
about=""
for _ in $(seq 50); do
    about=$(xwininfo -root -tree | grep -F "\"$about_title\":" | awk '{print $1; exit}')
    [ -n "$about" ] && break
    sleep 0.1
done
[ -n "$about" ] || { echo "no window \"$about_title\""; exit 1; }
echo "opened \"$about_title\""
CHECK

status=0
check() { # language, then the environment and arguments of the start
    local language=$1
    shift
    local help about title
    help=$(translated "$language" TLotF "&Nápověda")
    about=$(translated "$language" TLotF "&O programu")
    title=$(translated "$language" About "O programu Rodinné vorizi")
    if [ -z "$help" ] || [ -z "$about" ] || [ -z "$title" ]; then
        echo "FAIL: $language: the help menu is not translated"
        status=1
        return
    fi
    echo "$language: $help > $about opens \"$title\""
    if ! (
        export TMPDIR="$work" "$@"
        xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/check.sh" \
            "$work/program/vorizi" "$(alt_key "$help")" "$(alt_key "$about")" "$title" \
            ${language_arguments[@]+"${language_arguments[@]}"}
    ); then
        echo "FAIL: $language"
        status=1
    fi
}
language_arguments=()
check en LANG=en_GB.UTF-8
language_arguments=(--lang sk)
check sk LANG=cs_CZ.UTF-8
exit $status
