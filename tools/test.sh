#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test; ends with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh
cd build
ctest --output-on-failure -j"$(nproc)"
