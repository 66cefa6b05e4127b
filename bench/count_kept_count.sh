#!/usr/bin/env bash
# Instructions of a referrer count kept of an object many hold, counted by callgrind: the same figures on any
# machine. Per holder: the first count of a point n operations hold in a tag item, and each write to a holder
# after it (its tag item away and back; an int item), beside the same writes to holders of a point never counted.
#
#   bench/count_kept_count.sh [build directory, default build/release] [holders, default 10000]
#
# Needs valgrind (Debian's package "valgrind"); installs nothing.
set -euo pipefail

build=${1:-build/release}
holders=${2:-10000}
driver="$build/bench/kept_count_count"

if ! command -v valgrind >/dev/null 2>&1; then
    echo "valgrind is not installed (Debian: apt-get install valgrind); nothing counted." >&2
    exit 1
fi
if [ ! -x "$driver" ]; then
    echo "$driver is missing: build the release preset's kept_count_count first (cmake --build build/release --target kept_count_count)." >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out" --toggle-collect="$1" "$driver" "$holders" \
        >"$work/log" 2>&1 || {
        cat "$work/log" >&2
        exit 1
    }
    sed -n 's/^totals: \([0-9]*\).*/\1/p; s/^summary: \([0-9]*\).*/\1/p' "$work/out" | head -n 1
}

first=$(count merrow_count_first_count)
printf 'first count, per holder: %s\n' "$((first / holders))"
after=$(count merrow_count_count_after_writes)
printf 'the count after the writes (each holder written), per holder: %s\n' "$((after / holders))"
for what in tag item; do
    counted=$(count "merrow_count_counted_${what}_writes")
    uncounted=$(count "merrow_count_uncounted_${what}_writes")
    printf '%s write to a holder, counted object: %s, never counted: %s\n' "$what" \
        "$((counted / holders / 2))" "$((uncounted / holders / 2))"
done
