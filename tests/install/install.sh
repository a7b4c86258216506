#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built game and checks it the way a distribution and a family would meet it:
# the files lie where a distribution puts a game's; the desktop and AppStream metadata and the
# manual pages validate; the Debian package is lintian-clean and carries the program stripped,
# its symbols kept in vorizi.debug in the build folder; installed by dpkg into a throw-away root, the game starts for an ordinary
# user from another folder, finds its own files, and keeps that user's settings in the XDG
# folders.
# Usage: install.sh BUILD-FOLDER
set -euo pipefail
source "$(dirname "$0")/../x11/x_environment.sh"
build=$(realpath "$1")
source_dir=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
status=0
fail() { echo "FAIL: $*"; status=1; }

# --- cmake --install into a prefix: the layout -------------------------------------------------
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
data="$prefix/share/games/vorizi"
for file in games/vorizi share/games/vorizi/audio/A1.mp3 share/games/vorizi/audio/A10.mp3 \
            share/games/vorizi/vorizi.html share/games/vorizi/vorizi.en.html \
            share/games/vorizi/vorizi.sk.html share/games/vorizi/vorizi.css \
            share/games/vorizi/vorizi_en.qm share/games/vorizi/vorizi_sk.qm \
            share/man/man6/vorizi.6.gz share/man/cs/man6/vorizi.6.gz \
            share/doc/vorizi/copyright share/doc/vorizi/changelog.gz \
            share/applications/org.example.vorizi.desktop \
            share/metainfo/org.example.vorizi.metainfo.xml \
            share/icons/hicolor/scalable/apps/org.example.vorizi.svg \
            share/icons/hicolor/128x128/apps/org.example.vorizi.png; do
    [ -e "$prefix/$file" ] || fail "not installed: $file"
done
for folder in bin lib; do
    [ ! -e "$prefix/$folder" ] || fail "$folder/ holds files: $(ls -R "$prefix/$folder" | head -3)"
done

# --- metadata ---------------------------------------------------------------------------------
metainfo="$source_dir/packaging/org.example.vorizi.metainfo.xml"
if command -v appstreamcli >/dev/null; then
    # AppStream 0.16 does not know the <developer> block yet and says so as information only.
    report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
        fail "appstreamcli does not accept the metainfo: $report"
    grep -v -e "unknown-tag developer" -e "^$" -e "Validation was successful" <<<"$report" |
        grep . && fail "appstreamcli has remarks on the metainfo"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$source_dir/packaging/org.example.vorizi.desktop" ||
        fail "desktop-file-validate does not accept the desktop file"
fi
grep -q "LicenseRef-proprietary" "$metainfo" && fail "the metainfo still declares a proprietary licence"
# Every screenshot is a picture of the repository, at the size the metadata gives.
while read -r width height path; do
    [ -f "$source_dir/$path" ] || { fail "screenshot $path is no file of the repository"; continue; }
    size=$(file -b "$source_dir/$path" | grep -o '[0-9]* x [0-9]*')
    [ "$size" = "$width x $height" ] || fail "screenshot $path is $size, the metadata says $width x $height"
done < <(sed -n 's#.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">https://vorizi.example.org/\([^<]*\)</image>.*#\1 \2 \3#p' "$metainfo")
[ "$(grep -c '<image' "$metainfo")" -ge 1 ] || fail "the metainfo shows no screenshot"
[ "$(grep -c '<image' "$metainfo")" = "$(grep -c '<image type="source" width=' "$metainfo")" ] ||
    fail "a screenshot of the metainfo is not a sized picture of the repository"

# --- manual pages -----------------------------------------------------------------------------
for page in "$prefix/share/man/man6/vorizi.6.gz" "$prefix/share/man/cs/man6/vorizi.6.gz"; do
    [ -e "$page" ] || continue
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "${page#$prefix/}: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
    lexgrog "$page" | grep -q "vorizi - .*pexeso" || fail "${page#$prefix/}: whatis line without pexeso"
    for word in --lang LANGUAGE LC_ALL LC_MESSAGES LANG TMPDIR XDG_CONFIG_HOME XDG_DATA_HOME \
                XDG_RUNTIME_DIR vorizi.ini pisne.dat hra.dat /usr/share/games/vorizi/; do
        grep -q -- "$word" <<<"$text" || fail "${page#$prefix/} does not mention $word"
    done
done

# --- the Debian package -----------------------------------------------------------------------
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
    fail "no package was built"
