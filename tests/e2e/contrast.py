# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
"""The WCAG contrast of what a screen area shows against a background pixel.

contrast.py BACKGROUND < PIXELS: PIXELS are "x y #rrggbb" lines (as
pixels_client prints them); prints the highest contrast ratio among them
against BACKGROUND (#rrggbb), and the colour that has it."""
import sys


def luminance(hexcolour):
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (int(hexcolour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


background = sys.argv[1]
best = max(((ratio(line.split()[2], background), line.split()[2]) for line in sys.stdin
            if line.strip()), default=(1.0, background))
print(f"{best[0]:.2f} {best[1]}")
