#!/usr/bin/env bash
# Damages a played data folder in many ways, starts the game on each copy and tells what it kept.
# Every start must reach the hub; the club must survive whatever one store still holds,
# and when the game has to begin a new club it must say so in its log. Exits non-zero otherwise.
set -uo pipefail
cd "$(dirname "$0")/../.."
lab=build/release/hockey-lab
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
base=$work/base pictures=$work/pictures

# The league matches the club has played this season, as the hub's table card lists it.
played_in() { sed -n 's|^text "\([0-9]*\)"  .*/Record/Played/Value$|\1|p' "$1" | tail -n 1; }
# The hub's cash and the packs waiting in its slots, as one line.
purse_in() {
    local listed cash packs
    listed=$(cat "$1")
    cash=$(sed -n 's|^text "\([0-9,]*\)"  .*/Balances/Cash/Amount$|\1|p' <<<"$listed" | tail -n 1)
    packs=$(grep -c '/RewardSlots/Slot[0-9]*/Pack/' <<<"$listed")
    echo "$cash cash, $packs pack lines"
}

if ! $lab drive scripts/damage/prepare.drive --data-dir "$base" --out "$pictures" >"$work/prepare.log" 2>&1; then
    echo "The folder could not be prepared:"
    tail -n 20 "$work/prepare.log"
    exit 1
fi
played=$(played_in "$work/prepare.log")
purse=$(purse_in "$work/prepare.log")

# --- Helpers: each works on the copy in $case (its stores are $device and $cloud).

sql() { sqlite3 "$1" "$2" >/dev/null; }

# Inverts one bit of a record at a byte offset (negative: from its end).
flip() {
    local store=$1 identifier=$2 at=$3 blob=$work/blob size byte
    sqlite3 "$store" "SELECT writefile('$blob', data) FROM records WHERE identifier = '$identifier'" >/dev/null
    size=$(stat -c %s "$blob")
    ((at < 0)) && at=$((size + at))
    byte=$(od -An -tu1 -j "$at" -N1 "$blob" | tr -d ' ')
    # shellcheck disable=SC2059
    printf "$(printf '\\%03o' $((byte ^ 8)))" | dd of="$blob" bs=1 seek="$at" conv=notrunc status=none
    sqlite3 "$store" "UPDATE records SET data = readfile('$blob') WHERE identifier = '$identifier'"
}

set_record() { sql "$1" "UPDATE records SET data = $3 WHERE identifier = '$2'"; }

random_record() {
    head -c "$3" /dev/urandom >"$work/blob"
    sql "$1" "UPDATE records SET data = readfile('$work/blob') WHERE identifier = '$2'"
}

# The bytes of another record, with that record's checksum: a sound stream of the wrong class.
other_class() {
    sql "$1" "UPDATE records SET (data, crc) =
        (SELECT data, crc FROM records WHERE identifier = '$3') WHERE identifier = '$2'"
}

# Writes the economy's record anew from an SQL expression of its data, with the CRC-32 of the new
# bytes (the one that gzip ends its output with), so that only what the bytes say can tell.
set_purse() {
    local store=$1 expression=$2 blob=$work/blob crc
    sqlite3 "$store" "SELECT writefile('$blob', $expression) FROM records WHERE identifier = '@economy'" >/dev/null
    crc=$(gzip -c "$blob" | tail -c 8 | head -c 4 | od -An -tu4 | tr -d ' ')
    sqlite3 "$store" "UPDATE records SET data = readfile('$blob'), crc = $crc WHERE identifier = '@economy'"
}

# Puts the text in place of one value of the economy's record, named by its path: a number, a
# quoted string, or what JSON has no way of saying, as NaN.
set_value() {
    set_purse "$1" "replace(json_set(data, '\$.$2', 'VALUE'), char(34) || 'VALUE' || char(34), '$3')"
}

# The economy's record as a field nested so many brackets deep.
nest() {
    set_purse "$1" "'{' || char(34) || 'items' || char(34) || ':' ||
        replace(hex(zeroblob($2)), '00', '[') || replace(hex(zeroblob($2)), '00', ']') || '}'"
}

garbage_file() { head -c "$2" /dev/urandom >"$1"; }

