#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built game into a fresh prefix and checks it the way a family would meet it:
# the launcher starts the game from another folder, with its songs and manual beside it; the
# desktop metadata validates; the Debian package names its Qt and SDL dependencies; and when
# the program folder cannot be written, the settings go to the user's XDG folders.
# Usage: install.sh BUILD-FOLDER
set -euo pipefail
source "$(dirname "$0")/../x11/x_environment.sh"
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
status=0
fail() { echo "FAIL: $*"; status=1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
program="$prefix/lib/vorizi"
for file in "$prefix/bin/vorizi" "$program/vorizi" "$program/audio/A1.mp3" \
            "$program/audio/A10.mp3" "$program/vorizi.html" \
            "$program/vorizi_en.qm" "$program/vorizi_sk.qm" \
            "$prefix/share/applications/org.example.vorizi.desktop" \
            "$prefix/share/metainfo/org.example.vorizi.metainfo.xml" \
            "$prefix/share/icons/hicolor/scalable/apps/org.example.vorizi.svg" \
            "$prefix/share/icons/hicolor/128x128/apps/org.example.vorizi.png"; do
    [ -e "$file" ] || fail "not installed: ${file#$prefix/}"
done

if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/org.example.vorizi.metainfo.xml" \
        >/dev/null || fail "appstreamcli does not accept the metainfo"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/org.example.vorizi.desktop" \
        || fail "desktop-file-validate does not accept the desktop file"
fi

# The installed game, started by an ordinary user from an unrelated folder, with a program
# folder that user cannot write: the settings confirmed in the settings dialog must land in
# ~/.config.
home="$work/home"
mkdir -p "$home" "$work/elsewhere"
chown -R nobody "$home" "$work/elsewhere" 2>/dev/null || true
chmod -R a+rX "$prefix"
cat > "$work/play.sh" <<'PLAY'
set -u
cd "$2"
"$1" & pid=$!
trap 'kill $pid 2>/dev/null' EXIT
for _ in $(seq 100); do
    main=$(xwininfo -root -tree | awk '/"Rodinné vorizi": \("vorizi" "vorizi"\)/ {print $1; exit}')
    [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || { echo "no window"; exit 1; }
sleep 0.5
if [ -n "${3:-}" ]; then # only look at the window: the colour of the menu bar's right end
    import -window "$main" "$3"
    exit 0
fi
xdotool windowfocus --sync "$main"
xdotool key --delay 200 alt+v a
for _ in $(seq 50); do
    dialog=$(xwininfo -root -tree | awk '/"Nastavení programu Rodinné VORIZI"/ {print $1; exit}')
    [ -n "$dialog" ] && break
    sleep 0.1
done
[ -n "$dialog" ] || { echo "no settings dialog"; exit 1; }
xdotool windowfocus --sync "$dialog"
xdotool key --delay 200 alt+o
sleep 0.5
PLAY
run_as_user=()
[ "$(id -u)" -eq 0 ] && run_as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
    HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= TMPDIR="$home" \
        xvfb-run -a -s "-screen 0 1280x1024x24 -ac" \
        "${run_as_user[@]}" env HOME="$home" TMPDIR="$home" \
        bash "$work/play.sh" "$prefix/bin/vorizi" "$work/elsewhere" || fail "the installed game did not run"
    grep -q "VyberAutoPisne=" "$home/.config/vorizi/vorizi.ini" 2>/dev/null ||
        fail "the settings were not saved to ~/.config/vorizi/vorizi.ini"
    [ -e "$home/.local/share/vorizi/pisne.dat" ] || fail "no media list in ~/.local/share/vorizi"
    [ ! -e "$program/vorizi.ini" ] || fail "a settings file appeared in the program folder"
    # The next start reads them from there: theme 2 draws a green menu bar.
    [ ! -e "$home/.config/vorizi/vorizi.ini" ] ||
        sed -i 's/^\[Vorizi\]\r$/[Vorizi]\r\nMotiv=2\r/' "$home/.config/vorizi/vorizi.ini"
    HOME="$home" TMPDIR="$home" xvfb-run -a -s "-screen 0 1280x1024x24 -ac" \
        "${run_as_user[@]}" env HOME="$home" TMPDIR="$home" \
        bash "$work/play.sh" "$prefix/bin/vorizi" "$work/elsewhere" "$home/shot.png" ||
        fail "the installed game did not start again"
    bar=$(convert "$home/shot.png" -format "%[hex:p{850,8}]" info: 2>/dev/null)
    [ "${bar:0:6}" = "4C904C" ] || fail "the next start did not read the saved theme (bar $bar)"
fi

# The Debian package and the dependencies dpkg-shlibdeps found.
if command -v dpkg-shlibdeps >/dev/null; then
    (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null) || fail "cpack"
    deb=$(ls "$work"/_CPack_Packages/*/DEB/*.deb "$work"/*.deb 2>/dev/null | head -n 1)
    if [ -n "$deb" ]; then
        depends=$(dpkg-deb -f "$deb" Depends)
        echo "Depends: $depends"
        grep -q libqt6 <<<"$depends" || fail "the package does not depend on Qt"
        grep -q libsdl2 <<<"$depends" || fail "the package does not depend on SDL"
    else
        fail "no package was built"
    fi
fi
[ $status -eq 0 ] && echo "installed game checked"
exit $status
