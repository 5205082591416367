#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, run, test and package.
# Quiet and quick when all of them are present: one dpkg-query, nothing else.
set -euo pipefail

packages=(
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    libqt6sql6-sqlite libqt6sql6-psql
    qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n
    libxlsxwriter-dev libsodium-dev libsqlite3-dev sqlite3
    poppler-utils libbenchmark-dev postgresql
    libcurl4-openssl-dev ca-certificates python3-aiosmtpd
    pkg-config cmake ninja-build g++ make libgl-dev
    unzip xauth xvfb
    desktop-file-utils dpkg-dev lintian man-db
)

# One query for all; packages dpkg has never heard of are simply absent from
# its answer (and complain on stderr, which we do not want to see).
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null \
    | awk '$2 == "installed" { print $1 }' || true)

missing=()
for p in "${packages[@]}"; do
    grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "setup: missing packages: ${missing[*]}" >&2
    echo "setup: not root and sudo is not installed; install them as root." >&2
    exit 1
fi

# Another install (an update window, unattended-upgrades, a second run of
# this script) holds the package manager's lock: wait for it to finish
# instead of failing, for up to a quarter of an hour.
lock_wait=${ZV_SETUP_LOCK_WAIT:-900}
package_manager_busy() {
    local comm name
    for comm in /proc/[0-9]*/comm; do
        read -r name <"$comm" 2>/dev/null || continue
        case $name in
            apt | apt-get | aptitude | dpkg | unattended-upgr*) return 0 ;;
        esac
    done
    return 1
}
waited=0
while package_manager_busy; do
    if [ "$waited" -eq 0 ]; then
        echo "setup: another package installation is running; waiting for it to finish"
    fi
    if [ "$waited" -ge "$lock_wait" ]; then
        echo "setup: the package manager is still busy after ${lock_wait} s; try again later." >&2
        exit 1
    fi
    sleep 5
    waited=$((waited + 5))
done
# apt itself waits too, should the lock be taken between the check and the run.
apt_wait=(-o "DPkg::Lock::Timeout=$lock_wait")

echo "setup: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${apt_wait[@]}" update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get "${apt_wait[@]}" install -y -q --no-install-recommends "${missing[@]}"
