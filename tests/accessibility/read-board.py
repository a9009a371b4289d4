# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the game's board the way a screen reader does, through AT-SPI, and checks it.

    read-board.py APP_NAME

The game must be running on the same session bus with accessibility on, on tags.txt holding
"Abba, cab!", with the letter a typed into box 0. It reads again until the board reads as it
should, for up to ten seconds, and then exits non-zero with the differences.
"""
import sys
import time

import pyatspi


def find_app(name):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"no application {name!r} on the accessibility bus")


def showing(node):
    """Yields the controls that are showing, in tree order."""
    for child in node:
        if child is None:
            continue
        if child.getState().contains(pyatspi.STATE_SHOWING):
            yield child
        yield from showing(child)


def described(app):
    controls = {}
    for node in showing(app):
        if node.description:
            controls[(node.getRoleName(), node.description)] = node
    return controls


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def differences(app):
    """Returns how the board differs from what it should read, and the number of controls read."""
    frames = [node for node in app if node is not None and node.getRoleName() == "frame"]
    if not frames or frames[0].name != "Glorvane":
        return [f"no window named Glorvane: {[f.name for f in frames]}"], 0
    controls = described(app)
    # "ABBA, CAB!": the cipher letters of A and C are whatever the game's key made of them.
    cipher_a = controls.get(("label", "cipher, cell 1"))
    cipher_c = controls.get(("label", "cipher, cell 7"))
    if cipher_a is None or cipher_c is None:
        return [f"no cipher cells 1 and 7 on screen; found {sorted(controls)}"], len(controls)
    cipher_a, cipher_c = cipher_a.name, cipher_c.name
    expected = {
        # role, description: name, and for a box the text it holds
        ("text", "slot 1"): (f"Cipher letter {cipher_a}", "A"),
        ("label", "slot 1"): (cipher_a, None),
        ("label", "slot 3"): (cipher_c, None),
        ("label", "guess, cell 1"): ("A", None),
        ("label", "guess, cell 2"): ("", None),
        ("label", "guess, cell 8"): ("A", None),
        ("label", "guess, cell 5"): (",", None),
        ("label", "cipher, cell 5"): (",", None),
        ("label", "cipher, cell 10"): ("!", None),
    }
    failures = []
    for key, (name, text) in expected.items():
        node = controls.get(key)
        if node is None:
            failures.append(f"{key}: not on screen")
            continue
        if node.name != name:
            failures.append(f"{key}: name {node.name!r}, expected {name!r}")
        if text is not None and text_of(node) != text:
            failures.append(f"{key}: text {text_of(node)!r}, expected {text!r}")
    unused = [key for key in controls if key[1] in ("slot 4", "guess, cell 11", "cipher, cell 11")]
    if unused:
        failures.append(f"unused controls are on screen: {unused}")
    if len(cipher_a) != 1 or not cipher_a.isupper() or cipher_a == "A":
        failures.append(f"the cipher letter of A is {cipher_a!r}")
    return failures, len(controls)


app = find_app(sys.argv[1])
deadline = time.monotonic() + 10
failures, count = differences(app)
while failures and time.monotonic() < deadline:
    time.sleep(0.1)
    failures, count = differences(app)
if failures:
    sys.exit("\n".join(failures))
print(f"a screen reader reads {count} board controls as expected")
