# Shared by the scripts: the Debian packages the project needs, installed when
# missing, and a private X server for whatever needs a display.

# Everything the build, the program and the tests need on a fresh Debian 12.
DRILL_PACKAGES=(
    cmake ninja-build g++ pkgconf
    libgtest-dev libbenchmark-dev
    qt6-base-dev libgl-dev
    fonts-ipafont-gothic
    xvfb xauth xclip x11-utils imagemagick
    desktop-file-utils appstream devscripts dpkg-dev file
    dbus-daemon at-spi2-core python3-pyatspi xdotool
    # The Windows program: cross compiler, Qt's source and host tools, Wine, the MSI tools.
    g++-mingw-w64-x86-64-posix googletest qt6-base-dev-tools dpkg-dev
    wine wine64 wixl msitools python3 binutils
)

# Installs the packages named, or DRILL_PACKAGES, that are not installed yet.
drill_install_missing() {
    local wanted=("$@")
    [ ${#wanted[@]} -gt 0 ] || wanted=("${DRILL_PACKAGES[@]}")
    local missing=()
    local pkg
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Starts Xvfb at 96 dpi on a free display and exports DISPLAY; stops it on exit.
drill_start_xvfb() {
    local fd_file
    fd_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
    DRILL_XVFB_PID=$!
    local tries=0
    while [ ! -s "$fd_file" ] && [ $tries -lt 100 ]; do sleep 0.05; tries=$((tries + 1)); done
    export DISPLAY=":$(head -n1 "$fd_file")"
    rm -f "$fd_file"
    trap 'kill "$DRILL_XVFB_PID" 2>/dev/null' EXIT
}

# Prints the geometry (WxH+X+Y) of the program's window on $DISPLAY; nothing
# while it is not shown. Matched by window class: the title is not ASCII, and
# xwininfo cannot print it under the C locale.
drill_window_geometry() {
    xwininfo -root -tree 2>/dev/null | grep -m1 '("polygon-angle-drill" "polygon-angle-drill")' |
        grep -o '[0-9]*x[0-9]*+[0-9-]*+[0-9-]*' | head -n1
}
