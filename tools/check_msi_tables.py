#!/usr/bin/env python3
"""Checks the tables of a dual-purpose Windows Installer package, one that installs either for the current
user or for all users, against the rules of Windows Installer's own validation, the ICE rules (Internal
Consistency Evaluators), in the form they take for such a package: the Windows tools that run them
(msival2, Orca) are not at hand on Debian, so the rules are written here against the tables as msitools
exports them. Each rule says which ICE it stands for, and where it parts
from it. With the package's files as msiextract writes them, it also reads the version record of each
program the package installs, which no ICE can see.

    check_msi_tables.py TABLES FILES

TABLES is a folder of .idt files written by "msidump -t", FILES one written by "msiextract -C". Prints
what it checked; exits with a message starting with FAILED that lists every rule broken."""
import os, re, struct, sys

if len(sys.argv) != 3:
    sys.exit("usage: check_msi_tables.py TABLES FILES")
tables_dir, files_dir = sys.argv[1:]
failures = []


def rule(ice, message):
    failures.append(f"{ice}: {message}")


def read_table(name):
    """The rows of a table as dictionaries, None for an empty cell and numbers for integer columns; an
    absent table has no rows. msidump writes the strings in UTF-8 whatever the database's code page."""
    path = os.path.join(tables_dir, name + ".idt")
    if not os.path.exists(path):
        return []
    lines = open(path, "rb").read().decode("utf-8").replace("\r", "").split("\n")
    columns, types = lines[0].split("\t"), lines[1].split("\t")
    rows = []
    for line in lines[3:]:
        if line == "":
            continue
        cells = line.split("\t")
        cells += [""] * (len(columns) - len(cells))
        row = {}
        for column, kind, cell in zip(columns, types, cells):
            if cell == "":
                row[column] = None
            elif kind[0] in "iI":
                row[column] = int(cell)
            else:
                row[column] = cell
        rows.append(row)
    return rows


properties = {row["Property"]: row["Value"] for row in read_table("Property")}
components = {row["Component"]: row for row in read_table("Component")}
directories = {row["Directory"]: row for row in read_table("Directory")}
files = {row["File"]: row for row in read_table("File")}
registry = {row["Registry"]: row for row in read_table("Registry")}
shortcuts = read_table("Shortcut")
upgrades = read_table("Upgrade")
custom_actions = {row["Action"]: row for row in read_table("CustomAction")}
execute_sequence = {row["Action"]: row["Sequence"] for row in read_table("InstallExecuteSequence")}
feature_components = read_table("FeatureComponents")
features = {row["Feature"] for row in read_table("Feature")}
icons = {row["Name"] for row in read_table("Icon")}
# The summary's strings are in its own code page; only its numbers and its ASCII Template are read here.
summary = {}
summary_path = os.path.join(tables_dir, "_SummaryInformation.idt")
if os.path.exists(summary_path):
    for line in open(summary_path, "rb").read().decode("latin-1").replace("\r", "").split("\n"):
        if "\t" in line:
            key, value = line.split("\t", 1)
            summary[key] = value

GUID = re.compile(r"^\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}$")
HKMU, HKCR = -1, 0
REGISTRY_KEY_PATH = 4  # Component attribute: the key path is a Registry row
COMPONENT_64BIT = 256
ONLY_DETECT, VERSION_MAX_INCLUSIVE = 2, 512
# The folders of the user's profile that stay the user's whatever ALLUSERS says (the list of ICE91);
# the others a profile has (the Start menu, the desktop) are those of all users in a per-machine install.
PER_USER_ONLY = {"AppDataFolder", "FavoritesFolder", "NetHoodFolder", "PersonalFolder", "PrintHoodFolder",
                 "RecentFolder", "SendToFolder", "MyPicturesFolder", "LocalAppDataFolder"}
