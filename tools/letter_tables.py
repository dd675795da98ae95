#!/usr/bin/env python3
"""Prints the tables of src/platform/code_pages_tables.inc: for each letter that the text does not hold, the nearest
form that it does, and the canonical compositions that join a letter and a combining mark after it. All of it comes
from Unicode's data as Python's unicodedata has it: decompositions, general categories and character names.

The text holds Windows-1252 and what the face Symbol shows. Run it again after changing the rules below:
    tools/letter_tables.py > src/platform/code_pages_tables.inc
"""
import itertools
import sys
import unicodedata

# What the face Symbol shows, as src/platform/encoding.cpp has it.
SYMBOL = set(
    " !∀#∃%&∋()∗+,−./0123456789:;<=>?≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼"
    "€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…⏐⎯↵ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓◊⟨∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭")
WINDOWS_1252 = {bytes([b]).decode("cp1252") for b in range(0x20, 0x100) if b not in (0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D)}
HELD = WINDOWS_1252 | SYMBOL

LAST_LETTER = 0x10FFFF
EN_DASH, EM_DASH, BULLET = "\u2013", "\u2014", "\u2022"

# Where Unicode's data says nothing of the form. Its dashes are all "-" by their category, but these two are as wide
# as an en dash and an em dash; the hyphen bullet and the heavy minus are signs, not dashes, to Unicode. The
# increment is drawn as the Greek capital delta, and the bullet operator as the dot operator. The angle brackets
# that Unicode takes for those of East Asian text are the ones at which older tables put the face Symbol's. The
# heavy equals sign is among the geometric shapes, but is no shape.
WIDTHS_AND_SIGNS = {
    "\u2012": EN_DASH, "\u2015": EM_DASH, "\u2e3a": EM_DASH, "\u2e3b": EM_DASH,
    "\u2043": "-", "\u2796": "-", "\u2206": "Δ", "\u2219": "⋅",
    "\u2329": "⟨", "\u232a": "⟩", "\U0001f7f0": "=",
}

# Signs that lists put before their items: a list drawn in a face of signs has its bullets so, and the text shows
# each as its own bullet. They are the geometric shapes, the symbols and dingbats named for a shape that is no
# arrow, and the signs named bullets.
LIST_SHAPES = [(0x25A0, 0x25FF), (0x1F780, 0x1F7FF)]
LIST_SYMBOLS = [(0x2600, 0x27BF), (0x2B00, 0x2BFF)]
LIST_SIGN_WORDS = {"BULLET", "CIRCLE", "SQUARE", "DIAMOND", "LOZENGE", "ARROWHEAD"}

# The signs of a checklist say whether an item is done, failed or open, so each keeps its meaning: a tick is the
# square root sign, which is drawn as one, a cross the multiplication sign, and a box a pair of brackets round what
# it holds. A sign of the opposite meaning, such as the not check mark, has no form.
TICK, CROSS = "\u221a", "\u00d7"
CHECKLIST_SIGNS = {
    "CHECK MARK": TICK, "HEAVY CHECK MARK": TICK, "LIGHT CHECK MARK": TICK, "WHITE HEAVY CHECK MARK": TICK,
    "BALLOT X": CROSS, "HEAVY BALLOT X": CROSS, "BALLOT SCRIPT X": CROSS, "BALLOT BOLD SCRIPT X": CROSS,
    "CROSS MARK": CROSS, "MULTIPLICATION X": CROSS, "HEAVY MULTIPLICATION X": CROSS, "CANCELLATION X": CROSS,
    "BALLOT BOX": "[ ]",
    "BALLOT BOX WITH CHECK": f"[{TICK}]", "BALLOT BOX WITH BOLD CHECK": f"[{TICK}]",
    "BALLOT BOX WITH X": f"[{CROSS}]", "BALLOT BOX WITH LIGHT X": f"[{CROSS}]",
    "BALLOT BOX WITH SCRIPT X": f"[{CROSS}]", "BALLOT BOX WITH BOLD SCRIPT X": f"[{CROSS}]",
    "NEGATIVE SQUARED CROSS MARK": f"[{CROSS}]", "SQUARED SALTIRE": f"[{CROSS}]",
}


def checklist_sign(letter):
    """A tick, a cross or a box by its name; a saltire of any weight is a cross."""
    words = name(letter).split()
    if words and words[-1] == "SALTIRE" and "CIRCLED" not in words and "SQUARED" not in words:
        return CROSS
    return CHECKLIST_SIGNS.get(name(letter))

