#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""cursor-shown.py: prints the cursor that the X server of DISPLAY shows now, as XFixes tells
it: its name where it has one ("left_ptr_watch"), else "unnamed", then its size and a checksum of
its image, which tells one cursor from another however it was made."""

import ctypes
import struct
import sys
import zlib


class CursorImage(ctypes.Structure):  # XFixesCursorImage
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.c_void_p),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def main():
    x11 = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xfixes.XFixesQueryVersion.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cursor-shown.py: cannot open the display")
    # Version 2 gives the cursor's name.
    major, minor = ctypes.c_int(2), ctypes.c_int(0)
    if not xfixes.XFixesQueryVersion(display, ctypes.byref(major), ctypes.byref(minor)):
        sys.exit("cursor-shown.py: the X server has no XFixes")
    image = xfixes.XFixesGetCursorImage(display)
    if not image:
        sys.exit("cursor-shown.py: no cursor image")
    cursor = image.contents
    # The pixels: an unsigned long a pixel, ARGB in its low 32 bits.
    pixels = ctypes.cast(cursor.pixels, ctypes.POINTER(ctypes.c_ulong))
    argb = [pixels[i] & 0xFFFFFFFF for i in range(cursor.width * cursor.height)]
    data = struct.pack(f"<{len(argb)}I", *argb)
    name = cursor.name.decode() if cursor.name else "unnamed"
    print(f"{name} {cursor.width}x{cursor.height} {zlib.crc32(data):08x}")


if __name__ == "__main__":
    main()
