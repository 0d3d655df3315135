#!/usr/bin/python3
"""Reads the program's windows through AT-SPI, as a screen reader does, and checks every node of each
window against its row below: role, name, description and, where the node has the Text interface, its
text. The program is driven as a user drives it, with the X server's keys and clicks; a new figure must
reach a listening screen reader as a text change; the address is opened through its accessible action,
as a screen reader's user opens a link.

Usage: accessible_tree_test.py PROGRAM LAYOUT_PROBE AUTHOR_NAME AUTHOR_EMAIL VERSION_MAJOR
"""
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

program, probe, author, email, major = sys.argv[1:6]
OVERFLOW_TIP = ("Le résultat dépasse les montants que le programme sait calculer\u00a0: corrigez un chiffre "
                "puis cliquez à nouveau sur «\u00a0Calculer\u00a0».")
failures = []


def main_window(boxes=("", "", "", ""), final="", interest="", tip="", notice=None):
    """The main window, a frame titled Orvelin, its controls in the order the tab key takes them, each
    label right before the box it names: each box named by its label, each result named by its
    label with its figure as its text and the overflow tip as its description; once a calculation has
    been told to screen readers, the notification that told it, named by what it said."""
    capital, rate, payment, years = boxes
    told = [] if notice is None else [(1, "notification", notice, "", None)]
    return [
        (0, "frame", "Orvelin", "", None),
        (1, "label", "Orvelin", "", "Orvelin "),
        (1, "panel", "Introduction des données", "", None),
        (2, "label", "Capital versé", "", "Capital versé"),
        (2, "text", "Capital versé", "", capital),
        (2, "label", "Taux actuel annuel", "", "Taux actuel annuel"),
        (2, "text", "Taux actuel annuel", "", rate),
        (2, "label", "Versement mensuel", "", "Versement mensuel"),
        (2, "text", "Versement mensuel", "", payment),
        (2, "label", "Nombre d'annuité", "", "Nombre d'annuité"),
        (2, "text", "Nombre d'annuité", "", years),
        (2, "push button", "Calculer", "", None),
        (2, "panel", "Résultats des opérations", "", None),
        (3, "label", "Capital plus intérêts disponibles", "", "Capital plus intérêts disponibles"),
        (3, "label", "Capital plus intérêts disponibles", tip, final),
        (3, "label", "Montant des intérêts", "", "Montant des intérêts"),
        (3, "label", "Montant des intérêts", "", interest),
        (1, "push button", "A Propos", "", None),
    ] + told


def spoken(final, interest, tip=""):
    """What a calculation tells screen readers: each result shown with its caption, then the tip."""
    results = [f"{caption} {text}" for caption, text in
               (("Capital plus intérêts disponibles", final), ("Montant des intérêts", interest)) if text]
    return ", ".join(results) + (f". {tip}" if tip else "")


ABOUT_WINDOW = [
    (0, "dialog", "Form2", "", None),
    (1, "image", "Billet de banque, recto et verso", "", None),
    (1, "label", "Orvelin", "", "Orvelin"),
    (1, "label", f"version {major}", "", f"version {major}"),
    (1, "label", f"Auteur : {author}", "", f"Auteur : {author}"),
    (1, "label", "Si ce logiciel vous a plus, ou si vous souhaitez le voir évoluer, n'hésitez pas à m'écrire", "",
     "Si ce logiciel vous a plus, ou si vous souhaitez le voir évoluer, n'hésitez pas à m'écrire"),
    (1, "link", f"Écrire à {email}", "", email),
    (1, "push button", "OK", "", None),
]

PROGRESS_WINDOW = [
    (0, "dialog", "Orvelin", "", None),
    (1, "label", "Calcul en cours…", "", "Calcul en cours…"),
    (1, "progress bar", "Calcul en cours…", "", None),
    (1, "push button", "Annuler", "", None),
]


def fail(message):
    print("FAIL:", message, flush=True)
    failures.append(message)


