// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window first appears: centred on the desktop's work area (the
// screen less its panels) with its frame, whatever the window manager's
// decoration, as a window placed "at the desktop's centre" must look.
#pragma once

class QWidget;

// Moves the top-level `window`, not yet shown, so that its frame will be
// centred on the work area of its screen. On X11 the window manager is asked
// beforehand how large a frame it will give the window
// (_NET_REQUEST_FRAME_EXTENTS); where it can't say, the window itself is
// centred. Where the frame is wider or taller than the work area, it starts
// at the area's left or top edge instead.
void CentreOnDesktop(QWidget *window);

// Moves the top-level `window`, placed but not yet shown (a dialog over its
// parent), so that its frame lies wholly on the work area where it fits
// there, and starts at the area's left or top edge where it is wider or
// taller. A window already so placed stays where it is.
void KeepOnWorkArea(QWidget *window);

// Sizes the top-level `window`, not yet shown, so that its frame fills the
// work area of its screen (no smaller than its minimum size), and places it
// there.
void FillWorkArea(QWidget *window);
