#!/usr/bin/env bash
# Builds the readers' fuzz targets with clang and runs them side by side for a short
# while (FUZZ_SECONDS, default 20). Non-zero when one finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
seconds="${FUZZ_SECONDS:-20}"
# FUZZ_BUILD names a tree configured with -DVT_FUZZ=ON by clang (CI's
# sanitizer tree, whose libraries the tests and the targets share); without
# it, build-fuzz/ is configured here with the targets alone.
build="${FUZZ_BUILD:-build-fuzz}"
if [[ -z "${FUZZ_BUILD:-}" ]]; then
  # The start-up files' target needs the built game: take the test build's
  # rather than run every data tool again under the sanitizers.
  data_from=()
  if [[ -d build-test/game/Data ]]; then data_from=(-DVT_GAME_DATA_FROM="$PWD/build-test/game"); fi
  # -O1, as libFuzzer advises: the instrumented code stays close to the source
  # and compiles in a fraction of the time. VT_UNITY and VT_DEBUG_INFO as CI sets them.
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVT_UNITY="${VT_UNITY:-OFF}" \
    -DVT_DEBUG_INFO="${VT_DEBUG_INFO:-}" -DVT_FUZZ=ON -DVT_BUILD_TESTS=OFF -DVT_BUILD_BENCH=OFF "${data_from[@]}" >/dev/null
elif ! grep -q '^VT_FUZZ:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "fuzz: $build is not configured with -DVT_FUZZ=ON" >&2
  exit 1
fi
targets=()
for src in fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$build" --target "${targets[@]}"
# The start-up files' target starts from the real files, each behind the
# byte that picks it (its place in the target's table of files).
startup_seeds() {
  local corpus=$build/corpus/fuzz_startup i=0
  mkdir -p "$corpus"
  for name in Currency.bin DivStren.bin popularity.bin fixtures.bin CareerPaths.bin PlayerValue.bin \
      GameInfo.bin fed.bin Stadiums.bin Country.bin Division.bin Clubs.bin FedCups.bin players.bin \
      Referees.bin Plans.bin PlayOffs.bin Shields.bin cups.bin; do
    if [[ -f "$build/game/Data/$name" && ! -f "$corpus/real-$name" ]]; then
      { printf "\\$(printf '%03o' "$i")"; cat "$build/game/Data/$name"; } >"$corpus/real-$name"
    fi
    i=$((i + 1))
  done
}
if [[ " ${targets[*]} " == *" fuzz_startup "* ]]; then startup_seeds; fi
# The saved games' target starts from real saved games of its own world,
# written by the target itself.
if [[ " ${targets[*]} " == *" fuzz_savegame "* && ! -f "$build/corpus/fuzz_savegame/new-game.qzs" ]]; then
  VT_FUZZ_WRITE_SEEDS="$build/corpus/fuzz_savegame" ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/fuzz_savegame"
fi
# Each target runs its full time; up to one target per core at once.
run_target() {
  local t=$1
  local corpus="$build/corpus/$t" log="$build/$t.log"
  mkdir -p "$corpus"
  cp -n fuzz/seeds/"$t"/* "$corpus"/ 2>/dev/null || true
  # The two targets that start from whole real files mutate them whole from
  # the first run: a saved game of the fuzz world is about 5 MB, past the
  # default limit of the largest seed or 1 MB.
  local options=()
  case "$t" in
    fuzz_savegame) options=(-max_len=6000000 -len_control=0) ;;
    fuzz_startup) options=(-max_len=2000000 -len_control=0) ;;
  esac
  if ! ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/$t" "${options[@]}" -max_total_time="$seconds" -print_final_stats=0 \
      -artifact_prefix="$build/$t-" "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz: $t failed; the input that broke it is $build/$t-crash-*" >&2
    return 1
  fi
  echo "fuzz: $t: $(tail -n 1 "$log")"
}
jobs_max=$(nproc)
failed=0
running=0
for t in "${targets[@]}"; do
  if ((running >= jobs_max)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
  echo "fuzz: $t for ${seconds}s"
  run_target "$t" &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
