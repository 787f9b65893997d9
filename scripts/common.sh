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
