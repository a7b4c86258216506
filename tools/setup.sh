#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the game needs to build, run and test, when any is missing.
# Works as root and, for everybody else, through sudo.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libsqlite3-dev libjpeg62-turbo-dev libsdl2-mixer-dev
    fonts-dejavu-core fonts-liberation2
    xvfb xauth x11-utils xdotool imagemagick
    appstream desktop-file-utils dpkg-dev file lintian reuse man-db groff-base binutils
    python3-numpy python3-pil lame
    at-spi2-core python3-pyatspi dbus
    clang-14 libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