FIRST_SKIN_TONE, LAST_SKIN_TONE = 0x1F3FB, 0x1F3FF

# The kinds of the ranges of letters that have no form of their own.
NOTHING, MARK, LINE_END = "nothing", "mark", "line_end"
# Where a form stands: as the letter did, or raised or lowered as Unicode's superscripts and subscripts are.
PLACES = {"<super>": "raised", "<sub>": "lowered"}
ON_LINE = "on_line"


def name(letter):
    return unicodedata.name(letter, "")


def is_latin_or_greek(letter):
    return name(letter).startswith(("LATIN", "GREEK"))


def kind_without_form(letter):
    """What a letter with no form of its own does in the text, if it is such a letter."""
    category = unicodedata.category(letter)
    # Format characters, and the variation selectors and the grapheme joiner, which Unicode ignores by default.
    if category == "Cf" or "VARIATION SELECTOR" in name(letter) or name(letter) == "COMBINING GRAPHEME JOINER":
        return NOTHING
    # The skin tones that join the emoji before them are marks in all but their category.
    if category in ("Mn", "Mc", "Me") or FIRST_SKIN_TONE <= ord(letter) <= LAST_SKIN_TONE:
        return MARK
    if category in ("Zl", "Zp"):
        return LINE_END
    return None


def held_without_marks(base, marks):
    """The letter with as many of its marks as the text holds it with; the earlier marks are kept first."""
    for count in range(len(marks), -1, -1):
        for kept in itertools.combinations(marks, count):
            candidate = unicodedata.normalize("NFC", base + "".join(kept))
            if candidate in HELD:
                return candidate
    return None


def base_by_name(letter):
    """A Latin or Greek letter with a stroke, a bar, a hook or no dot, which Unicode does not take apart, is its
    letter by its name: "LATIN SMALL LETTER L WITH STROKE" is "l"."""
    if not is_latin_or_greek(letter):
        return None
    base = name(letter).split(" WITH ")[0].replace("DOTLESS ", "")
    try:
        found = unicodedata.lookup(base)
    except KeyError:
        return None
    return found if found != letter else None


def is_list_sign(letter):
    def within(ranges):
        return any(first <= ord(letter) <= last for first, last in ranges)
    if unicodedata.decomposition(letter) or not name(letter):
        return False  # a letter that Unicode has not given yet is none of them
    words = name(letter).split()
    if words[-1] == "BULLET":
        return True
    return within(LIST_SHAPES) or within(LIST_SYMBOLS) and bool(LIST_SIGN_WORDS & set(words)) and "ARROW" not in words


def nearest_of_one(letter):
    """The nearest held form of a letter by its canonical decomposition: the letter without marks it is not held
    with. Spaces are blanks, and dashes hyphens, unless held."""
    if letter in HELD:
        return letter
    if letter in WIDTHS_AND_SIGNS:
        return WIDTHS_AND_SIGNS[letter]
    if unicodedata.category(letter) == "Pd":
        return "-"
    if unicodedata.category(letter) == "Zs":
        return " "
    parts = unicodedata.normalize("NFD", letter)
    if len(parts) == 1 and parts != letter:
        return nearest_of_one(parts)  # the ohm sign is omega
    if len(parts) > 1 and is_latin_or_greek(parts[0]) and all(unicodedata.combining(m) for m in parts[1:]):
        return held_without_marks(parts[0], parts[1:])
    return None


def nearest_by_name(letter):
    """Where Unicode's decompositions give no form: the base letter that the name gives, or a list's bullet."""
    by_name = base_by_name(letter)
    if by_name:
        return nearest_of_one(by_name) or nearest_by_name(by_name)
    if checklist_sign(letter):
        return checklist_sign(letter)
    if is_list_sign(letter):
        return BULLET
    return None


def clusters(text):
    """A text in pieces of a letter and the combining marks after it."""
    pieces = []
    for letter in text:
        if pieces and unicodedata.combining(letter):
            pieces[-1] += letter
        else:
            pieces.append(letter)
    return pieces


def nearest(letter):
    """The nearest form (a few held letters) and its place, or None. Canonical forms come first, then the
    compatibility forms, then what the name says."""
    one = nearest_of_one(letter)
    if one is not None:
        return one, ON_LINE
    decomposition = unicodedata.decomposition(letter)
    compatible = unicodedata.normalize("NFKD", letter)
    if decomposition.startswith("<") and compatible != letter:
        form = compatible_form(compatible)
        if form:
            return form, PLACES.get(decomposition.split()[0], ON_LINE)
    by_name = nearest_by_name(letter)
    return (by_name, ON_LINE) if by_name else None