# The folders that follow the install's scope: those of all users per machine, the user's own per user
# (Windows Installer 5.0 puts the programs folders in %LOCALAPPDATA%\Programs then).
SCOPED_FOLDERS = {"ProgramFiles64Folder", "ProgramFilesFolder", "CommonFiles64Folder", "CommonFilesFolder",
                  "ProgramMenuFolder", "StartMenuFolder", "StartupFolder", "DesktopFolder"}
PROGRAMS_FOLDERS = {"ProgramFiles64Folder", "ProgramFilesFolder", "CommonFiles64Folder", "CommonFilesFolder"}
# Summary Word Count bit: the package needs no elevation (the dual-purpose package's own).
NO_ELEVATION = 8
FOLDERS_32BIT = {"ProgramFilesFolder", "CommonFilesFolder", "SystemFolder"}


def ancestors(directory):
    """The directory and those above it, up to the root."""
    seen = []
    while directory is not None and directory not in seen:
        seen.append(directory)
        row = directories.get(directory)
        directory = row["Directory_Parent"] if row else None
    return seen


def product_version(text):
    """Windows Installer's three compared numbers of a version (a fourth is ignored), or None."""
    match = re.fullmatch(r"(\d+)\.(\d+)(?:\.(\d+))?(?:\.(\d+))?", text or "")
    if not match:
        return None
    major, minor, build = int(match[1]), int(match[2]), int(match[3] or 0)
    if major > 255 or minor > 255 or build > 65535 or (match[4] and int(match[4]) > 65535):
        return None
    return major, minor, build


# ICE05: the properties every package must have.
for name in ("ProductName", "ProductLanguage", "ProductVersion", "ProductCode", "Manufacturer"):
    if not properties.get(name):
        rule("ICE05", f"the Property table has no {name}")
# ICE24: the product's code, version and language in their data types.
if properties.get("ProductCode") and not GUID.match(properties["ProductCode"]):
    rule("ICE24", f"ProductCode {properties['ProductCode']!r} is not a GUID in capitals and braces")
if properties.get("ProductVersion") and product_version(properties["ProductVersion"]) is None:
    rule("ICE24", f"ProductVersion {properties['ProductVersion']!r} is not major.minor.build (255.255.65535 at most)")
if properties.get("ProductLanguage") and not re.fullmatch(r"\d+", properties["ProductLanguage"]):
    rule("ICE24", f"ProductLanguage {properties['ProductLanguage']!r} is not a language number")
# ICE16: the name "Add or remove programs" shows.
if len(properties.get("ProductName") or "") > 63:
    rule("ICE16", "ProductName is longer than 63 characters")
# No ICE of its own asks for the UpgradeCode, but without it no later version finds this one to replace
# it: every Upgrade row looks for the package's own.
upgrade_code = properties.get("UpgradeCode")
if not upgrade_code or not GUID.match(upgrade_code):
    rule("UpgradeCode", f"UpgradeCode {upgrade_code!r} is not a GUID in capitals and braces: no version could replace another")

# The package installs per user by default and per machine on demand (no ICE asks it): ALLUSERS=2 with
# MSIINSTALLPERUSER=1, a summary that asks for no elevation, and Windows Installer 5.0, the first to read
# MSIINSTALLPERUSER. The rules below are those that hold in both scopes.
if properties.get("ALLUSERS") != "2" or properties.get("MSIINSTALLPERUSER") != "1":
    rule("ALLUSERS", f"ALLUSERS is {properties.get('ALLUSERS')!r} and MSIINSTALLPERUSER "
                     f"{properties.get('MSIINSTALLPERUSER')!r}, not 2 and 1: the package does not install per user by default")
word_count = int(summary.get("15", "0") or 0)
if not word_count & NO_ELEVATION:
    rule("ALLUSERS", f"the summary's Word Count {word_count} asks for elevation: a per-user install would ask for an administrator")
if int(summary.get("14", "0") or 0) < 500:
    rule("ALLUSERS", f"the summary's Page Count {summary.get('14')} is below 500: MSIINSTALLPERUSER needs Windows Installer 5.0")