zero_page() { dd if=/dev/zero of="$1" bs=4096 seek="$2" count=1 conv=notrunc status=none; }

# --- The kinds of damage, and what each must keep: "club" (with the camera chosen in the
# tutorial, the cash and the packs in the slots, and a cloud that still holds the club and the purse
# afterwards), "purse" (the club, with new balances and items, and the game says so), or "anew" (a
# new club, and the game says so).
kinds=(
    "club|the club's record with a bit flipped near its start|flip \$device franchise 60"
    "club|the club's record with a bit flipped in its middle|flip \$device franchise 3000"
    "club|the club's record with a bit flipped in its zero tail|flip \$device franchise -10"
    "club|the club's record as random bytes|random_record \$device franchise 16384"
    "club|the club's record as NULL|set_record \$device franchise NULL"
    "club|the club's record as an integer|set_record \$device franchise 7"
    "club|the club's record as text|set_record \$device franchise \"'hello'\""
    "club|the club's record empty|set_record \$device franchise \"X''\""
    "club|the club's record cut short|set_record \$device franchise 'substr(data, 1, 700)'"
    "club|the club's record without its checksum|sql \$device \"UPDATE records SET crc = NULL WHERE identifier = 'franchise'\""
    "club|the club's record with a wrong checksum|sql \$device \"UPDATE records SET crc = crc + 1 WHERE identifier = 'franchise'\""
    "club|the club's record holding the settings, checksum and all|other_class \$device franchise Settings"
    "club|the club's record holding the statistics, checksum and all|other_class \$device franchise UserStats"
    "club|the settings with a bit flipped|flip \$device Settings 200"
    "club|the settings as NULL|set_record \$device Settings NULL"
    "club|the settings as random bytes|random_record \$device Settings 2048"
    "club|the settings holding the club, checksum and all|other_class \$device Settings franchise"
    "club|the statistics as an integer|set_record \$device UserStats 3"
    "club|the economy with a bit flipped|flip \$device @economy 100"
    "club|the economy as NULL|set_record \$device @economy NULL"
    "club|the economy cut short, checksum and all|set_purse \$device 'substr(data, 1, 700)'"
    "club|the economy with a balance as text, checksum and all|set_value \$device purses.Cash.balance '\"lots\"'"
    "club|the economy with a balance as a list, checksum and all|set_value \$device purses.Pucks.balance '[25]'"
    "club|the economy with a balance of NaN, checksum and all|set_value \$device purses.Cash.balance NaN"
    "club|the economy nested 100,000 brackets deep, checksum and all|nest \$device 100000"
    "club|the economy with a negative balance, checksum and all|set_value \$device purses.Pucks.balance -5"
    "club|the economy with a huge balance, checksum and all|set_value \$device purses.Cash.balance 1e308"
    "club|the economy with a balance beyond 64 bits, checksum and all|set_value \$device purses.Cash.balance 18446744073709551611"
    "club|the economy with a balance above its maximum, checksum and all (brought down to it)|set_value \$device purses.FreeRewards.balance 2"
    "club|the economy with its time far ahead, checksum and all|set_value \$device latestTime 9000000000000000000"
    "club|the economy with a pack's order far back, checksum and all|set_value \$device items[1].orderedAt -9000000000000000000"
    "purse|the economy damaged on the device and in the cloud|set_value \$device purses.Cash.balance '\"lots\"'; set_value \$cloud purses.Pucks.balance -5"
    "purse|the economy with a bit flipped on the device and cut short in the cloud|flip \$device @economy 100; set_purse \$cloud 'substr(data, 1, 700)'"
    "club|every record of the device as NULL|sql \$device 'UPDATE records SET data = NULL'"
    "club|the device's profile row deleted|sql \$device 'DELETE FROM profiles'"
    "club|the profile without its data id|sql \$device 'UPDATE profiles SET data_id = NULL'"
    "club|the profile's progress set back to 0|sql \$device 'UPDATE profiles SET system = 0, uploading = 0'"
    "club|the profile's progress set far ahead|sql \$device 'UPDATE profiles SET system = 999'"
    "club|the current user naming nobody|sql \$device \"UPDATE settings SET value = 'nobody' WHERE key = 'user'\""
    "club|the current user deleted|sql \$device \"DELETE FROM settings WHERE key = 'user'\""
    "club|every device setting deleted|sql \$device 'DELETE FROM settings'"
    "club|the cloud's users row deleted|sql \$cloud 'DELETE FROM users'"
    "club|the cloud's copy of the club with a bit flipped|flip \$cloud franchise 3000"
    "club|the cloud's copy of the club as NULL|set_record \$cloud franchise NULL"
    "club|the cloud's store deleted|rm \$cloud"
    "club|the cloud's store as random bytes|garbage_file \$cloud 65536"
    "club|the cloud's store with a page of zeros|zero_page \$cloud 2"
    "club|a stray log of random bytes beside the device's store|garbage_file \$device-wal 8192"
    "club|the lock file as random bytes|garbage_file \$folder/lock 100"
    "anew|the club's record damaged on the device and in the cloud|set_record \$device franchise 7; set_record \$cloud franchise NULL"
    "anew|the club's record holding the settings on the device and in the cloud|other_class \$device franchise Settings; other_class \$cloud franchise Settings"
    "club|the club's record deleted from the device|sql \$device \"DELETE FROM records WHERE identifier = 'franchise'\""
    "club|every record deleted from the device|sql \$device 'DELETE FROM records'"
    "club|the device's records table dropped|sql \$device 'DROP TABLE records'"
    "club|the club's record renamed on the device|sql \$device \"UPDATE records SET identifier = 'franchise2' WHERE identifier = 'franchise'\""
    "club|the club's record given to another user on the device|sql \$device \"UPDATE records SET user = 'someone' WHERE identifier = 'franchise'\""
    "club|the economy deleted from the device|sql \$device \"DELETE FROM records WHERE identifier = '@economy'\""
    "anew|the club's record deleted from the device and damaged in the cloud|sql \$device \"DELETE FROM records WHERE identifier = 'franchise'\"; flip \$cloud franchise 3000"
    "club|the club's record lost between the cloud's taking of an upload and the device's note of it|sql \$device \"UPDATE profiles SET uploading = system + 1; DELETE FROM records WHERE identifier = 'franchise'\"; sql \$cloud 'UPDATE users SET system = system + 1'"
    "club|the club's record lost with the device's progress one ahead of the cloud's|sql \$device \"UPDATE profiles SET system = system + 1, uploading = system + 1; DELETE FROM records WHERE identifier = 'franchise'\""
    "club|the club's record listed as deleted on the device|sql \$device \"INSERT INTO erased SELECT user, 'franchise' FROM profiles\""
    "club|every record listed as deleted on the device|sql \$device 'INSERT OR IGNORE INTO erased SELECT user, identifier FROM records'"
    "club|the cloud's save a step ahead and without the club's record|sql \$cloud \"UPDATE users SET system = system + 1; DELETE FROM records WHERE identifier = 'franchise'\""
    "club|the device's store deleted|rm \$device"
    "club|the device's store as random bytes|garbage_file \$device 65536"
    "club|the device's store with a page of zeros|zero_page \$device 2"
)

