// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The layouts name the design fonts "MS Sans Serif" and "Arial". Where one is
// missing, as on most free desktops, the widget's font names its stand-in,
// Liberation Sans, outright: metric-compatible with Arial, and at 8 points
// within two or three pixels of every caption width of the bitmap
// "MS Sans Serif". A family the font database lacks would cost a fallback
// search for every script at start-up, about a tenth of the time to the
// first frame, so the swap is made as the layout sets the font, before
// anything measures or paints with it.
#pragma once

class QWidget;

// For the widgets whose layout sets a design font, from their FontChange:
// swaps a missing design family for its stand-in (which sends another
// FontChange) and says whether it did.
bool UseInstalledDesignFont(QWidget *widget);