# ICE03 (GUID data type) and ICE08 (no GUID twice) on the components. A component without a GUID (no ICE
# forbids it) is never registered: Windows Installer would neither count its users nor remove it.
seen_guids = {}
for name, component in components.items():
    guid = component["ComponentId"]
    if guid is None:
        rule("ComponentId", f"component {name} has no GUID, so Windows Installer would never remove it")
    elif not GUID.match(guid):
        rule("ICE03", f"component {name}'s GUID {guid!r} is not a GUID in capitals and braces")
    elif guid in seen_guids:
        rule("ICE08", f"components {seen_guids[guid]} and {name} have the same GUID {guid}")
    else:
        seen_guids[guid] = name

# ICE18 and ICE02: every component names its key path (a null one would make its folder the key path),
# and the key path is a file or registry value of that same component.
for name, component in components.items():
    key = component["KeyPath"]
    if key is None:
        rule("ICE18", f"component {name} has no key path")
    elif component["Attributes"] & REGISTRY_KEY_PATH:
        if registry.get(key, {}).get("Component_") != name:
            rule("ICE02", f"component {name}'s key path {key} is not one of its registry values")
    elif files.get(key, {}).get("Component_") != name:
        rule("ICE02", f"component {name}'s key path {key} is not one of its files")

# ICE21: every component belongs to a feature, or nothing installs it.
featured = {row["Component_"] for row in feature_components if row["Feature_"] in features}
for name in components:
    if name not in featured:
        rule("ICE21", f"component {name} belongs to no feature")

# ICE38 and ICE43 want a key path of the user's own for a component in the user's profile and for one
# with a shortcut, since each user installs it again: a registry value under HKCU, or under HKMU (-1),
# which is HKCU per user. In a package of both scopes only HKMU will do: per machine the profile folders
# are those of all users, and a key path under HKCU would be a value left in the profile of whoever
# installed it, which no other user has and no uninstall by another user removes.
shortcut_components = {row["Component_"] for row in shortcuts}
for name, component in components.items():
    in_profile = (SCOPED_FOLDERS - PROGRAMS_FOLDERS | PER_USER_ONLY).intersection(ancestors(component["Directory_"]))
    if name not in shortcut_components and not in_profile:
        continue
    if not component["Attributes"] & REGISTRY_KEY_PATH:
        rule("ICE38/ICE43", f"component {name} has a shortcut or goes into a profile, but its key path is a file, "
                            "which a second user installing it would find there already")
    elif registry.get(component["KeyPath"], {}).get("Root") != HKMU:
        rule("ICE38/ICE43", f"component {name} has a shortcut or goes into a profile, but its key path "
                            f"{component['KeyPath']} is not under HKMU, the root that follows the install's scope")
# ICE57: no component mixes data of one user with data of the machine. In a package of both scopes every
# piece follows the scope: registry values under HKMU (or HKCR, which also follows it), files and
# shortcuts in the folders that follow it. A value under HKCU would stay in the installing
# administrator's profile per machine, one under HKLM would need an administrator per user.
for row in registry.values():
    if row["Root"] not in (HKMU, HKCR):
        rule("ICE57", f"registry value {row['Registry']} of component {row['Component_']} goes into a root "
                      f"({row['Root']}) that stays the same whatever the install's scope, not HKMU (-1)")
for name, component in components.items():
    if not SCOPED_FOLDERS.intersection(ancestors(component["Directory_"])):
        rule("ICE57", f"component {name} goes into {component['Directory_']}, under none of the folders that "
                      "follow the install's scope")
for row in shortcuts:
    if not SCOPED_FOLDERS.intersection(ancestors(row["Directory_"])):
        rule("ICE57", f"shortcut {row['Shortcut']} goes into {row['Directory_']}, under none of the folders that "
                      "follow the install's scope")