declare -A counts=()
failures=0
printf '%-6s %-8s %-6s %-6s %s\n' "Kept" "Camera" "Purse" "Cloud" "Damage"
for entry in "${kinds[@]}"; do
    IFS='|' read -r expected description damage <<<"$entry"
    case=$work/case
    rm -rf "$case" && cp -r "$base" "$case"
    folder=$case/tolvane device=$folder/device.db cloud=$folder/cloud.db
    eval "$damage"

    report=$($lab drive scripts/damage/check.drive --data-dir "$case" --out "$pictures" 2>&1)
    status=$?
    now=$(played_in - <<<"$report")
    said=$(grep -c "a new club begins" "$case/hockey.log" 2>/dev/null)
    camera=kept
    grep -q "CameraFollowType" <<<"$report" && camera=lost
    wallet=kept
    [[ $(purse_in - <<<"$report") == "$purse" ]] || wallet=lost
    # New balances and items must be told of, in the log and by the hub.
    if [[ $wallet == lost ]] && grep -q "new ones take their place" "$case/hockey.log" &&
        grep -q '^text "New balances"  .*GenericErrorPopup' <<<"$report"; then
        wallet=anew
    fi
    taught=$(grep -c "Usage Goal: TutorialStartMatch" "$case/hockey.log" 2>/dev/null)
    # A new club begins with the tutorial, so the hub does not come.
    if ((said > 0)) && grep -q "the time ran out\|Played/Value" <<<"$report"; then
        kept=anew
    elif [[ -z $now ]] && ((taught > 0)); then
        kept=silent
    elif [[ -z $now ]]; then
        kept=failed
    elif ((now == played)); then
        kept=club
    elif ((said > 0)); then
        kept=anew
    else
        kept=silent
    fi
    [[ $kept == club && $wallet == anew ]] && kept=purse
    [[ ($kept == club || $kept == purse) && $status -ne 0 && $camera == kept ]] && kept=failed
    # What the start left in the cloud must bring the club back to a device that has lost its store,
    # and the purse too, unless it began anew.
    backup=-
    if [[ $kept == club || $kept == purse ]]; then
        rm -f "$device" "$device-wal" "$device-shm"
        again=$($lab drive scripts/damage/check.drive --data-dir "$case" --out "$pictures" 2>&1)
        backup=lost
        [[ $(played_in - <<<"$again") == "$played" &&
            ($kept == purse || $(purse_in - <<<"$again") == "$purse") ]] && backup=kept
    fi

    counts[$kept]=$((${counts[$kept]:-0} + 1))
    [[ $kept == club ]] && counts[camera-$camera]=$((${counts[camera-$camera]:-0} + 1))
    [[ $kept == club ]] && counts[purse-$wallet]=$((${counts[purse-$wallet]:-0} + 1))
    [[ $kept == club || $kept == purse ]] && counts[cloud-$backup]=$((${counts[cloud-$backup]:-0} + 1))
    mark=""
    if [[ $kept != "$expected" ]] ||
        [[ $kept == club && ($camera == lost || $wallet == lost || $backup == lost) ]] ||
        [[ $kept == purse && ($camera == lost || $backup == lost) ]]; then
        mark="  <- expected $expected"
        failures=$((failures + 1))
    fi
    printf '%-6s %-8s %-6s %-6s %s%s\n' "$kept" "$camera" "$wallet" "$backup" "$description" "$mark"
    [[ -n $mark && -n ${DAMAGE_VERBOSE:-} ]] && tail -n 8 <<<"$report"
