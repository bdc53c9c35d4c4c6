#!/usr/bin/env bash
# The replay check: plays the replay set and compares the digest of every
# output with tests/replay/expected_digests.txt. A difference means the
# programs behave differently than when the digests were taken; if that is
# meant, run with --update and commit the new digests with the change.
#
# usage: check_replays.sh [--update] BIN_DIR DATA_DIR
set -euo pipefail
update=0
if [ "${1:-}" = --update ]; then update=1; shift; fi
bin=${1:?usage: check_replays.sh [--update] BIN_DIR DATA_DIR}
data=${2:?}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$here/run_replays.sh" "$bin/make_script" "$bin" "$data" "$out/run"
if [ $update -eq 1 ]; then
    cp "$out/run/digests.txt" "$here/expected_digests.txt"
    echo "updated $here/expected_digests.txt"
    exit 0
fi
if ! diff -u "$here/expected_digests.txt" "$out/run/digests.txt"; then
    kept=${TMPDIR:-/tmp}/qmx_replay_failure
    rm -rf "$kept" && cp -r "$out/run" "$kept"
    echo "FAIL: the replays differ from the expected digests; outputs kept in $kept"
    exit 1
fi
echo "PASS: $(wc -l <"$out/run/digests.txt") replay outputs as expected"
