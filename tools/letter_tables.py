#!/usr/bin/env python3
"""Prints the tables of src/platform/code_pages_tables.inc: the upper halves of the code pages that other
programs' fonts name, and the nearest letter that the text holds for each letter that it does not.

The text holds Windows-1252 and what the face Symbol shows. Run it again after changing the rules below:
    tools/letter_tables.py > src/platform/code_pages_tables.inc
"""
import unicodedata

CODE_PAGES = [874, 1250, 1251, 1253, 1254, 1255, 1256, 1257]

# What the face Symbol shows, as src/platform/encoding.cpp has it.
SYMBOL = set(
    " !∀#∃%&∋()∗+,−./0123456789:;<=>?≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼"
    "€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…⏐⎯↵ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓◊⟨∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭")
WINDOWS_1252 = {bytes([b]).decode("cp1252") for b in range(0x20, 0x100) if b not in (0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D)}
HELD = WINDOWS_1252 | SYMBOL

EN_DASH, EM_DASH = "\u2013", "\u2014"
DASHES = {
    "\u2010": "-", "\u2011": "-", "\u2043": "-", "\u2796": "-", "\ufe63": "-", "\uff0d": "-",
    "\u2012": EN_DASH, "\ufe32": EN_DASH,
    "\u2015": EM_DASH, "\u2e3a": EM_DASH, "\u2e3b": EM_DASH, "\ufe31": EM_DASH, "\ufe58": EM_DASH,
}
# The increment is drawn as the Greek capital delta; the ohm sign comes apart into omega by itself.
SIGNS = {"\u2206": "Δ"}
# Latin letters whose mark is a stroke or a missing dot, which Unicode does not take apart.
STROKED = dict(zip("ŁłĐđĦħŦŧƀƗɨƵƶǤǥıȷĿŀɉɍɏƚɫɬɭ", "LlDdHhTtbIiZzGgijLljrylllll"))


def nearest(letter):
    if unicodedata.category(letter) == "Zs":
        return " "
    if letter in DASHES:
        return DASHES[letter]
    if letter in SIGNS:
        return SIGNS[letter]
    if letter in STROKED:
        return STROKED[letter]
    # A Latin or Greek letter loses its marks from the last, so that the one it keeps is the nearest held.
    parts = unicodedata.normalize("NFD", letter)
    if not unicodedata.name(parts[0], "").startswith(("LATIN", "GREEK")):
        return None
    if not all(unicodedata.combining(mark) for mark in parts[1:]):
        return None
    for kept in range(len(parts), 0, -1):
        candidate = unicodedata.normalize("NFC", parts[:kept])
        if len(candidate) == 1 and candidate in HELD:
            return candidate
    return None


def c_char(letter):
    return f"0x{ord(letter):04X}"


def main():
    print("// Made by tools/letter_tables.py: change that, not this.")
    print()
    print("// The letters of bytes 0x80 to 0xFF, by code page; 0 where the code page has none.")
    print("constexpr std::array<code_page_half, %d> code_page_halves{{" % len(CODE_PAGES))
    for page in CODE_PAGES:
        letters = []
        for byte in range(0x80, 0x100):
            try:
                letters.append(c_char(bytes([byte]).decode(f"cp{page}")))
            except UnicodeDecodeError:
                letters.append("0")
        print(f"    {{{page}, {{")
        for row in range(0, 128, 8):
            print("        " + ", ".join(letters[row:row + 8]) + ",")
        print("    }},")
    print("}};")
    print()
    pairs = []
    for code in range(0xA0, 0x10000):
        letter = chr(code)
        if letter in HELD or 0xD800 <= code <= 0xDFFF:
            continue
        found = nearest(letter)
        if found is not None:
            assert found in HELD, (hex(code), found)
            pairs.append((letter, found))
    print("// Of each letter that the text does not hold, the nearest that it does, in the order of the letters.")
    print("constexpr std::array<nearest_letter, %d> nearest_letters{{" % len(pairs))
    for row in range(0, len(pairs), 6):
        print("    " + " ".join(f"{{{c_char(a)}, {c_char(b)}}}," for a, b in pairs[row:row + 6]))
    print("}};")


main()
