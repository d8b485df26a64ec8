#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the committed PNGs from their SVG sources. Needs librsvg2-bin
# (rsvg-convert) and imagemagick; the build itself uses only the PNGs.
set -euo pipefail
cd "$(dirname "$0")"
rsvg-convert -w 32 -h 32 ohmtrail.svg -o ohmtrail.png
# The icon theme's larger sizes, for the desktop menu (32 px is ohmtrail.png).
for size in 48 256; do
    rsvg-convert -w "$size" -h "$size" ohmtrail.svg -o "icons/ohmtrail-$size.png"
done
# The About picture is 24-bit colour without alpha.
rsvg-convert -w 87 -h 111 about.svg | /usr/bin/convert - -background white -alpha remove -alpha off -define png:color-type=2 PNG24:about.png
# Twice the size, which Qt picks by itself on a HiDPI screen (@2x).
rsvg-convert -w 64 -h 64 ohmtrail.svg -o ohmtrail@2x.png
rsvg-convert -w 174 -h 222 about.svg | /usr/bin/convert - -background white -alpha remove -alpha off -define png:color-type=2 -strip PNG24:about@2x.png
