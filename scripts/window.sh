#!/usr/bin/env bash
# Plays the game in a real window on a virtual display, by keys alone, from an empty data folder:
# the tutorial's first minute, the pause menu, the club's founding, the team screen, the hub's tabs
# from its page, the locked online tab, the free rewards and an advert watched for one, the energy
# popup with every bottle full, the play-offs' tab, leaving by the hub's exit popup, and a second
# start that must open on the hub. It takes a picture at each step.
# Needs Xvfb, xdotool and ImageMagick's import. Usage: scripts/window.sh [PICTURE FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in Xvfb xdotool import; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: install the Debian packages xvfb, xdotool and imagemagick." >&2
        exit 1
    fi
done
out=${1:-build/release/pictures/window}
mkdir -p "$out"
folder=$(mktemp -d)
display=:$((90 + RANDOM % 100))
export DISPLAY=$display

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
game=
trap 'kill $game $server 2>/dev/null || true; rm -rf "$folder"' EXIT
sleep 1

start() {
    build/release/hockey --data-dir "$folder" --size 1280x720 >"$folder/stderr" 2>&1 &
    game=$!
}
shot() { import -window root "$out/$1.png"; }
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }
press() {
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.3
    done
}

start
# Past the splash and the match's intro, on a machine that may be busy.
sleep 14
shot 1-skating-lesson
hold w 1.5
sleep 1.5
shot 2-passing-lesson
press j
sleep 2.5
hold w 2
sleep 1
shot 3-shooting-lesson
press k
# The rest of the minute: up the ice, shots, passes and checks.
for _ in $(seq 12); do
    xdotool keydown w
    sleep 1.2
    hold d 0.5
    press k
    xdotool keyup w
    press j l
done
shot 4-a-minute-in

press Escape
sleep 1
shot 5-paused
press Left Down Down Return
sleep 1
shot 6-leave-the-tutorial
press Right Return
sleep 6
shot 7-club-founding
press Down Down Down Down Down Return
sleep 0.5
press Return
sleep 4
shot 8-hub
press Return
sleep 2.5
shot 9-team-screen
press Escape
sleep 1.5
# The modes' tabs by the arrows: up from the page's main card to its tab, and along the row to
# the play-offs and to the online tab, which, locked, says how it opens.
press Up
shot 10-up-to-the-tabs
press Right Return
sleep 1.5
shot 11-play-offs-tab
press Right Return
sleep 1.5
shot 12-online-locked
press Left Left Return
sleep 1
# The free rewards by their button beside the tabs, opened on the ladder's advert: one watched to
# its end, and the mark by the next one once the first has been paid.
press Left Return
sleep 1.5
shot 13-free-rewards
press Return
sleep 7
press Escape
sleep 5
shot 14-after-the-advert
press Escape
sleep 1
# Every bottle is full: the energy popup sells no refill.
press Down Down Down Return
sleep 1.5
shot 15-energy-full
press Escape
sleep 1
press Escape
sleep 1
shot 16-leave-the-game
press Right Return
sleep 3
if kill -0 "$game" 2>/dev/null; then
    echo "The game did not leave from its exit popup."
    exit 1
fi

start
sleep 8
shot 17-back-on-the-hub
kill "$game"
grep -E ' (warning|error): ' "$folder/hockey.log" || true
echo "Pictures in $out"
