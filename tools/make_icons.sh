#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon (assets/icons/vorizi.svg, our own drawing of two cards) into the
# PNG sizes the desktop uses. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../assets/icons"
for size in 48 128 256; do
    rsvg-convert -w "$size" -h "$size" vorizi.svg -o "vorizi-$size.png"
done