def pause(seconds):
    """Sleeps, handing the events that arrive meanwhile to their listeners."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def gone_as_read(find):
    """What find gives, or None when an object it reads went away meanwhile (a window closing)."""
    try:
        return find()
    except GLib.Error:
        return None


def wait_for(what, find, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = gone_as_read(find)
        if found:
            return found
        pause(0.1)
    print(f"FAIL: no {what} within {seconds:.0f} s", flush=True)
    sys.exit(1)


def read(node, depth=0):
    """Every node under this one, depth first in the order a screen reader walks them."""
    text = None
    if "Text" in node.get_interfaces():
        text = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    rows = [(depth, node.get_role_name(), node.get_name(), node.get_description(), text)]
    for i in range(node.get_child_count()):
        rows += read(node.get_child_at_index(i), depth + 1)
    return rows


def check_tree(what, window, expected):
    actual = read(window)
    if actual == expected:
        print(f"{what}: {len(actual)} nodes as expected", flush=True)
        return
    fail(f"{what}: the accessible tree differs")
    for i in range(max(len(actual), len(expected))):
        got = actual[i] if i < len(actual) else None
        want = expected[i] if i < len(expected) else None
        print(("   " if got == want else "!! ") + f"got {got!r}" + ("" if got == want else f"\n   want {want!r}"))
    for depth, _, name, _, _ in actual:
        if name != name.rstrip():
            fail(f"{what}: the name {name!r} ends with a blank")


def windows(app):
    """The application's windows; one closing as they are read is given as None and left out."""
    children = (app.get_child_at_index(i) for i in range(app.get_child_count()))
    return [window for window in children if window is not None]


def showing(app, role, name):
    for window in windows(app):
        if (window.get_role_name() == role and window.get_name() == name
                and window.get_state_set().contains(Atspi.StateType.SHOWING)):
            return window
    return None


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=20)


def point(control):
    return subprocess.run([probe, "Form1", control], check=True, capture_output=True, text=True,
                          timeout=10).stdout.split()


def click(window_id, control):
    x, y = point(control)
    xdotool("mousemove", "--window", window_id, x, y, "click", "1")


def retype(window_id, control, text):
    click(window_id, control)
    xdotool("key", "ctrl+a", "type", "--delay", "20", text)


