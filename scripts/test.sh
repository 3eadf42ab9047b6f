#!/usr/bin/env bash
# Sets up everything on a fresh Debian machine, builds in build-test/ with
# warnings as errors and runs every test. Non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# CI sets these: VT_DEBUG_INFO=1 keeps only line tables in the debug
# information, VT_BUILD_TYPE=Release builds at the player's optimisation
# level, VT_UNITY=ON compiles the libraries and programs in batches, and
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL say how many jobs at once.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE="${VT_BUILD_TYPE:-RelWithDebInfo}" -DVT_WERROR=ON \
  -DVT_DEBUG_INFO="${VT_DEBUG_INFO:-}" -DVT_UNITY="${VT_UNITY:-OFF}"
cmake --build build-test
ctest --test-dir build-test --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
