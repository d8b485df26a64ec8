#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program's main window the way a screen reader does,
over AT-SPI, and checks what it hears.

    atspi_check.py APP_NAME EXPECTATIONS_JSON

EXPECTATIONS_JSON maps "lists" to the captions of the shown lists, top to
bottom, "bands" to the names of the shown bands, left to right, "readout"
to the value and tolerance texts, "choices" and "buttons" to their names.
Prints what differs and exits 1 if anything does.
"""
import json
import sys
import time

import pyatspi


def find_window(name, title):
    """The application's window of that title, waited for: an application
    is on the bus a moment before its windows are."""
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                for window in app:
                    if window is not None and window.name == title:
                        return window
        time.sleep(0.1)
    sys.exit(f"no accessible application named {name!r} with a window {title!r}")


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def walk(acc):
    yield acc
    for child in acc:
        if child is not None:
            yield from walk(child)


def labelled_by(acc):
    names = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def left_to_right(accs):
    def x(acc):
        return acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x
    return sorted(accs, key=x)


def top_to_bottom(accs):
    def y(acc):
        return acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
    return sorted(accs, key=y)


def main():
    window = find_window(sys.argv[1], "Цветовая маркировка резисторов")
    expected = json.loads(sys.argv[2])
    shown = [a for a in walk(window) if showing(a)]
    by_role = lambda role: [a for a in shown if a.getRole() == role]

    heard = {
        # A list is announced by the caption beside it, and by that one only.
        "lists": [labelled_by(a) for a in top_to_bottom(by_role(pyatspi.ROLE_COMBO_BOX))],
        # The bands are the named pieces of the drawing.
        "bands": [a.name for a in left_to_right(by_role(pyatspi.ROLE_FILLER)) if a.name],
        "choices": [a.name for a in top_to_bottom(by_role(pyatspi.ROLE_RADIO_BUTTON))],
        "buttons": sorted(a.name for a in by_role(pyatspi.ROLE_PUSH_BUTTON)),
    }
    labels = {a.name for a in by_role(pyatspi.ROLE_LABEL)}
    heard["readout"] = [t for t in expected["readout"] if t in labels]
    group = [a.name.strip() for a in by_role(pyatspi.ROLE_PANEL) if a.name.strip()]
    heard["group"] = group

    failed = False
    for key, want in expected.items():
        got = heard[key]
        if key == "lists":
            want = [[caption] for caption in want]
        if got != want:
            print(f"FAIL {key}: heard {got!r}, expected {want!r}")
            failed = True
        else:
            print(f"ok: {key} {got!r}")
    sys.exit(1 if failed else 0)


main()
