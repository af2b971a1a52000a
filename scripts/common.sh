# Shared by the scripts beside it. All that it prints goes to standard error, which leaves the output to the game.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
missing=() # The packages that are wanted and not known to be there.

has() { command -v "$1" >/dev/null; }

# packages_of GROUP...
packages_of() {
    awk -v groups=" $* " '
        /^# \[/ { gsub(/[^a-z]/, ""); wanted = index(groups, " " $0 " "); next }
        wanted && /^[a-z]/' "$root/scripts/packages.txt"
}

# install_packages GROUP...
# Never fails: what cannot be installed may be there by other means, and the build will find out.
install_packages() {
    local package as_root=()
    for package in $(packages_of "$@"); do
        # One word for each architecture that the package is known in.
        [[ $(dpkg-query -W -f ' ${db:Status-Status}' "$package" 2>/dev/null) == *" installed"* ]] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] && has apt-get || return 0

    if [ "$EUID" -ne 0 ]; then
        has sudo || { echo "There is no sudo, so these are not installed: ${missing[*]}" >&2; return 0; }
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    # One unreachable source fails the update, though the others may have everything.
    "${as_root[@]}" apt-get update -qq >&2 || true
    if "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2; then
        missing=()
    fi
}

cannot_start() {
    echo "The build cannot start. Install CMake 3.25 or later, a C++20 compiler and these packages," \
        "as Debian names them: ${missing[*]:-see scripts/packages.txt}" >&2
    exit 1
}

# configure PRESET
configure() {
    grep -qs "\"name\": *\"$1\"" "$root"/CMake*Presets.json || { echo "CMakePresets.json has no \"$1\"." >&2; exit 2; }

    # Given every time, so that a folder in which .ci/run has built does not stay strict.
    local strict="-DCMAKE_COMPILE_WARNING_AS_ERROR=${PELLMOOR_WARNINGS_AS_ERRORS:-OFF}"
    has cmake && (cd "$root" && cmake --preset "$1" "$strict" --log-level=WARNING >/dev/null) || cannot_start
}

# build PRESET TARGET
build() {
    configure "$1"
    # The tests and the benchmark are targets only where their libraries were found.
    cmake --build "$root/build/$1" -- -t query "$2" &>/dev/null || cannot_start
    cmake --build "$root/build/$1" --target "$2" >&2
}
