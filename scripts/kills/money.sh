#!/usr/bin/env bash
# Kills the game KILLS times (1000 unless told) while it buys, opens packs, pays rewards and saves,
# and starts it again on the same saves. Each start judges what it finds by the journal of the
# operation that was under way: nothing may be lost, and nothing paid or given twice.
set -euo pipefail
cd "$(dirname "$0")/../.."
lab=${LAB:-build/release/hockey-lab}
kills=${1:-1000}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
game=(economy --data-dir "$folder/saves" --journal "$folder/journal")

milliseconds() { awk -v n=$((RANDOM * 32768 + RANDOM)) -v limit="$1" 'BEGIN { print n % limit / 1000 }'; }

$lab "${game[@]}" --operations 50 --seed 0 >/dev/null
for ((kill = 1; kill <= kills; ++kill)); do
    started=$(grep -c '^ready' "$folder/journal" || true)
    $lab "${game[@]}" --operations 1000000000 --seed "$kill" >/dev/null 2>&1 &
    victim=$!
    if ((kill % 10 == 0)); then
        # While it opens its saves and judges them.
        sleep "$(milliseconds 1200)"
    else
        until (($(grep -c '^ready' "$folder/journal" || true) > started)); do
            kill -0 "$victim" 2>/dev/null || break
            sleep 0.02
        done
        sleep "$(milliseconds 600)"
    fi
    kill -KILL "$victim" 2>/dev/null || true
    { wait "$victim"; } 2>/dev/null || true
    ((kill % 100 == 0)) && echo "$kill kills" >&2
done
# One last start, not killed, judges the last kill.
$lab "${game[@]}" --operations 0 --seed 0 >/dev/null || true

echo "What each kill interrupted, and what the restart found:"
grep '^verdict' "$folder/journal" | sed 's/^verdict kind=\([a-z]*\) result=\([a-z-]*\).*/\1 \2/' |
    sort | uniq -c
faults=$(grep -E '^verdict .*result=(lost|paid-twice|unexplained)|^fault' "$folder/journal" || true)
if [ -n "$faults" ]; then
    echo "Faults:"
    echo "$faults"
    exit 1
fi
echo "Nothing lost, nothing paid twice."
