#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building (and, with --test, testing;
# with --bench, benchmarking) Ohmtrail needs, where they are missing. Runs
# apt through sudo when not root.
set -euo pipefail

packages=(
  g++ cmake make ninja-build           # toolchain
  qt6-base-dev libgl-dev               # Qt 6 Widgets (its CMake files want GL headers)
  libxcb1-dev                          # asking the X11 window manager for a window's frame
  fonts-liberation                     # free, metric-compatible stand-ins for the design fonts
  qt6-translations-l10n                # Qt's own texts (a field's context menu) in Russian
  libopencv-core-dev libopencv-imgproc-dev  # the photo reader's image work
)
if [ "${1:-}" = "--test" ]; then
  packages+=(
    libgtest-dev                       # GoogleTest
    xvfb xauth openbox                 # a real X server and window manager for end-to-end tests
    xdotool x11-utils imagemagick      # driving the windows and reading pixels off the screen
    xclip                              # reading the clipboard of the running program
    qt6-gtk-platformtheme qt6-xdgdesktopportal-platformtheme  # the desktops' platform themes
    x11-xkb-utils                      # setxkbmap: a Cyrillic-only keyboard layout
    dbus-daemon at-spi2-core python3-pyatspi  # a screen reader's view, over AT-SPI
    desktop-file-utils appstream       # validating the menu entry and the metainfo
    dpkg-dev file lintian              # CPack's Debian package, its dependencies, its check
    reuse                              # every file's licence, checked
  )
fi
if [ "${1:-}" = "--bench" ]; then
  packages+=(
    libbenchmark-dev                   # Google Benchmark, for the pick latency
    xvfb xauth                         # an X server, for the start-up benchmark
    valgrind                           # callgrind, counting the start-up's instructions
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
