#!/usr/bin/env python3
"""Lists every function a Windows executable imports and fails on any that Windows 7 SP1 lacks.

Usage: check_imports.py EXECUTABLE LIST OBJDUMP

The import table comes from OBJDUMP -p; LIST (tools/windows7_imports.txt) gives, for each function the
program may import, the oldest Windows that has it and where that fact comes from. An import missing from
the list fails too: its version has to be looked up before the program may depend on it, and so does one
whose source holds for the other architecture (x64 for the 64-bit executable alone, x86 for the 32-bit).
"""

import re
import subprocess
import sys

# Client versions, oldest first; the program starts on Windows 7 SP1 and later.
VERSIONS = ["NT4", "2000", "XP", "Vista", "7", "8", "8.1",
            "10-1507", "10-1511", "10-1607", "10-1703", "10-1709", "10-1803", "10-1809", "10-1903", "11"]
OLDEST = "7"
SOURCE = re.compile(r"^(doc:[a-z0-9]+|x64(:[a-z0-9]+)?|(x86:)?msvcrt:(NT4|XP))$")
# objdump's names of the two formats, and the architecture of each.
FORMATS = {"pei-x86-64": "x64", "pei-i386": "x86"}


def read_list(path):
    allowed = {}
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        fields = line.split()
        if len(fields) != 4 or fields[2] not in VERSIONS or not SOURCE.match(fields[3]):
            sys.exit(f"{path}:{number}: expected DLL, function, one of {' '.join(VERSIONS)}, and a source")
        key = (fields[0].lower(), fields[1])
        if key in allowed:
            sys.exit(f"{path}:{number}: {fields[0]} {fields[1]} is listed twice")
        allowed[key] = (fields[2], fields[3])
    return allowed


def read_imports(executable, objdump):
    """The architecture, and the (dll, function) pairs of the import table; a function imported by ordinal
    has no name."""
    dump = subprocess.run([objdump, "-p", executable], check=True, capture_output=True, text=True).stdout
    found = re.search(r"file format (\S+)", dump)
    if not found or found.group(1) not in FORMATS:
        sys.exit(f"{executable}: neither of the formats {', '.join(FORMATS)} in objdump's output")
    imports = []
    dll = None
    for line in dump.splitlines():
        named = re.match(r"^\s*DLL Name: (\S+)", line)
        if named:
            dll = named.group(1)
            continue
        if dll is None:
            continue
        if not line.strip():
            dll = None
            continue
        # "\t<thunk>\t <hint>  <name>", or an ordinal in place of the hint and name.
        entry = re.match(r"^\t[0-9a-fA-F]+\t\s*(\d+)\s+(\S+)\s*$", line)
        if entry:
            imports.append((dll, entry.group(2)))
        elif re.match(r"^\t[0-9a-fA-F]+\t", line):
            imports.append((dll, None))
    return FORMATS[found.group(1)], imports


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    executable, list_path, objdump = sys.argv[1:]
    allowed = read_list(list_path)
    architecture, imports = read_imports(executable, objdump)
    if not imports:
        sys.exit(f"{executable}: no import found in objdump's output")
    failures = []
    for dll, function in imports:
        if function is None:
            failures.append(f"{dll}: a function imported by ordinal, whose version cannot be checked")
            continue
        version, source = allowed.get((dll.lower(), function), (None, ""))
        print(f"{dll:13} {function:32} {version or '?'}")
        held_by = source.split(":")[0]
        if version is None:
            failures.append(f"{dll} {function}: not in {list_path}; look up its minimum supported client")
        elif held_by in FORMATS.values() and held_by != architecture:
            failures.append(f"{dll} {function}: its source {source} holds for {held_by} alone, not for this "
                            f"{architecture} executable; look up its minimum supported client")
        elif VERSIONS.index(version) > VERSIONS.index(OLDEST):
            failures.append(f"{dll} {function}: needs Windows {version}, later than Windows 7 SP1")
    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    if failures:
        sys.exit(1)
    dlls = sorted({dll for dll, _ in imports}, key=str.lower)
    print(f"{len(imports)} functions from {len(dlls)} DLLs ({', '.join(dlls)}), all in {architecture} Windows 7 SP1")


if __name__ == "__main__":
    main()
