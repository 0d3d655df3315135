#!/usr/bin/env python3
"""Reads a compiled Windows resource file (.res, as windres -O res writes it) back and checks it holds what
orvelin.exe must carry: the icon group IDI_ICON1 with each image of the .ico unchanged, one French
(France) version record whose numbers and strings give the project's version and author, the manifest
(common controls 6, per-monitor dpi awareness, no elevation) and the About picture unchanged.

    read_windows_resources.py RES ICO JPEG VERSION COMPANY

VERSION is the project's version as CMake has it ("1.00"), COMPANY the author credit (UTF-8). Prints what
it read; exits with a message starting with FAILED at the first difference."""
import struct, sys

if len(sys.argv) != 6:
    sys.exit("usage: read_windows_resources.py RES ICO JPEG VERSION COMPANY")
res_path, ico_path, jpeg_path, version, company = sys.argv[1:]
res = open(res_path, "rb").read()
ico = open(ico_path, "rb").read()
jpeg = open(jpeg_path, "rb").read()
RT_ICON, RT_RCDATA, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 10, 14, 16, 24
FRENCH_FRANCE = 0x040C

def fail(message):
    sys.exit("FAILED: " + message)

def name_or_id(data, offset):
    if struct.unpack_from("<H", data, offset)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    end = offset
    while struct.unpack_from("<H", data, end)[0]:
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2

def align4(offset):
    return (offset + 3) & ~3

resources = []
offset = 0
while offset < len(res):
    data_size, header_size = struct.unpack_from("<II", res, offset)
    kind, after = name_or_id(res, offset + 8)
    name, after = name_or_id(res, after)
    language = struct.unpack_from("<IHH", res, align4(after))[2]
    if kind != 0:  # a .res file opens with an empty entry
        body = res[offset + header_size:offset + header_size + data_size]
        resources.append((kind, name, language, body))
    offset = align4(offset + header_size + data_size)

for kind, name, language, _ in resources:
    if language != FRENCH_FRANCE:
        fail(f"resource {kind}/{name} has language {language:#06x}, not French (France)")

# The icons: one group named IDI_ICON1 listing each image of orvelin.ico, every image copied as it is.
count = struct.unpack_from("<HHH", ico, 0)[2]
ico_entries = [struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i) for i in range(count)]
groups = [(name, body) for kind, name, _, body in resources if kind == RT_GROUP_ICON]
if [name for name, _ in groups] != ["IDI_ICON1"]:
    fail(f"expected one icon group IDI_ICON1, found {[name for name, _ in groups]}")
group = groups[0][1]
if struct.unpack_from("<HHH", group, 0) != (0, 1, count):
    fail("the icon group does not list the .ico's images")
icons = {name: body for kind, name, _, body in resources if kind == RT_ICON}
for i, (width, height, colours, _, planes, bits, size, image_offset) in enumerate(ico_entries):
    entry = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
    if entry[:7] != (width, height, colours, 0, planes, bits, size):
        fail(f"icon group entry {i} is {entry[:7]}, the .ico has {(width, height, colours, 0, planes, bits, size)}")
    if icons.get(entry[7]) != ico[image_offset:image_offset + size]:
        fail(f"icon image {i} ({width or 256} px) differs from orvelin.ico's")
print(f"icon group IDI_ICON1 with {count} images:", ", ".join(f"{w or 256}x{h or 256}" for w, h, *_ in ico_entries))

def version_node(data, offset):
    length, value_length, text = struct.unpack_from("<HHH", data, offset)
    key, after = name_or_id(data, offset + 6)
    value_start = align4(after)
    value_size = value_length * 2 if text else value_length
    value = data[value_start:value_start + value_size]
    if text:
        value = value.decode("utf-16-le").rstrip("\0")
    children, child = [], align4(value_start + value_size)
    while child < offset + length:
        node, end = version_node(data, child)
        children.append(node)
        child = align4(end)
    return (key, value, children), offset + length

versions = [body for kind, _, _, body in resources if kind == RT_VERSION]
if len(versions) != 1:
    fail(f"expected one VERSIONINFO, found {len(versions)}")
