#!/usr/bin/env bash
# Instructions per class to load and unload the builder library (the host already loaded), counted by
# callgrind: the same figures on any machine. Counts the process's first load and the loads after it, each
# less the same of an empty library built the same way, per class the library registers, and splits them
# into the dynamic linker's work and the library's initialisers and finalisers (what the linker calls in the
# library, with all they call: the registrations), and these into the host's part (the calls they make into
# the host library: its class records) and the rest.
#
#   bench/count_load.sh [build directory, default build/release] [loads after the first, default 10]
#
# Needs valgrind (Debian's package "valgrind") and python3; installs nothing.
set -euo pipefail

build=${1:-build/release}
rounds=${2:-10}
driver="$build/bench/load_count"
library="$build/libmerrow.so"
empty="$build/bench/libmerrow_bench_empty.so"

if ! command -v valgrind >/dev/null 2>&1; then
    echo "valgrind is not installed (Debian: apt-get install valgrind); nothing counted." >&2
    exit 1
fi
if ! command -v python3 >/dev/null 2>&1; then
    echo "python3 is not installed; nothing counted." >&2
    exit 1
fi
for file in "$driver" "$library" "$empty"; do
    if [ ! -e "$file" ]; then
        echo "$file is missing: build the release preset's load_count first (cmake --build build/release --target load_count)." >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for which in library empty; do
    path=$library
    [ "$which" = empty ] && path=$empty
    path=$(realpath "$path")
    for mode in first again; do
        args=("$mode" "$path")
        [ "$mode" = again ] && args+=("$rounds")
        valgrind --tool=callgrind --callgrind-out-file="$work/$which-$mode.out" --toggle-collect=merrow_count_loads \
            --compress-strings=no --compress-pos=no "$driver" "${args[@]}" >"$work/$which-$mode.log" 2>&1 || {
            cat "$work/$which-$mode.log" >&2
            exit 1
        }
    done
done

python3 - "$work" "$rounds" "$(realpath "$library")" "$(realpath "$empty")" <<'PY'
import os, re, sys

work, rounds = sys.argv[1], int(sys.argv[2])
loaded = {"library": os.path.basename(sys.argv[3]), "empty": os.path.basename(sys.argv[4])}

def counts(path, library):
    """All instructions, those of the calls the dynamic linker makes into the library, with all they call, and
    those of the calls the library makes into the host."""
    total = inits = host = 0
    ob = fn_ob = call_ob = ""
    pending_call = False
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
                if pending_call:
                    callee = call_ob or fn_ob
                    if os.path.basename(fn_ob).startswith("ld-") and os.path.basename(callee) == library:
                        inits += int(line.split()[1])
                    elif os.path.basename(fn_ob) == library and os.path.basename(callee).startswith("libmerrow_host"):
                        host += int(line.split()[1])
                    pending_call = False
                    call_ob = ""
    return total, inits, host

def classes(log):
    with open(log) as f:
        return int(re.search(r"^classes (\d+)$", f.read(), re.M).group(1))

n = classes(os.path.join(work, "library-first.log"))
print(f"classes registered: {n}")
for mode, label, loads in (("first", "first load and unload", 1), ("again", "each load and unload after it", rounds)):
    lib_total, lib_inits, lib_host = counts(os.path.join(work, f"library-{mode}.out"), loaded["library"])
    empty_total, empty_inits, empty_host = counts(os.path.join(work, f"empty-{mode}.out"), loaded["empty"])
    total = (lib_total - empty_total) / loads / n
    inits = (lib_inits - empty_inits) / loads / n
    host = (lib_host - empty_host) / loads / n
    print(f"{label}, instructions per class: {total:,.0f}")
    print(f"  dynamic linker {total - inits:,.0f}; initialisers and finalisers {inits:,.0f}"
          f" (in the host {host:,.0f}, the rest {inits - host:,.0f})")
PY
