#!/usr/bin/env python3
"""Writes the level checker's own fixtures (tests/tools/levelcheck/*.json).

    tools/levelgen/fixtures.py [--out tests/tools/levelcheck]
"""
import argparse
import json
import os

from levelgen import level_doc

# Two chains over three heights: each band's post shares a spot with the band above it.
CHAINS = []
for sign in (-1, 1):
    top = ((sign * 1.8, -1.0), (sign * 0.6, -1.0), 2)
    middle = ((sign * 0.6, -1.0), (sign * 0.6, 0.6), 1)
    bottom = ((sign * 0.6, 0.6), (sign * 1.8, 0.6), 0)
    CHAINS += [top, middle, bottom]


def fixtures():
    # Two crossing bands at one height block each other; a third lies apart.
    deadlock = level_doc(0, [((-1.0, 0.0), (1.0, 0.0), 0), ((0.0, -1.0), (0.0, 1.0), 0),
                             ((-1.0, 1.6), (1.0, 1.6), 0)], 1, 5, 1, 1, 1)
    # Band order: the two top bands, the two middle ones, the two bottom ones. The only bands
    # free at the start are both of colour 1, the only bottle is colour 0, and the one slot is
    # the last one: whatever is tapped first loses.
    no_room = level_doc(0, CHAINS, 3, 1, 1, 1, 2, presets=([1, 1, 0, 0, 0, 1], [0, 1]))
    # Four bands: not a multiple of three.
    four = level_doc(0, [((-1.0, z), (1.0, z), 0) for z in (-1.2, -0.4, 0.4, 1.2)], 1, 5, 2, 2, 2)
    # The two chains with colours drawn from the seed, room enough to win.
    stacked = level_doc(0, CHAINS, 3, 4, 2, 2, 2)
    # A band reaching past the right edge of the camera's view.
    wide = level_doc(0, [((-1.0, z), (1.0, z), 0) for z in (-1.0, 0.0)] + [((1.2, 1.0), (2.6, 1.0), 0)],
                     1, 5, 1, 1, 1)
    return {"out-of-view.json": wide, "deadlock.json": deadlock, "no-room.json": no_room, "four-bands.json": four, "stacked.json": stacked}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "tests", "tools", "levelcheck"))
    args = ap.parse_args()
    for name, doc in fixtures().items():
        doc["name"] = "Fixture"
        with open(os.path.join(args.out, name), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
        print(name)


if __name__ == "__main__":
    main()
