#!/usr/bin/env python3
"""Build the character correspondence table (resources/chartable.bin) and its
one-way answers (src/charset/char_table_one_way.h).

    gen_chartable.py OUT.bin                 write the table and its one-way answers
    gen_chartable.py --check FILE.bin        rebuild both in memory, compare byte for byte
    gen_chartable.py --stats                 print the row, column and one-way counts
    gen_chartable.py --changes OUT.txt       list the entries the capture rule leaves
                                             out and the conversions this changes
    gen_chartable.py --check-changes FILE    compare FILE with that list

    --one-way FILE.h                         where the one-way answers are written or
                                             checked (default: the committed header)

The table relates, one Unicode character per row, a GBK code (the
character's simplified form), a Big5 code (its traditional form) and a
Shift-JIS code (the character itself, else its traditional form).  Rows run
in ascending code point order from U+0080 to U+FFE5.  A one-way answer gives
a code that the rows hold only without a counterpart the counterpart of its
character, in one lookup only.  See README.md beside this file for the
sources and the rules.

Only the Python standard library is used; the input files live in
third_party/chardata/ and are read as they were published, the code page
tables by tools/codepages/bestfit.py.
"""

import argparse
import os
import struct
import sys
import unicodedata

# The WindowsBestFit reader that the scripts under tools/ share.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "codepages"))
import bestfit

UCD = unicodedata.ucd_3_2_0

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DATA = os.path.join(ROOT, "third_party", "chardata")

ONE_WAY_HEADER = os.path.join(ROOT, "src", "charset", "char_table_one_way.h")

HEADER = b"DO\x00\x00"
ROW_COUNT = 20292
FIRST_CP = 0x0080
LAST_CP = 0xFFE5
NO_CODE = 0x3F3F  # "??": the set has no counterpart
FILE_SIZE = len(HEADER) + 3 * 2 * ROW_COUNT

# Private-use code points that carry user-defined characters.
PUA_FIRST = 0xE000
PUA_LAST = 0xF8FF
# Big5's first user-defined block (FA40-FEFE) sits at U+E000..U+E310 in
# Windows' mapping; the table carries Big5's user-defined codes only from
# the next block (8E40 at U+E311) on, and only on rows that GBK or
# Shift-JIS already open.
BIG5_UDA_FIRST_CP = 0xE311

EURO = 0x20AC

# Positions in a row tuple (code point, GBK, Big5, Shift-JIS).
GBK, BIG5, SJIS = 1, 2, 3
COLUMN_NAMES = {GBK: "GBK", BIG5: "Big5", SJIS: "Shift-JIS"}

# The three lookups of the converters: name, searched column, answer column.
LOOKUPS = (("Big5ToGbk", BIG5, GBK), ("GbkToBig5", GBK, BIG5), ("JisToBig5", SJIS, BIG5))


# --------------------------------------------------------------------------
# Input files


def data_path(*parts):
    return os.path.join(DATA, *parts)


def read_bestfit(path):
    """Read a Microsoft WindowsBestFit file (with bestfit.read).

    Returns (mb, wc): mb maps a code (single byte, or lead<<8|trail) to the
    Unicode code point MultiByteToWideChar gives; wc maps a code point to
    the code WideCharToMultiByte gives, best-fit substitutes included.
    """
    page = bestfit.read(path)
    return page.decoding(), page.encoding


def read_unihan(path, fields):
    """Unihan variant fields -> {field: {code point: [code points]}}."""
    out = {name: {} for name in fields}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cp, field, value = line.rstrip("\n").split("\t")
            if field not in out:
                continue
            out[field][int(cp[2:], 16)] = [
                int(v.split("<")[0][2:], 16) for v in value.split()]
    return out


def read_opencc(path):
    """OpenCC character dictionary -> {code point: [code points]}.

    Only single characters are kept; the first value is the preferred one.
    """
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            key, values = line.rstrip("\n").split("\t", 1)
            if len(key) != 1:
                continue
            vals = [ord(v) for v in values.split() if len(v) == 1]
            if vals:
                out[ord(key)] = vals
    return out


