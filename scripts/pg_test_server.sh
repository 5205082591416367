#!/usr/bin/env bash
# A throw-away PostgreSQL 15 server for the database tests.
#
#   scripts/pg_test_server.sh start [dir]   prints the export lines for the tests
#   scripts/pg_test_server.sh stop <dir>    stops the server and removes dir
#
# The server lives entirely in dir (a new temporary folder when none is given):
# data in dir/data, the unix socket in dir itself, no TCP. Anyone on the
# machine may connect as the superuser "postgres" without a password, so it is
# for tests only. As root, the server runs as the system user postgres.
set -euo pipefail

pg_bin=${PG_BIN:-/usr/lib/postgresql/15/bin}
marker=.zv-pg-test-server

usage() {
    echo "usage: $0 start [dir] | stop <dir>" >&2
    exit 2
}

# Runs a PostgreSQL program as the server's owner, from inside the folder so
# that runuser does not complain about a home it cannot enter.
as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        (cd "$dir" && runuser -u postgres -- "$@")
    else
        (cd "$dir" && "$@")
    fi
}

# The port is only the name of the socket file in our own folder, so two test
# servers would not clash; still, a number that no other server (a system
# cluster, another test run) listens on keeps a psql from reaching the wrong one.
port_in_use() {
    local p=$1 d
    (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null && return 0
    if command -v ss >/dev/null 2>&1; then
        ss -Hlx 2>/dev/null | grep -qF "/.s.PGSQL.$p " && return 0
    fi
    for d in /var/run/postgresql /run/postgresql /tmp; do
        [ -e "$d/.s.PGSQL.$p" ] && return 0
    done
    return 1
}

start() {
    if [ -n "${1:-}" ]; then
        dir=$1
        mkdir -p "$dir"
        [ -z "$(ls -A "$dir")" ] || { echo "pg_test_server: $dir is not empty" >&2; exit 1; }
    else
        dir=$(mktemp -d "${TMPDIR:-/tmp}/zv-pg.XXXXXX")
    fi
    dir=$(cd "$dir" && pwd)
    # A unix socket path has room for about 107 bytes.
    [ ${#dir} -le 90 ] || { echo "pg_test_server: folder path too long for a socket: $dir" >&2; exit 1; }
    [ -x "$pg_bin/initdb" ] || { echo "pg_test_server: $pg_bin/initdb not found (run scripts/setup.sh)" >&2; exit 1; }
    touch "$dir/$marker"
    # The folder holds the socket: every user must be able to reach it.
    chmod 0755 "$dir"
    if [ "$(id -u)" -eq 0 ]; then
        chown -R postgres:postgres "$dir"
    fi

    local log=$dir/initdb.log
    if ! as_owner "$pg_bin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >"$log" 2>&1; then
        as_owner rm -rf "$dir/data"
        if ! as_owner "$pg_bin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C >"$log" 2>&1; then
            cat "$log" >&2
            echo "pg_test_server: initdb failed" >&2
            exit 1
        fi
    fi

    local port=54329
    while port_in_use "$port"; do
        port=$((port + 1))
        [ "$port" -lt 54429 ] || { echo "pg_test_server: no free port from 54329 to 54428" >&2; exit 1; }
    done

    # Speed over safety: the data is thrown away anyway.
    cat >>"$dir/data/postgresql.conf" <<CONF

# throw-away test server
listen_addresses = ''
unix_socket_directories = '$dir'
port = $port
max_connections = 300
fsync = off
synchronous_commit = off
full_page_writes = off
CONF

    if ! as_owner "$pg_bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start >/dev/null; then
        cat "$dir/server.log" >&2 || true
        echo "pg_test_server: the server did not start (folder $dir kept)" >&2
        exit 1
    fi

    echo "export ZV_TEST_PG_HOST=$dir"
    echo "export ZV_TEST_PG_PORT=$port"
    echo "export ZV_TEST_PG_USER=postgres"
}

stop() {
    dir=${1:-}
    [ -n "$dir" ] || usage
    [ -e "$dir" ] || return 0
    # Only ever remove a folder this script made.
    if [ ! -e "$dir/$marker" ]; then
        echo "pg_test_server: $dir was not made by this script; left alone" >&2
        exit 1
    fi
    if [ -f "$dir/data/postmaster.pid" ]; then
        as_owner "$pg_bin/pg_ctl" -D "$dir/data" -m fast -w -t 60 stop >/dev/null \
            || echo "pg_test_server: pg_ctl stop failed" >&2
    fi
    rm -rf "$dir"
}

case "${1:-}" in
    start) shift; [ $# -le 1 ] || usage; start "$@" ;;
    stop)  shift; [ $# -eq 1 ] || usage; stop "$1" ;;
    *)     usage ;;
esac