# ICE91: files and shortcuts in a folder of the profile that no per-machine install redirects.
for kind, rows, folder_of in (("file", files.values(), lambda row: components[row["Component_"]]["Directory_"]
                               if row["Component_"] in components else None),
                              ("shortcut", shortcuts, lambda row: row["Directory_"])):
    for row in rows:
        inside = PER_USER_ONLY.intersection(ancestors(folder_of(row)))
        if inside:
            rule("ICE91", f"{kind} {row.get('File') or row.get('Shortcut')} goes into {sorted(inside)[0]}, "
                          "a folder of the user's own even in a per-machine install")

# ICE67 and ICE69: a shortcut's target file belongs to the shortcut's own component, so that the two are
# installed, moved and removed together.
for shortcut in shortcuts:
    target = re.fullmatch(r"\[#(.+)\]", shortcut["Target"] or "")
    if shortcut["Target"] and shortcut["Target"] not in features and not target:
        rule("ICE67", f"shortcut {shortcut['Shortcut']}'s target {shortcut['Target']!r} is neither a feature nor [#file]")
    elif target and files.get(target[1], {}).get("Component_") != shortcut["Component_"]:
        rule("ICE69", f"shortcut {shortcut['Shortcut']} of component {shortcut['Component_']} points to "
                      f"file {target[1]} of another component")

# ICE36 and ICE03: each icon is used, and what names an icon names one of the Icon table.
used_icons = {shortcut["Icon_"] for shortcut in shortcuts if shortcut["Icon_"]}
if properties.get("ARPPRODUCTICON"):
    used_icons.add(properties["ARPPRODUCTICON"])
for icon in sorted(used_icons - icons):
    rule("ICE03", f"icon {icon} is named but not in the Icon table")
for icon in sorted(icons - used_icons):
    rule("ICE36", f"icon {icon} is in the package but nothing shows it")

# ICE60: a versioned file (not a font, not a companion of another file) also has a language.
for name, row in files.items():
    if row["Version"] and row["Version"] not in files and not row["Language"]:
        rule("ICE60", f"file {name} has version {row['Version']} but no language")


def version_record(path):
    """The file version of a Windows executable's version record, "a.b.c.d", or None for a file without
    one."""
    data = open(path, "rb").read()
    if data[:2] != b"MZ":
        return None
    key = "VS_VERSION_INFO\0".encode("utf-16-le")
    at = data.find(key)
    while at >= 0:
        # The fixed part follows the key, aligned on four bytes from the start of its node (6 bytes before).
        fixed = (at + len(key) - (at - 6) + 3) // 4 * 4 + (at - 6)
        if data[fixed:fixed + 4] == struct.pack("<I", 0xFEEF04BD):
            ms, ls = struct.unpack_from("<II", data, fixed + 8)
            return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
        at = data.find(key, at + 1)
    return None


def long_name(default_dir):
    """The target name of a DefaultDir or FileName cell: "short|long" gives long, "target:source" target."""
    return default_dir.split(":")[0].split("|")[-1]


extracted = [os.path.relpath(os.path.join(folder, name), files_dir)
             for folder, _, names in os.walk(files_dir) for name in names]


def extracted_path(file_row):
    """Where msiextract put a file: it names the package's own folders, and the standard folders above
    them (ProgramFiles64Folder...) each in its own way, so the file is the one whose path ends with the
    package's folders and the file's name."""
    parts = [long_name(file_row["FileName"])]
    for directory in ancestors(components[file_row["Component_"]]["Directory_"]):
        row = directories[directory]
        name = long_name(row["DefaultDir"])
        if row["Directory_Parent"] is None or name == ".":
            break
        parts.insert(0, name)
    tail = os.path.join(*parts)
    found = [path for path in extracted if path == tail or path.endswith(os.sep + tail)]
    return os.path.join(files_dir, found[0]) if len(found) == 1 else None