# --------------------------------------------------------------------------
# The three code sets, as the table uses them


def is_pua(cp):
    return PUA_FIRST <= cp <= PUA_LAST


def in_gbk_column_set(code):
    """The GBK column holds only the GB2312 region and the user-defined areas.

    GB2312 region: both bytes A1..FE (this also covers user-defined areas
    AAA1-AFFE and F8A1-FEFE); plus 镕 E946, which GBK added for a name; plus
    the third user-defined area A140-A7A0.
    """
    lead, trail = code >> 8, code & 0xFF
    if 0xA1 <= lead <= 0xFE and 0xA1 <= trail <= 0xFE:
        return True
    if code == 0xE946:
        return True
    return 0xA1 <= lead <= 0xA7 and 0x40 <= trail <= 0xA0 and trail != 0x7F


class CodeSets:
    def __init__(self):
        self.mb936, self.wc936 = read_bestfit(data_path("microsoft", "bestfit936.txt"))
        self.mb950, self.wc950 = read_bestfit(data_path("microsoft", "bestfit950.txt"))
        self.mb932, self.wc932 = read_bestfit(data_path("microsoft", "bestfit932.txt"))

    def character(self, column, code):
        """The code point a code of a column's set stands for, or None."""
        return {GBK: self.mb936, BIG5: self.mb950, SJIS: self.mb932}[column].get(code)

    # Each returns the code page's code for a code point as
    # WideCharToMultiByte produces it (best fit included), or None.
    # A best fit to '?' is the code page's "no character" and is dropped.

    def gbk(self, cp):
        code = self.wc936.get(cp)
        if code is None or code == 0x3F or not in_gbk_column_set(code):
            return None
        return code

    def big5(self, cp):
        if cp == EURO:
            # The Big5 this table follows predates the euro (A3E1).
            return None
        code = self.wc950.get(cp)
        if code is None or code == 0x3F or is_pua(cp):
            return None
        return code

    def big5_user_defined(self, cp):
        if cp < BIG5_UDA_FIRST_CP or not is_pua(cp):
            return None
        return self.wc950.get(cp)

    def sjis(self, cp):
        code = self.wc932.get(cp)
        if code is None or code == 0x3F:
            return None
        return code


# --------------------------------------------------------------------------
# Simplified, traditional and Japanese forms


def _unique(seq):
    seen, out = set(), []
    for x in seq:
        if x not in seen:
            seen.add(x)
            out.append(x)
    return out


class Variants:
    def __init__(self):
        unihan = read_unihan(data_path("unihan", "Unihan_Variants.txt"),
                             ("kSimplifiedVariant", "kTraditionalVariant", "kZVariant"))
        self.k_simp = unihan["kSimplifiedVariant"]
        self.k_trad = unihan["kTraditionalVariant"]
        # The same character drawn differently; used only by the one-way answers.
        self.k_z = unihan["kZVariant"]
        self.s2t = read_opencc(data_path("opencc", "STCharacters.txt"))
        self.t2s = read_opencc(data_path("opencc", "TSCharacters.txt"))
        # Japanese new form (shinjitai) -> old form (kyujitai).
        self.jp_old = read_opencc(data_path("opencc", "JPShinjitaiCharacters.txt"))
        # Old form -> Japanese new form.
        self.jp_new = read_opencc(data_path("opencc", "JPVariants-opencc-1.1.3.txt"))
        # Japanese new form -> old form, read backwards from the list above.
        self.jp_old_listed_new = {}
        for old, news in sorted(self.jp_new.items()):
            for new in news:
                self.jp_old_listed_new.setdefault(new, []).append(old)

    def _simplified_of(self, cp):
        return list(self.t2s.get(cp, ())) + [
            v for v in self.k_simp.get(cp, ()) if v != cp]

    def chinese_traditional(self, cp):
        """Chinese traditional forms of cp, preferred first (cp not included)."""
        out = list(self.s2t.get(cp, ()))
        out += [v for v in self.k_trad.get(cp, ()) if v != cp]
        return [v for v in _unique(out) if v != cp]

    def traditional(self, cp):
        """Traditional forms of cp, a Japanese new form's old form among them,
        preferred first (cp itself not included)."""
        out = self.chinese_traditional(cp) + list(self.jp_old.get(cp, ()))
        return [v for v in _unique(out) if v != cp]

    def old_or_traditional(self, cp):
        """The forms a Japanese character has in traditional Chinese: its old
        forms (from both Japanese lists), then the Chinese traditional forms
        of cp and of each old form (cp itself not included)."""
        olds = list(self.jp_old.get(cp, ())) + self.jp_old_listed_new.get(cp, [])
        out = olds + self.chinese_traditional(cp)
        for old in olds:
            out += self.chinese_traditional(old)
        return [v for v in _unique(out) if v != cp]

    def z_variants(self, cps):
        """Z-variants of each of cps, in that order (cps themselves not included)."""
        out = [v for cp in cps for v in self.k_z.get(cp, ())]
        return [v for v in _unique(out) if v not in cps]

    def simplified(self, cp):
        """Simplified forms of cp, preferred first (cp itself not included).

        A Japanese new form is first taken back to its old form, which is
        then simplified the Chinese way (択 -> 擇 -> 择).
        """
        out = self._simplified_of(cp)
        for old in self.jp_old.get(cp, ()):
            out.append(old)
            out += self._simplified_of(old)
        return [v for v in _unique(out) if v != cp]

    def japanese(self, cp):
        """Japanese new forms of an old form (吳 -> 呉)."""
        return list(self.jp_new.get(cp, ()))


