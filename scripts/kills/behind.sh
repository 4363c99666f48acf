#!/usr/bin/env bash
# Kills the game while the clock stands a year behind the time of its balances and items, after
# each of so many SECONDS of play (300 unless told), on the hub and then in the background, and
# checks that the next start finds a pack's countdown moved on by those seconds, less at most a
# minute: a phone ends a game in the background by killing it, and the timers run only while the
# game runs until the clock catches up.
set -euo pipefail
cd "$(dirname "$0")/../.."
lab=build/release/hockey-lab
plays=("${@:-300}")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
saves=$folder/saves pictures=$folder/pictures
drive() { $lab drive "scripts/kills/$1.drive" --data-dir "$saves" --out "$pictures"; }
# Seconds of play: the driver notes its calendar every ten seconds of it, and at the end.
calendar() { awk '{ printf "%d", $1 }' "$saves/calendar"; }
# The pack's countdown that a start finds, in minutes.
countdown() {
    drive behind_check | sed -n 's/^text "\([0-9]*\)h \([0-9]*\)m" .*Pack\/Rush\/Time$/\1 \2/p' |
        awk '{ print $1 * 60 + $2 }'
}

drive behind_prepare >/dev/null
faults=0 all_played=0 all_moved=0
for place in on_hub in_background; do
    for play in "${plays[@]}"; do
        before=$(countdown) from=$(calendar)
        [ -n "$before" ] || { echo "No countdown on the hub."; exit 1; }
        $lab drive "scripts/kills/behind_$place.drive" --data-dir "$saves" --out "$pictures" \
            >/dev/null 2>&1 &
        victim=$!
        until (($(calendar) - from >= play)); do
            kill -0 "$victim" 2>/dev/null || { echo "The game ended before it was killed."; exit 1; }
            sleep 0.05
        done
        kill -KILL "$victim"
        { wait "$victim"; } 2>/dev/null || true
        after=$(countdown)
        played=$(($(calendar) - from)) moved=$((before - after))
        all_played=$((all_played + played)) all_moved=$((all_moved + moved))
        verdict=kept
        if ((moved < played / 60 - 1 || moved > (played + 59) / 60 + 1)); then
            verdict=wrong faults=$((faults + 1))
        fi
        echo "Killed ${place//_/ } after ${play} s: ${played} s of play in all, the countdown" \
            "moved ${moved} min ($before to $after), $verdict."
    done
done
echo "In all: ${all_played} s of play, and the countdown moved ${all_moved} min."
((faults == 0)) || exit 1
