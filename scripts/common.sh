# Shared by the scripts beside it. All that it prints goes to standard error, which leaves the output to the game.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

# packages_of GROUP...
packages_of() {
    awk -v groups=" $* " '
        /^# \[/ { gsub(/[^a-z]/, ""); wanted = index(groups, " " $0 " "); next }
        wanted && /^[a-z]/' "$root/scripts/packages.txt"
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID-}" = debian ] && [ "${VERSION_ID-}" = 12 ])
}

# install_packages GROUP...
install_packages() {
    local package missing=() as_root=()
    for package in $(packages_of "$@"); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed. The build needs what Debian calls: ${missing[*]}" >&2
        return 0
    fi

    echo "Installing: ${missing[*]}" >&2
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "There is no sudo: install them as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    # One unreachable source fails the update, though the others may have everything.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET
configure() {
    (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null)
}

# build PRESET TARGET
build() {
    configure "$1"
    cmake --build "$root/build/$1" --target "$2" >&2
}
