#!/usr/bin/env bash
# Instructions per make and destroy of an operation builder and of a tool builder, uncommitted, counted by
# callgrind: the same figures on any machine. Over a PARAM that 1,000 and 10,000 builders of the kind already
# hold (flat: the destroy asks only whether another holds what it would let go), over one each builder loads
# and unloads itself, with 1,000 builders alive over another, and over one it loads that 1,000, 10,000 and
# 100,000 value builders edit (flat: who holds the load is kept by the host, not looked for among them); and a
# deep copy of a builder over one that 1,000, 10,000 and 100,000 value builders edit, with the copy's destroy
# (flat: the copy's pointers into what was copied with it are looked up among the objects copied, not the session).
#
#   bench/count_lifecycle.sh [build directory, default build/release] [cycles, default 50]
#
# Needs valgrind (Debian's package "valgrind"); installs nothing.
set -euo pipefail

build=${1:-build/release}
cycles=${2:-50}
driver="$build/bench/lifecycle_count"

if ! command -v valgrind >/dev/null 2>&1; then
    echo "valgrind is not installed (Debian: apt-get install valgrind); nothing counted." >&2
    exit 1
fi
if [ ! -x "$driver" ]; then
    echo "$driver is missing: build the release preset's lifecycle_count first (cmake --build build/release --target lifecycle_count)." >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out" --toggle-collect=merrow_count_make_destroy \
        "$driver" "$@" >"$work/log" 2>&1 || {
        cat "$work/log" >&2
        exit 1
    }
    local total
    total=$(sed -n 's/^totals: \([0-9]*\).*/\1/p; s/^summary: \([0-9]*\).*/\1/p' "$work/out" | head -n 1)
    echo $((total / $4))
}

for kind in operation tool; do
    for alive in 1000 10000; do
        printf '%s builder, make + destroy, %s builders over the same %s: %s\n' "$kind" "$alive" "$kind" \
            "$(count "$kind" same "$alive" "$cycles")"
    done
    printf '%s builder, make + destroy, taking the load (1000 builders over another): %s\n' "$kind" \
        "$(count "$kind" other 1000 "$cycles")"
    for alive in 1000 10000 100000; do
        printf '%s builder, make + destroy, taking the load, %s value builders over the same %s: %s\n' "$kind" \
            "$alive" "$kind" "$(count "$kind" values "$alive" "$cycles")"
    done
    for alive in 1000 10000 100000; do
        printf '%s builder, deep copy + destroy of the copy, %s value builders over the same %s: %s\n' "$kind" \
            "$alive" "$kind" "$(count "$kind" copy "$alive" "$cycles")"
    done
done
