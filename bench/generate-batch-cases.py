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


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
    rng = random.Random(4)
    out = sys.stdout
    for _ in range(count):
        out.write(json.dumps(case(rng), separators=(",", ":")))
        out.write("\n")


if __name__ == "__main__":
    main()
