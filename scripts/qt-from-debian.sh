# Sourced by the scripts that make Qt for another platform from Debian's own qt6-base source
# package (build-qt-windows.sh, build-qt-wasm.sh): where each is kept, one build at a time,
# and the sources fetched and unpacked. What they set (prefix, work, started, fetched, ...)
# the calling script reads.
# shellcheck shell=bash disable=SC2034

# The parts of Qt Gui and Widgets that the game never uses, as features to turn off: the PDF,
# ODF and Markdown writers, animated images, undo, the graphics view, and the file, font,
# colour and error dialogs, calendar, date editor, MDI area, wizard and splash screen (the
# input dialog stays, as the native styles include it).
qt_unused_features=(pdf textodfwriter textmarkdownreader textmarkdownwriter movie undocommand
    undostack undogroup undoview graphicsview filedialog fontdialog colordialog errormessage
    calendarwidget datetimeedit mdiarea wizard splashscreen)

# qt_prefix KIND RECIPE: sets debian_version and qt_version (those of the installed
# qt6-base-dev), cache and prefix, the folder Qt for KIND of that recipe (text read from
# standard input, of which a hash names the folder) is kept in. With --prefix as the calling
# script's argument, prints the folder and exits.
qt_prefix() {
    local kind=$1 recipe
    debian_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    qt_version=${debian_version%%+*}
    recipe=$(sha256sum | cut -c1-12)
    cache=${QUINDLE_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quindle}
    prefix=$cache/qt-$qt_version-$kind-$recipe
    if [[ ${script_argument:-} == --prefix ]]; then
        echo "$prefix"
        exit 0
    fi
}

# qt_lock_or_done: waits until no other caller makes the same folder, then prints it and exits
# if it is made; otherwise empties its work folder and starts the clock (started).
qt_lock_or_done() {
    mkdir -p "$cache"
    # One build at a time per folder: a second caller waits for the first and then reuses it.
    exec 9>"$prefix.lock"
    flock 9
    if [[ -e $prefix/.complete ]]; then
        echo "$prefix"
        exit 0
    fi
    work=$prefix.work
    rm -rf "$work" "$prefix"
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts"
    started=$SECONDS
}

# qt_fetch_sources: Debian's source package unpacked into $work/src, through apt with a sources
# list and state of its own, so that the system's lists stay as they are; sets fetched.
qt_fetch_sources() {
    cat >"$work/apt/sources.list" <<SOURCES
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${QUINDLE_DEBIAN_MIRROR:-http://deb.debian.org/debian} bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${QUINDLE_DEBIAN_SECURITY:-http://deb.debian.org/debian-security} bookworm-security main
SOURCES
    local apt_options=(-o "Dir::Etc::sourcelist=$work/apt/sources.list"
        -o "Dir::Etc::sourceparts=$work/apt/parts" -o "Dir::State::Lists=$work/apt/lists"
        -o "Dir::Cache=$work/apt/cache" -o APT::Sandbox::User=root)
    apt-get -qq "${apt_options[@]}" update
    (cd "$work" && apt-get -qq "${apt_options[@]}" source --download-only "qt6-base=$debian_version")
    # No signature check here: apt has checked every file against the archive's signed index
    # (the .dsc's own signature would need the keyring of Debian's developers).
    dpkg-source --no-check -x "$work"/qt6-base_*.dsc "$work/src" >/dev/null 2>"$work/unpack.log"
    fetched=$SECONDS
}