# No ICE reads the files themselves. A program whose File row has no Version is, to Windows Installer, an
# unversioned file: it compares dates and hashes instead of versions, and ICE60's rule never applies. The
# Version column of each program is the file version of its version record.
for name, row in files.items():
    if row["Component_"] not in components:
        continue
    path = extracted_path(row)
    if path is None:
        rule("ICE60", f"file {name} is not, or not once, among the package's files: its version cannot be read")
        continue
    actual = version_record(path)
    if actual and row["Version"] != actual:
        rule("ICE60", f"file {name} has version {actual} in its version record but {row['Version'] or 'none'} in the File table")
    elif actual:
        print(f"file {name}: version {actual}, language {row['Language']}, as its version record")

# ICE61: the Upgrade table. ActionProperty properties are public, secured, one per row and not authored
# in the Property table; the versions are valid and in order; and no row removes this version or a later
# one (a row that only detects them may find them).
secured = set((properties.get("SecureCustomProperties") or "").split(";"))
this_version = product_version(properties.get("ProductVersion"))
seen_properties = set()
for row in upgrades:
    action = row["ActionProperty"]
    if row["UpgradeCode"] != upgrade_code:
        rule("ICE61", f"upgrade row {action} looks for {row['UpgradeCode']}, not the package's UpgradeCode")
    if action != action.upper():
        rule("ICE61", f"upgrade property {action} is not public (capitals only)")
    if action not in secured:
        rule("ICE61", f"upgrade property {action} is not in SecureCustomProperties")
    if action in properties:
        rule("ICE61", f"upgrade property {action} is authored in the Property table")
    if action in seen_properties:
        rule("ICE61", f"upgrade property {action} is used by two rows")
    seen_properties.add(action)
    low, high = (product_version(row[column]) if row[column] else None for column in ("VersionMin", "VersionMax"))
    for column, version in (("VersionMin", low), ("VersionMax", high)):
        if row[column] and version is None:
            rule("ICE61", f"upgrade row {action}: {column} {row[column]!r} is not a product version")
    if low and high and high < low:
        rule("ICE61", f"upgrade row {action}: VersionMax {row['VersionMax']} is below VersionMin {row['VersionMin']}")
    if not row["Attributes"] & ONLY_DETECT and this_version:
        if not row["VersionMax"]:
            rule("ICE61", f"upgrade row {action} removes every version from {row['VersionMin']} on, this one "
                          f"({properties['ProductVersion']}) and later ones too")
        elif high and (high > this_version or (high == this_version and row["Attributes"] & VERSION_MAX_INCLUSIVE)):
            rule("ICE61", f"upgrade row {action} removes versions up to {row['VersionMax']}"
                          f"{' included' if row['Attributes'] & VERSION_MAX_INCLUSIVE else ''}, "
                          f"not only those older than this one ({properties['ProductVersion']})")
removing = [row for row in upgrades if not row["Attributes"] & ONLY_DETECT]
if removing and "RemoveExistingProducts" not in execute_sequence:
    rule("ICE63", "upgrade rows find older versions, but RemoveExistingProducts is not in InstallExecuteSequence")

# ICE63: RemoveExistingProducts between InstallValidate and InstallInitialize, right after
# InstallInitialize, right before InstallFinalize after InstallExecute, or after InstallFinalize.
if "RemoveExistingProducts" in execute_sequence:
    order = sorted(execute_sequence, key=lambda action: execute_sequence[action] or 0)
    at = order.index("RemoveExistingProducts")
    before, after = order[at - 1] if at else None, order[at + 1] if at + 1 < len(order) else None
    where = execute_sequence["RemoveExistingProducts"]
    allowed = (execute_sequence.get("InstallValidate", -1) < where < execute_sequence.get("InstallInitialize", -1)
               or before == "InstallInitialize"
               or (before in ("InstallExecute", "InstallExecuteAgain") and after == "InstallFinalize")
               or where > execute_sequence.get("InstallFinalize", 1 << 30))
    if not allowed:
        rule("ICE63", f"RemoveExistingProducts at {where} is in none of the places it may go")