# --------------------------------------------------------------------------
# Columns


def is_unified_ideograph(cp):
    return 0x4E00 <= cp <= 0x9FFF


def big5_level2(code):
    """Big5's less frequently used ideographs, C940..F9D5."""
    return 0xC940 <= code <= 0xF9D5


class TableBuilder:
    def __init__(self):
        self.cs = CodeSets()
        self.var = Variants()

    def gbk_column(self, cp):
        """GBK code of the character's simplified form.

        A character GB2312 has is its own simplified form.
        """
        own = self.cs.gbk(cp)
        if own is not None:
            return own
        for form in self.var.simplified(cp):
            code = self.cs.gbk(form)
            if code is not None:
                return code
        return None

    def big5_column(self, cp):
        """Big5 code of the character's traditional form.

        A Big5 character is its own traditional form, except a simplified
        form that Big5 encodes only among its less frequently used
        characters (体 CA5E): that row gives the traditional form (體 C5E9).
        """
        own = self.cs.big5(cp)
        if own is not None and not big5_level2(own):
            return own
        for form in self.var.traditional(cp):
            code = self.cs.big5(form)
            if code is not None:
                return code
        if own is not None:
            return own
        return self.cs.big5_user_defined(cp)

    def sjis_column(self, cp):
        """Shift-JIS code of the character itself, else of its traditional form.

        A traditional form that Shift-JIS lacks may still have a Japanese
        new form that it has (吳 -> 呉).
        """
        own = self.cs.sjis(cp)
        if own is not None:
            return own
        forms = self.var.traditional(cp)
        for form in forms:
            code = self.cs.sjis(form)
            if code is not None:
                return code
        for form in [cp] + forms:
            for jp in self.var.japanese(form):
                code = self.cs.sjis(jp)
                if code is not None:
                    return code
        return None

    def opens_row(self, cp):
        """A code point has a row when a code set encodes it directly."""
        return (self.cs.gbk(cp) is not None or self.cs.big5(cp) is not None
                or self.cs.sjis(cp) is not None)

    def row_codes(self, cp):
        codes = (self.gbk_column(cp), self.big5_column(cp), self.sjis_column(cp))
        if any(c is not None for c in codes):
            return codes
        return None

    def substitute(self, cp):
        """Codes for a code point that no code set encodes, from its
        compatibility form (Ⓐ -> A, ⼈ -> 人, 郎 -> 郎), or None.

        The compatibility form must be one character that either is ASCII
        (then only Big5 and Shift-JIS take it, as a single byte, the way the
        code pages' own best fits give 'A' for 'À') or opens a row itself.
        Character properties come from the Unicode 3.2 database that every
        Python 3 carries, so the result does not move with Python versions.
        """
        ch = chr(cp)
        if UCD.category(ch) == "Cn":
            return None
        form = UCD.normalize("NFKC", ch)
        if len(form) != 1 or form == ch:
            return None
        target = ord(form)
        if target < 0x80:
            return (None, target, target)
        if self.opens_row(target):
            return self.row_codes(target)
        return None

    def candidate_rows(self):
        """[(code point, gbk, big5, sjis)] in ascending code point order, every
        column filled by its own rule, before the capture rule."""
        direct, substitutes = [], []
        for cp in range(FIRST_CP, LAST_CP + 1):
            if 0xD800 <= cp <= 0xDFFF:
                continue
            if self.opens_row(cp):
                direct.append((cp,) + tuple(self.row_codes(cp)))
            elif not (is_pua(cp) or is_unified_ideograph(cp)):
                codes = self.substitute(cp)
                if codes is not None:
                    substitutes.append((cp,) + tuple(codes))
        # The direct rows fall short of the format's row count; the
        # substitute rows fill it up, lowest code points first.
        room = ROW_COUNT - len(direct)
        if room < 0:
            raise ValueError("%d direct rows exceed the format's %d"
                             % (len(direct), ROW_COUNT))
        return sorted(direct + substitutes[:room])

    def rows(self):
        """The table's rows: the candidate rows after the capture rule."""
        rows, _ = leave_out_capturing_entries(self.candidate_rows(), self.cs)
        return rows


