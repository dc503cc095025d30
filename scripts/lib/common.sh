# Shared by the scripts: the Debian packages the project needs, installed when
# missing, cleanups run however a script ends, and a private X server for
# whatever needs a display.

# Everything the build, the program and the tests need on a fresh Debian 12.
DRILL_PACKAGES=(
    cmake ninja-build g++ pkgconf ccache
    libgtest-dev libbenchmark-dev
    qt6-base-dev libgl-dev
    fonts-ipafont-gothic
    xvfb xauth xclip x11-utils imagemagick
    desktop-file-utils appstream devscripts dpkg-dev file xdg-utils
    dbus-daemon at-spi2-core python3-pyatspi xdotool
    # The Windows program: cross compiler, Qt's source and host tools, Wine, the MSI tools.
    g++-mingw-w64-x86-64-posix googletest qt6-base-dev-tools dpkg-dev
    wine wine64 wixl msitools python3 binutils
    # The browser edition and its checks in three engines.
    emscripten python3-fonttools python3-brotli fonts-noto-cjk xz-utils
    chromium firefox-esr webkit2gtk-driver locales curl poppler-utils
    # LibreOffice Writer pasting a worksheet's copy, and Calc the class's results table, driven
    # through UNO from Debian's Python.
    libreoffice-writer libreoffice-calc python3-uno
    # The fuzz targets of the core's readers: clang with libFuzzer and the sanitizers' runtimes.
    clang libclang-rt-14-dev
)

# What building the browser edition alone needs (Node.js and npm come with the machine).
DRILL_WEB_BUILD_PACKAGES=(cmake ninja-build ccache emscripten googletest python3-fonttools python3-brotli fonts-noto-cjk xz-utils)

# What building and running the fuzz targets needs (scripts/fuzz).
DRILL_FUZZ_PACKAGES=(cmake ninja-build ccache clang libclang-rt-14-dev)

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
    # A second run installing at the same time waits for the first one's lock.
    local wait_for_lock=(-o DPkg::Lock::Timeout=600)
    "${sudo[@]}" apt-get "${wait_for_lock[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait_for_lock[@]}" install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# Commands run when the script ends, the last registered first: at its end, at
# a failed step under set -e, on Ctrl+C, SIGTERM or a hang-up. One trap runs
# them all, so that no script's cleanup replaces another's. Appending keeps
# what is registered when a library sources this file again.
DRILL_EXIT_COMMANDS+=()

