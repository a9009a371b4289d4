#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""pixel.py X Y < XWD: the colour at (X, Y) of an image that xwd wrote (xwd -silent -id WINDOW),
as "R G B", each 0 to 255."""
import struct
import sys


def main():
    x, y = int(sys.argv[1]), int(sys.argv[2])
    data = sys.stdin.buffer.read()
    # The header is 25 numbers of 32 bits, most significant byte first, then the window's name.
    fields = struct.unpack(">25I", data[:100])
    (header_size, _, _, _, width, height, _, byte_order, _, _, _, bits_per_pixel,
     bytes_per_line, _, red_mask, green_mask, blue_mask, _, _, colours) = fields[:20]
    if not (0 <= x < width and 0 <= y < height) or bits_per_pixel not in (24, 32):
        sys.exit(f"pixel.py: no pixel ({x}, {y}) in a {width}x{height} image of "
                 f"{bits_per_pixel} bits a pixel")
    start = header_size + 12 * colours + y * bytes_per_line + x * bits_per_pixel // 8
    value = int.from_bytes(data[start:start + bits_per_pixel // 8],
                           "little" if byte_order == 0 else "big")

    def channel(mask):
        shift = (mask & -mask).bit_length() - 1
        return ((value & mask) >> shift) * 255 // (mask >> shift)

    print(channel(red_mask), channel(green_mask), channel(blue_mask))


main()
