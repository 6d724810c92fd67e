#!/usr/bin/env python3
"""Writes the seed corpora in corpus/<target>/ (run from anywhere; rewrites them).

The seeds are the rules' worked examples and edge cases, so that fuzzing
starts from inputs that reach every branch of the conversions and calculators.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

def write(target, items):
    """Rewrites the seed-* files; inputs merged in from fuzzing runs stay."""
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.startswith("seed-"):
            os.remove(os.path.join(folder, name))
    for index, data in enumerate(items):
        with open(os.path.join(folder, "seed-%03d" % index), "wb") as f:
            f.write(data)

FW = {c: chr(0xFF00 + ord(c) - 0x20) for c in "0123456789.+-EeDd"}
def full_width(text):
    return "".join(FW.get(c, c) for c in text)

texts = [
    "", " ", "12.50", "3.14", "  12", "12abc", "12 34", "1.2.3", "5.", ".5", "-.5", "+7",
    "1e3", "1E3", "1d3", "1D3", "2e", "2e+", "2e5x", "2ex", "abc", ".", "-", "- 5", "++5",
    "0x1A", "0x10", "1,000", "inf", "nan", "1e400", "-1e400", "1e-400", "-0", "-abc",
    "9" * 400, "\t\n\v\f\r 42", "\u3000" + "7", full_width("12.5"), full_width("-1.5e+3"),
    full_width("1d-2"), "1" + full_width("2") + "3", "2.2250738585072011e-308",
    "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
    "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308",
    "0." + "0" * 330 + "1e330", "1" + "0" * 400 + "e-400", "123456789012345678901234567890",
    "0.1000000000000000055511151231257827021181583404541015625",
    "9007199254740993", "9007199254740992.5000000000000000001", "1e-2147483649",
    "1e9223372036854775808", "-0e999999999999", "\u3000\u3000-" + full_width("0.000015"),
]
write("text_to_number", [t.encode("utf-8") for t in texts])

def d(x):
    return struct.pack("<d", x)
def bits(b):
    return struct.pack("<Q", b)
doubles = [
    d(12.5), d(100.0), d(78.5), d(0.1 + 0.2), d(1 / 3), d(2 / 3), d(1234567890123.0),
    d(12345678901234.0), d(9999999999999.5), d(9999999999999.0), d(1e13), d(0.0001),
    d(0.0000999), d(0.00001), d(0.000015), d(1e100), d(-2.5), d(0.0), d(-0.0),
    bits(0x0000000000000001), bits(0x000FFFFFFFFFFFFF), bits(0x0010000000000000),
    bits(0x7FEFFFFFFFFFFFFF), bits(0x7FF0000000000000), bits(0xFFF0000000000000),
    bits(0xFFF8000000000000), bits(0x7FF8000000000000), bits(0xFFF8000000000001),
    bits(0x7FF0000000000001), bits(0xFFF4000000000000),
    d(12.9), d(-12.9), d(0.999), d(2147483647.5), d(2147483648.0), d(3000000000.0),
    d(4294967296.0), d(4294967301.0), d(-2147483649.0), d(1e19), d(2.0 ** 63),
    d(-(2.0 ** 63)), d(2.0 ** 63 - 1024), d(-(2.0 ** 63) + 1024), d(2.0 ** 52 + 0.5),
    d(1000000000000000.25), d(0.30000000000000004) + d(7.0) + d(-1e-5),
]
write("number_to_text", doubles)

def arithmetic(first, second, formula, a, b, c):
    return bytes([first | second << 2 | formula << 4]) + d(a) + d(b) + d(c)
inf = float("inf")
operations = [
    arithmetic(0, 0, 0, 1.0, 2.0 ** -53 + 2.0 ** -78, 0.0),  # rounded twice, onto a midpoint
    arithmetic(2, 3, 4, float.fromhex("0x1.bea4fe68f390bp+0"), float.fromhex("0x1.10bbc8ba84e8bp+0"), 1.0),
    arithmetic(2, 3, 11, 1e308, 10.0, 10.0),  # finite only in the extended range
    arithmetic(2, 2, 8, 1e200, 1e200, 1e-200),
    arithmetic(0, 1, 0, 1e18, 64.01, 2.0),
    arithmetic(1, 0, 2, 1.0, 2.0, -5.551115123125784e-17),
    arithmetic(2, 2, 7, 2.0 ** -537, 2.0 ** -538, 1.5),  # half the smallest subnormal
    arithmetic(2, 0, 5, 1.5 * 2.0 ** -537, 2.0 ** -538, 0.0),
    arithmetic(3, 3, 6, 5e-324, 2.0, 0.5),
    arithmetic(2, 1, 9, 0.0, inf, 1.0),  # the default NaN
    arithmetic(1, 2, 10, inf, inf, -0.0),
    arithmetic(3, 0, 1, 0.0, -0.0, 1.0),
    arithmetic(0, 0, 9, 1e308, 1e308, -1.6e308),
    arithmetic(0, 2, 10, 92.82625, 5.0, 8.411537),
    arithmetic(2, 2, 11, 446.282, 0.215, 1279515.0),
    bytes([0x25]) + bits(0x7FF8000000000001) + bits(0xFFF8000000000002) + bits(0x7FF0000000000001),
    bytes([0x4A]) + bits(0x7FF8000000000005) + bits(0xFFF8000000000005) + d(1.0),
    b"",
]
write("extended_arithmetic", operations)

def logic(calculator, radios, a, b, c, missing=()):
    flags = radios
    for i in missing:
        flags |= 0x20 << i
    return bytes([calculator, flags]) + b"\xFF".join(t.encode("utf-8") for t in (a, b, c))

RECT, TRI, TRAP, CIRCLE, NONE = 0, 1, 2, 3, 4
PERIM, AREA = 8, 16
EDGE, SURFACE, VOLUME = 0, 1, 2
cases = [
    logic(0, 0, "1", "100", "100"), logic(0, 0, "1", "2", "3"), logic(0, 0, "-2", "1", "3"),
    logic(0, 0, "", "", ""), logic(0, 0, "100000", "100000", "100000"), logic(0, 0, "1", "2", "2.5"),
    logic(1, 0, "10", "4", "3"), logic(1, 0, "1", "2", "2"), logic(1, 0, "5", "", ""),
    logic(2, 0, "1", "4", "3"), logic(2, 0, "5", "1", "7"), logic(2, 0, "1e10", "1", "0"),
    logic(2, 0, "7", "0", "3"), logic(2, 0, "-", "5-3", "1e400"), logic(0, 0, "1", "2", "3", missing=(1,)),
    logic(3, RECT | PERIM, "3", "4", ""), logic(3, RECT | AREA, "3", "4", ""),
    logic(3, RECT | PERIM, "0.1", "0.2", ""), logic(3, RECT | PERIM, "-3", "4", ""),
    logic(3, CIRCLE | PERIM, "1", "3.14", ""), logic(3, CIRCLE | AREA, "2.5", "3.14", ""),
    logic(3, CIRCLE | PERIM, "", "", ""), logic(3, CIRCLE | PERIM, "1", "", ""),
    logic(3, TRI | AREA, "6", "4", ""), logic(3, TRI | PERIM, "6", "4", ""),
    logic(3, TRAP | AREA, "2", "4", "3"), logic(3, TRAP | AREA, "1", "2", "1"),
    logic(3, TRAP | AREA, "1", "2", ""), logic(3, NONE | PERIM, "", "", ""),
    logic(3, RECT, "1", "2", ""), logic(3, RECT | PERIM, "1e308", "1e308", ""),
    logic(3, CIRCLE | AREA, "1e200", "1e200", "3.14"),
    logic(4, EDGE, "2", "3", "4"), logic(4, SURFACE, "2", "3", "4"), logic(4, VOLUME, "2", "3", "4"),
    logic(4, EDGE, "1.5", "2", "3"), logic(4, EDGE, "0.1", "0.2", "0.3"),
    logic(4, SURFACE, "0.1", "0.2", "0.3"), logic(4, VOLUME, "0.1", "0.2", "0.3"),
    logic(4, EDGE, "", "", ""), logic(4, VOLUME, "1", "2", ""), logic(4, 3, "1", "2", "3"),
    logic(4, VOLUME, "1e400", "0", "1"), logic(4, SURFACE, " ", "\u3000", full_width("3")),
    logic(3, RECT | PERIM, "5e-312", "&", ""),  # a subnormal result: its text need not round-trip
]
write("calculator_logic", cases)

def argv(*args):
    return b"\0".join(a.encode("utf-8") for a in args)
command_lines = [
    argv("sum", "1", "100", "100"), argv("sum", "", "2", "3"), argv("sum", "1", "2"),
    argv("first-term", "10", "4", "3"), argv("last-term", "1e10", "1", "0"),
    argv("rectangle", "perimeter", "3", "4"), argv("rectangle", "area", "0.1", "0.2"),
    argv("triangle", "area", "6", ""), argv("trapezoid", "area", "2", "4", "3"),
    argv("circle", "perimeter", "1"), argv("circle", "area", "2.5", "3.14"), argv("circle", "area", "1", ""),
    argv("cuboid", "edges", "0.1", "0.2", "0.3"), argv("cuboid", "surface", "2", "3", "4"),
    argv("cuboid", "volume", "1e400", "0", "1"), argv("--help"), argv("--help", "sum"), argv(""),
    argv("cuboid"), argv("circle", "diameter", "1"), b"",
]
write("cli", command_lines)
