#!/usr/bin/env python3
"""Writes boards of rising band count with tight rules (one open bottle, three slots), for
measuring how the level checker's search grows with the band count.

    tools/levelgen/growth.py OUT_DIR
    build/<dir>/tools/levelcheck/levelcheck --replays 0 --seeds 6 OUT_DIR/growth*.json
"""
import json
import os
import random
import sys

import levelgen as g

SIZES = [12, 18, 24, 30, 36, 42, 45, 51]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    for bands in SIZES:
        for attempt in range(200):
            lay = g.layout(random.Random(bands * 7919 + attempt), bands, 3, 0.6, 0.57, 9, 8, 1.1, 1.2)
            if lay:
                break
        else:
            raise SystemExit("no layout of %d bands" % bands)
        colours = 6 if bands <= 44 else 4
        doc = g.level_doc(0, lay.bands, 3, 3, 3, 1, colours)
        doc["name"] = "Growth%d" % bands
        with open(os.path.join(out, "growth%02d.json" % bands), "w") as f:
            json.dump(doc, f, indent=1)
        print("growth%02d.json" % bands)


if __name__ == "__main__":
    main()
