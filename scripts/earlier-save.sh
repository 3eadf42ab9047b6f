#!/usr/bin/env bash
# Makes a saved game with an earlier release of this repository, for
# tests/data/earlier-saves: builds the program and its game data at COMMIT
# in a temporary worktree, plays an input script there headlessly (the
# program's own --headless --script) with a profile and save folder of its
# own, and writes the one game the script saved, gzipped as the tests keep
# it.
#   scripts/earlier-save.sh COMMIT OUT.qzs.gz [SCRIPT]
# SCRIPT defaults to scripts/earlier-saves/scotland.txt. Its points are
# those of the pages of COMMIT: a release whose pages differ wants a script
# of its own (watch a run with --frames, below).
#   VT_EARLIER_FRAMES=DIR  also write every frame the run shows into DIR
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: scripts/earlier-save.sh COMMIT OUT.qzs.gz [SCRIPT]" >&2
  exit 2
fi
commit=$1
out=$(realpath -m "$2")
script=$(realpath "${3:-$repo/scripts/earlier-saves/scotland.txt}")
work="$(mktemp -d)"
cleanup() {
  git -C "$repo" worktree remove --force "$work/src" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

git -C "$repo" worktree add --detach "$work/src" "$commit" >/dev/null
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVT_BUILD_TESTS=OFF -DVT_BUILD_BENCH=OFF >/dev/null
cmake --build "$work/build" -j"${VT_EARLIER_JOBS:-3}" --target vantorel gamedata >/dev/null

frames=()
if [ -n "${VT_EARLIER_FRAMES:-}" ]; then
  mkdir -p "$VT_EARLIER_FRAMES"
  frames=(--frames "$VT_EARLIER_FRAMES")
fi
mkdir -p "$work/home"
XDG_CONFIG_HOME="$work/home" XDG_DATA_HOME="$work/home" SDL_AUDIODRIVER=dummy \
  "$work/build/vantorel" --headless --script "$script" --run-ms 3600000 "${frames[@]}"

shopt -s nullglob
saved=("$work/home/vantorel2000/save/"*.qzs)
if [ ${#saved[@]} -ne 1 ]; then
  echo "earlier-save: the script saved ${#saved[@]} games, not one" >&2
  exit 1
fi
gzip -9 -n -c "${saved[0]}" >"$out"
echo "earlier-save: $(basename "${saved[0]}") of $commit written to $out"