# Registers COMMAND, evaluated when the script ends; a failing one does not
# keep the others from running, nor changes the script's exit status.
drill_on_exit() {
    DRILL_EXIT_COMMANDS+=("$1")
    trap drill_run_exit_commands EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

drill_run_exit_commands() {
    # A second Ctrl+C must not cut the cleanup short.
    trap '' HUP INT TERM
    local i
    for ((i = ${#DRILL_EXIT_COMMANDS[@]} - 1; i >= 0; i--)); do
        eval "${DRILL_EXIT_COMMANDS[i]}" || true
    done
}

# A script's steps, each headed by its name and closed by how long it took:
# drill_step NAME before each, drill_step_done after the last.
drill_step() {
    drill_step_done
    DRILL_STEP_NAME=$1 DRILL_STEP_STARTED=$SECONDS
    echo "== $1"
}
drill_step_done() {
    [ -z "${DRILL_STEP_NAME:-}" ] || echo "== $DRILL_STEP_NAME took $((SECONDS - DRILL_STEP_STARTED)) s"
    DRILL_STEP_NAME=
}

# Stops the background process PID started by this shell in a session of its
# own (setsid), every process of its group with it, and waits for it, unless
# it has already ended and been waited for. The group has 30 s to run its
# cleanups on SIGTERM before it is killed.
drill_stop_session() {
    jobs -p | grep -qx "$1" || return 0
    kill -TERM -- "-$1" 2>/dev/null
    drill_wait_until 30 "process group $1 to end on SIGTERM" drill_has_ended "$1" 2>/dev/null ||
        kill -KILL -- "-$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

# Stops the background process PID started by this shell and waits for it,
# unless it has already ended and been waited for: its number may since
# belong to another process. What ignores SIGTERM for 5 s is killed.
drill_stop_child() {
    jobs -p | grep -qx "$1" || return 0
    kill "$1" 2>/dev/null
    drill_wait_until 5 "process $1 to end on SIGTERM" drill_has_ended "$1" 2>/dev/null || kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

# Runs COMMAND every 0.1 s until it succeeds, or until SECONDS (whole seconds)
# have passed by the clock; then says on standard error what was awaited and
# for how long, and fails. Waits are deadlines, never a count of tries: how
# long a try takes varies with the machine's load, and a first start that
# builds the font caches on a busy machine takes minutes. A condition that is
# more than one command goes in a function (or COMMAND is eval).
drill_wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$(($(drill_now_us) + seconds * 1000000))
    until "$@"; do
        if [ "$(drill_now_us)" -ge "$deadline" ]; then
            echo "gave up waiting for $what after $seconds s" >&2
            return 1
        fi
        sleep 0.1
    done
}

# Microseconds since the epoch, from the shell's clock without a process; the
# decimal point is the locale's.
drill_now_us() {
    echo "${EPOCHREALTIME//[!0-9]/}"
}

# Whether the process PID has ended (or was never there).
drill_has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Holds an exclusive lock on FILE until the script ends, so that runs sharing
# what FILE guards (a cache outside the work tree, filled by whichever clone
# gets there first) take turns; one that has to wait says so, once, on
# standard error, naming WHAT the other run is doing. The programs the script
# starts meanwhile hold the lock too: none may outlive it.
drill_lock() {
    local file=$1 what=$2 fd
    mkdir -p "$(dirname "$file")"
    exec {fd}>>"$file"
    flock -n "$fd" && return 0
    echo "Waiting for another run $what ($file)" >&2
    flock "$fd"
}

# Starts a Wine session for $WINEPREFIX that outlives the programs run in it:
# a persistent wineserver and Windows' system processes, so that each program
# started later spares their start-up (about 2 s). Makes the prefix on first
# use. Detached from the caller's session and streams, which the session would
# otherwise hold open after the caller has ended (CTest waits for a test's
# streams to close); its messages go to session.log in the prefix. A server
# left running for the prefix is ended first. drill_stop_wine ends the session.
# Our X servers have no window manager: Wine is told so, or it waits 2 s for
# one each time a window closes or hides.
drill_start_wine() {
    drill_stop_wine "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    local log=$WINEPREFIX/session.log
    setsid -w wineserver -p </dev/null >"$log" 2>&1 &&
        setsid -w wineboot -i </dev/null >>"$log" 2>&1 &&
        setsid -w wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >>"$log" 2>&1 ||
        { echo "Wine's session for $WINEPREFIX did not start:" >&2; tail -n 20 "$log" >&2; return 1; }
}

# The Windows suite's template prefix, beside $WINEPREFIX: a test's own prefix
# is a copy of it, made in 2 s where Wine takes 10 s or more to boot a new one.
drill_wine_prefix_template() {
    echo "$WINEPREFIX-template"
}

# Makes the template prefix once: booted, set up, and its session ended so
# that its registry is written to disk before anything copies it.
drill_make_wine_prefix_template() {
    local template
    template=$(drill_wine_prefix_template)
    [ -d "$template" ] && return 0
    rm -rf "$template.partial"
    WINEPREFIX=$template.partial drill_start_wine
    drill_stop_wine "$template.partial"
    WINEPREFIX=$template.partial wineserver -w
    mv "$template.partial" "$template"
}

# Ends every Wine process of the given Wine prefixes, their wineserver with them.
drill_stop_wine() {
    local prefix
    for prefix in "$@"; do
        if [ -d "$prefix" ]; then WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; fi
    done
}

# Starts Xvfb at 96 dpi on a free display, exports DISPLAY and sets
# DRILL_XVFB_PID; stops it when the script ends. In a session of its own: a
# Ctrl+C in the terminal would end it at once, before the programs using it.
# Never reset: by default Xvfb starts itself over whenever its last client
# leaves, and a program connecting just then (while a check polls the window
# list, one short connection after another) is refused its display.
drill_start_xvfb() {
    local fd_file
    fd_file=$(mktemp)
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$fd_file" >/dev/null 2>&1 &
    DRILL_XVFB_PID=$!
    drill_on_exit "drill_stop_child $DRILL_XVFB_PID"
    # Xvfb writes its display's number once it listens: it loads no fonts, so
    # seconds are plenty even on a busy machine.
    local shown=0
    drill_wait_until 30 "Xvfb to take a display" test -s "$fd_file" && shown=1
    export DISPLAY=":$(head -n1 "$fd_file")"
    rm -f "$fd_file"
    [ "$shown" -eq 1 ]
}

# Prints the geometry (WxH+X+Y) of the program's window on $DISPLAY; nothing
# while it is not shown. Matched by window class: the title is not ASCII, and
# xwininfo cannot print it under the C locale.
drill_window_geometry() {
    xwininfo -root -tree 2>/dev/null | grep -m1 '("polygon-angle-drill" "polygon-angle-drill")' |
        grep -o '[0-9]*x[0-9]*+[0-9-]*+[0-9-]*' | head -n1
}

# Whether the program's window is shown on $DISPLAY.
drill_window_shown() {
    [ -n "$(drill_window_geometry)" ]
}

# How long a wait for the program's window allows: its first start on a fresh
# machine builds the font caches, which on a busy 2-core machine has taken
# more than 100 s.
DRILL_WINDOW_SECONDS=300
