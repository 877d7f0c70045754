# What the scripts share. Sourced, never run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export LC_ALL=C.UTF-8
# Clang builds this tree about three times as fast as GCC does.
export CXX=${CXX:-clang++-16}

# Installs whatever scripts/packages.txt lists and the machine lacks; with nothing missing, asks for nothing.
install_packages() {
    local package missing=() sudo=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE ARGUMENT]...
configure() {
    install_packages
    [[ -f $1/build.ninja ]] || cmake -S "$root" -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}

# build_optimised [TARGET]...
build_optimised() {
    configure "$root/build" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$root/build" --target "$@"
}

cpp_sources() {
    find "$root"/{src,tools,tests,bench} -name '*.cpp' -o -name '*.h'
}
