#!/usr/bin/env bash
# The whole suite: installs what is missing, builds, starts a throw-away
# PostgreSQL 15 server and runs every test on both engines. Fails when any
# test fails, and also when either engine had no tests at all: a run that
# quietly skipped PostgreSQL (or SQLite) is not a passing run.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
export BUILD_DIR=$build_dir

scripts/setup.sh
scripts/build.sh

pg_dir=$(mktemp -d "${TMPDIR:-/tmp}/zv-pg.XXXXXX")
trap 'scripts/pg_test_server.sh stop "$pg_dir"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
eval "$(scripts/pg_test_server.sh start "$pg_dir")"
export ZV_TEST_PG_HOST ZV_TEST_PG_PORT ZV_TEST_PG_USER
echo "test: PostgreSQL test server on $ZV_TEST_PG_HOST port $ZV_TEST_PG_PORT"

log=$build_dir/Testing/test-run.log
mkdir -p "$build_dir/Testing"
ctest_rc=0
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)" 2>&1 | tee "$log" || ctest_rc=$?

# Registered: what "ctest -N -L <label>" lists. Run: the count CTest gives
# for the label in its "Label Time Summary" at the end of the run.
registered() {
    ctest --test-dir "$build_dir" -N -L "^$1\$" | sed -n 's/^Total Tests: *//p'
}
ran() {
    awk -v l="$1" 'found && $1 == l { n = $0; sub(/.*\(/, "", n); sub(/ test.*/, "", n); print n; exit }
                   /^Label Time Summary:/ { found = 1 }' "$log"
}

missing_engine=0
echo
for label in sqlite pg; do
    r=$(registered "$label"); r=${r:-0}
    n=$(ran "$label"); n=${n:-0}
    echo "test: $label tests: $r registered, $n run"
    if [ "$r" -eq 0 ] || [ "$n" -eq 0 ]; then
        missing_engine=1
    fi
done

if [ "$missing_engine" -ne 0 ]; then
    echo "test: FAILED: the suite must run tests on both SQLite (label sqlite) and PostgreSQL (label pg)." >&2
    exit 1
fi
if [ "$ctest_rc" -ne 0 ]; then
    echo "test: FAILED: ctest exited with $ctest_rc" >&2
    exit "$ctest_rc"
fi
echo "test: all tests passed on SQLite and PostgreSQL"
