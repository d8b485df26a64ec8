// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A small square of a band's drawing colour, outlined like the bands, for
// matching the physical band by eye: beside each list entry and in the value
// dialog's line of bands.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>

#include "bandtables.h"

class QPainter;
class QRect;

// A drawing colour (0x00BBGGRR) as Qt's.
QColor DrawingColour(colorcode::TColor color);

// How a swatch looks: its fill, whether it is a metal (gold, silver: drawn as
// a gradient between a light and a dark shade of the fill, so that a glance
// tells gold from yellow and silver from grey), and its edge (black; on a
// dark palette the palette's text colour, so that black shows).
struct SwatchLook {
    QColor fill;
    bool metal = false;
    QColor edge = Qt::black;
};

// The look of `colour`'s swatch with the given edge.
SwatchLook LookOf(colorcode::Colour colour, const QColor &edge = Qt::black);

// The edge a swatch takes on `palette`: black, or on a dark palette its text
// colour.
QColor SwatchEdge(const QPalette &palette);

// Paints the swatch into `square`: an edge `outline` pixels wide around the
// fill.
void PaintSwatch(QPainter &painter, const QRect &square, const SwatchLook &look, int outline = 1);

// The swatch as a 16 × 16 icon (a 12 × 12 square in the middle), drawn at one
// and two device pixels per pixel so that it stays sharp on a HiDPI screen.
QIcon SwatchIcon(const SwatchLook &look);
