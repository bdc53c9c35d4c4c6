#!/usr/bin/env bash
# Plays the replay set (replays.txt) with the programs of one build and
# writes, for each replay, its trace, its screenshots, its exit code and the
# digests of the files it left in its data folder; then one digest line per
# output file into OUT/digests.txt: a shot's digest is that of its decoded
# pixels (output_digests.py), so that shots encoded by another machine's PNG
# encoder compare equal when they show the same picture.
#
# usage: run_replays.sh MAKE_SCRIPT PROGRAM_DIR DATA_DIR OUT_DIR
#   MAKE_SCRIPT  the script generator (the scripts come from it, so two
#                builds compared with each other play exactly the same input)
#   PROGRAM_DIR  the folder holding `game` and `editor`
#   DATA_DIR     the data set to play on (copied afresh for every replay)
set -euo pipefail

make_script=${1:?usage: run_replays.sh MAKE_SCRIPT PROGRAM_DIR DATA_DIR OUT_DIR}
programs=${2:?}
data=${3:?}
out=${4:?}
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

grep -v '^\s*#' "$here/replays.txt" | while read -r name program seed frames options; do
    [ -n "$name" ] || continue
    dir="$out/$name"
    mkdir -p "$dir"
    "$make_script" "$program" "$seed" "$frames" $options >"$dir/script.txt"
    rm -rf "$work/data" && cp -r "$data" "$work/data"
    shots=()
    for ((f = 0; f < frames; f += 300)); do shots+=(--shot "$f:$dir/shot_$(printf %05d "$f").png"); done
    shots+=(--shot "$((frames - 1)):$dir/shot_last.png")
    seed_args=()
    [ "$program" = game ] && seed_args=(--seed "$seed")
    set +e
    "$programs/$program" --headless --frames "$frames" --data "$work/data" --script "$dir/script.txt" \
        --trace "$dir/trace.jsonl" "${seed_args[@]}" "${shots[@]}" >"$dir/stdout" 2>"$dir/stderr"
    echo $? >"$dir/exit"
    set -e
    # What the run left in its data folder (high score, saved enemies).
    (cd "$work/data" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum) >"$dir/data_files.sha256"
done

(cd "$out" && find . -type f ! -name digests.txt -print0 | LC_ALL=C sort -z | xargs -0 python3 "$here/output_digests.py") \
    >"$out/digests.txt"
