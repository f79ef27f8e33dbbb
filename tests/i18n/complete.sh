#!/usr/bin/env bash
# Each translation is up to date with the code and complete: lupdate run over
# the sources finds nothing new and nothing gone, and lrelease reports every
# message finished.
# Usage: complete.sh LUPDATE LRELEASE SOURCE_DIR TS...
set -u
lupdate=$1 lrelease=$2 source=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# In the order the build's file(GLOB) gives them, which orders the contexts.
mapfile -t sources < <(printf '%s\n' "$source"/{game,records,ui}/*.{h,cpp} | LC_ALL=C sort)
for ts in "$@"; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    "$lupdate" -silent -no-obsolete -locations none -I "$source" "${sources[@]}" -ts "$work/$name" ||
        fail "lupdate failed on $name"
    diff -u "$ts" "$work/$name" || fail "$name is not up to date with the code: run make translations"
    grep -q 'type="vanished"\|type="obsolete"' "$ts" && fail "$name holds obsolete entries"
    report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1) || fail "lrelease failed on $name: $report"
    echo "$name: $(grep -o 'Generated.*' <<<"$report")"
    grep -q ' 0 unfinished' <<<"$report" || fail "$name has unfinished messages"
    grep -qi 'ignored\|warning' <<<"$report" && fail "lrelease warns: $report"
done
echo PASS
