#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh
exec build/vorizi
