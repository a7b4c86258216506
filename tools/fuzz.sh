#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/ and runs each for a short
# while (default 20 s) from a copy of its seed corpus; fails when a target finds a crash.
# Usage: tools/fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
targets=(fuzz_ini fuzz_jpeg fuzz_tables)

compiler=$(command -v clang++-14 || command -v clang++ || true)
if [[ -z $compiler ]]; then
    echo "fuzz.sh: clang++ is missing (tools/setup.sh installs clang-14)" >&2
    exit 1
fi
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"

# The run works on copies: what the fuzzer adds never lands in the repository's corpus.
work=$(mktemp -d "${TMPDIR:-/tmp}/vorizi-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# The settings file is written with fsync on every key; in memory that costs nothing, so the
# targets' own files go there when the machine has it.
if [[ -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

rm -rf build-fuzz/crashes
failed=()
for target in "${targets[@]}"; do
    mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
    cp fuzz/corpus/"$target"/* "$work/$target/corpus/"
    echo "== $target: ${seconds} s"
    if ! build-fuzz/"$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
            -print_final_stats=0 -artifact_prefix="$work/$target/artifacts/" \
            "$work/$target/corpus" >"$work/$target/log" 2>&1; then
        tail -n 60 "$work/$target/log"
        mkdir -p build-fuzz/crashes
        cp "$work/$target/artifacts/"* build-fuzz/crashes/ 2>/dev/null || true
        echo "== $target FAILED; the inputs are kept in build-fuzz/crashes/" >&2
        failed+=("$target")
    else
        grep -E '^#[0-9]+[[:space:]]+DONE' "$work/$target/log" || tail -n 2 "$work/$target/log"
    fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "fuzz.sh: crashes in ${failed[*]}" >&2
    exit 1
fi
echo "fuzz.sh: no crash in ${targets[*]}"
