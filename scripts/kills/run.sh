#!/usr/bin/env bash
# Kills the game at random moments and starts it again at once, ROUNDS times (20 unless told).
# Every restart must find the choices made before, the tutorial over and the club's record whole.
# A failed round leaves its saves as the kill left them, and says how to play its restart again.
set -euo pipefail
cd "$(dirname "$0")/../.."
lab=build/release/hockey-lab
rounds=${1:-20}
folder=$(mktemp -d)
trap '[ -n "${kept:-}" ] || rm -rf "$folder"' EXIT
saves=$folder/saves pictures=$folder/pictures killed=$folder/killed

# Keeps the saves of the round that failed, and tells how to replay its restart on a copy of them.
fail() {
    kept=yes
    echo "$1"
    echo "The saves as the kill left them are in $killed; the game was killed after $pause s of" \
        "victim.drive --seed $round. To replay the restart:"
    echo "  rm -rf $folder/replay && cp -a $killed $folder/replay &&" \
        "cd $PWD && $lab drive scripts/kills/check.drive --data-dir $folder/replay --out $folder/replay-pictures"
    exit 1
}

$lab drive scripts/kills/prepare.drive --data-dir "$saves" --out "$pictures" >/dev/null
season=1 next=0
for ((round = 1; round <= rounds; ++round)); do
    $lab drive scripts/kills/victim.drive --data-dir "$saves" --out "$pictures" --seed "$round" \
        >/dev/null 2>&1 &
    victim=$!
    # Every other kill comes while the game starts up and opens its saves.
    limit=$((round % 2 ? 2000 : 30000))
    pause=$(awk -v ms=$((RANDOM * 32768 + RANDOM)) -v limit=$limit 'BEGIN { print ms % limit / 1000 }')
    sleep "$pause"
    kill -KILL "$victim" 2>/dev/null || true
    # Not waited for: the restart races the dying process. The copy of what the kill left takes a
    # few milliseconds, less than the dying process holds the saves' lock.
    rm -rf "$killed" && cp -a "$saves" "$killed"
    if ! report=$($lab drive scripts/kills/check.drive --data-dir "$saves" --out "$pictures" 2>&1); then
        # What went wrong, without the screen's texts that the check lists.
        grep -v '^text \|^control ' <<<"$report" | tail -n 20
        fail "Round $round: the restart failed."
    fi
    { wait "$victim"; } 2>/dev/null || true
    # A season that began in this round, the victim's or the check's own when it found one over,
    # is in their logs: the game logs the start of each, numbered from the saves.
    began=$(cat "$saves/hockey.1.log" "$saves/hockey.log" 2>/dev/null |
        sed -n 's/.* info: Season \([0-9]*\), level .*/\1/p' | tail -n 1)
    if [ -n "$began" ] && ((began > season)); then season=$began next=0; fi
    # The hub's button names the next game of the season.
    now=$(sed -n 's/.*"Game \([0-9]*\)".*/\1/p' <<<"$report" | head -n 1)
    if [ -z "$now" ]; then
        echo "Round $round (killed after $pause s): restarted, with no next game on the hub;" \
            "season $season is next."
        continue
    fi
    if ((now < next)); then
        fail "Round $round: the next game of season $season was $next, and is now $now."
    fi
    echo "Round $round (killed after $pause s): restarted, with game $((next = now)) of season" \
        "$season next."
done
