#!/usr/bin/env bash
# Instructions per operation edit, through the builder and as the same item traffic done directly, counted
# by callgrind: the same figures on any machine. Prints each side, their ratio, and the builder side split
# into the builder library's own code and the host's (runtime functions count for the side that calls them).
#
#   bench/count_operation_edit.sh [build directory, default build/release] [edits, default 200]
#
# Needs valgrind (Debian's package "valgrind") and python3; installs nothing.
set -euo pipefail

build=${1:-build/release}
edits=${2:-200}
driver="$build/bench/operation_edit_count"

if ! command -v valgrind >/dev/null 2>&1; then
    echo "valgrind is not installed (Debian: apt-get install valgrind); nothing counted." >&2
    exit 1
fi
if ! command -v python3 >/dev/null 2>&1; then
    echo "python3 is not installed; nothing counted." >&2
    exit 1
fi
if [ ! -x "$driver" ]; then
    echo "$driver is missing: build the release preset first (cmake --build --preset release)." >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for side in builder direct; do
    valgrind --tool=callgrind --callgrind-out-file="$work/$side.out" --toggle-collect="merrow_count_${side}_edits" \
        --compress-strings=no --compress-pos=no "$driver" "$side" "$edits" >"$work/$side.log" 2>&1 || {
        cat "$work/$side.log" >&2
        exit 1
    }
done

python3 - "$work/builder.out" "$work/direct.out" "$edits" <<'PY'
import os, sys

RUNTIME = ("libc.so", "libc-", "libstdc++", "libm.so", "libgcc_s", "ld-linux", "ld-2.", "vdso")

def is_runtime(obj):
    name = os.path.basename(obj)
    return any(name.startswith(r) or r in name for r in RUNTIME)

def buckets(path):
    """Instructions by object, runtime functions counted for the object that calls them."""
    cost = {}
    ob = fn_ob = call_ob = ""
    pending_call = False
    total = 0
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("ob="):
                ob = line[3:]
            elif line.startswith("fn="):
                fn_ob = ob
                call_ob = ""
            elif line.startswith("cob="):
                call_ob = line[4:]
            elif line.startswith("calls="):
                pending_call = True
            elif line.startswith("summary:") or line.startswith("totals:"):
                total = int(line.split()[1])
            elif line and (line[0].isdigit() or line[0] in "+-*"):
                parts = line.split()
                if len(parts) < 2:
                    continue
                ir = int(parts[1])
                if pending_call:
                    # The inclusive cost of a call: a runtime callee's counts for a caller that is no runtime.
                    callee = call_ob or fn_ob
                    if is_runtime(callee) and not is_runtime(fn_ob):
                        cost[fn_ob] = cost.get(fn_ob, 0) + ir
                    pending_call = False
                    call_ob = ""
                elif not is_runtime(fn_ob):
                    cost[fn_ob] = cost.get(fn_ob, 0) + ir
    return total, cost

edits = int(sys.argv[3])
builder_total, builder_cost = buckets(sys.argv[1])
direct_total, _ = buckets(sys.argv[2])
library = sum(v for k, v in builder_cost.items() if os.path.basename(k).startswith("libmerrow.so"))
b = builder_total / edits
d = direct_total / edits
own = library / edits
print(f"instructions per operation edit, builder: {b:,.0f}")
print(f"instructions per operation edit, direct:  {d:,.0f}")
print(f"builder / direct: {b / d:.2f}")
print(f"builder side, the library's own code: {own:,.0f} ({own / d:.2f} of the direct edit)")
print(f"builder side, the host and the rest:  {b - own:,.0f} ({(b - own) / d:.2f} of the direct edit)")
PY
