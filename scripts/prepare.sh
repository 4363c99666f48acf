# Sourced by ./play, ./check and .ci/run, from the root of the repository.

# Installs those of packages.txt that are missing.
install_packages() {
    local wanted missing
    wanted=$(grep -v '^#' packages.txt | sort)
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        command -v clang++-19 >/dev/null && command -v cmake >/dev/null && return
        printf 'Without apt, install what these Debian packages hold:\n%s\n' "$wanted" >&2
        exit 1
    fi
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ -z "$missing" ] && return

    echo "Installing" $missing
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" = 0 ] || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
    cmake --build "build/$preset" --target "$@"
}

# Runs the commands on standard input, a line each, side by side. Shows the output of those that
# fail, and fails if any does.
run_all() {
    xargs -d '\n' -P "$(nproc)" -I '{}' bash -c '
        output=$(timeout 1800 bash -c "$1" 2>&1) && exit
        printf "FAILED: %s\n%s\n" "$1" "$(tail -n 80 <<<"$output")"
        exit 1' _ '{}'
}

# run_tests PRESET [GOOGLETEST FILTER]: the three test programs, each split over the cores.
run_tests() {
    local folder=build/$1 filter=${2:-*} reports=build/$1/test-reports shards=$(($(nproc) * 2)) status=0
    rm -rf "$reports"
    for program in game-tests sdk-tests engine-tests; do
        for ((shard = 0; shard < shards; ++shard)); do
            echo "GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard $folder/$program --gtest_brief=1" \
                "--gtest_filter='$filter' --gtest_output=xml:$reports/$program-$shard.xml"
        done
    done | run_all || status=1

    sed -n 's/^<testsuites tests="\([0-9]*\)" failures="\([0-9]*\)".*/\1 \2/p' "$reports"/*.xml |
        awk '{ ran += $1; failed += $2 } END { print ran - failed " passed, " failed + 0 " failed" }'
    return $status
}
