#!/usr/bin/python3
"""Drives the real program with the X server's keys while Orca, Debian's screen reader, runs against it,
and checks what Orca says, read from the file its speech goes to (orca_speech.py): both results after
"Calculer", with their captions, and nothing while typing; the overflow with its explanation; the
results line read by Orca's flat review with its figures; the progress window as it opens, and its
cancel by Escape; the About window's address as a link.

Usage: screen_reader_test.py PROGRAM LAYOUT_PROBE AUTHOR_EMAIL SPEECH_FILE
"""
import os
import subprocess
import sys
import time

program, probe, email, speech_file = sys.argv[1:5]
failures = []


def probed(*args):
    return subprocess.run([probe, *args], capture_output=True, text=True, check=True, timeout=10).stdout.strip()


OVERFLOW_TEXT = probed("Text", "OverflowText")
OVERFLOW_TIP = probed("Text", "OverflowTip")
RUN_CANCELLED = probed("Text", "RunCancelled")


def fail(message):
    print("FAIL:", message, flush=True)
    failures.append(message)


def spoken():
    """Every utterance so far, in order."""
    with open(speech_file, encoding="utf-8") as log:
        return [line[len("SPEECH OUTPUT: '"):].split("'")[0] if line.startswith("SPEECH OUTPUT: '") else line
                for line in log.read().splitlines()]


def wait_said(what, found, since, seconds=15.0):
    """The first utterance after `since` for which found() holds; None, with a failure, after the time."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for line in spoken()[since:]:
            if found(line):
                return line
        time.sleep(0.1)
    fail(f"Orca did not say {what} within {seconds} s; it said {spoken()[since:]!r}")
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True, timeout=20)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, timeout=20)


def check_said(what, line, *parts):
    if line is None:
        return
    missing = [part for part in parts if part not in line]
    if missing:
        fail(f"{what}: Orca said {line!r}, without {missing!r}")
    else:
        print(f"{what}: Orca said {line!r}", flush=True)


def check_said_last(what, said, since):
    """The main window's return, its focused "Calculer", was said before `said`, not after it: Orca cuts
    short what it is saying when the focus moves."""
    wait_said("\"Calculer\" with the focus again", lambda line: line.startswith("Calculer push button"), since)
    time.sleep(1)
    after = spoken()[since:]
    if said is not None and any(line.startswith("Calculer push button") for line in after[after.index(said) + 1:]):
        fail(f"the main window's return was said after {what}: {after!r}")


def reach_calculate_unannounced(when, start, fault):
    """Waits for "Calculer" to be spoken since `start`, and fails with `fault` if anything was announced."""
    wait_said(f"\"Calculer\" {when}", lambda line: line.startswith("Calculer push button"), start)
    said = spoken()[start:]
    if any("notification" in line for line in said):
        fail(f"{fault}: {said!r}")


def run():
    orca_ready = wait_said("that it runs", lambda line: "Screen reader on" in line, 0, 30)
    if orca_ready is None:
        return
    process = subprocess.Popen([program])
    try:
        # The window manager gives the new window the keyboard; the focus starts in the first box.
        wait_said("the first box as the window opens", lambda line: line.startswith("Capital versé text"), 0, 20)
        start = len(spoken())
        typed("100\t12\t10\t1\t")
        reach_calculate_unannounced("once tabbed to", start, "something was announced while typing")

        # "Calculer" by Return: both results with their captions, the focus where it was.
        start = len(spoken())
        keys("Return")
        said = wait_said("the results", lambda line: line.startswith("notification"), start)
        check_said("the results", said, "Capital plus intérêts disponibles 250,7758", "Montant des intérêts 20,7758")

        # Orca's flat review, line by line down the window from "Calculer", to the results line: its
        # figures, not only its captions.
        start = len(spoken())
        keys("KP_Up")
        for _ in range(12):
            keys("KP_Prior")
            time.sleep(0.3)
            if any(line.startswith("Capital plus intérêts disponibles") for line in spoken()[start:]):
                break
        said = wait_said("the results line in review",
                         lambda line: line.startswith("Capital plus intérêts disponibles"), start)
        check_said("the results line in review", said, "250,7758")

        # An edit empties the results without a word; a rate of 12 % for a billion years overflows.
        start = len(spoken())
        keys("Escape")
        keys("shift+Tab", "ctrl+a")
        typed("1000000000\t")
        reach_calculate_unannounced("again", start, "the emptied results were announced")
        start = len(spoken())
        keys("Return")
        said = wait_said("the overflow", lambda line: line.startswith("notification"), start)
        check_said("the overflow", said, f"Capital plus intérêts disponibles {OVERFLOW_TEXT}", OVERFLOW_TIP)

        # At 0 % the billion years are a long run: its window read as it opens, then cancelled by Escape.
        start = len(spoken())
        keys("shift+Tab", "shift+Tab", "shift+Tab", "ctrl+a")
        typed("0\t\t\t")
        wait_said("\"Calculer\" once more", lambda line: line.startswith("Calculer push button"), start)
        start = len(spoken())
        keys("Return")
        said = wait_said("the progress window", lambda line: "dialog" in line, start)
        check_said("the progress window", said, "Orvelin dialog", "Calcul en cours…")
        said = wait_said("its button", lambda line: line.startswith("Annuler"), start)
        check_said("its button", said, "Annuler push button")
        start = len(spoken())
        keys("Escape")
        said = wait_said("the cancel", lambda line: line.startswith("notification"), start)
        check_said("the cancel", said, RUN_CANCELLED)
        check_said_last("the cancel", said, start)

        # Two hundred million years, a run of a few seconds: its window, then its results, said once the main
        # window is back, after its focused button, so that the window's return does not cut them short.
        # At 0 % the plan pays in twelve times a year and once more at the start, as 100 + 13 × 10 = 230
        # for one year: 100 + 10 × (12 × 200 000 000 + 1).
        start = len(spoken())
        keys("shift+Tab", "ctrl+a")
        typed("200000000\t")
        wait_said("\"Calculer\" before the long run", lambda line: line.startswith("Calculer push button"), start)
        start = len(spoken())
        keys("Return")
        wait_said("the progress window of the long run", lambda line: "dialog" in line, start)
        said = wait_said("the long run's results", lambda line: line.startswith("notification"), start, 60)
        check_said("the long run's results", said, "Capital plus intérêts disponibles 24000000110",
                   "Montant des intérêts 0")
        check_said_last("the long run's results", said, start)

        # "A Propos", then the address, tabbed to in the About window: a link.
        start = len(spoken())
        for _ in range(8):
            keys("Tab")
            time.sleep(0.3)
            if any(line.startswith("A Propos push button") for line in spoken()[start:]):
                break
        wait_said("\"A Propos\"", lambda line: line.startswith("A Propos push button"), start)
        start = len(spoken())
        keys("Return")
        wait_said("the About window", lambda line: "dialog" in line, start)
        for _ in range(8):
            if any(email in line for line in spoken()[start:]):
                break
            keys("Tab")
            time.sleep(0.3)
        said = wait_said("the address", lambda line: email in line, start)
        check_said("the address", said, email, "link")
    finally:
        process.kill()
        process.wait(timeout=10)


run()
if failures:
    print(f"{len(failures)} failure(s); Orca said {spoken()!r}")
    sys.exit(1)
print("Orca said every window as expected")
