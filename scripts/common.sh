# Shared by ./play and ./run-tests: installs what is missing and builds the game in build/.
# Sourced, not run; expects to be in the repository's root folder.

# Installs the given Debian packages that are not installed yet: with apt-get when root,
# otherwise by printing the line to run and stopping.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Some packages are missing. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..."
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What the build needs on a fresh Debian 12; the Times New Roman of the board comes from its
# metric twin in fonts-liberation.
BUILD_PACKAGES=(g++ make cmake libgtest-dev qt6-base-dev fonts-liberation)
# What the tests need besides: the desktop validators, the Debian package tools, an X
# server with a session bus and an AT-SPI client for the screen-reader check; clang with its
# fuzzer runtime; Google Benchmark.
TEST_PACKAGES=(desktop-file-utils appstream dpkg-dev xvfb x11-utils xdotool dbus-daemon
    at-spi2-core python3-pyatspi clang libclang-rt-14-dev libbenchmark-dev)

# Configures and builds into `$1` (default build/) with the given extra CMake options, printing
# nothing unless something fails. With BUILD_TARGET set, builds only that target.
build_game() {
    local dir=${1:-build}
    shift || true
    local log="$dir/build.log"
    mkdir -p "$dir"
    if ! { cmake -S . -B "$dir" "$@" &&
        cmake --build "$dir" -j "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}; } >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "The build failed; the whole log is in $log." >&2
        exit 1
    fi
}
