#!/usr/bin/env bash
# Packs the programs already built and reads the package back: what it
# installs, its desktop entries and icons, and what it declares it needs.
#   package_test.sh <build>/CPackConfig.cmake <version>
set -euo pipefail
config=${1:?usage: $0 CPackConfig.cmake version}
version=${2:?usage: $0 CPackConfig.cmake version}

work=$(mktemp -d "${TMPDIR:-/tmp}/zv-package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! cpack --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack did not make the package" >&2
    exit 1
fi
debs=("$work"/out/*.deb)
deb=$work/out/zelvara_${version}_$(dpkg --print-architecture).deb
if [ ${#debs[@]} -ne 1 ] || [ ! -f "$deb" ]; then
    echo "FAIL: expected the one package $(basename "$deb"), got: ${debs[*]##*/}" >&2
    exit 1
fi

# --- what it installs ---------------------------------------------------------
listing=$(dpkg-deb --contents "$deb")
installs() {  # <mode pattern> <path>
    grep -qE "^$1 .* \\./${2#/}\$" <<<"$listing" || fail "the package does not install $2 ($1)"
}
icon_sizes=(16 22 24 32 48 64 128 256)
for program in Zelvara Orvel_Sec; do
    installs '-rwxr-xr-x' "usr/bin/$program"
done
for entry in zelvara orvel-sec; do
    installs '-rw-r--r--' "usr/share/applications/$entry.desktop"
    for size in "${icon_sizes[@]}"; do
        installs '-rw-r--r--' "usr/share/icons/hicolor/${size}x$size/apps/$entry.png"
    done
done
for program in Zelvara Orvel_Sec; do
    installs '-rw-r--r--' "usr/share/man/man1/$program.1.gz"
done
installs '-rw-r--r--' usr/share/doc/zelvara/copyright
installs '-rw-r--r--' usr/share/doc/zelvara/changelog.gz
# Nothing of the build (tests, benchmarks, libraries) goes with it.
others=$(awk '$1 !~ /^d/ { print $NF }' <<<"$listing" |
    grep -vE '^\./usr/(bin/(Zelvara|Orvel_Sec)|share/applications/[a-z-]+\.desktop|share/icons/hicolor/[0-9]+x[0-9]+/apps/[a-z-]+\.png|share/man/man1/(Zelvara|Orvel_Sec)\.1\.gz|share/doc/zelvara/(copyright|changelog\.gz))$' || true)
[ -z "$others" ] || fail "the package also installs: $others"

root=$work/root
dpkg-deb -x "$deb" "$root"

# An icon's picture has the size of the folder it lies in (PNG: width and
# height are the big-endian words at bytes 16 and 20).
png_size() {
    local b
    read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}
for png in "$root"/usr/share/icons/hicolor/*/apps/*.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG picture"
    [ "$(png_size "$png")" = "$folder" ] || fail "$png is $(png_size "$png"), not $folder"
done

# --- desktop entries ----------------------------------------------------------
check_entry() {  # <file> <Name> <program> <icon>
    local file=$root/usr/share/applications/$1
    desktop-file-validate "$file" || fail "$1 does not validate"
    key() { sed -n "s/^$1=//p" "$file"; }
    [ "$(key Name)" = "$2" ] || fail "$1: Name is '$(key Name)', not '$2'"
    [ -n "$(key Comment)" ] || fail "$1 has no Comment"
    tr ';' '\n' <<<"$(key Categories)" | grep -qx Office || fail "$1 is not in the Office category"
    [ "$(key Exec)" = "$3" ] || fail "$1: Exec is '$(key Exec)', not '$3'"
    [ -x "$root/usr/bin/$3" ] || fail "$1 starts $3, which the package does not install"
    [ "$(key Icon)" = "$4" ] || fail "$1: Icon is '$(key Icon)', not '$4'"
}
check_entry zelvara.desktop 'Zelvara – Tesouraria' Zelvara zelvara
check_entry orvel-sec.desktop 'Orvel – Secretaria' Orvel_Sec orvel-sec

# --- what it declares it needs ------------------------------------------------
names() { tr ',|' '\n' | sed 's/(.*//; s/[[:space:]]//g' | grep -v '^$' || true; }
depends=$(dpkg-deb -f "$deb" Depends | names)
recommends=$(dpkg-deb -f "$deb" Recommends | names)
needs() {  # <package> <why>
    grep -qxF "$1" <<<"$depends" || fail "Depends lacks $1 ($2)"
}

# Every library the programs link comes from a package the package depends on.
owner() {
    local path=$1 real p
    real=$(readlink -f "$path")
    # dpkg knows a file by the path its package gave, with or without /usr.
    for p in "$path" "${path#/usr}" "/usr$path" "$real" "${real#/usr}"; do
        dpkg -S "$p" 2>/dev/null | sed -n '1s/:.*//p' | grep . && return 0
    done
    return 1
}
for program in Zelvara Orvel_Sec; do
    exe=$root/usr/bin/$program
    resolved=$(ldd "$exe")
    for lib in $(objdump -p "$exe" | awk '$1 == "NEEDED" { print $2 }'); do
        # "libx.so => /path (addr)", or "/path/ld-linux.so (addr)" for the loader.
        path=$(awk -v l="$lib" '$1 == l && $2 == "=>" { print $3 }
                                index($1, "/" l) && substr($1, length($1) - length(l)) == "/" l { print $1 }' <<<"$resolved")
        if [ -z "$path" ] || ! pkg=$(owner "$path"); then
            fail "$program links $lib, which no installed package holds"
            continue
        fi
        pkg=${pkg%%:*}
        needs "$pkg" "$program links $lib"
    done
done
# What the programs load without linking it.
needs libqt6sql6-sqlite "the SQLite database driver"
needs libqt6sql6-psql "the PostgreSQL database driver"
needs qt6-translations-l10n "the Portuguese texts of Qt's buttons"
# Only the tests read PDFs back.
grep -qxF poppler-utils <<<"$depends$recommends" && fail "the package asks for poppler-utils, which only the tests use"
# Each name is a real package: the build machine has every one installed.
for pkg in $depends; do
    dpkg-query -W "$pkg" >/dev/null 2>&1 || fail "Depends names $pkg, which is not a package installed here"
done

# --- documents ----------------------------------------------------------------
# The changelog's newest entry is this version; each manual page names its
# settings file and variable.
zcat "$root/usr/share/doc/zelvara/changelog.gz" | head -1 | grep -q "^zelvara ($version) " ||
    fail "the changelog does not begin with version $version"
check_manual() {  # <program> <settings file> <variable>
    local text
    text=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/$1.1.gz" 2>&1) || fail "man cannot show $1(1)"
    for needle in "$1" "$2" "$3" "[Database]"; do
        grep -qF -- "$needle" <<<"$text" || fail "$1(1) does not mention $needle"
    done
}
check_manual Zelvara Zelvara.ini ZELVARA_INI
check_manual Orvel_Sec Orvel.ini ORVEL_INI

# --- lintian ------------------------------------------------------------------
# Debian's own checks: no error and no warning (notes are allowed).
if command -v lintian >/dev/null 2>&1; then
    if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
        cat "$work/lintian.log" >&2
        fail "lintian finds errors or warnings"
    fi
else
    fail "lintian is not installed (scripts/setup.sh installs it)"
fi

if [ "$failures" -ne 0 ]; then
    echo "package_test: $failures failure(s); package contents:" >&2
    echo "$listing" >&2
    exit 1
fi
echo "package_test: $(basename "$deb") passes"
