#!/bin/sh
# bench/sweep/sweep.sh PROGRAM [seasons] [folder] [name:id ...]
#
# vt_sweep for each country in a process of its own, three at a time, each
# country's outputs in folder/name (a country's paper is read as its own
# reader reads it only in a game of its own). Without countries: England,
# Scotland, Germany, Greece and Italy. Then both checkers' counts, kept in
# folder/check.txt and folder/check-boxes-paper.txt; the exit status is 1
# when either checker's is.
#   bench/sweep/sweep.sh build-test/bench/vt_sweep 3 /work/sweep-out/base
set -eu
program=${1:?the vt_sweep program}
seasons=${2:-3}
folder=${3:-sweep-out}
shift $(( $# < 3 ? $# : 3 ))
[ $# -gt 0 ] || set -- england:55 scotland:150 germany:67 greece:69 italy:86
mkdir -p "$folder"
for country in "$@"; do echo "$country"; done |
    xargs -P 3 -I{} sh -c '
        name=${1%%:*}; id=${1#*:}
        "$2" "$3" "$id" "$4/$name" 2> "$4/$name.log"
    ' sh {} "$program" "$seasons" "$folder"
cat "$folder"/*.log
# Each checker's counts in its file, and its exit status: 1 when a claim it
# judges did not hold. The sweep fails when either does.
sweep=0 boxes=0
python3 "$(dirname "$0")/check_sweep.py" "$folder" > "$folder/check.txt" || sweep=$?
cat "$folder/check.txt"
python3 "$(dirname "$0")/check_boxes_paper.py" "$folder" > "$folder/check-boxes-paper.txt" || boxes=$?
cat "$folder/check-boxes-paper.txt"
echo "check_sweep.py exit $sweep, check_boxes_paper.py exit $boxes"
[ "$sweep" -eq 0 ] && [ "$boxes" -eq 0 ]