else
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    grep -q libqt6 <<<"$depends" || fail "the package does not depend on Qt"
    grep -q libsdl2 <<<"$depends" || fail "the package does not depend on SDL"
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"
    description=$(dpkg-deb -f "$deb" Description)
    [ "$(sed 1d <<<"$description" | grep -c .)" -ge 3 ] || fail "the package has no extended description"
    grep -q "^ Rodinné vorizi, the family memory game, is pexeso" <<<"$description" ||
        fail "the extended description does not read as written: $description"
    mkdir "$work/contents"
    dpkg-deb -x "$deb" "$work/contents"
    file "$work/contents/usr/games/vorizi" | grep -q ", stripped" ||
        fail "the program in the package is not stripped"
    id=$(readelf -n "$work/contents/usr/games/vorizi" | sed -n 's/.*Build ID: //p')
    [ -n "$id" ] && [ "$(readelf -n "$build/vorizi.debug" 2>/dev/null | sed -n 's/.*Build ID: //p')" = "$id" ] ||
        fail "vorizi.debug holds no symbols for the packaged program (build id $id)"
    readelf -S "$build/vorizi.debug" 2>/dev/null | grep -q "\.symtab" || fail "vorizi.debug has no symbol table"
    if command -v lintian >/dev/null; then
        lint=(lintian --fail-on error,warning --tag-display-limit 0 "$deb")
        "${lint[@]}" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian"; }
        grep -E "^[EW]: " "$work/lintian.log" && fail "lintian reports errors or warnings"
    else
        fail "lintian is not installed (tools/setup.sh installs it)"
    fi
fi

# --- installed by dpkg into a throw-away root, played by an ordinary user --------------------
root="$work/root"
home="$work/home"
if [ -n "$deb" ]; then
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
    touch "$root/var/lib/dpkg/status"
    force=(--force-depends)
    [ "$(id -u)" -eq 0 ] || force+=(--force-not-root)
    # dpkg looks for ldconfig and start-stop-daemon on the PATH, which may lack the sbin folders.
    PATH="$PATH:/usr/local/sbin:/usr/sbin:/sbin" \
        dpkg --root="$root" --log=/dev/null "${force[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 ||
        { cat "$work/dpkg.log"; fail "dpkg could not install the package"; }
    dpkg --root="$root" -L vorizi | grep -qx /usr/games/vorizi || fail "dpkg does not list /usr/games/vorizi"
fi
game="$root/usr/games/vorizi"
mkdir -p "$home" "$work/elsewhere"
chmod -R a+rX "$work"
run_as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$home" "$work/elsewhere"
    run_as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
# play.sh PROGRAM FOLDER [SCREENSHOT]: opens the settings dialog and confirms it, or only takes
# a screenshot of the window. The game speaks English (--lang en), from the translation among
# its installed files, when LANG_EN is set.
cat > "$work/play.sh" <<'PLAY'
set -u
cd "$2"
menu="alt+v a" title="Nastavení programu Rodinné VORIZI" lang=()
[ -n "${LANG_EN:-}" ] && { menu="alt+c s"; title="Rodinné vorizi settings"; lang=(--lang en); }
"$1" "${lang[@]}" & pid=$!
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
xdotool key --delay 200 $menu
for _ in $(seq 50); do
    dialog=$(xwininfo -root -tree | awk -v title="\"$title\"" 'index($0, title) {print $1; exit}')
    [ -n "$dialog" ] && break
    sleep 0.1
done
[ -n "$dialog" ] || { echo "no settings dialog \"$title\""; exit 1; }
xdotool windowfocus --sync "$dialog"
xdotool key --delay 200 alt+o
sleep 0.5
PLAY
if [ -x "$game" ] && command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
    HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= TMPDIR="$home" \
        xvfb-run -a -s "-screen 0 1280x1024x24 -ac" \
        "${run_as_user[@]}" env HOME="$home" TMPDIR="$home" LANG_EN=1 \
        bash "$work/play.sh" "$game" "$work/elsewhere" ||
        fail "the installed game did not run in English"
    grep -q "VyberAutoPisne=" "$home/.config/vorizi/vorizi.ini" 2>/dev/null ||
        fail "the settings were not saved to ~/.config/vorizi/vorizi.ini"
    [ -e "$home/.local/share/vorizi/pisne.dat" ] || fail "no media list in ~/.local/share/vorizi"
    [ -z "$(find "$root/usr" -name vorizi.ini -o -name pisne.dat)" ] ||
        fail "a settings file or list appeared among the installed files"
    # The next start reads them from there: theme 2 draws a green menu bar.
    [ ! -e "$home/.config/vorizi/vorizi.ini" ] ||
        sed -i 's/^\[Vorizi\]\r$/[Vorizi]\r\nMotiv=2\r/' "$home/.config/vorizi/vorizi.ini"
    HOME="$home" TMPDIR="$home" xvfb-run -a -s "-screen 0 1280x1024x24 -ac" \
        "${run_as_user[@]}" env HOME="$home" TMPDIR="$home" \
        bash "$work/play.sh" "$game" "$work/elsewhere" "$home/shot.png" ||
        fail "the installed game did not start again"
    bar=$(convert "$home/shot.png" -format "%[hex:p{850,8}]" info: 2>/dev/null)
    [ "${bar:0:6}" = "4C904C" ] || fail "the next start did not read the saved theme (bar $bar)"
else
    fail "the installed game could not be started (no package, or no xvfb-run and xdotool)"
fi
[ $status -eq 0 ] && echo "installed game checked"
exit $status