def compatible_form(compatible):
    """The held letters of a compatibility decomposition, if it has them all."""
    form = ""
    for piece in clusters(compatible):
        if unicodedata.combining(piece[0]):
            continue  # a mark that stood alone
        joined = unicodedata.normalize("NFC", piece)
        found = (nearest_of_one(joined) or nearest_by_name(joined)) if len(joined) == 1 else None
        if found is None and is_latin_or_greek(piece[0]):
            found = held_without_marks(piece[0], piece[1:])
        if found is None:
            return None
        form += found
    return form


def compositions():
    """Each letter that NFC makes of a letter, itself composed or not, and one mark after it: the Vietnamese e with
    circumflex and dot below is e with circumflex and a dot below, and also e with dot below and a circumflex.
    Only those that have a form here: the others would come as a lost letter all the same."""
    pairs = set()
    for code in range(LAST_LETTER + 1):
        letter = chr(code)
        parts = unicodedata.normalize("NFD", letter)
        if len(parts) < 2 or unicodedata.normalize("NFC", parts) != letter:
            continue
        for at in range(1, len(parts)):
            rest = unicodedata.normalize("NFC", parts[:at] + parts[at + 1:])
            if len(rest) == 1 and unicodedata.normalize("NFC", rest + parts[at]) == letter:
                pairs.add((rest, parts[at], letter))
    return sorted(pair for pair in pairs if nearest(pair[2]))


def c_literal(letter):
    """In a string literal; every held letter is printable, and those beyond ASCII are named by their number."""
    if letter in '"\\?':  # a question mark, lest two of them begin a trigraph
        return "\\" + letter
    return letter if ord(letter) < 0x7F else f"\\u{ord(letter):04X}"


def c_char(letter):
    return f"0x{ord(letter):04X}"


def ranges_without_form():
    ranges = []
    for code in range(LAST_LETTER + 1):
        letter = chr(code)
        if letter in HELD or 0xD800 <= code <= 0xDFFF:
            continue
        kind = kind_without_form(letter)
        if kind is None:
            continue
        if ranges and ranges[-1][1] == code - 1 and ranges[-1][2] == kind:
            ranges[-1][1] = code
        else:
            ranges.append([code, code, kind])
    return ranges


def print_table(kind, name, rows, per_line):
    print(f"constexpr std::array<{kind}, {len(rows)}> {name}{{{{")
    for start in range(0, len(rows), per_line):
        print("    " + " ".join(rows[start:start + per_line]))
    print("}};")


def main():
    print("// Made by tools/letter_tables.py: change that, not this.")
    print()
    print("// Letters that have no form of their own, by ranges in their order: format characters, combining marks,")
    print("// and the line and paragraph separators.")
    rows = [f"{{0x{a:04X}, 0x{b:04X}, letter_kind::{k}}}," for a, b, k in ranges_without_form()]
    print_table("letter_range", "letters_without_form", rows, 3)
    print()
    forms = []
    pool = ""
    for code in range(0xA0, LAST_LETTER + 1):
        letter = chr(code)
        if letter in HELD or 0xD800 <= code <= 0xDFFF or kind_without_form(letter):
            continue
        found = nearest(letter)
        if found is None:
            continue
        form, place = found
        assert all(each in HELD for each in form), (hex(code), form)
        at = pool.find(form)
        if at < 0:
            at = len(pool)
            pool += form
        forms.append(f"{{{c_char(letter)}, {at}, {len(form)}, letter_place::{place}}},")
    assert len(pool) < 1 << 16, "the offsets of nearest_form_entry take 16 bits"
    print("// The held letters of the forms below, each form a run of them.")
    print("constexpr std::u32string_view nearest_form_letters =")
    for start in range(0, len(pool), 24):
        print('    U"' + "".join(c_literal(c) for c in pool[start:start + 24]) + '"')
    print(";")
    print()
    print("// Of each letter that the text does not hold, the nearest form that it does, in the order of the letters.")
    print_table("nearest_form_entry", "nearest_forms", forms, 3)
    print()
    print("// A letter and a combining mark after it, and the letter that they make, in the order of the pairs.")
    rows = [f"{{{c_char(a)}, {c_char(b)}, {c_char(c)}}}," for a, b, c in compositions()]
    print_table("composition", "compositions", rows, 4)


if __name__ == "__main__":
    sys.exit(main())
