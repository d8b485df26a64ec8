#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# CPack builds the Debian package; its name, fields, dependencies and files
# are checked with dpkg-deb, and the program unpacked from it starts and
# closes in a real X server.
# With HARDENED 1 it also checks that the package is built as Debian builds
# (hardening flags, nothing left to strip).
#   deb_package_test.sh BUILD_DIR [HARDENED]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 hardened=${2:-1}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The version and the desktop id, from the build (CTest sets them).
version=${OHMTRAIL_VERSION:?} id=${OHMTRAIL_APP_ID:?}

(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null) ||
    fail "cpack"
arch=$(dpkg --print-architecture)
deb=$out/ohmtrail_${version}_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$out")"
echo "ok: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ohmtrail ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "architecture $(field Architecture)"
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
# (OpenCV's: the photo module's, which dpkg-shlibdeps finds in it.)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation \
    qt6-translations-l10n libopencv-core406 libopencv-imgproc406; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done
echo "ok: Depends: $depends"

files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/ohmtrail ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/$id.png \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/doc/ohmtrail/copyright ./usr/share/doc/ohmtrail/changelog.gz \
    ./usr/share/man/man1/ohmtrail.1.gz ./usr/${OHMTRAIL_PHOTO_MODULE_DIR:?}/libohmtrail_photo.so \
    ./usr/${OHMTRAIL_PHOTO_MODULE_DIR:?}/libohmtrail_photodialog.so; do
    grep -qx "$path" <<<"$files" || fail "the package lacks $path"
done
echo "ok: the package's files"

# Debian's own checker finds nothing to say: no error, no warning.
report=$(lintian -I "$deb" 2>/dev/null) || true
! grep -E '^(E|W):' <<<"$report" || fail "lintian: $report"
echo "ok: lintian"

root=$out/root
dpkg-deb -x "$deb" "$root"
binary=$root/usr/bin/ohmtrail
# (Each read whole before grep -q looks at it: an early exit of grep would
# break readelf's pipe.)
header=$(readelf -h "$binary") segments=$(readelf -l "$binary") dynamic=$(readelf -d "$binary")
symbols=$(readelf --dyn-syms -W "$binary") sections=$(readelf -S "$binary")
grep -q '\.debug_info' <<<"$sections" && fail "the program is not stripped"
grep -q '\.comment' <<<"$sections" && fail "the compiler's .comment is still there"
echo "ok: stripped, no .comment"
if [ "$hardened" = 1 ]; then
    # Built as Debian builds: no hardening tag, and the hardening on the binary.
    ! grep -E 'hardening-|binary-has-unneeded-section' <<<"$report" || fail "lintian -I: $report"
    grep -q 'Type: *DYN' <<<"$header" || fail "not a position-independent executable"
    grep -q GNU_RELRO <<<"$segments" || fail "no RELRO"
    grep -q BIND_NOW <<<"$dynamic" || fail "no BIND_NOW: RELRO is partial"
    grep -q __stack_chk_fail <<<"$symbols" || fail "no stack protector"
    echo "ok: lintian -I has no hardening or unneeded-section tag; PIE, full RELRO, stack protector"
fi

# The packaged program itself: it starts, shows its window and closes with 0.
source "$here/../e2e/x11.sh"
start_display
start_app "$root/usr/bin/ohmtrail"
close_box "$APP_WINDOW"
wait_exit "$APP_PID"
[ "$EXIT_STATUS" = 0 ] || fail "the packaged program exited with $EXIT_STATUS"
echo "ok: the packaged program runs"
