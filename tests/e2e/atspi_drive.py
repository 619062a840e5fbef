"""Drives the T406 window through the screen-reader stack (AT-SPI), as a blind user's
screen reader does: it knows only the accessible names of the controls, gives them the
focus through AT-SPI, works them with the keys (xdotool), presses caps by their actions
and reads the tape back through AT-SPI.

Usage: atspi_drive.py EXPECTED_TAPE
Exit 0 when the tape is the expected one and every check held; 1 otherwise.
"""

import subprocess
import sys
import time

import pyatspi

APP = "Tolvan T406-8B"
failures = []


def log(text):
    print("atspi: " + text, flush=True)


def check(ok, what):
    if ok:
        log("ok: " + what)
    else:
        failures.append(what)
        log("FAIL: " + what)
    return ok


def wait_for(condition, seconds=10.0, step=0.1):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return condition()


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP and app.childCount > 0:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, name, role=None, within=None):
    """The first control named `name` (and of `role`), below `within` if given."""
    for node in walk(within or root):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def need(root, name, role=None, within=None):
    node = find(root, name, role, within)
    if node is None:
        log("FAIL: nothing named %r" % name)
        sys.exit(1)
    return node


def states(node):
    return node.getState()


def focused(node):
    return states(node).contains(pyatspi.STATE_FOCUSED)


def focus(node):
    """Gives `node` the keyboard focus through AT-SPI and waits until it has it."""
    node.queryComponent().grabFocus()
    return check(wait_for(lambda: focused(node), 5), "%r takes the focus" % node.name)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True, timeout=30)
    time.sleep(0.3)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def value_of(node):
    return node.queryValue().currentValue


def press(node):
    """Presses a cap by its press action, as a screen reader's activate does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = names.index("Press") if "Press" in names else 0
    action.doAction(index)


def main():
    expected = sys.argv[1]
    app = wait_for(application, 20, 0.25)
    if app is None:
        log("FAIL: the window is not in the AT-SPI tree")
        return 1
    log("found the application %r" % app.name)

    # The link's page "Komunikace" holds the buttons "Spojit" and "Button4".
    check(all(find(app, name) is None for name in ("Komunikace", "Spojit", "Button4")),
          "the hidden page and its tab are not in the tree")

    # Ciphering Mode: from the chosen item, Down twice goes to "Encipher".
    plain = need(app, "Plain text", pyatspi.ROLE_RADIO_BUTTON)
    encipher = need(app, "Encipher", pyatspi.ROLE_RADIO_BUTTON)
    focus(plain)
    keys("Down", "Down")
    check(wait_for(lambda: states(encipher).contains(pyatspi.STATE_CHECKED), 5), "Encipher is chosen")

    # Reel 1: its settings face by the Menu key, the type one down (А to Б), the side one
    # down (1 to 2), the letters back by the Menu key, then the position down to Г.
    reel = need(app, "Reel 1", pyatspi.ROLE_PANEL)
    position = need(app, "Reel 1 position, А", pyatspi.ROLE_SLIDER, reel)
    check(value_of(position) == 0, "reel 1 starts at position 0")
    focus(position)
    keys("Menu")
    reel_type = need(app, "Reel 1 type", pyatspi.ROLE_COMBO_BOX, reel)
    check(wait_for(lambda: focused(reel_type), 5), "the Menu key shows reel 1's settings, its type box focused")
    check(text_of(reel_type) == "А", "reel 1's type reads А")
    keys("Down")
    check(wait_for(lambda: text_of(reel_type) == "Б", 5), "Down sets reel 1's type to Б")
    side = need(app, "Reel 1 maze side", pyatspi.ROLE_COMBO_BOX, reel)
    focus(side)
    keys("Down")
    check(wait_for(lambda: text_of(side) == "2", 5), "Down sets reel 1's maze side to 2")
    keys("shift+F10")
    check(wait_for(lambda: focused(position), 5), "Shift+F10 shows reel 1's letters, its position focused")
    for _ in range(3):
        keys("Down")
    check(wait_for(lambda: value_of(position) == 3, 5), "Down three times turns reel 1 to position 3")
    # The bridge hands the value on as a number: the letter reaches the reader in the name.
    check(wait_for(lambda: position.name == "Reel 1 position, Г", 5),
          "reel 1's position is named with its letter: %r" % position.name)
    centre = [node for node in walk(reel)
              if node.getRole() == pyatspi.ROLE_LABEL and "current position" in node.description]
    check(len(centre) == 1 and centre[0].name == "Г", "reel 1's centre letter reads Г")

    # HELLO by the caps' press actions; each strike shows on the tape before the next.
    tape = need(app, "Printer tape", pyatspi.ROLE_TEXT)
    caps = {node.name.split(", ")[0]: node for node in walk(app) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    for letter in "HELLO":
        before = len(text_of(tape))
        press(caps[letter])
        check(wait_for(lambda: len(text_of(tape)) > before, 5), "the cap %s strikes" % letter)

    # The cap 2 is dead in Encipher: unavailable, and its action strikes nothing.
    dead = caps["2"]
    check(not states(dead).contains(pyatspi.STATE_ENABLED), "the dead cap 2 reports itself unavailable")
    before = text_of(tape)
    press(dead)
    time.sleep(0.6)
    check(text_of(tape) == before, "the dead cap's action strikes nothing")

    shown = text_of(tape)
    check(shown == expected, "the tape reads %r (t406-cli prints %r)" % (shown, expected))
    groups = need(app, "Group counter")
    letters = need(app, "Letter counter")
    check(value_of(groups) == 1 and value_of(letters) == 0, "the counters read 1 group and 0 letters")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
