"""Reads a Microsoft WindowsBestFit code page table (third_party/chardata/microsoft/bestfit*.txt):
the one reader of these files, shared by the generators and the checker under tools/.

A table has these sections, in this order:
  CODEPAGE n      the code page's number
  CPINFO s d u    the longest code in bytes (1 or 2), the default code, the default code point
  MBTABLE n       n lines "byte code-point": MultiByteToWideChar for the single bytes
  DBCSRANGE n     n lead-byte ranges (double-byte code pages only), each a line "first last"
                  followed by one DBCSTABLE section per lead byte of the range, in order:
  DBCSTABLE n     n lines "trail code-point"; the comment names the lead byte ("LeadByte = 0x81")
  WCTABLE n       n lines "code-point code": WideCharToMultiByte, best fit included
  ENDCODEPAGE
Everything after ';' is a comment, written in the code page's own encoding, so the file is read as
bytes and only what comes before ';' is decoded (as ASCII). The reader is strict: a line it does not
expect, a count that does not match its lines, a DBCSTABLE whose comment names another lead byte
than its range puts there, a code decoded twice or a code point encoded twice is an error, raised
as BestFitError with the file and line, never skipped. Standard library only.

    import bestfit
    page = bestfit.read(path)
    page.double_byte    {lead << 8 | trail: code point}   the DBCSTABLE sections
    page.single_byte    {byte: code point}                the MBTABLE section
    page.decoding()     both of these in one dictionary
    page.encoding       {code point: code}                the WCTABLE section
"""

import re
from typing import NamedTuple

TAGS = ("CODEPAGE", "CPINFO", "MBTABLE", "DBCSRANGE", "DBCSTABLE", "WCTABLE", "ENDCODEPAGE")
LEAD_BYTE_COMMENT = re.compile(rb"^\s*LeadByte = 0x([0-9A-Fa-f]{2})\s*$")


class BestFitError(ValueError):
    """A table that is not what the reader expects; the message names the file and line."""


class CodePage(NamedTuple):
    number: int         # CODEPAGE
    single_byte: dict   # MBTABLE: {byte: code point}
    double_byte: dict   # DBCSTABLE: {lead << 8 | trail: code point}
    encoding: dict      # WCTABLE: {code point: code}

    def decoding(self):
        """{code: code point} for the single and the double bytes, as MultiByteToWideChar gives."""
        return {**self.single_byte, **self.double_byte}


class _Lines:
    """The table's non-empty lines as (line number, fields, comment bytes)."""

    def __init__(self, path):
        self.path = path
        self.records = []
        with open(path, "rb") as f:
            # Split on LF only: the comments hold multi-byte characters.
            for number, raw in enumerate(f.read().split(b"\n"), 1):
                text, _, comment = raw.partition(b";")
                try:
                    fields = text.decode("ascii").split()
                except UnicodeDecodeError:
                    raise BestFitError(f"{path}, line {number}: not ASCII before ';'") from None
                if fields:
                    self.records.append((number, fields, comment))
        self.position = 0

    def error(self, number, message):
        return BestFitError(f"{self.path}, line {number}: {message}")

    def take(self, tag=None, size=None):
        """The next line's (number, fields, comment); with tag, it must start with that word,
        and with size, it must have that many fields."""
        if self.position == len(self.records):
            raise BestFitError(f"{self.path}: ends where {tag or 'another line'} is expected")
        number, fields, comment = self.records[self.position]
        if tag is not None and fields[0] != tag:
            raise self.error(number, f"{tag} expected, found {' '.join(fields)!r}")
        if size is not None and len(fields) != size:
            raise self.error(number, f"{size} fields expected, found {' '.join(fields)!r}")
        self.position += 1
        return number, fields, comment

    def number(self, number, text, limit):
        """A field as a number from 0 to limit ("0x" marks hexadecimal)."""
        try:
            value = int(text, 16) if text[:2].lower() == "0x" else int(text, 10)
        except ValueError:
            raise self.error(number, f"{text!r} is not a number") from None
        if not 0 <= value <= limit:
            raise self.error(number, f"{text} is out of range")
        return value

    def count(self, tag):
        """The count on the next line, which must be a tag line."""
        number, fields, _ = self.take(tag, 2)
        return self.number(number, fields[1], 0xFFFFFF)

    def pairs(self, count, first_limit, second_limit):
        """The next count lines as (line number, first, second)."""
        for taken in range(count):
            if self.position < len(self.records) and self.records[self.position][1][0] in TAGS:
                number, fields, _ = self.records[self.position]
                raise self.error(number, f"{' '.join(fields)!r} after {taken} of the {count} lines "
                                         f"the section's count promises")
            number, fields, _ = self.take(size=2)
            yield (number, self.number(number, fields[0], first_limit),
                   self.number(number, fields[1], second_limit))


def read(path):
    """The CodePage of a WindowsBestFit file; BestFitError if the file is not one."""
    lines = _Lines(path)
    code_page = lines.count("CODEPAGE")
    cpinfo_line, cpinfo, _ = lines.take("CPINFO", 4)
    code_size = lines.number(cpinfo_line, cpinfo[1], 2)
    for default in cpinfo[2:]:
        lines.number(cpinfo_line, default, 0xFFFF)

    single_byte = {}
    for number, byte, code_point in lines.pairs(lines.count("MBTABLE"), 0xFF, 0xFFFF):
        if byte in single_byte:
            raise lines.error(number, f"decodes {byte:02X} twice")
        single_byte[byte] = code_point

    double_byte = {}
    if code_size == 2:
        for _ in range(lines.count("DBCSRANGE")):
            number, fields, _ = lines.take(size=2)
            first, last = (lines.number(number, text, 0xFF) for text in fields)
            if first > last:
                raise lines.error(number, f"lead-byte range {first:02X}..{last:02X} runs backwards")
            for lead in range(first, last + 1):
                number, fields, comment = lines.take("DBCSTABLE", 2)
                named = LEAD_BYTE_COMMENT.match(comment)
                if named is None or int(named.group(1), 16) != lead:
                    said = comment.decode("ascii", "replace").strip()
                    raise lines.error(number, f"DBCSTABLE for lead byte {lead:02X} expected, "
                                              f"its comment says {said!r}")
                count = lines.number(number, fields[1], 0x100)
                for number, trail, code_point in lines.pairs(count, 0xFF, 0xFFFF):
                    code = lead << 8 | trail
                    if code in double_byte:
                        raise lines.error(number, f"decodes {code:04X} twice")
                    double_byte[code] = code_point
        if not double_byte:
            raise BestFitError(f"{path}: a double-byte code page without double-byte codes")
    elif code_size != 1:
        raise lines.error(cpinfo_line, f"CPINFO gives codes of {code_size} bytes")

    encoding = {}
    for number, code_point, code in lines.pairs(lines.count("WCTABLE"), 0xFFFF, 0xFFFF):
        if code_point in encoding:
            raise lines.error(number, f"encodes U+{code_point:04X} twice")
        encoding[code_point] = code

    lines.take("ENDCODEPAGE", 1)
    if lines.position != len(lines.records):
        raise lines.error(lines.records[lines.position][0], "a line after ENDCODEPAGE")
    if not single_byte or not encoding:
        raise BestFitError(f"{path}: incomplete code page file")
    return CodePage(code_page, single_byte, double_byte, encoding)
