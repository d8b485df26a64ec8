// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A small square of a band's drawing colour, outlined like the bands, for
// matching the physical band by eye: beside each list entry and in the value
// dialog's line of bands.
#pragma once

#include <QColor>
#include <QIcon>

#include "bandtables.h"

class QPainter;
class QRect;

// A drawing colour (0x00BBGGRR) as Qt's.
QColor DrawingColour(colorcode::TColor color);

// Paints the swatch into `square`: an outline `outline` pixels wide, black,
// around the fill.
void PaintSwatch(QPainter &painter, const QRect &square, const QColor &fill, int outline = 1);

// The swatch as a 16 × 16 icon (a 12 × 12 square in the middle), drawn at one
// and two device pixels per pixel so that it stays sharp on a HiDPI screen.
QIcon SwatchIcon(const QColor &fill);
