# Shared by ./run, ./test and .ci/run, which call these from the root of the repository.

# Installs whatever packages.txt names and this machine lacks.
install_packages() {
    local wanted missing
    wanted=$(grep -v -e '^#' -e '^$' packages.txt | sort)
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort))
    [ -n "$missing" ] || return 0

    local as_root=()
    echo "Installing the missing packages:" $missing >&2
    if [ "$(id -u)" -ne 0 ]; then
        echo "This goes through sudo, which may ask for your password." >&2
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing >&2
}

# build PRESET [OPTIONS...]: configures the preset on first use, then builds it.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" "$@" >&2
}

# Runs clang-format with the given options over every C++ file.
format_sources() {
    find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 -n 32 -P "$(nproc)" clang-format "$@"
}

# start_display FOLDER [NUMBER]: starts an X server of 1280 x 800 on display NUMBER, or on whatever number is free,
# and exports DISPLAY. Leaves the server's pid in xvfb, its log in FOLDER; returns 1 when it does not come up in 20 s.
start_display() {
    local folder=$1 number=${2:+:$2}
    Xvfb $number -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 200); do
        [ ! -s "$folder/display" ] || break
        sleep 0.1
    done
    [ -s "$folder/display" ] || return 1
    export DISPLAY=:$(head -n 1 "$folder/display")
}

# await_drawn SHOT.png [PID]: takes screenshots for up to 20 s until one has 200 colours or more, as a drawn picture
# has, and prints that count; returns 1 when none has, or when the process PID ended meanwhile.
await_drawn() {
    local shot=$1 pid=${2:-} colours=0
    for _ in $(seq 40); do
        [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || return 1
        import -window root "$shot"
        colours=$(identify -format '%k' "$shot")
        [ "$colours" -lt 200 ] || break
        sleep 0.5
    done
    echo "$colours"
    [ "$colours" -ge 200 ]
}
