"""Just enough PNG for the atlas: reading the 8-bit RGBA pictures rsvg-convert writes, and writing a
cropped part of one (filter 0, zlib level 9, so the bytes depend only on the pixels)."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_rgba(path):
    """(width, height, rows) with rows a list of bytearrays of width * 4 bytes."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != SIGNATURE:
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height = 8, [], 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour != 6 or interlace:
                raise ValueError(f"{path}: only 8-bit RGBA without interlacing is read")
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    raw = zlib.decompress(b"".join(idat))
    stride = width * 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(4, stride):
                line[i] = (line[i] + line[i - 4]) & 255
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif kind == 3:
            for i in range(stride):
                line[i] = (line[i] + (((line[i - 4] if i >= 4 else 0) + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - 4] if i >= 4 else 0
                c = prev[i - 4] if i >= 4 else 0
                line[i] = (line[i] + _paeth(a, prev[i], c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def alpha_bounds(width, height, rows):
    """(x0, y0, x1, y1) of the pixels that are not fully transparent (x1, y1 exclusive); None if none."""
    x0, y0, x1, y1 = width, height, -1, -1
    for y, row in enumerate(rows):
        alphas = row[3::4]
        if not any(alphas):
            continue
        first = next(i for i, a in enumerate(alphas) if a)
        last = len(alphas) - 1 - next(i for i, a in enumerate(reversed(alphas)) if a)
        x0, x1 = min(x0, first), max(x1, last)
        y0 = min(y0, y)
        y1 = y
    if x1 < 0:
        return None
    return x0, y0, x1 + 1, y1 + 1


def write_rgba(path, rows, x0, y0, x1, y1):
    """Writes the rectangle [x0, x1) x [y0, y1) of the rows as an RGBA PNG."""
    width, height = x1 - x0, y1 - y0
    raw = b"".join(b"\x00" + bytes(rows[y][x0 * 4:x1 * 4]) for y in range(y0, y1))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
