#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built .deb with apt in a fresh, minimal Debian 12 root (made
# with debootstrap on first use), as on a machine with no build tools, and
# checks that the program, its libraries and its menu entry are there and
# that it starts. Needs root and the network; not part of the test suite.
#   scripts/try-deb.sh [BUILD_DIR] [ROOT_DIR]   (defaults: build, /tmp/ohmtrail-deb-root)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build} root=${2:-/tmp/ohmtrail-deb-root}
[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 2; }
command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/ohmtrail_*.deb | tail -1)
[ -d "$root/usr" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
cp "$deb" "$root/tmp/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    bash -euo pipefail -c '
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "/tmp/'"$(basename "$deb")"'" >/dev/null
    echo "installed: $(dpkg-query -W ohmtrail)"
    for tool in gcc g++ cmake make; do
        ! command -v "$tool" >/dev/null || { echo "FAIL: $tool is here, not a clean machine"; exit 1; }
    done
    ! ldd /usr/bin/ohmtrail | grep "not found" || { echo "FAIL: missing libraries"; exit 1; }
    test -f /usr/share/applications/org.ohmtrail.Ohmtrail.desktop
    test -f /usr/share/icons/hicolor/48x48/apps/org.ohmtrail.Ohmtrail.png
    fc-list | grep -q "Liberation Sans" || { echo "FAIL: no Liberation Sans"; exit 1; }
    status=0
    QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/ohmtrail 2>/dev/null || status=$?
    [ "$status" = 124 ] || { echo "FAIL: the program ended with $status at start"; exit 1; }
    echo "ok: libraries, menu entry, icon and fonts in place; the program starts"'
