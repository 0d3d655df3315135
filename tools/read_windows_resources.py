#!/usr/bin/env python3
"""Reads a compiled Windows resource file (.res, as windres -O res writes it) back and checks it holds what
orvelin.exe must carry: the icon group IDI_ICON1 with each image of the .ico unchanged, in 32-bit colour
from 16 to 256 pixels and in 256 colours at 32 and 16 (palettised bitmaps drawing the same picture), one French
(France) version record whose numbers and strings give the project's version and author, the manifest
(common controls 6, per-monitor dpi awareness, no elevation) and the About picture in each of its
renderings, unchanged: JPEG at 100 %, and beside it the 150 and 200 % ones (banknote-150.jpg, ...).

    read_windows_resources.py RES ICO JPEG VERSION COMPANY

VERSION is the project's version as CMake has it ("1.00"), COMPANY the author credit (UTF-8). Prints what
it read; exits with a message starting with FAILED at the first difference."""
import os
import re
import struct, sys

if len(sys.argv) != 6:
    sys.exit("usage: read_windows_resources.py RES ICO JPEG VERSION COMPANY")
res_path, ico_path, jpeg_path, version, company = sys.argv[1:]
res = open(res_path, "rb").read()
ico = open(ico_path, "rb").read()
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
print(f"icon group IDI_ICON1 with {count} images:",
      ", ".join(f"{w or 256}x{h or 256} {bits}-bit" for w, h, _, _, _, bits, *_ in ico_entries))

# The images the group must have, whatever the .ico holds: (size, bits per pixel).
images = {(w or 256, bits): icons[struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)[7]]
          for i, (w, _, _, _, _, bits, _, _) in enumerate(ico_entries)}
wanted = {(size, 32) for size in (16, 24, 32, 48, 64, 128, 256)} | {(32, 8), (16, 8)}
if set(images) != wanted or len(images) != count:
    fail(f"the icon's images are {sorted(images)}, not {sorted(wanted)}")


def row_bytes(width, bits):
    return (width * bits + 31) // 32 * 4


def dib_pixels(image, size):
    """The pixels of an icon image stored as a bitmap (BITMAPINFOHEADER, colour rows then mask rows, both
    from the bottom up), top row first: (red, green, blue, alpha or None, mask bit), and the palette's
    length (0 without one)."""
    (header, width, height, planes, bits, compression, _, _, _, used, _) = struct.unpack_from("<IiiHHIIiiII", image, 0)
    if (header, width, height, planes, compression) != (40, size, 2 * size, 1, 0):
        fail(f"the {size}x{size} {bits}-bit image's header is {(header, width, height, planes, compression)}, "
             f"not a {size}x{size} BI_RGB bitmap with its mask")
    palette_length = (used or 1 << bits) if bits <= 8 else 0
    if palette_length > 256:
        fail(f"the {size}x{size} {bits}-bit image has a palette of {palette_length} colours")
    colours_at = header + 4 * palette_length
    mask_at = colours_at + row_bytes(size, bits) * size
    if len(image) != mask_at + row_bytes(size, 1) * size:
        fail(f"the {size}x{size} {bits}-bit image is {len(image)} bytes, not a bitmap and a mask of its size")
    pixels = []
    for y in range(size):
        row = size - 1 - y
        for x in range(size):
            masked = image[mask_at + row * row_bytes(size, 1) + x // 8] >> (7 - x % 8) & 1
            at = colours_at + row * row_bytes(size, bits)
            if bits == 8:
                index = image[at + x]
                blue, green, red = image[header + 4 * index:header + 4 * index + 3]
                pixels.append((red, green, blue, None, masked))
            elif bits == 32:
                blue, green, red, alpha = image[at + 4 * x:at + 4 * x + 4]
                pixels.append((red, green, blue, alpha, masked))
            else:
                fail(f"the {size}x{size} image has {bits} bits per pixel")
    return pixels, palette_length


# Each 256-colour image is an 8-bit palettised bitmap with its mask, its transparent pixels black (the
# one colour through which the mask shows the screen unchanged), and it draws the 32-bit picture of its
# size: the same outline, where the 32-bit image is at least half opaque, in nearly the same colours.
for size in (32, 16):
    entry = next(struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i) for i, e in enumerate(ico_entries)
                 if (e[0], e[5]) == (size, 8))
    pixels, palette_length = dib_pixels(images[(size, 8)], size)
    if entry[2] not in (0, palette_length % 256):
        fail(f"the {size}x{size} 8-bit image's group entry gives {entry[2]} colours for a palette of {palette_length}")
    truth, _ = dib_pixels(images[(size, 32)], size)
    shown = [(r, g, b) for r, g, b, _, masked in pixels if not masked]
    if any((r, g, b) != (0, 0, 0) for r, g, b, _, masked in pixels if masked):
        fail(f"the {size}x{size} 8-bit image has transparent pixels that are not black")
    outline = [masked for *_, masked in pixels]
    expected_outline = [int(alpha < 128) for _, _, _, alpha, _ in truth]
    if outline != expected_outline:
        fail(f"the {size}x{size} 8-bit image's outline differs from the 32-bit image's at "
             f"{sum(a != b for a, b in zip(outline, expected_outline))} pixels")
    differences = [abs(a - b) for (r, g, b, _, masked), (tr, tg, tb, _, _) in zip(pixels, truth) if not masked
                   for a, b in ((r, tr), (g, tg), (b, tb))]
    if len(set(shown)) < 16 or sum(differences) / len(differences) > 4:
        fail(f"the {size}x{size} 8-bit image is not the 32-bit picture: {len(set(shown))} colours, "
             f"{sum(differences) / len(differences):.1f} apart on average")
    print(f"  {size}x{size} 8-bit: palette of {palette_length}, {len(set(shown))} colours shown, "
          f"{len(shown)} opaque pixels as the 32-bit image's, {sum(differences) / len(differences):.2f} apart on average")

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
# The Windows versions the program was written for, as the compatibility section names them: the ids
# Microsoft gives in its documentation of application manifests, typed here from it. The program runs from
# Windows 7 on (subsystem 6.1): each of 7, 8, 8.1 and 10/11 is named, so that none runs it in the mode of
# an older Windows, and Vista is not.
supported_os = {
    "Windows Vista": "{e2011457-1546-43c5-a5fe-008deee3d3f0}",
    "Windows 7": "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
    "Windows 8": "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
    "Windows 8.1": "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
    "Windows 10 and 11": "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
}
named = re.findall(r'<supportedOS\s+Id="([^"]*)"\s*/>', manifest)
expected_os = [supported_os[name] for name in ("Windows 10 and 11", "Windows 8.1", "Windows 8", "Windows 7")]
if sorted(id.lower() for id in named) != sorted(expected_os):
    known = {id: name for name, id in supported_os.items()}
    fail(f"the manifest names the systems {[known.get(id.lower(), id) for id in named]}, "
         "not Windows 7, 8, 8.1 and 10/11 alone")
