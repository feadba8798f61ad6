# Sourced by scripts/play and scripts/test: installs what is missing, and builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mapfile -t packages < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")

is_debian_12() {
    grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release
}

missing_packages() {
    comm -23 <(printf '%s\n' "${packages[@]}" | sort) \
             <(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "${packages[@]}" 2> /dev/null |
               sed -n 's/^installed //p' | sort)
}

install_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    (( ${#missing[@]} > 0 )) || return 0

    if (( EUID != 0 )); then
        if ! command -v sudo > /dev/null; then
            echo "Marovane needs these packages, and without sudo they cannot be installed from here. As root, run:"
            echo "apt-get install ${missing[*]}"
            exit 1
        fi
        as_root=(sudo)
    fi

    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

configure() {
    local preset=$1
    [[ ! -f $root/build/$preset/build.ninja ]] || return 0
    if is_debian_12; then
        cmake -S "$root" --preset "$preset"
        return
    fi

    echo "This is not Debian 12, so nothing was installed. Marovane needs your distribution's counterparts of:"
    echo "${packages[*]}" | fold --spaces --width=100
    cmake -S "$root" --preset "$preset" -DCMAKE_CXX_COMPILER="${CXX:-$(command -v clang++-19 || echo clang++)}"
}

# build PRESET [TARGET]
build() {
    if is_debian_12; then
        install_packages
    fi
    configure "$1"
    cmake --build "$root/build/$1" --target "${2:-all}"
}
