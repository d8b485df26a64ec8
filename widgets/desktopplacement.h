// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window first appears: centred on the desktop's work area (the
// screen less its panels) with its frame, whatever the window manager's
// decoration, as a window placed "at the desktop's centre" must look.
#pragma once

class QRect;
class QWidget;

// Moves the top-level `window`, not yet shown, so that its frame will be
// centred on the work area of its screen. Where the frame is wider or
// taller than the work area, it starts at the area's left or top edge
// instead. On X11 the window manager is asked how large a frame it will give
// the window (_NET_REQUEST_FRAME_EXTENTS) and answers by a property of the
// window: until it has, the window is placed with the frame the manager last
// gave one of the program's windows (none at first), and it is placed again
// when the answer comes. Nothing waits for it.
void CentreOnDesktop(QWidget *window);

// Sizes the top-level `window`, not yet shown, so that its frame fills the
// work area of its screen (no smaller than its minimum size), and places it
// there; sized and placed again when the window manager says its frame, as
// CentreOnDesktop does.
void FillWorkArea(QWidget *window);

// `rect` moved onto `area` where it juts out; one wider or taller than the
// area starts at its left or top edge (title bar and left edge in reach).
QRect OnWorkArea(QRect rect, const QRect &area);