# Windows 8.1 reads dpiAware and takes "true/pm" as per monitor (Windows 7 and 8 read "true" in it, the
# system's dpi); Windows 10 reads dpiAwareness from 1607 on, the first it knows of the list.
awareness = {
    "http://schemas.microsoft.com/SMI/2005/WindowsSettings": ("dpiAware", "true/pm"),
    "http://schemas.microsoft.com/SMI/2016/WindowsSettings": ("dpiAwareness", "PerMonitorV2, PerMonitor"),
}
for namespace, (element, value) in awareness.items():
    found = re.findall(rf'<{element}\s+xmlns="{re.escape(namespace)}"\s*>([^<]*)</{element}>', manifest)
    if found != [value]:
        fail(f"the manifest's {element} of {namespace} is {found}, not [{value!r}]")
print("manifest: common controls 6, dpiAware true/pm, dpiAwareness PerMonitorV2, asInvoker, "
      "supportedOS Windows 7, 8, 8.1 and 10/11")

def jpeg_size(data):
    """The width and height a baseline or progressive JPEG gives in its frame header."""
    if data[:2] != b"\xff\xd8":
        return None
    at = 2
    while at + 4 <= len(data) and data[at] == 0xFF:
        marker, length = data[at + 1], struct.unpack_from(">H", data, at + 2)[0]
        if marker in (0xC0, 0xC1, 0xC2):
            height, width = struct.unpack_from(">HH", data, at + 5)
            return width, height
        at += 2 + length
    return None


# The About picture in each rendering, named as the program looks it up (its file in capitals, the dot
# and the dash an underscore), at the size the program draws it at 96 dpi, 220 x 224, times its scaling.
folder, jpeg_name = os.path.split(jpeg_path)
stem, suffix = os.path.splitext(jpeg_name)
renderings = {100: jpeg_name, 150: f"{stem}-150{suffix}", 200: f"{stem}-200{suffix}"}
sizes = {100: (220, 224), 150: (330, 336), 200: (440, 448)}
pictures = {name: body for kind, name, _, body in resources if kind == RT_RCDATA}
expected_names = {re.sub(r"[.-]", "_", file.upper()): percent for percent, file in renderings.items()}
if set(pictures) != set(expected_names):
    fail(f"expected the About picture as {sorted(expected_names)}; found {sorted(pictures)}")
for name, percent in sorted(expected_names.items(), key=lambda item: item[1]):
    picture = open(os.path.join(folder, renderings[percent]), "rb").read()
    if pictures[name] != picture:
        fail(f"RCDATA {name} differs from {renderings[percent]}")
    if jpeg_size(picture) != sizes[percent]:
        fail(f"{renderings[percent]} is {jpeg_size(picture)}, not {sizes[percent]} for {percent} %")
    print(f"RCDATA {name}: the About picture at {percent} %, {sizes[percent][0]}x{sizes[percent][1]}, "
          f"{len(picture)} bytes, unchanged")
