#!/usr/bin/env bash
# Configures (once) and builds the whole suite. BUILD_DIR picks another build
# folder (default: build).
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
cmake --build "$build_dir" -j"$(nproc)"
