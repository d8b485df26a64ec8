#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a staging folder gives a desktop application's tree,
# and the freedesktop validators accept its menu entry and metainfo.
#   install_tree_test.sh BUILD_DIR   (the desktop id and the version from
#   OHMTRAIL_APP_ID and OHMTRAIL_VERSION, the photo module's folder from
#   OHMTRAIL_PHOTO_MODULE_DIR, which CTest sets from the build)
set -euo pipefail
build=$1 id=${OHMTRAIL_APP_ID:?} version=${OHMTRAIL_VERSION:?}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$stage/usr" >/dev/null
cd "$stage/usr"
# The photo module and the photo dialog's, in their folder as the build has
# it (OHMTRAIL_PHOTO_MODULE_DIR).
module=${OHMTRAIL_PHOTO_MODULE_DIR:?}/libohmtrail_photo.so
dialog=${OHMTRAIL_PHOTO_MODULE_DIR:?}/libohmtrail_photodialog.so
expected="bin/ohmtrail
$module
$dialog
share/applications/$id.desktop
share/doc/ohmtrail/changelog.gz
share/doc/ohmtrail/copyright
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/ohmtrail.1.gz
share/metainfo/$id.metainfo.xml"
installed=$(find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$(LC_ALL=C sort <<<"$expected")" ] ||
    fail "installed files differ:"$'\n'"$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$installed"))"
echo "ok: the installed files"
[ -x bin/ohmtrail ] || fail "bin/ohmtrail is not executable"
# No library search path of its own (the system's Qt), installed or built,
# and above all no empty entry, which would mean the current directory.
for binary in bin/ohmtrail "$build/app/ohmtrail" "$module" "$dialog"; do
    search=$(readelf -d "$binary" | grep -E 'RPATH|RUNPATH' || true)
    [ -z "$search" ] || fail "$binary has a library search path: $search"
done
echo "ok: no RUNPATH"

for size in 32 48 256; do
    seen=$(/usr/bin/identify -format '%wx%h' "share/icons/hicolor/${size}x$size/apps/$id.png")
    [ "$seen" = "${size}x$size" ] || fail "the ${size}px icon is $seen"
done
echo "ok: icons 32, 48 and 256 px"

desktop=share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry names another icon"
grep -qx "Exec=ohmtrail" "$desktop" || fail "the menu entry starts something else"
grep -qx "Categories=Science;Electronics;" "$desktop" || fail "categories"
grep -q '^Name\[ru\]=.' "$desktop" && grep -q '^Comment\[ru\]=.' "$desktop" || fail "no Russian name or comment"
echo "ok: desktop-file-validate"

metainfo=share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the menu entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version"
echo "ok: appstreamcli validate"
