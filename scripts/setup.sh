# Shared by ./play and ./check: the packages that the build needs, and how to get them.

game_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    fonts-yanone-kaffeesatz fonts-paratype fonts-noto-cjk
    nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev libfmt-dev libcli11-dev
    libembree-dev libglm-dev libcairo2-dev libstb-dev libpng-dev libjpeg-dev libtbb-dev libfreetype-dev
    libfluidsynth-dev musescore-general-soundfont-small libmp3lame-dev
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev clang-format xvfb xdotool libgl1-mesa-dri
    clang-16 libclang-rt-16-dev llvm-16
)

step() { printf '\n== %s\n' "$*"; }

# Installs those of the given Debian packages that are missing. Elsewhere it names them, until a build exists.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [ -f build/release/build.ninja ] ||
            printf 'This is not a Debian system. Dunmarrow needs what Debian packages as:\n  %s\n' "$*"
        return
    fi

    local installed package missing=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Install these packages as root, then run this again: ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    step "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
