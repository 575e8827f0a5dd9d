"""Reads the driver's PNG screenshots and writes an animated GIF of them, with the standard
library only: the README's animation must be made again on a bare machine."""
import struct
import zlib


def read_png(path):
    """(width, height, rows of RGB bytes) of an 8-bit RGB or RGBA PNG without interlace."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlace")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        rgb = bytearray(line)
        if bpp == 4:
            del rgb[3::4]
        rows.append(bytes(rgb))
    return width, height, rows


def half(width, height, rows):
    """The picture at half size, each pixel the mean of four."""
    out = []
    for y in range(0, height - 1, 2):
        a, b = rows[y], rows[y + 1]
        line = bytearray()
        for x in range(0, (width - 1) * 3 - 2, 6):
            for c in range(3):
                line.append((a[x + c] + a[x + 3 + c] + b[x + c] + b[x + 3 + c] + 2) >> 2)
        out.append(bytes(line))
    return width // 2, height // 2, out


def _key(r, g, b):
    return (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)


def palette_of(frames, size=255):
    """A palette of `size` colours cut from the frames' histogram (median cut on 5-bit colours)."""
    counts = {}
    for _, _, rows in frames:
        for row in rows:
            for i in range(0, len(row), 3):
                k = _key(row[i], row[i + 1], row[i + 2])
                counts[k] = counts.get(k, 0) + 1
    boxes = [list(counts)]
    while len(boxes) < size:
        boxes.sort(key=lambda box: sum(counts[k] for k in box) if len(box) > 1 else 0)
        box = boxes.pop()
        if len(box) < 2:
            boxes.append(box)
            break
        spans = [(max((k >> s) & 31 for k in box) - min((k >> s) & 31 for k in box), s) for s in (10, 5, 0)]
        _, shift = max(spans)
        box.sort(key=lambda k: (k >> shift) & 31)
        total, run, cut = sum(counts[k] for k in box), 0, 1
        for i, k in enumerate(box):
            run += counts[k]
            if run * 2 >= total:
                cut = min(max(i, 1), len(box) - 1)
                break
        boxes += [box[:cut], box[cut:]]
    colours, index = [], {}
    for box in boxes:
        weight = sum(counts[k] for k in box)
        mean = [sum(((k >> s) & 31) * counts[k] for k in box) / weight for s in (10, 5, 0)]
        for k in box:
            index[k] = len(colours)
        colours.append(tuple(min(255, int(m * 8 + 4)) for m in mean))
    return colours, index


def _lzw(indices, bits):
    """GIF's LZW code stream of the indices, packed into sub-blocks."""
    clear, end = 1 << bits, (1 << bits) + 1
    table = {bytes([i]): i for i in range(clear)}
    size, next_code = bits + 1, end + 1
    out, acc, nacc = bytearray(), 0, 0

    def put(code):
        nonlocal acc, nacc
        acc |= code << nacc
        nacc += size
        while nacc >= 8:
            out.append(acc & 255)
            acc >>= 8
            nacc -= 8

    put(clear)
    word = b""
    for i in indices:
        w = word + bytes([i])
        if w in table:
            word = w
            continue
        put(table[word])
        if next_code < 4096:
            table[w] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            put(clear)
            table = {bytes([j]): j for j in range(clear)}
            size, next_code = bits + 1, end + 1
        word = bytes([i])
    if word:
        put(table[word])
    put(end)
    if nacc:
        out.append(acc & 255)
    blocks = bytearray()
    for i in range(0, len(out), 255):
        chunk = out[i : i + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks) + b"\x00"


def write_gif(path, frames, delay_cs):
    """An endless GIF of same-sized frames, each shown delay_cs hundredths of a second. Pixels
    that did not change are left transparent, so only what moves costs bytes."""
    width, height, _ = frames[0]
    colours, index = palette_of(frames[:: max(1, len(frames) // 6)] + [frames[-1]])
    nearest = {}

    def colour_index(k):
        if k in index:
            return index[k]
        if k not in nearest:
            r, g, b = (k >> 10) * 8 + 4, ((k >> 5) & 31) * 8 + 4, (k & 31) * 8 + 4
            nearest[k] = min(
                range(len(colours)),
                key=lambda i: (colours[i][0] - r) ** 2 + (colours[i][1] - g) ** 2 + (colours[i][2] - b) ** 2,
            )
        return nearest[k]

    transparent = 255
    table = b"".join(bytes(c) for c in colours) + b"\x00\x00\x00" * (256 - len(colours))
    out = bytearray(b"GIF89a" + struct.pack("<HHBBB", width, height, 0xF7, 0, 0) + table)
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    previous = None
    for _, _, rows in frames:
        pixels = bytearray()
        for row in rows:
            for i in range(0, len(row), 3):
                pixels.append(colour_index(_key(row[i], row[i + 1], row[i + 2])))
        shown = pixels
        if previous is not None:
            shown = bytearray(transparent if p == q else p for p, q in zip(pixels, previous))
        previous = pixels
        out += b"\x21\xf9\x04" + struct.pack("<BHBB", 0x05, delay_cs, transparent, 0)
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0) + b"\x08" + _lzw(shown, 8)
    out += b"\x3b"
    open(path, "wb").write(bytes(out))
