// The layouts name the design fonts "MS Sans Serif" and "Arial". Where they
// are missing, as on most free desktops, Qt is told to use Liberation Sans:
// metric-compatible with Arial, and at 8 points within two or three pixels
// of every caption width of the bitmap "MS Sans Serif". Call before the first
// window is created.
#pragma once

void UseDesignFontSubstitutes();
