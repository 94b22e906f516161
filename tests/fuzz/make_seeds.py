#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into tests/fuzz/corpus/<target>/.

The encoders mirror tests/fuzz/fuzz_input.h and the call numbers of writer_target.cpp;
run again after changing either, and commit what it writes.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
JPEGS = os.path.join(ROOT, "tests", "data", "jpeg")
FONTS = os.path.join(ROOT, "Fonts")


def byte(b):
    return bytes([b & 0xFF])


def boolean(b):
    return byte(1 if b else 0)


def code(v):
    if -2 <= v <= 9:
        return byte(v + 2)
    return byte(240) + struct.pack("<i", v)


def short(v):
    if -4 <= v <= 35:
        return byte(v + 4)
    return byte(240) + struct.pack("<h", v)


def number(v):
    if v == v and abs(v) != float("inf") and v == int(v) and 0 <= v <= 235 and int(v) % 5 == 0:
        return byte(int(v) // 5)
    return byte(255) + struct.pack("<d", v)


def text(s):
    if isinstance(s, str):
        s = s.encode("latin-1")
    assert len(s) < 0xF0
    return byte(len(s)) + s


def hostile(index):
    return byte(0xF0) + byte(index)


# Writer calls, in the order of the Call enumeration of writer_target.cpp.
CALLS = """BeginDoc EndDoc FileName TextOut Link Cell Image Rectangle Ellipse Polygon Line Bookmark
EndPage NewPage Pages Font Colour CellSettings LineSettings Rotation Unit FormatPage Orientation
PageSize Margin Margins Viewing Information Watermark Metrics Init Questions""".split()


def call(name):
    return byte(CALLS.index(name))


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def jpeg(name):
    with open(os.path.join(JPEGS, name), "rb") as f:
        return f.read()


def jpeg_scan_seeds():
    for name in ["photo_gray.jpg", "photo_rgb_baseline.jpg", "photo_rgb_progressive.jpg", "cmyk_bands.jpg"]:
        write("jpeg_scan", name, jpeg(name))
    app0 = lambda unit: b"\xff\xe0\x00\x10JFIF\x00\x01\x01" + bytes([unit]) + b"\x00\x48\x00\x48\x00\x00"
    frame = lambda c, h, w, n: b"\xff" + bytes([c]) + struct.pack(">HBHHB", 8 + 3 * n, 8, h, w, n) + b"\x01\x11\x00" * n
    pad = lambda body: body + b"\x00" * max(0, 248 - len(body)) + b"\xff\xd9"
    write("jpeg_scan", "density_unit_3", pad(b"\xff\xd8" + app0(3)))
    write("jpeg_scan", "zero_width", pad(b"\xff\xd8" + app0(1) + frame(0xC0, 10, 0, 3)))
    write("jpeg_scan", "two_components", pad(b"\xff\xd8" + frame(0xC2, 7, 9, 2)))
    write("jpeg_scan", "fill_bytes", pad(b"\xff\xd8\xff\xff\xff" + frame(0xC0, 5, 5, 1) + frame(0xC1, 6, 6, 4)))
    write("jpeg_scan", "truncated_length", pad(b"\xff\xd8" + b"\x00" * 240 + b"\xff\xc0\x00"))
    write("jpeg_scan", "too_short", b"\xff\xd8\xff\xd9")


def afm_seeds():
    with open(os.path.join(FONTS, "Courier.afm"), "rb") as f:
        lines = f.read().split(b"\n")
    start = next(i for i, l in enumerate(lines) if l.startswith(b"StartCharMetrics"))
    write("afm", "courier_head", b"\n".join(lines[: start + 40]) + b"\nEndCharMetrics\n")
    write("afm", "two_widths", b"StartCharMetrics 2\r\nC 32 ; WX 250 ; N space ; B 0 0 0 0 ;\r\n"
          b"C 65 ; WX 700 ; N A ; B 0 0 700 700 ;\r\nEndCharMetrics\r\n")
    write("afm", "half_width_and_unnumbered", b"StartCharMetrics\nC 66 ; WX 277.5 ; N B ;\nC -1 ; WX 500 ; N x ;\n"
          b"C 67 ; WX 600 ; N C ;\n")
    write("afm", "no_metrics", b"StartFontMetrics 4.1\r\nFontName X\r\nEndCharMetrics\r\n")
    write("afm", "odd_fields", b"StartCharMetrics\nC  70;WX 1e9 ; N F\nC 300 ; WX -5 ;\nC 71 ; WX nan ;\n"
          b"  C 72 ; WX 10 ; N H ;\r\r\nC 73 ; WX 2147483648 ;\n")


def cells_seeds():
    def cell(unit, font, size, style, align, border, fill, x, y, w, h, body, link=None, margin=None):
        data = byte(unit) + (boolean(True) + number(margin) if margin is not None else boolean(False))
        data += byte(font)
        if font < 5:
            data += short(size) + code(style)
        data += code(align) + code(border) + boolean(fill)
        data += number(x) + number(y) + number(w) + number(h)
        data += (boolean(True) + text(link)) if link is not None else boolean(False)
        return data + body

    words = b"Captive bred spiderlings are shipped in insulated boxes with heat packs from October to April."
    write("cells", "framed_left", cell(0, 0, 10, 0, 1, 1, False, 50, 100, 200, 20, words))
    write("cells", "justified_mm", cell(1, 2, 12, 0, 3, 45, True, 10, 20, 60, 6, words + b" " + words))
    write("cells", "centred_linked", cell(0, 1, 9, 3, 0, 2345, False, 50, 100, 120, 15, words, "https://x.y/(a)"))
    write("cells", "right_breaks", cell(2, 0, 11, 12, 2, 23, True, 2, 2, 6, 1, b"one\r\ntwo\nthree\r\n\r\nfour\r\n"))
    write("cells", "narrow", cell(0, 4, 20, 0, 1, 1, False, 10, 10, 5, 10, b"Wider than the box"))
    write("cells", "hostile_text", cell(0, 0, 10, 0, 1, 0, False, 50, 100, 90, 20,
                                       b"a)b(c \\ ) Tj ET (x \x00\x80\xff \r lone cr %DEBUT_CELL/%"))
    made_up = byte(0) + boolean(False) + byte(5) + byte(3)
    made_up += byte(65) + boolean(True) + byte(70) + byte(32) + boolean(True) + byte(25)
    made_up += byte(66) + boolean(False) + struct.pack("<i", -400)
    made_up += short(10) + boolean(True) + code(1) + code(1) + boolean(False)
    made_up += number(20) + number(20) + number(100) + number(10) + boolean(False) + b"AB AB BBBB A BA"
    write("cells", "made_up_font", made_up)


def colours_seeds():
    head = struct.pack("<i", 16711680) + text("#FF8000") + struct.pack("<hhh", 255, 128, 0)
    values = [
        (0, byte(2) + code(255)),
        (1, byte(5) + boolean(True) + text("#00FF00")),
        (2, byte(6) + byte(3) + boolean(True) + byte(255) + boolean(True) + byte(192) + boolean(True) + byte(203)),
        (0, byte(5) + boolean(True) + text("red")),
        (1, byte(4) + number(16777215.5)),
        (2, byte(6) + byte(2) + boolean(True) + byte(1) + boolean(True) + byte(2)),
        (0, byte(0)),
        (1, byte(1) + struct.pack("<h", -1)),
        (2, byte(5) + boolean(True) + text("#ff80zz")),
        (0, byte(4) + number(float("nan"))),
    ]
    write("colours", "every_kind", head + b"".join(byte(s) + v for s, v in values))
    write("colours", "negative_split", struct.pack("<i", -1) + text("12") + struct.pack("<hhh", -32768, 32767, 0) +
          byte(0) + byte(6) + byte(3) + boolean(False) + number(-300) + boolean(False) + number(1e300) +
          boolean(True) + byte(0))


def writer_seeds():
    def image(pick, x, y, w, h, link=None):
        data = call("Image") + byte(pick)
        if pick == 7 or pick == 8:
            data += byte(0)
        data += number(x) + number(y)
        data += boolean(True) if w == 0 else boolean(False) + number(w)
        data += boolean(True) if h == 0 else boolean(False) + number(h)
        return data + ((boolean(True) + text(link)) if link else boolean(False))

    def info(which, value):
        return call("Information") + byte(which) + (text(value) if not isinstance(value, int) else hostile(value))

    def cell(body, x, y, w, h, link=None):
        return call("Cell") + text(body) + number(x) + number(y) + number(w) + number(h) + \
            ((boolean(True) + text(link)) if link else boolean(False))

    every = b"".join(info(i, v) for i, v in enumerate(["Velkaro", "Sales list", "tarantulas", "Velkaro 1.0",
                                                       "A breeder", "Price list (spring)"]))
    every += call("Viewing") + byte(0) + code(9) + call("Viewing") + byte(2) + code(246135)
    every += call("Viewing") + byte(4) + code(1) + call("Unit") + code(0)
    every += call("BeginDoc")
    every += call("Font") + code(0) + short(12) + code(2)
    every += call("Colour") + byte(0) + byte(2) + code(255)
    every += call("TextOut") + text("Brachypelma smithi (Mexican red knee)") + number(20) + number(30)
    every += call("Bookmark") + text("Offers") + boolean(True) + byte(0) + boolean(True)
    every += call("CellSettings") + code(3) + code(1) + boolean(True)
    every += cell("Captive bred spiderlings are shipped in insulated boxes with heat packs.", 20, 60, 150, 15)
    every += call("LineSettings") + code(1) + code(2) + number(1)
    every += call("Rectangle") + number(20) + number(120) + number(100) + number(50) + boolean(True) + text("https://r")
    every += call("Ellipse") + number(150) + number(120) + number(60) + number(0) + boolean(False)
    every += call("Polygon") + byte(6) + number(10) + number(200) + number(110) + number(200) + number(60) + number(230)
    every += call("Line") + byte(0) + number(10) + number(10) + number(100) + number(0)
    every += call("Line") + byte(2) + number(10) + number(10) + number(100) + number(50)
    every += call("Link") + number(20) + number(300) + text("Home") + text("")
    every += image(0, 20, 320, 100, 0, "https://www.velkaro.com/Velkaro.html")
    every += call("EndPage") + call("FormatPage") + byte(2) + code(3) + call("Orientation") + code(0)
    every += call("NewPage") + call("Bookmark") + text("Terms") + boolean(True) + byte(1) + boolean(True)
    every += image(3, 10, 10, 0, 0) + image(2, 100, 10, 50, 0) + image(1, 200, 10, 0, 40)
    every += call("Watermark") + text("SPECIMEN") + call("Pages") + byte(2) + boolean(False)
    every += call("EndDoc")
    write("writer", "every_call", every)

    hostile_all = b"".join(info(i, i * 3) for i in range(6)) + call("BeginDoc") + call("Font") + code(1) + \
        short(10) + code(3)
    for i in range(30):
        hostile_all += call("TextOut") + hostile(i) + number(20) + number(5 + 5 * i)
    for i in range(0, 30, 3):
        hostile_all += call("Link") + number(100) + number(10 + 5 * i) + hostile(i) + hostile(i + 1)
        hostile_all += call("Cell") + hostile(i + 2) + number(150) + number(10 + 5 * i) + number(60) + number(5) + \
            boolean(True) + hostile(i)
        hostile_all += call("Bookmark") + hostile(i) + boolean(True) + byte(0) + boolean(True)
    hostile_all += call("Watermark") + hostile(4)
    write("writer", "hostile_strings", hostile_all)

    write("writer", "empty_document", call("BeginDoc"))

    sizes = call("Unit") + code(1) + call("BeginDoc") + call("PageSize") + boolean(True) + number(100)
    sizes += call("TextOut") + text("small") + number(0) + number(0) + call("EndPage") + call("PageSize") + \
        boolean(False) + number(1e6) + call("NewPage") + call("Margins") + short(10) + short(10) + short(-1) + \
        short(-1) + call("Rotation") + number(90) + call("TextOut") + text("turned") + number(10) + number(10) + \
        call("FormatPage") + byte(5) + byte(2) + number(612) + number(-792) + call("Pages") + byte(40) + \
        boolean(False) + call("Questions") + byte(0) + text("") + boolean(True) + short(10)
    write("writer", "page_sizes", sizes)

    picture = jpeg("cmyk_bands.jpg")
    made = call("BeginDoc") + call("Image") + byte(4) + struct.pack("<H", len(picture)) + picture + \
        number(10) + number(10) + boolean(True) + boolean(True) + boolean(False)
    made += call("Metrics") + boolean(True) + byte(1) + call("Font") + code(0) + short(10) + code(0) + \
        call("TextOut") + text("odd fonts") + number(10) + number(100)
    write("writer", "input_picture_odd_fonts", made)


jpeg_scan_seeds()
afm_seeds()
cells_seeds()
colours_seeds()
writer_seeds()
