#!/usr/bin/env bash
# Builds the two programs (no tests, no benchmarks) and packs them with
# their desktop entries, icons, manual pages, copyright and changelog into
# one Debian package:
#   scripts/package.sh          ->  <build>/package/zelvara_<version>_<arch>.deb
# Install it with: sudo apt install ./build/package/zelvara_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
export BUILD_DIR=$build_dir

scripts/setup.sh
scripts/build.sh Zelvara Orvel_Sec zv_icons zv_package_docs

out=$build_dir/package
rm -f "$out"/zelvara_*.deb
# cpack reinstalls the built programs into its own staging folder; it does
# not build anything, so the tests are left alone.
cpack --config "$build_dir/CPackConfig.cmake" -B "$out"
rm -rf "$out/_CPack_Packages"
echo "package: $(ls "$out"/zelvara_*.deb)"
