#!/usr/bin/env python3
"""Reads a Wayland client's protocol log (WAYLAND_DEBUG=1 on its standard error) and prints, for each
top-level window it mapped, one line: its title, its application id, the size of the first buffer it
committed once the compositor had configured it, and whether the compositor then put it on an output:

    title=Orvelin app_id=org.orvelin.Orvelin size=623x463 on_output=yes

libwayland writes each request the client sends as "[time]  -> object@id.request(arguments)" and each
event it receives as "[time] object@id.event(arguments)".
Usage: wayland_log.py LOG
"""
import re
import sys

LINE = re.compile(r"^\[\s*[\d.]+\]\s+(->\s+)?(\w+)@(\d+)\.(\w+)\((.*)\)\s*$")


def arguments(text):
    """The arguments as strings, a quoted one unquoted; object references as "type@id"."""
    values = []
    for match in re.finditer(r'"((?:[^"\\]|\\.)*)"|([^,\s][^,]*)', text):
        quoted, plain = match.groups()
        values.append(quoted if quoted is not None else plain.strip())
    return values


def object_id(reference):
    """"new id wl_buffer@19" or "wl_surface@7" -> 19 or 7."""
    return int(reference.rsplit("@", 1)[1])


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: wayland_log.py LOG")
    surfaces = {}  # xdg_surface id -> wl_surface id
    toplevels = {}  # wl_surface id -> what the window says of itself
    by_toplevel = {}  # xdg_toplevel id -> wl_surface id
    buffers = {}  # wl_buffer id -> "WxH", the latest buffer made with that id
    with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
        for line in log:
            match = LINE.match(line)
            if not match:
                continue
            request, interface, number, message, text = match.groups()
            number = int(number)
            values = arguments(text)
            if request and interface == "xdg_wm_base" and message == "get_xdg_surface":
                surfaces[object_id(values[0])] = object_id(values[1])
            elif request and interface == "xdg_surface" and message == "get_toplevel":
                surface = surfaces[number]
                by_toplevel[object_id(values[0])] = surface
                toplevels[surface] = {"title": "", "app_id": "", "configured": False, "attached": None,
                                      "size": None, "on_output": False}
            elif request and interface == "xdg_toplevel" and message in ("set_title", "set_app_id"):
                window = toplevels[by_toplevel[number]]
                if window["size"] is None:
                    window[message[4:]] = values[0]
            elif request and interface == "xdg_surface" and message == "ack_configure":
                if surfaces.get(number) in toplevels:
                    toplevels[surfaces[number]]["configured"] = True
            elif request and interface == "wl_shm_pool" and message == "create_buffer":
                buffers[object_id(values[0])] = f"{values[2]}x{values[3]}"
            elif request and interface == "wl_surface" and number in toplevels:
                window = toplevels[number]
                if message == "attach" and window["configured"] and window["size"] is None:
                    buffer = values[0]
                    window["attached"] = buffers.get(object_id(buffer)) if "@" in buffer else None
                elif message == "commit" and window["attached"] and window["size"] is None:
                    window["size"] = window["attached"]
            elif not request and interface == "wl_surface" and message == "enter" and number in toplevels:
                if toplevels[number]["size"] is not None:
                    toplevels[number]["on_output"] = True
    for window in toplevels.values():
        if window["size"] is not None:
            print(f"title={window['title']} app_id={window['app_id']} size={window['size']} "
                  f"on_output={'yes' if window['on_output'] else 'no'}")


if __name__ == "__main__":
    main()
