#!/bin/bash
# Counts the instructions of one simulated computer match, as a worker of `hockey-lab simulate`
# plays it once the content has been read: a steadier measure of a change to its speed than
# seconds on a busy machine, and the same for the same build and seed.
#
#     scripts/count_simulation.sh [SEED] [BUILD FOLDER]
#
# callgrind reads no newer debugging information, so it runs on a copy of the programs without it.
set -euo pipefail
seed=${1:-1}
build=$(realpath "${2:-build/release}")
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

objcopy --strip-debug "$build/hockey-lab" "$copy/hockey-lab"
objcopy --strip-debug "$build/libtolvane.so" "$copy/libtolvane.so"
ln -s "$build/baked" "$copy/baked"
ln -s "$(realpath "$build/content")" "$copy/content"

# A second match makes the first a worker, which finds the content already read.
valgrind --tool=callgrind --collect-atstart=no \
    "--toggle-collect=Lab::Simulation::Play(unsigned long) const" \
    --callgrind-out-file="$copy/match.%p" \
    "$copy/hockey-lab" simulate --seed "$seed" --matches 2 --jobs 2 >/dev/null 2>"$copy/log"

# The workers start in seed order; the parent plays no match and counts nothing. Its file may
# come last, and the loop must not end on its failed test, which would end the script here.
first=$(for file in "$copy"/match.*; do
    if grep -q '^summary: [1-9]' "$file"; then echo "${file##*.} $file"; fi
done | sort -n | head -1 | cut -d' ' -f2)
if [ -z "$first" ]; then
    echo "seed $seed: no worker counted a match" >&2
    cat "$copy/log" >&2
    exit 1
fi
echo "seed $seed: $(sed -n 's/^summary: //p' "$first") instructions"
