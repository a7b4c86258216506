#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and runs every test, then the tests once more under
# the sanitizers; ends with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh -DVORIZI_WERROR=ON
bash tools/fuzz.sh 20
cd build
ctest --output-on-failure -j"$(nproc)"
cd ..
# The same tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
bash tools/test-sanitized.sh