(key, fixed, children), _ = version_node(versions[0], 0)
if key != "VS_VERSION_INFO" or len(fixed) != 52:
    fail("no VS_FIXEDFILEINFO")
(signature, _, file_ms, file_ls, product_ms, product_ls, _, _, file_os, file_type, _, _, _) = struct.unpack("<13I", fixed)
if signature != 0xFEEF04BD:
    fail("bad VS_FIXEDFILEINFO signature")
# Windows' four numbers from the dotted version, each part read as a decimal number and the missing ones
# 0: "1.00" is 1,0,0,0. Each double word holds two of them, the first in its high half.
parts = [int(part, 10) if part.isascii() and part.isdigit() else -1 for part in version.split(".")]
if not 1 <= len(parts) <= 4 or any(not 0 <= part <= 0xFFFF for part in parts):
    fail(f"{version!r} is not a version Windows can hold")
parts += [0] * (4 - len(parts))
numbers = ",".join(map(str, parts))
expected_ms, expected_ls = parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]
if (file_ms, file_ls, product_ms, product_ls) != (expected_ms, expected_ls, expected_ms, expected_ls):
    fail(f"FILEVERSION/PRODUCTVERSION are not {numbers}: {file_ms:#x} {file_ls:#x} {product_ms:#x} {product_ls:#x}")
if (file_os, file_type) != (0x00040004, 1):
    fail(f"FILEOS/FILETYPE are {file_os:#x}/{file_type}, not VOS_NT_WINDOWS32/VFT_APP")
print(f"FILEVERSION {numbers}  PRODUCTVERSION {numbers}  FILEOS VOS_NT_WINDOWS32  FILETYPE VFT_APP")

blocks = {key: nodes for key, _, nodes in children}
tables = {key: {k: v for k, v, _ in strings} for key, _, strings in blocks.get("StringFileInfo", [])}
expected = {
    "CompanyName": company,
    "FileDescription": "Calculatrice de plan d'épargne",
    "FileVersion": version,
    "InternalName": "orvelin",
    # In French, the sign, the licence's year, the holder; no English "Copyright (c)".
    "LegalCopyright": f"© 2026 {company}, licence MIT",
    "OriginalFilename": "orvelin.exe",
    "ProductName": "Orvelin",
    "ProductVersion": version,
}
if list(tables) != ["040C04E4"]:
    fail(f"expected the one string block 040C04E4, found {list(tables)}")
if tables["040C04E4"] != expected:
    fail(f"block 040C04E4 holds {tables['040C04E4']}")
for k, v in tables["040C04E4"].items():
    print(f'  040C04E4 {k} = "{v}"')
translations = [value for key, value, _ in blocks.get("VarFileInfo", []) if key == "Translation"]
if translations != [struct.pack("<HH", 0x040C, 1252)]:
    fail(f"VarFileInfo Translation is {translations}, not 0x040C, 1252")
print("  VarFileInfo Translation = 0x040c, 1252")

# The manifest the program starts with: resource 1 of its kind, as the loader looks for it.
manifests = [(name, body) for kind, name, _, body in resources if kind == RT_MANIFEST]
if [name for name, _ in manifests] != [1]:
    fail(f"expected the one manifest with id 1, found {[name for name, _ in manifests]}")
manifest = manifests[0][1].decode("utf-8")
for needed in ('name="Microsoft.Windows.Common-Controls" version="6.0.0.0"', "PerMonitorV2",
               'level="asInvoker"', "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"):
    if needed not in manifest:
        fail(f"the manifest lacks {needed}")
numbers = [int(part) for part in version.split(".")] + [0, 0, 0]
if f'version="{numbers[0]}.{numbers[1]}.{numbers[2]}.{numbers[3]}"' not in manifest:
    fail(f"the manifest's assembly version is not that of {version}")
print("manifest: common controls 6, PerMonitorV2, asInvoker, Windows 10 and 11")

pictures = {name: body for kind, name, _, body in resources if kind == RT_RCDATA}
if pictures != {"BANKNOTE_JPG": jpeg}:
    fail(f"expected the About picture as BANKNOTE_JPG, unchanged; found {sorted(pictures)}")
print(f"RCDATA BANKNOTE_JPG: the About picture, {len(jpeg)} bytes, unchanged")
