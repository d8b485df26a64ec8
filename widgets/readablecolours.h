// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Colours a layout fixes (the readout's blue, the drawing's black outlines,
// the About dialog's blue address) kept readable on a dark desktop palette;
// on a light one they stay exactly as designed.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The contrast ratio of two colours as WCAG 2 measures it: 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);

// Whether the palette's window is darker than its text.
bool DarkPalette(const QPalette &palette);

// `design` as it is where it has at least `ratio` against the palette's
// window colour, otherwise the nearest colour that has.
QColor ReadableOn(const QPalette &palette, const QColor &design, double ratio);

// Gives the widget's text `colour`, leaving its palette alone where the text
// has that colour already.
void SetTextColour(QWidget *widget, const QColor &colour);
