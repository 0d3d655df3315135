#!/usr/bin/env python3
"""Checks that an AppStream metainfo file has what the software centres show beyond what appstreamcli
validates: the component's id and desktop entry, the French name and summary, the newest release with the
version and date given, a content rating, and the developer in both the current and the older form.

    check_metainfo.py METAINFO APP_ID VERSION DATE

DATE is the release's day as YYYY-MM-DD. Prints one line per field; exits with 1 when any is missing."""
import sys
import xml.etree.ElementTree as ET

if len(sys.argv) != 5:
    sys.exit("usage: check_metainfo.py METAINFO APP_ID VERSION DATE")
path, app_id, version, date = sys.argv[1:]

lang = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(path).getroot()


def texts(tag):
    return {element.get(lang, ""): element.text for element in root.findall(tag)}


releases = [(release.get("version"), release.get("date")) for release in root.iter("release")]
checks = {
    "id": root.findtext("id") == app_id,
    "launchable": root.findtext("launchable[@type='desktop-id']") == app_id + ".desktop",
    "French name": texts("name").get("fr") == "Orvelin",
    "French summary": bool(texts("summary").get("fr")),
    f"newest release {version} of {date}": releases[:1] == [(version, date)],
    "content rating": root.find("content_rating") is not None,
    "developer": bool(root.findtext("developer/name")) and bool(root.findtext("developer_name")),
}
for name, good in checks.items():
    print(("ok" if good else "MISSING") + ": " + name)
if not checks[f"newest release {version} of {date}"]:
    print(f"releases: {releases}")
sys.exit(0 if all(checks.values()) else 1)