# ICE68: a custom action's type is one Windows Installer runs; an immediate action has no flag of the
# deferred ones (no impersonation 0x800, terminal server aware 0x4000).
for name, action in custom_actions.items():
    kind = action["Type"]
    if kind & 0x3F not in (1, 2, 5, 6, 7, 17, 18, 19, 21, 22, 23, 34, 35, 37, 38, 39, 50, 51, 53, 54):
        rule("ICE68", f"custom action {name} has type {kind}, whose base {kind & 0x3F} Windows Installer does not know")
    if kind & (0x800 | 0x4000) and not kind & 0x400:
        rule("ICE68", f"custom action {name} has type {kind}: a flag of deferred actions on an immediate one")

# ICE12: a sequence with a property-setting action (type 51) has CostFinalize. ICE12 does not read the
# value such an action sets; one made of a folder's path ([INSTALLDIR]) only means something once
# CostFinalize has given the folders their paths, and "Add or remove programs" reads ARPINSTALLLOCATION
# when RegisterProduct runs: the action goes between the two.
for name, action in custom_actions.items():
    if action["Type"] & 0x3F != 51 or name not in execute_sequence:
        continue
    if "CostFinalize" not in execute_sequence:
        rule("ICE12", f"custom action {name} sets a property but InstallExecuteSequence has no CostFinalize")
        continue
    if re.search(r"\[(%s)\]" % "|".join(map(re.escape, directories)), action["Target"] or ""):
        if not execute_sequence["CostFinalize"] < execute_sequence[name] < execute_sequence.get("RegisterProduct", 1 << 30):
            rule("ICE12", f"custom action {name} sets {action['Source']} from a folder's path at "
                          f"{execute_sequence[name]}, not between CostFinalize and RegisterProduct")

# ICE80: 64-bit components need a 64-bit package (Template x64, schema 200 or later) and 64-bit folders.
template = summary.get("7", "")
for name, component in components.items():
    if component["Attributes"] & COMPONENT_64BIT:
        if not template.startswith(("x64", "Intel64", "Arm64")):
            rule("ICE80", f"component {name} is 64-bit but the summary's Template is {template!r}")
        if int(summary.get("14", "0") or 0) < 200:
            rule("ICE80", f"component {name} is 64-bit but the summary's Page Count is below 200")
        folder = FOLDERS_32BIT.intersection(ancestors(component["Directory_"]))
        if folder:
            rule("ICE80", f"64-bit component {name} goes into the 32-bit folder {sorted(folder)[0]}")

# No ICE: the entry of "Add or remove programs". Where the program is, whom to write to, its size in
# kilobytes; and no Modify nor Repair button, since there is nothing to change and a repair would only
# copy the one program again.
location_setters = [name for name, action in custom_actions.items()
                    if action["Type"] & 0x3F == 51 and action["Source"] == "ARPINSTALLLOCATION" and name in execute_sequence]
if not location_setters:
    rule("ARP", "no custom action in InstallExecuteSequence sets ARPINSTALLLOCATION")
for name, wanted in (("ARPNOMODIFY", "1"), ("ARPNOREPAIR", "1")):
    if properties.get(name) != wanted:
        rule("ARP", f"{name} is {properties.get(name)!r}, not {wanted}")
if not properties.get("ARPCONTACT"):
    rule("ARP", "ARPCONTACT is empty")
if not re.fullmatch(r"[1-9]\d*", properties.get("ARPSIZE") or ""):
    rule("ARP", f"ARPSIZE {properties.get('ARPSIZE')!r} is not a size in kilobytes")
if not properties.get("ARPPRODUCTICON"):
    rule("ARP", "ARPPRODUCTICON is empty")

if failures:
    sys.exit("FAILED: the package breaks these rules:\n  " + "\n  ".join(failures))
print(f"{len(components)} components, {len(files)} files, {len(shortcuts)} shortcuts, {len(upgrades)} upgrade rows, "
      f"{len(custom_actions)} custom actions: no ICE rule broken")
