#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
# them; any leak, use-after-free or undefined behaviour fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORIZI_SANITIZE=ON \
      -DVORIZI_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" >/dev/null
cmake --build build-asan -j"$(nproc)"
cd build-asan
# The x11_* and install tests start the program in a way the sanitizers do not follow.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS="suppressions=$repo/tools/lsan.supp" \
    ctest --output-on-failure -j"$(nproc)" -E '^(x11_|install_)'