done

# A second copy started on the folder in use is turned away, and leaves the first one's log alone.
case=$work/case
rm -rf "$case" && cp -r "$base" "$case"
SDL_VIDEODRIVER=offscreen build/release/hockey --data-dir "$case" >/dev/null 2>&1 &
first=$!
sleep 3
cp "$case/hockey.log" "$work/first.log"
if SDL_VIDEODRIVER=offscreen build/release/hockey --data-dir "$case" >/dev/null 2>&1; then
    echo "A second copy of the game was let in."
    failures=$((failures + 1))
elif ! cmp -s "$work/first.log" <(head -c "$(stat -c %s "$work/first.log")" "$case/hockey.log"); then
    echo "A second copy of the game, turned away, replaced the first one's log."
    failures=$((failures + 1))
else
    echo "A second copy of the game was turned away, and the first one's log kept."
fi
kill "$first" 2>/dev/null
wait "$first" 2>/dev/null

echo
kept=$((${counts[club]:-0} + ${counts[purse]:-0}))
echo "${#kinds[@]} kinds of damage: ${counts[club]:-0} kept the club (${counts[camera-kept]:-0} the camera" \
    "and ${counts[purse-kept]:-0} the purse too), ${counts[purse]:-0} kept the club with a new purse" \
    "and said so, ${counts[anew]:-0} began a new club and said so;" \
    "$((${counts[silent]:-0} + ${counts[purse-lost]:-0})) lost the club or the purse without a word," \
    "${counts[failed]:-0} did not start. The cloud kept the club for ${counts[cloud-kept]:-0} of the" \
    "$kept that kept it."
((failures == 0))