# --------------------------------------------------------------------------
# The capture rule
#
# A lookup takes the earliest row that holds the code and has a real answer,
# so an entry that is not the row character's own code (a best-fit
# substitute, or a form taken from a variant list) answers for that code
# whenever its row comes before the row of the code's own character: 浜
# U+6D5C would answer Big5 濱 with 浜, 筦 U+7B66 GBK 管 with 筦.  Such an
# entry is left out ("??") when the code's own character is an ideograph
# whose own row holds the code with a real answer that differs.  Entries
# whose code stands for a symbol or a letter stay (À keeps GBK à), and so do
# entries that give the same answer as the own row (択 keeps GBK 择).


def capturing_entries(rows, cs):
    """[(row index, column)] of the entries that capture a code now."""
    row_of = {row[0]: i for i, row in enumerate(rows)}
    found = []
    for _, searched, answer in LOOKUPS:
        earliest = {}
        for i, row in enumerate(rows):
            if row[searched] is not None and row[answer] is not None:
                earliest.setdefault(row[searched], i)
        for code, i in sorted(earliest.items()):
            row = rows[i]
            own = cs.character(searched, code)
            if own is None or own == row[0] or not is_unified_ideograph(own):
                continue
            j = row_of.get(own)
            if j is None:
                continue
            own_row = rows[j]
            if (own_row[searched] == code and own_row[answer] is not None
                    and own_row[answer] != row[answer]):
                found.append((i, searched))
    return sorted(set(found))


def leave_out_capturing_entries(rows, cs):
    """Rows with every capturing entry left out, and the entries left out as
    [(row index, column)].

    Leaving an entry out can expose a later row that holds the same code and
    captures it in turn, so the rule runs until no entry captures a code.
    """
    rows = [list(row) for row in rows]
    left_out = []
    while True:
        found = capturing_entries(rows, cs)
        if not found:
            break
        for i, column in found:
            rows[i][column] = None
        left_out += found
    return [tuple(row) for row in rows], sorted(left_out)


def answers(rows, searched, answer):
    """{code: answer} as the converters' scan gives it; None for "??"."""
    out = {}
    for row in rows:
        code = row[searched]
        if code is None or out.get(code) is not None:
            continue
        out[code] = row[answer]
    return out


