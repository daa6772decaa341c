#!/usr/bin/env python3
"""What a screen reader finds of a running program: the objects of an application's
accessibility tree as AT-SPI gives them, read through pyatspi, one JSON object a line with the
top-level window it is in, its role, its name and its states.

The journeys run it in their X session with its accessibility bus (DISPLAY and
DBUS_SESSION_BUS_ADDRESS set), by an interpreter that has pyatspi (Debian's python3-pyatspi),
which need not be the one that runs them.

Usage: accessible.py APPLICATION
"""

import json
import sys

import pyatspi

# Deeper than any window of the game nests its controls; a tree that goes on is cut there.
MOST_DEPTH = 12


def objects(node, window, depth):
    try:
        role, name = node.getRoleName(), node.name or ""
        states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates())
        count = node.childCount
    except Exception:  # gone while it was read: a box closing, say
        return
    if depth == 1:
        window = name
    yield {"window": window, "role": role, "name": name, "states": states}
    if depth >= MOST_DEPTH:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from objects(child, window, depth + 1)


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    desktop = pyatspi.Registry.getDesktop(0)
    found = False
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != sys.argv[1]:
            continue
        found = True
        for item in objects(app, "", 0):
            print(json.dumps(item))
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main())
