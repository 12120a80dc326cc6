# Shared by ./play, ./check and ./bench. They source it from the project's root.

# Installs the Debian packages of tools/packages.txt that are missing. With "check", also those that only it needs.
install_packages() {
    local last='/^\[check\]/,$d' missing=() package
    [[ ${1:-} == check ]] && last='/^\[/d'
    local packages
    mapfile -t packages < <(sed -e '/^#/d' -e "$last" tools/packages.txt)

    if ! command -v apt-get >/dev/null; then
        command -v clang++-19 >/dev/null && return
        echo "Install your system's versions of these Debian packages, then try again: ${packages[*]}" >&2
        exit 1
    fi

    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} == 0)) && return

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Install these packages as root, then try again: ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: builds into build/PRESET. Its chatter goes to the error stream.
build() {
    local preset=$1
    shift
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
    ninja -C "build/$preset" "$@" >&2
}