# --------------------------------------------------------------------------
# One-way answers
#
# The capture rule leaves an entry out of both lookups that use it: without
# the GBK entry 杰 on the row of 傑, GBK 杰 converts to its own Big5 杰 again,
# but Big5 傑 has no answer left, as GB2312 has no 傑.  A one-way answer gives
# such a code the counterpart of its character in its own lookup only: it
# answers a code that the rows hold only without a counterpart, so it neither
# replaces a row's answer nor adds one to the other lookups.


def canonical(cp):
    """The character cp is canonically equivalent to (a compatibility
    ideograph's unified ideograph: Big5 C9 4A U+FA0C is 兀 U+5140), else cp."""
    form = UCD.normalize("NFC", chr(cp))
    return ord(form) if len(form) == 1 else cp


class OneWayAnswers:
    """The counterpart of a character in one lookup, found the way the
    columns find theirs, with the forms that suit the lookup's direction."""

    def __init__(self, builder):
        self.cs = builder.cs
        self.var = builder.var

    def forms(self, name, cp):
        """The forms of cp in the lookup's answer set, preferred first: the
        standard forms for the direction, then the z-variants of cp and of
        each of them (cp itself not included)."""
        var = self.var
        if name == "Big5ToGbk":
            standard = var.simplified(cp)
        elif name == "GbkToBig5":
            # A Chinese character's traditional forms only: the GBK 浜 of
            # Shanghai's creeks is no Japanese new form of 濱.
            standard = var.chinese_traditional(cp)
        else:
            standard = var.old_or_traditional(cp)
        return _unique(standard + var.z_variants([cp] + standard))

    def answer(self, name, cp):
        """The answer column's code for the character cp, or None.

        As in the columns, the character's own code (best fit included)
        comes first, except that a Big5 code among the less frequently used
        characters yields to a traditional form; a form counts only with its
        own code, never with a best fit to something else.
        """
        if is_pua(cp):
            # User-defined characters mean different things in each set.
            return None
        cs = self.cs
        column = GBK if name == "Big5ToGbk" else BIG5
        code_of = cs.gbk if column == GBK else cs.big5
        own = code_of(cp)
        if own is not None and not (column == BIG5 and big5_level2(own)):
            return own
        for form in self.forms(name, cp):
            code = code_of(form)
            if code is not None and cs.character(column, code) == form:
                return code
        return own

    def for_rows(self, rows):
        """[(lookup name, code, answer)] for every code that the rows hold
        only without a counterpart and whose character has one, in lookup
        order and then by code."""
        out = []
        for name, searched, answer in LOOKUPS:
            for code, found in sorted(answers(rows, searched, answer).items()):
                if found is not None:
                    continue
                cp = self.cs.character(searched, code)
                if cp is None:
                    continue
                code_there = self.answer(name, canonical(cp))
                if code_there is not None:
                    out.append((name, code, code_there))
        return out


def converter_answers(rows, one_way, name, searched, answer):
    """{code: answer} as the converters give it: the rows, then the one-way
    answers of the lookup."""
    out = answers(rows, searched, answer)
    for lookup, code, code_there in one_way:
        if lookup == name and code in out and out[code] is None:
            out[code] = code_there
    return out


