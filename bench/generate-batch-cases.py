#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes N random batch lines for harzel-cli --batch, to measure its speed:

    python3 bench/generate-batch-cases.py 1000000 > cases.jsonl
    time build/cli/harzel-cli --batch < cases.jsonl > results.jsonl

Each heir class is present with some chance, mostly as a small count, and
every household is one that can exist: one husband or up to four wives, never
both, and one person in each class of a single person. Some cases carry an
estate, an answer for the residuary selection, or relatives of the distant
kindred. The same seed gives the same lines.

A second argument chooses another kind of line, from the same households:

    refused     every line refused, each for one of the reasons a household
                or an amount is refused (see REFUSALS)
    deductions  every line with an estate and, drawn for each, funeral costs,
                debts, a bequest and the heirs' consent
"""
import json
import random
import sys

HEIRS = [
    "sons", "daughters", "sonsSons", "sonsDaughters", "sonsSonsSons", "sonsSonsDaughters",
    "husband", "wives", "father", "fathersFather", "fathersFathersFather", "fullBrothers",
    "fullSisters", "paternalBrothers", "paternalSisters", "maternalSiblings", "mother",
    "mothersMother", "fathersMother", "mothersMothersMother", "fathersMothersMother",
    "fathersFathersMother",
]


# The classes of one person; the wives are at most four.
SINGLE = {
    "husband", "father", "fathersFather", "fathersFathersFather", "mother", "mothersMother",
    "fathersMother", "mothersMothersMother", "fathersMothersMother", "fathersFathersMother",
}
MOST_WIVES = 4

# Relatives of the distant kindred, drawn for some lines.
KIN = [
    "daughter.son", "daughter.daughter", "son.daughter.son", "mother.father",
    "fullSister.daughter", "fullBrother.daughter", "maternalBrother.son",
    "father.fullSister", "mother.fullBrother", "father.paternalSister.son",
]


def case(rng):
    heirs = {}
    for name in HEIRS:
        if rng.random() < 0.2:
            count = rng.choice([1, 1, 1, 2, 3, 4, 7])
            if name in SINGLE:
                count = 1
            elif name == "wives":
                count = min(count, MOST_WIVES)
            heirs[name] = str(count) if rng.random() < 0.7 else count
    if "husband" in heirs and "wives" in heirs:
        del heirs["wives" if rng.random() < 0.5 else "husband"]
    line = {"heirs": heirs}
    if rng.random() < 0.1:
        paths = rng.sample(KIN, rng.randint(1, 4))
        line["kin"] = [{"path": path, "count": rng.randint(0, 1 if path == "mother.father" else 3)}
                       for path in paths]
    if rng.random() < 0.3:
        line["asabe"] = rng.randint(1, 20)
        line["asabeCount"] = str(rng.randint(0, 3))
    if rng.random() < 0.5:
        line["estate"] = "%d.%02d" % (rng.randint(0, 10**9), rng.randint(0, 99))
    return line


# Ways to spoil a household, one for each refusal of an entry, of the
# household or of an amount.
REFUSALS = [
    lambda line, rng: line["heirs"].update(husband=1, wives=rng.randint(1, 4)),
    lambda line, rng: line["heirs"].update(father=rng.randint(2, 9)),
    lambda line, rng: line["heirs"].update(wives=rng.randint(5, 9)),
    lambda line, rng: line["heirs"].update(sons=-rng.randint(1, 3)),
    lambda line, rng: line["heirs"].update(daughters=rng.choice(["iki", "1.5", "", "x2"])),
    lambda line, rng: line.update(asabe=None, asabeCount=str(rng.randint(1, 3))),
    lambda line, rng: line.update(estate="-%d" % rng.randint(1, 10**6)),
]


def refused(rng):
    line = case(rng)
    rng.choice(REFUSALS)(line, rng)
    return line


def with_deductions(rng):
    line = case(rng)
    estate = rng.randint(0, 10**9)
    line["estate"] = "%d.%02d" % (estate, rng.randint(0, 99))
    if rng.random() < 0.7:
        line["funeral"] = str(rng.randint(0, estate // 50 + 1))
    if rng.random() < 0.5:
        line["debts"] = "%d.%02d" % (rng.randint(0, estate // 3 + 1), rng.randint(0, 99))
    if rng.random() < 0.5:
        line["bequest"] = rng.randint(0, estate // 2 + 1)
        line["heirsConsent"] = rng.random() < 0.3
    return line


KINDS = {"settled": case, "refused": refused, "deductions": with_deductions}


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
    make = KINDS[sys.argv[2] if len(sys.argv) > 2 else "settled"]
    rng = random.Random(4)
    out = sys.stdout
    for _ in range(count):
        out.write(json.dumps(make(rng), separators=(",", ":")))
        out.write("\n")


if __name__ == "__main__":
    main()
