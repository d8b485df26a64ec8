// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on X11, where Qt's idea of which window has it can lag behind
// the X server's: a window manager that is slow to focus a dialog, or one
// whose activations the server ignores as out of date. Off X11 both do
// nothing.
#pragma once

#include <functional>

class QWidget;

// Whether the X server's input focus is the top-level `window` itself.
bool HoldsX11InputFocus(const QWidget *window);

// From now on, a key that reaches a window blocked by a modal window of the
// program (typed before the window manager focused the modal one) goes to
// the modal window's focused control instead of being dropped, as Qt drops
// it, in the order typed. Once for the program; cheap to call again.
void HandBlockedKeysToModal();

// Runs `run` once, just before the next key event from the X server is
// handled (once HandBlockedKeysToModal has been called): for keys kept back
// to be handed on before any that follow them.
void BeforeNextKey(std::function<void()> run);