def changes_report(builder):
    """The entries the capture rule leaves out and the conversions whose answer
    changes, as text."""
    cs = builder.cs
    before = builder.candidate_rows()
    after, left_out = leave_out_capturing_entries(before, cs)
    one_way = OneWayAnswers(builder)
    one_way_before, one_way_after = one_way.for_rows(before), one_way.for_rows(after)

    def show(column, code):
        if code is None:
            return "??"
        text = "%02X %02X" % (code >> 8, code & 0xFF) if code > 0xFF else "%02X" % code
        cp = cs.character(column, code)
        return "%s %s" % (text, chr(cp)) if cp is not None and cp > 0x7F else text

    changed = []
    given_back = {name: 0 for name, _, _ in LOOKUPS}
    for name, searched, answer in LOOKUPS:
        rows_was, rows_now = answers(before, searched, answer), answers(after, searched, answer)
        was = converter_answers(before, one_way_before, name, searched, answer)
        now = converter_answers(after, one_way_after, name, searched, answer)
        given_back[name] = sum(
            1 for code, found in rows_now.items()
            if found is None and rows_was.get(code) is not None and now[code] == was[code])
        for code in sorted(set(was) | set(now)):
            if was.get(code, 0) == now.get(code, 0):
                continue
            changed.append("%-9s  %-8s  %-8s ->  %s" % (
                name, show(searched, code), show(answer, was[code]),
                show(answer, now[code]) if code in now else "not found"))

    per_column = {c: sum(1 for _, col in left_out if col == c) for c in COLUMN_NAMES}
    per_lookup = {name: sum(1 for line in changed if line.startswith(name + " "))
                  for name, _, _ in LOOKUPS}
    lines = [
        "# The capture rule of the character table (tools/chartable/README.md, \"Rules\"):",
        "# the entries it leaves out and every conversion whose answer changes with them.",
        "# A conversion's answer is the converters' answer on both sides: the rows', else",
        "# the one-way answer (src/charset/char_table_one_way.h).",
        "# Written by: python3 tools/chartable/gen_chartable.py --changes FILE",
        "# Codes are bytes in text order, each followed by the character it stands for;",
        "# \"??\" is no counterpart.",
        "#",
        "# Entries left out: %d (%s)" % (len(left_out), ", ".join(
            "%s %d" % (COLUMN_NAMES[c], n) for c, n in per_column.items())),
        "# Answers the left-out entries gave that one-way answers give back: %d (%s)" % (
            sum(given_back.values()),
            ", ".join("%s %d" % (name, n) for name, n in given_back.items())),
        "# Conversions changed: %d (%s), %d of them to \"??\"" % (
            len(changed), ", ".join("%s %d" % (name, n) for name, n in per_lookup.items()),
            sum(1 for line in changed if line.endswith("->  ??"))),
        "",
        "## Entries left out: row, column, code",
        "",
    ]
    for i, column in left_out:
        cp = before[i][0]
        lines.append("U+%04X %s  %-9s  %s" % (cp, chr(cp), COLUMN_NAMES[column],
                                            show(column, before[i][column])))
    lines += ["", "## Conversions: lookup, code, answer before -> answer after", ""]
    lines += changed
    return "\n".join(lines) + "\n"


# --------------------------------------------------------------------------
# Output


def entry(code):
    """16-bit table entry: first byte of the character low, second high."""
    if code is None:
        return NO_CODE
    if code < 0x100:
        return code
    return (code >> 8) | ((code & 0xFF) << 8)


def encode(rows):
    if len(rows) != ROW_COUNT:
        raise ValueError("table has %d rows, the format needs %d"
                         % (len(rows), ROW_COUNT))
    if rows[0][0] != FIRST_CP or rows[-1][0] != LAST_CP:
        raise ValueError("rows must run from U+%04X to U+%04X"
                         % (FIRST_CP, LAST_CP))
    out = bytearray(HEADER)
    for column in (1, 2, 3):
        for row in rows:
            out += struct.pack("<H", entry(row[column]))
    assert len(out) == FILE_SIZE
    return bytes(out)


def one_way_header(builder, one_way):
    """The C++ header that carries the one-way answers into the programs."""
    cs = builder.cs
    columns = {name: (searched, answer) for name, searched, answer in LOOKUPS}

    def show(column, code):
        text = "%02X %02X" % (code >> 8, code & 0xFF) if code > 0xFF else "%02X" % code
        cp = cs.character(column, code)
        return "%s %s" % (text, chr(cp)) if cp is not None and cp > 0x7F else text

    lines = [
        "// Generated by tools/chartable/gen_chartable.py from third_party/chardata; do not edit.",
        "//",
        "// The character table's one-way answers (tools/chartable/README.md, \"One-way answers\").",
        "// Each gives a code that the table's rows hold only without a counterpart the counterpart",
        "// of its character, in that lookup only: Big5 傑 converts to GBK 杰, and GBK 杰 still to",
        "// Big5 杰. Codes have their first byte low, as in the table (the comments show the bytes",
        "// in text order); sorted by lookup, then by code.",
        "#pragma once",
        "",
        "#include \"charset/char_table.h\"",
        "",
        "namespace kaldur {",
        "",
        "inline constexpr OneWayAnswer kCharTableOneWayAnswers[] = {",
    ]
    for name, _, _ in LOOKUPS:
        mine = sorted((entry(code), entry(there), code, there)
                      for lookup, code, there in one_way if lookup == name)
        searched, answer = columns[name]
        lines.append("    // %s: %d" % (name, len(mine)))
        for table_code, table_there, code, there in mine:
            lines.append("    {Lookup::%s, 0x%04X, 0x%04X},  // %s -> %s" % (
                name, table_code, table_there, show(searched, code), show(answer, there)))
    lines += ["};", "", "}  // namespace kaldur", ""]
    return "\n".join(lines).encode("utf-8")


