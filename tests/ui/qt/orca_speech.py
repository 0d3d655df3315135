#!/usr/bin/python3
"""Starts Debian's Orca with what it says written to a file, line by line as it says it, and nothing else:
Orca's own debug trace makes it lag by seconds behind the events it presents. Orca writes each utterance
to its log named "speech" (orca/speech.py), kept in memory for its own regression tests; a handler on
that log gives each line to the file at once. No speech server is needed for it.

Usage: orca_speech.py SPEECH_FILE [ORCA_ARGUMENT...]
"""
import logging
import runpy
import sys

speech_file, orca_arguments = sys.argv[1], sys.argv[2:]
from orca import speech  # noqa: E402,F401 (makes the log named "speech")

handler = logging.FileHandler(speech_file, encoding="utf-8")
handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(handler)
sys.argv = ["orca"] + orca_arguments
runpy.run_path("/usr/bin/orca", run_name="__main__")
