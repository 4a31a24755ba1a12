#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the character-set fixtures: one small family, written in UTF-8 and
# again in every character set genealogy programs write, each with the CHAR
# line (and LANG line) such a program puts in its header. The tests read
# every copy and expect the persons of the UTF-8 one. Run it here:
#     python3 make-charsets.py
# Python's own codecs encode every set but ANSEL; ANSEL is encoded below
# from the letters' canonical decomposition, each combining mark written
# before its letter as ANSEL has it.
import unicodedata

# Western names: every letter in each western set (Windows-1252, IBM 850,
# Mac Roman, Latin-1) and in ANSEL.
WESTERN = ["Jérôme /Müller/", "Åsa /Sørensen/", "Françoise /Brontë/", "Íñigo /Peña/",
           "Grete /Strauß/", "Zoë /Ångström/"]
# Turkish names: ş, ğ, İ and ı, in Windows-1254, IBM 857 and ANSEL.
TURKISH = ["Ayşe /Yılmaz/", "Çağrı /Öztürk/", "İsmail /Güneş/", "Gülşen /Doğan/",
           "Işıl /Eğilmez/", "Şükrü /Ünal/"]

def family(names, charset, lang):
    lines = ["0 HEAD", "1 SOUR fixture", "1 GEDC", "2 VERS 5.5.1", "2 FORM LINEAGE-LINKED",
             "1 CHAR " + charset]
    if lang:
        lines.append("1 LANG " + lang)
    sexes = ["M", "F", "F", "M", "F", "M"]
    dates = ["5 MAR 2020", None, None, "1990", None, None]
    births = ["1950", "ABT 1955", "12 JUN 1980", "BEF 1930", "1983", "AFT 1984"]
    for i, name in enumerate(names):
        lines += ["0 @I%d@ INDI" % (i + 1), "1 NAME " + name, "1 SEX " + sexes[i],
                  "1 BIRT", "2 DATE " + births[i], "2 PLAC " + name.split("/")[1]]
        if dates[i]:
            lines += ["1 DEAT", "2 DATE " + dates[i]]
        if i in (0, 1):
            lines.append("1 FAMS @F1@")
        if i in (2, 4, 5):
            lines.append("1 FAMC @F1@")
        if i == 0:
            lines.append("1 FAMC @F2@")
        if i == 3:
            lines.append("1 FAMS @F2@")
    lines += ["0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@", "1 CHIL @I5@",
              "1 CHIL @I6@", "1 MARR", "2 DATE 1978", "1 NOTE " + names[1] + " ve " + names[0],
              "0 @F2@ FAM", "1 HUSB @I4@", "1 CHIL @I1@", "0 TRLR", ""]
    return "\r\n".join(lines)

ANSEL_MARKS = {0x0300: 0xE1, 0x0301: 0xE2, 0x0302: 0xE3, 0x0303: 0xE4, 0x0304: 0xE5,
               0x0306: 0xE6, 0x0307: 0xE7, 0x0308: 0xE8, 0x030C: 0xE9, 0x030A: 0xEA,
               0x030B: 0xEE, 0x0327: 0xF0, 0x0328: 0xF1, 0x0323: 0xF2}
ANSEL_LETTERS = {"ı": 0xB8, "ø": 0xB2, "Ø": 0xA2, "æ": 0xB5, "Æ": 0xA5, "ß": 0xCF}

def ansel(text):
    out = bytearray()
    for c in text:
        if c in ANSEL_LETTERS:
            out.append(ANSEL_LETTERS[c])
            continue
        decomposed = unicodedata.normalize("NFD", c)
        base, marks = decomposed[0], decomposed[1:]
        for mark in marks:
            out.append(ANSEL_MARKS[ord(mark)])
        out += base.encode("ascii")
    return bytes(out)

def write(name, data):
    with open(name, "wb") as f:
        f.write(data)

for group, names, sets in [
    ("western", WESTERN, [("ansi", "ANSI", None, "cp1252"),
                          ("ibmpc", "IBMPC", None, "cp850"),
                          ("macintosh", "MACINTOSH", None, "mac_roman"),
                          ("latin1", "LATIN1", None, "latin_1")]),
    ("turkish", TURKISH, [("ansi", "ANSI", "Turkish", "cp1254"),
                          ("ibmpc", "IBMPC", "Turkish", "cp857")])]:
    write("%s-utf8.ged" % group, family(names, "UTF-8", None).encode("utf-8"))
    write("%s-utf8-bom.ged" % group, b"\xEF\xBB\xBF" + family(names, "UTF-8", None).encode("utf-8"))
    write("%s-unicode-utf8.ged" % group, family(names, "UNICODE", None).encode("utf-8"))
    write("%s-utf16le-bom.ged" % group, family(names, "UNICODE", None).encode("utf-16"))
    write("%s-utf16be.ged" % group, family(names, "UNICODE", None).encode("utf-16-be"))
    write("%s-ansel.ged" % group, ansel(family(names, "ANSEL", None)))
    for suffix, charset, lang, codec in sets:
        write("%s-%s.ged" % (group, suffix), family(names, charset, lang).encode(codec))