def settle(app, what, window_of, expected, seconds=10.0):
    """Waits for the window to read as expected (the X server delivers the keys a moment later), then
    checks it, printing every difference."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        window = gone_as_read(window_of)
        if window is not None and gone_as_read(lambda: read(window)) == expected:
            break
        pause(0.2)
    window = window_of()
    if window is None:
        fail(f"{what}: the window is gone")
        return None
    check_tree(what, window, expected)
    return window


def run():
    opened = tempfile.NamedTemporaryFile(prefix="opened-", delete=False).name
    fake_bin = tempfile.mkdtemp(prefix="fake-xdg-")
    with open(os.path.join(fake_bin, "xdg-open"), "w", encoding="utf-8") as script:
        script.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{opened}"\n')
    os.chmod(os.path.join(fake_bin, "xdg-open"), 0o755)
    env = dict(os.environ, PATH=fake_bin + os.pathsep + os.environ["PATH"])
    process = subprocess.Popen([program], env=env)
    try:
        app = wait_for("application on the accessibility bus", lambda: next(
            (a for a in windows(Atspi.get_desktop(0)) if a.get_process_id() == process.pid), None))
        form1 = lambda: showing(app, "frame", "Orvelin")  # noqa: E731
        wait_for("main window read as a frame named Orvelin", form1)
        window_id = wait_for("X window of the main window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Orvelin$"], capture_output=True, text=True,
            timeout=10).stdout.split()[:1])[0]
        settle(app, "main window at start", form1, main_window())

        # A screen reader following a result is told when its figure changes.
        inserted = []

        def text_changed(event):
            if event.source.get_role_name() == "label" and event.any_data:
                inserted.append((event.source.get_name(), event.any_data))

        listener = Atspi.EventListener.new(text_changed)
        listener.register("object:text-changed:insert")

        # The pointer over the window gives it the keyboard; the focus starts in the first box.
        xdotool("mousemove", "--window", window_id, "300", "20")
        pause(0.3)
        xdotool("type", "--delay", "20", "100\t0\t10\t1")
        click(window_id, "Command1")
        settle(app, "main window with results", form1,
               main_window(("100", "0", "10", "1"), "230", "0", notice=spoken("230", "0")))
        pause(0.5)
        listener.deregister("object:text-changed:insert")
        told = ("Capital plus intérêts disponibles", "230")
        if told not in inserted:
            fail(f"no text-changed event told {told!r}; told {inserted!r}")
        else:
            print(f"a screen reader was told {told!r}")

        # A capital of 1e300 cannot be held as an amount: the overflow and its tip.
        retype(window_id, "Text1", "1e300")
        click(window_id, "Command1")
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and read(form1())[14][4] != "Dépassement":
            pause(0.2)
        rows = read(form1())
        # The interest at an overflow is whatever the plan makes of it; the rest is fixed.
        expected = main_window(("1e300", "0", "10", "1"), "Dépassement", rows[16][4], OVERFLOW_TIP,
                               spoken("Dépassement", rows[16][4], OVERFLOW_TIP))
        settle(app, "main window at an overflow", form1, expected)
        retype(window_id, "Text1", "100")
        click(window_id, "Command1")
        settle(app, "main window once the overflow is corrected", form1,
               main_window(("100", "0", "10", "1"), "230", "0", notice=spoken("230", "0")))

        # The About window, and its address opened as a screen reader's user opens a link.
        click(window_id, "Command2")
        about = lambda: showing(app, "dialog", "Form2")  # noqa: E731
        wait_for("About window read as a dialog named Form2", about)
        window = settle(app, "About window", about, ABOUT_WINDOW)
        link = next((window.get_child_at_index(i) for i in range(window.get_child_count())
                     if window.get_child_at_index(i).get_role_name() == "link"), None)
        if link is None or "Action" not in link.get_interfaces() or link.get_n_actions() < 1:
            fail("the address has no action")
        else:
            link.do_action(0)
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline and not os.path.getsize(opened):
                pause(0.1)
            with open(opened, encoding="utf-8") as asked:
                got = asked.read().splitlines()
            if link.get_action_name(0) != "Ouvrir":
                fail(f"the address's action is {link.get_action_name(0)!r}, not 'Ouvrir'")
            if not got or not got[0].startswith(f"mailto:{email}"):
                fail(f"the address's action opened {got!r}, not mailto:{email}")
            else:
                print(f"the address's action {link.get_action_name(0)!r} opened {got[0]}")
        ok = next(window.get_child_at_index(i) for i in range(window.get_child_count())
                  if window.get_child_at_index(i).get_role_name() == "push button")
        ok.do_action(0)
        wait_for("About window closed by OK", lambda: about() is None, 10)

        # Rate 0 and a billion years: the run lasts long enough for its progress window.
        retype(window_id, "Text4", "1e9")
        click(window_id, "Command1")
        progress = lambda: showing(app, "dialog", "Orvelin")  # noqa: E731
        window = wait_for("progress window read as a dialog named Orvelin", progress, 15)
        settle(app, "progress window", progress, PROGRESS_WINDOW)
        cancel = next(window.get_child_at_index(i) for i in range(window.get_child_count())
                      if window.get_child_at_index(i).get_role_name() == "push button")
        cancel.do_action(0)
        wait_for("progress window closed by Annuler", lambda: progress() is None, 10)
    finally:
        process.kill()
        process.wait(timeout=10)
    if failures:
        print(f"{len(failures)} failure(s)")
        sys.exit(1)
    print("every window reads as expected")


run()
