#!/usr/bin/env bash
# Starts each program from a copy of it, as a user whose HOME is a fresh
# folder, and looks where the database appears:
#   * copy in a read-only folder (as installed in /usr/bin): the database in
#     ~/.local/share/<program>/, the settings read from ~/.config/<program>/;
#   * copy in a writable folder: both beside the program, nothing in HOME.
# A new database stops the program at a dialog (no user yet), so each start
# is ended once the database is there and the program waits for the user.
#   data_folder_test.sh <Zelvara> <Orvel_Sec>
set -euo pipefail
zelvara=${1:?usage: $0 Zelvara Orvel_Sec}
orvel=${2:?usage: $0 Zelvara Orvel_Sec}

work=$(mktemp -d "${TMPDIR:-/tmp}/zv-data-folder-test.XXXXXX")
pid=
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    chmod -R u+rwX "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
chmod 0755 "$work"

# Root may write into any folder, so the programs run as an ordinary user.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
own() {  # make a folder the running user's
    mkdir -p "$1"
    [ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$1"
}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# CPU time the process has used, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null
}

# start <label> <home> <program> <expected database>: starts the program and
# returns once the database exists and the program has used no CPU for a
# second (it waits in a dialog); then ends it.
start() {
    local label=$1 home=$2 exe=$3 database=$4 waited=0 still=0 last='' now
    env -i HOME="$home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        "${as_user[@]}" "$exe" >"$work/$label.log" 2>&1 &
    pid=$!
    while [ "$waited" -lt 300 ]; do
        sleep 0.2
        waited=$((waited + 1))
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" || true
            pid=
            fail "$label: the program ended by itself before creating $database"
            cat "$work/$label.log" >&2
            return
        fi
        [ -f "$database" ] || continue
        now=$(cpu_ticks "$pid")
        if [ "$now" = "$last" ]; then
            still=$((still + 1))
            [ "$still" -lt 5 ] || break
        else
            still=0
            last=$now
        fi
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    [ -f "$database" ] || { fail "$label: no database at $database after 60 s"; cat "$work/$label.log" >&2; }
}

# mode of a file, e.g. 600
mode() { stat -c %a "$1"; }

check_program() {  # <binary> <application name> <ini> <database>
    local exe=$1 app=$2 ini=$3 db=$4 name=${2,,}
    local ro=$work/$name-installed/bin rw=$work/$name-portable/bin
    local home_ro=$work/$name-installed/home home_rw=$work/$name-portable/home

    # --- read-only folder ---
    mkdir -p "$ro"
    cp "$exe" "$ro/"
    chmod 0555 "$ro"
    own "$home_ro"
    local data=$home_ro/.local/share/$app config=$home_ro/.config/$app

    start "$name-installed-new" "$home_ro" "$ro/$app" "$data/$db"
    [ "$(ls -A "$ro")" = "$app" ] || fail "$app (read-only folder) wrote beside itself: $(ls -A "$ro")"
    [ -d "$data" ] && [ "$(mode "$data")" = 700 ] || fail "$app: data folder $data missing or not the user's alone"

    # The settings file in the config folder is the one read: it names
    # another database (taken in the data folder), and the program keeps the
    # file readable by its owner only.
    own "$config"
    printf '[Database]\nFile=outra-igreja.db\n' >"$config/$ini"
    chmod 0644 "$config/$ini"
    [ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$config/$ini"
    start "$name-installed-ini" "$home_ro" "$ro/$app" "$data/outra-igreja.db"
    [ "$(mode "$config/$ini")" = 600 ] || fail "$app: $config/$ini was left at mode $(mode "$config/$ini")"
    [ ! -e "$config/outra-igreja.db" ] || fail "$app: the database went beside the settings file, not in $data"

    # --- writable folder ---
    own "$rw"
    cp "$exe" "$rw/"
    [ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$rw/$app"
    own "$home_rw"
    # Settings in the user's config folder belong to an installed copy only.
    own "$home_rw/.config/$app"
    printf '[Database]\nFile=errada.db\n' >"$home_rw/.config/$app/$ini"

    start "$name-portable-new" "$home_rw" "$rw/$app" "$rw/$db"
    [ ! -e "$home_rw/.local/share/$app" ] || fail "$app (writable folder) made $home_rw/.local/share/$app"

    printf '[Database]\nFile=outra-igreja.db\n' >"$rw/$ini"
    [ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$rw/$ini"
    start "$name-portable-ini" "$home_rw" "$rw/$app" "$rw/outra-igreja.db"
    [ "$(mode "$rw/$ini")" = 600 ] || fail "$app: $rw/$ini was left at mode $(mode "$rw/$ini")"
    [ ! -e "$rw/errada.db" ] && [ ! -e "$home_rw/.config/$app/errada.db" ] ||
        fail "$app (writable folder) read the settings of the user's config folder"
}

check_program "$zelvara" Zelvara Zelvara.ini Zelvara-dados.db
check_program "$orvel" Orvel_Sec Orvel.ini bd_Orvel.db

if [ "$failures" -ne 0 ]; then
    echo "data_folder_test: $failures failure(s)" >&2
    exit 1
fi
echo "data_folder_test: both programs keep their files where they should"
