#!/usr/bin/env bash
# Pictures of both programs at 1366 x 768, without a display: the main
# windows and every screen their menus open, each on a fresh database of its
# own. Look at them before a screen is called done:
#   scripts/screenshots.sh [folder]        (default: screenshots/)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
out=${1:-screenshots}
export BUILD_DIR=$build_dir

scripts/setup.sh
if [ ! -f "$build_dir/build.ninja" ] && [ ! -f "$build_dir/Makefile" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build_dir" --target zelvara_screenshots orvel_screenshots -j"${JOBS:-4}"

export QT_QPA_PLATFORM=offscreen
rm -rf "$out/zelvara" "$out/orvel"
"$build_dir/tools/zelvara_screenshots" "$out/zelvara"
"$build_dir/tools/orvel_screenshots" "$out/orvel"
echo "screenshots: $(ls "$out"/zelvara/*.png "$out"/orvel/*.png | wc -l) pictures in $out/"
