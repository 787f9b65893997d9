# Shared by ./run, ./test, .ci/run and the walks in scripts/, which call these from the root of the repository.

# install_packages [LIST]: installs whatever LIST (packages.txt) names and this machine lacks.
install_packages() {
    local wanted missing
    wanted=$(grep -v -e '^#' -e '^$' "${1:-packages.txt}" | sort)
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

# start_display FOLDER [NUMBER [SIZE]]: starts an X server of 1280 x 800, or of SIZE, on display NUMBER, or on whatever
# number is free, and exports DISPLAY. Leaves the server's pid in xvfb, its log in FOLDER; returns 1 when it does not
# come up in 20 s. It does not reset when its last client leaves, which a killed program may be, so that the next one
# always connects.
start_display() {
    local folder=$1 number=${2:+:$2} size=${3:-1280x800}
    Xvfb $number -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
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

# --- For the walks (scripts/main_road, scripts/book_walk), which drive a program in a window as a child would. A walk
# keeps the pid of that program in `app` (empty while none runs), its log in `log`, the sound that it plays in the file
# `played`, and defines `fail WHAT`, which tells what went wrong and ends the walk.

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# await SECONDS WHAT COMMAND...: polls COMMAND until it succeeds; fails with WHAT once SECONDS have passed, or at once
# when the program ended meanwhile.
await() {
    local seconds=$1 what=$2
    local deadline=$(($(now_ms) + seconds * 1000))
    shift 2
    until "$@"; do
        [ -z "$app" ] || kill -0 "$app" 2>/dev/null || fail "the program ended while waiting for $what"
        [ "$(now_ms)" -lt "$deadline" ] || fail "no $what within $seconds s"
        sleep 0.1
    done
}

# The log tells what the program has done; a step looks only at what was logged since the last mark.
mark_log() { mark=$(wc -l <"$log"); }
logged() { tail -n +$((mark + 1)) "$log" | grep -F -- "$1" >/dev/null; } # no -q: an early exit would break the pipe
await_logged() { await "${2:-15}" "\"$1\" in the log" logged "$1"; }

tap() { xdotool mousemove "$1" "$2" click 1; }

# What the sound device played, as 32-bit float stereo frames at 44100 a second.
frame_bytes=8
frames_per_second=44100
played_size() { stat -c %s "$played" 2>/dev/null || echo 0; }
rms_of_stat() { awk '/^RMS +amplitude/ {print $3}'; }
# loudness FROM TO: the RMS amplitude of what was played between two sizes of the file.
loudness() {
    dd if="$played" iflag=skip_bytes,count_bytes skip="$1" count=$(($2 - $1)) status=none |
        sox -t raw -r $frames_per_second -e floating-point -b 32 -c 2 - -n stat 2>&1 | rms_of_stat
}

# end_all PID...: ends each of these processes, a walk's own, at once.
end_all() {
    for pid in "$@"; do
        [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}

# --- For the benchmarks (scripts/bench, scripts/program_figures), which print one row for each figure.

load() { cut -d ' ' -f 1 /proc/loadavg; }
# per N: what stands on the standard input, divided by N; "none" stays "none".
per() { awk -v n="$1" '{ if ($1 ~ /^-?[0-9.]+([eE][-+]?[0-9]+)?$/) printf "%.4g\n", $1 / n; else print "none" }'; }
# reckon A -|/ B: the difference or the ratio, or "none" when either is no number.
reckon() {
    awk -v a="$1" -v op="$2" -v b="$3" 'BEGIN {
        number = "^-?[0-9.]+([eE][-+]?[0-9]+)?$"
        if (a !~ number || b !~ number || (op == "/" && b == 0)) print "none"
        else printf "%.4g\n", op == "/" ? a / b : a - b
    }'
}

# bench_row FIGURE le|lt|eq|info TARGET UNIT VALUE COPY: a row of the table, with the load of the machine now and
# whether VALUE meets the target, as tab-separated fields. A VALUE that is no number fails.
bench_row() {
    awk -v figure="$1" -v op="$2" -v target="$3" -v unit="$4" -v value="$5" -v copy="$6" -v load="$(load)" 'BEGIN {
        numeric = value ~ /^-?[0-9.]+([eE][-+]?[0-9]+)?$/
        if (op == "info") verdict = "-"
        else if (!numeric) verdict = "FAIL"
        else if (op == "le") verdict = value + 0 <= target + 0 ? "pass" : "FAIL"
        else if (op == "lt") verdict = value + 0 < target + 0 ? "pass" : "FAIL"
        else verdict = value + 0 == target + 0 ? "pass" : "FAIL"
        sign = op == "le" ? "<= " : op == "lt" ? "< " : op == "eq" ? "= " : ""
        shown = numeric ? sprintf("%.4g", value) : value
        if (copy ~ /^[0-9.]+$/) copy = sprintf("%.3g", copy)
        printf "%s\t%s\t%s\t%s ms\t%s\t%s\n", figure, op == "info" ? "-" : sign target " " unit, shown " " unit,
            copy, load, verdict
    }'
}

# bench_table FILE: the rows of FILE under their headings, in columns; fails if any row failed.
bench_table() {
    { printf 'figure\ttarget\tmedian\tframe copy\tload\t\n'; cat "$1"; } | column -t -s $'\t'
    echo "targets met: $(grep -c $'\tpass$' "$1" || true), missed: $(grep -c $'\tFAIL$' "$1" || true)"
    ! grep -q $'\tFAIL$' "$1"
}
