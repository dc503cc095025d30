# Debian's archive as this machine's own apt configuration names it, so that no
# mirror host is written into the project.

# Prints the URI of the first Debian archive entry in the system's apt sources.
drill_debian_mirror() {
    local uri
    uri=$(awk '/^URIs:/ && $2 !~ /security/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    [ -n "$uri" ] || uri=$(awk '$1 == "deb" && $0 !~ /security/ { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; exit } }' \
        /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true)
    [ -n "$uri" ] || { echo "no Debian archive found in the apt sources" >&2; return 1; }
    echo "$uri"
}

# Runs apt-get with a private configuration in directory $1 whose sources are
# the system's own, as source entries (deb-src) as well. The system's apt
# configuration is left as it is.
drill_apt_with_sources() {
    local dir=$1
    shift
    mkdir -p "$dir/sources.list.d" "$dir/lists/partial" "$dir/archives/partial"
    : >"$dir/sources.list"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        sed 's/^Types:.*/Types: deb deb-src/' "$f" >"$dir/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] || continue
        sed -n 's/^deb \(.*\)/deb \1\ndeb-src \1/p' "$f" >>"$dir/sources.list"
    done
    apt-get -o Dir::Etc::SourceList="$dir/sources.list" -o Dir::Etc::SourceParts="$dir/sources.list.d" \
        -o Dir::State::Lists="$dir/lists" -o Dir::Cache::Archives="$dir/archives" \
        -o APT::Sandbox::User=root "$@"
}
