#!/usr/bin/env bash
# Configures (once) and builds the suite:
#   scripts/build.sh              everything: both programs, tests, benchmarks
#   scripts/build.sh <target>...  only those targets and what they need
# BUILD_DIR picks another build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}

# Ninja re-runs CMake by itself when a CMakeLists.txt changes, so configuring
# is needed only when the folder has never been configured.
if [ ! -f "$build_dir/build.ninja" ]; then
    if [ -f "$build_dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$build_dir/CMakeCache.txt"; then
        echo "build: $build_dir was configured with another generator; run 'make clean' first." >&2
        exit 1
    fi
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
targets=()
for t in "$@"; do
    targets+=(--target "$t")
done
cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
