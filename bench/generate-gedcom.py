#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a GEDCOM 5.5.1 file of N persons to standard output, as a
# genealogy program exports a large tree: each person with his name and its
# parts, sex, birth and (for most) death with date and place, his families
# both ways, and the change date programs stamp on every record; each family
# with its partners, marriage and children. Family j's partners are persons
# 2j-1 and 2j, its children 3j, 3j+1 and 3j+2, so that every person but the
# first ones is somebody's child and most are somebody's spouse.
# With "lean", only what kinship needs: name, sex, birth and death dates and
# the family links, as the smallest exports write.
# Usage: bench/generate-gedcom.py [persons [lean]] > tree.ged
import math
import random
import sys

persons = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
lean = len(sys.argv) > 2 and sys.argv[2] == "lean"
random.seed(1)
given_m = ["Ahmet", "Mehmet", "Ali", "Hüseyin", "Mustafa", "İbrahim", "Osman", "Yusuf", "Johann",
           "Pierre", "William", "Giuseppe"]
given_f = ["Ayşe", "Fatma", "Emine", "Hatice", "Zeynep", "Elif", "Şükriye", "Gülşen", "Maria",
           "Marie", "Elizabeth", "Anna"]
surnames = ["Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Öztürk", "Doğan", "Müller", "Dubois",
            "Smith", "Rossi", "Andersson"]
places = ["İstanbul, Türkiye", "Ankara, Türkiye", "İzmir, Türkiye", "Trabzon, Türkiye",
          "Berlin, Deutschland", "Lyon, France", "Boston, Massachusetts, USA"]
months = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]
out = sys.stdout
write = out.write

def date(year):
    kind = random.random()
    if kind < 0.6:
        return "%d %s %d" % (random.randint(1, 28), random.choice(months), year)
    if kind < 0.75:
        return str(year)
    if kind < 0.85:
        return "ABT %d" % year
    if kind < 0.9:
        return "BEF %s %d" % (random.choice(months), year)
    return "%s %d" % (random.choice(months), year)

def born(index):
    generation = math.log(index + 1, 1.5)
    return min(2015, 1550 + int(25 * generation) + random.randint(0, 10))

families = persons // 2
write("0 HEAD\n1 SOUR generate-gedcom\n2 VERS 1.0\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"
      "1 CHAR UTF-8\n1 DATE 4 JAN 2027\n")
for i in range(1, persons + 1):
    male = i % 2 == 1
    given = random.choice(given_m if male else given_f)
    surname = random.choice(surnames)
    year = born(i)
    if lean:
        write("0 @I%d@ INDI\n1 NAME %s /%s/\n1 SEX %s\n1 BIRT\n2 DATE %s\n"
              % (i, given, surname, "M" if male else "F", date(year)))
        if year < 1990 and random.random() < 0.8:
            write("1 DEAT\n2 DATE %s\n" % date(min(2026, year + random.randint(1, 95))))
    else:
        write("0 @I%d@ INDI\n1 NAME %s /%s/\n2 GIVN %s\n2 SURN %s\n1 SEX %s\n"
              % (i, given, surname, given, surname, "M" if male else "F"))
        write("1 BIRT\n2 DATE %s\n2 PLAC %s\n" % (date(year), random.choice(places)))
        if year < 1990 and random.random() < 0.8:
            write("1 DEAT\n2 DATE %s\n2 PLAC %s\n"
                  % (date(min(2026, year + random.randint(1, 95))), random.choice(places)))
    if i >= 3:
        write("1 FAMC @F%d@\n" % (i // 3))
    if (i + 1) // 2 <= families:
        write("1 FAMS @F%d@\n" % ((i + 1) // 2))
    if not lean:
        write("1 CHAN\n2 DATE %d %s 2024\n3 TIME 12:%02d:%02d\n"
              % (random.randint(1, 28), random.choice(months), random.randint(0, 59),
                 random.randint(0, 59)))
for j in range(1, families + 1):
    write("0 @F%d@ FAM\n1 HUSB @I%d@\n1 WIFE @I%d@\n" % (j, 2 * j - 1, 2 * j))
    if not lean:
        write("1 MARR\n2 DATE %s\n2 PLAC %s\n" % (date(born(2 * j) + 22), random.choice(places)))
    for child in range(3 * j, 3 * j + 3):
        if child <= persons:
            write("1 CHIL @I%d@\n" % child)
write("0 TRLR\n")
