#!/usr/bin/env bash
# Installs what is missing, builds the program (and only it: no tests, no
# benchmarks), and starts it:
#   scripts/run.sh Zelvara | Orvel_Sec [program arguments]
# Without a display (a bare server, a container) the program runs on a
# virtual X server so that it still starts.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
export BUILD_DIR=$build_dir
program=${1:?usage: $0 Zelvara|Orvel_Sec [arguments]}
shift
case "$program" in
    Zelvara | Orvel_Sec) ;;
    *) echo "usage: $0 Zelvara|Orvel_Sec [arguments]" >&2; exit 2 ;;
esac

scripts/setup.sh
scripts/build.sh "$program"

exe=$build_dir/bin/$program
if [ ! -x "$exe" ]; then
    echo "run: $exe was not built (is its main.cpp in place?)" >&2
    exit 1
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
    exec "$exe" "$@"
fi
echo "run: no display; starting $program on a virtual X server (xvfb-run)" >&2
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" "$@"