def stats(rows):
    def has(r, c):
        return r[c] is not None
    return {
        "rows": len(rows),
        "ideograph rows": sum(1 for r in rows if 0x4E00 <= r[0] <= 0x9FA5),
        "gbk": sum(1 for r in rows if has(r, 1)),
        "big5": sum(1 for r in rows if has(r, 2)),
        "sjis": sum(1 for r in rows if has(r, 3)),
    }


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("out", nargs="?", help="file to write")
    ap.add_argument("--check", metavar="FILE",
                    help="rebuild in memory and compare with FILE")
    ap.add_argument("--stats", action="store_true", help="print counts")
    ap.add_argument("--changes", metavar="OUT",
                    help="write the entries the capture rule leaves out and the "
                         "conversions this changes")
    ap.add_argument("--check-changes", metavar="FILE",
                    help="compare FILE with that list")
    ap.add_argument("--one-way", metavar="FILE", default=ONE_WAY_HEADER,
                    help="the header of one-way answers that OUT.bin and --check write "
                         "and compare along with the table (default: %(default)s)")
    args = ap.parse_args(argv)
    if not (args.out or args.check or args.stats or args.changes or args.check_changes):
        ap.error("give OUT.bin, --check FILE, --stats, --changes OUT or --check-changes FILE")

    builder = TableBuilder()
    if args.changes or args.check_changes:
        report = changes_report(builder)
        if args.changes:
            with open(args.changes, "w", encoding="utf-8", newline="\n") as f:
                f.write(report)
        if args.check_changes:
            with open(args.check_changes, encoding="utf-8") as f:
                have = f.read()
            if have != report:
                print("%s differs from the generated list; rewrite it with --changes"
                      % args.check_changes, file=sys.stderr)
                return 1
            print("%s matches the generated list" % args.check_changes)
    if not (args.out or args.check or args.stats):
        return 0

    rows = builder.rows()
    one_way = OneWayAnswers(builder).for_rows(rows)
    if args.stats:
        for k, v in stats(rows).items():
            print("%-17s %d" % (k, v))
        for name, _, _ in LOOKUPS:
            print("%-17s %d" % ("one-way " + name,
                                sum(1 for lookup, _, _ in one_way if lookup == name)))
    if args.out is None and args.check is None:
        return 0
    products = ((encode(rows), "table"), (one_way_header(builder, one_way), "one-way answers"))
    if args.out:
        for (data, _), path in zip(products, (args.out, args.one_way)):
            with open(path, "wb") as f:
                f.write(data)
    if args.check:
        failed = False
        for (data, what), path in zip(products, (args.check, args.one_way)):
            try:
                with open(path, "rb") as f:
                    have = f.read()
            except OSError as error:
                print("%s: %s" % (path, error.strerror), file=sys.stderr)
                failed = True
                continue
            if have == data:
                print("%s matches the generated %s" % (path, what))
                continue
            failed = True
            if len(have) != len(data):
                print("%s: %d bytes, the generator makes %d"
                      % (path, len(have), len(data)), file=sys.stderr)
            else:
                first = next(i for i in range(len(data)) if have[i] != data[i])
                print("%s differs from the generated %s, first at byte %d"
                      % (path, what, first), file=sys.stderr)
        if failed:
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
