#!/usr/bin/env python3
"""Writes the shipped level templates (assets/levels/level2.json and up) and the level path.

Bands are laid on a grid of post spots. Bands of one height never come near each other (two
same-height loops that overlap block each other for good), posts keep clear of other bands'
tubes, and a spot is shared by at most two bands of different heights: there the higher band
holds the lower one until it has left. Every layout is drawn from a fixed seed, so a run writes
the same files; `levelcheck` verifies what comes out.

    tools/levelgen/levelgen.py [--out assets] [--only N ...]
"""
import argparse
import json
import math
import os
import random
import sys

HEIGHTS = [0.12, 0.25, 0.38]
# Board limits for band loops (the fixed camera sees the board between the slot and bottle rows).
X_LIMIT = 2.6
Z_LIMIT = 2.25
LOOP_REACH = 0.25          # loop radius plus tube: how far a loop reaches past its spot
SAME_HEIGHT_GAP = 0.56     # centre lines of two same-height bands stay this far apart (loops touch at 0.5)
POST_CLEARANCE = 0.33      # a post stays this far from another band's tube strands and end caps...
INSIDE_LOOP = 0.06         # ...or stands inside that band's loop, on its centre line
MIN_SHARED_ANGLE = 50.0    # two bands leaving a shared spot differ at least this much in direction
BOOSTERS = [("AddSlot", 1), ("Pliers", 1), ("ClearSlot", 1)]
COE_LIST = [0.15, 0.15, 0.15, 0.15, 0.1, 0.1]


# ---- Geometry ----

def seg_point_dist(p, a, b):
    ax, az = a
    bx, bz = b
    px, pz = p
    dx, dz = bx - ax, bz - az
    l2 = dx * dx + dz * dz
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (pz - az) * dz) / l2))
    cx, cz = ax + t * dx, az + t * dz
    return math.hypot(px - cx, pz - cz)


def post_clear(p, a, b):
    """Whether a post at p keeps off the loop around a..b: well away, or inside it between its strands."""
    d = seg_point_dist(p, a, b)
    if d >= POST_CLEARANCE:
        return True
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    t = ((p[0] - a[0]) * (b[0] - a[0]) + (p[1] - a[1]) * (b[1] - a[1])) / (length * length)
    # Inside, and far enough from both end posts that the loop's end caps do not touch it.
    return d < INSIDE_LOOP and POST_CLEARANCE / length < t < 1 - POST_CLEARANCE / length


def segments_cross(a, b, c, d):
    def orient(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    o1, o2, o3, o4 = orient(a, b, c), orient(a, b, d), orient(c, d, a), orient(c, d, b)
    return (o1 * o2 < 0) and (o3 * o4 < 0)


def seg_seg_dist(a, b, c, d):
    if segments_cross(a, b, c, d):
        return 0.0
    return min(seg_point_dist(a, c, d), seg_point_dist(b, c, d), seg_point_dist(c, a, b), seg_point_dist(d, a, b))


def angle_between(shared, p, q):
    v1 = (p[0] - shared[0], p[1] - shared[1])
    v2 = (q[0] - shared[0], q[1] - shared[1])
    dot = v1[0] * v2[0] + v1[1] * v2[1]
    n = math.hypot(*v1) * math.hypot(*v2)
    return math.degrees(math.acos(max(-1.0, min(1.0, dot / n))))


# ---- Layout ----

class Layout:
    def __init__(self, spots):
        self.spots = spots
        self.bands = []          # (spot a, spot b, layer)
        self.users = {s: [] for s in spots}

    def fits(self, a, b, layer):
        pa, pb = a, b
        for s in (a, b):
            users = self.users[s]
            if len(users) >= 2:
                return False
            for u in users:
                ua, ub, ul = self.bands[u]
                if ul == layer:
                    return False
                other = ub if ua == s else ua
                mine = b if s == a else a
                if angle_between(s, other, mine) < MIN_SHARED_ANGLE:
                    return False
        for (ua, ub, ul) in self.bands:
            if {ua, ub} == {a, b}:
                return False
            if ul == layer and seg_seg_dist(pa, pb, ua, ub) < SAME_HEIGHT_GAP:
                return False
            # Posts off other bands' tubes, except where they share the spot.
            for s in (a, b):
                if s not in (ua, ub) and not post_clear(s, ua, ub):
                    return False
            for s in (ua, ub):
                if s not in (a, b) and not post_clear(s, pa, pb):
                    return False
        return True

    def add(self, a, b, layer):
        self.users[a].append(len(self.bands))
        self.users[b].append(len(self.bands))
        self.bands.append((a, b, layer))

    def shared_spots(self):
        return sum(1 for s in self.spots if len(self.users[s]) == 2)


def grid(step, cols, rows):
    xs = [round((i - (cols - 1) / 2.0) * step, 3) for i in range(cols)]
    zs = [round((j - (rows - 1) / 2.0) * step, 3) for j in range(rows)]
    return [(x, z) for x in xs for z in zs]


def in_board(p):
    return abs(p[0]) + LOOP_REACH <= X_LIMIT + 1e-6 and abs(p[1]) + LOOP_REACH <= Z_LIMIT + 1e-6


def layout(rng, count, layers, share, step, cols, rows, min_len, max_len, tries=4000):
    """Places `count` bands over `layers` heights; `share` is the wish for shared spots."""
    spots = [p for p in grid(step, cols, rows) if in_board(p)]
    lay = Layout(spots)
    pairs = []
    for i, a in enumerate(spots):
        for b in spots[i + 1:]:
            d = math.hypot(a[0] - b[0], a[1] - b[1])
            if min_len - 1e-6 <= d <= max_len + 1e-6:
                pairs.append((a, b))
    misses = 0
    for _ in range(tries):
        if len(lay.bands) == count or misses > 60:
            break
        # Even use of the heights, lowest first, so higher bands find lower ones to sit on.
        counts = [sum(1 for band in lay.bands if band[2] == l) for l in range(layers)]
        layer = min(range(layers), key=lambda l: (counts[l], rng.random()))
        want_share = layers > 1 and rng.random() < share
        candidates = pairs
        if want_share:
            open_spots = {s for s in spots if len(lay.users[s]) == 1 and lay.bands[lay.users[s][0]][2] != layer}
            candidates = [p for p in pairs if p[0] in open_spots or p[1] in open_spots]
        else:
            candidates = [p for p in pairs if not lay.users[p[0]] and not lay.users[p[1]]]
        rng.shuffle(candidates)
        misses += 1
        for a, b in candidates[:300]:
            if rng.random() < 0.5:
                a, b = b, a
            if lay.fits(a, b, layer):
                lay.add(a, b, layer)
                misses = 0
                break
    return lay if len(lay.bands) == count else None


# ---- Documents ----

def vec(x, y, z):
    return [round(x, 3), round(y, 3), round(z, 3)]


def band_obj(name, a, b, layer):
    return {"name": name, "components": [
        {"type": "Ring"},
        {"type": "BandSpec", "end": vec(a[0], 0.0, a[1]), "head": vec(b[0], 0.0, b[1]), "height": HEIGHTS[layer]}]}


def plate_obj(name, cx, cz, w, d):
    size = [round(w, 3), 0.1, round(d, 3)]
    return {"name": name, "layer": 6, "transform": {"position": vec(cx, -0.05, cz)}, "components": [
        {"type": "MeshFilter", "mesh": {"kind": "box", "size": size}},
        {"type": "MeshRenderer", "materials": ["BoardPlate", "BoardOutline"], "sortingOrder": -1},
        {"type": "BoxCollider", "size": size}]}


def plates_for(bands, split):
    """One plate under every band end, or two side by side when the board splits at x = 0."""
    margin = LOOP_REACH + 0.12
    pts = [p for a, b, _ in bands for p in (a, b)]
    def box(ps):
        x0, x1 = min(p[0] for p in ps) - margin, max(p[0] for p in ps) + margin
        z0, z1 = min(p[1] for p in ps) - margin, max(p[1] for p in ps) + margin
        return x0, x1, z0, z1
    if split:
        left = [p for p in pts if p[0] < 0]
        right = [p for p in pts if p[0] > 0]
        if left and right and not any(p[0] == 0 for p in pts) and \
                not any((a[0] < 0) != (b[0] < 0) for a, b, _ in bands):
            out = []
            _, _, z0, z1 = box(pts)
            for i, side in enumerate((left, right)):
                x0, x1, _, _ = box(side)
                if i == 0:
                    x1 = min(x1, -0.03)
                else:
                    x0 = max(x0, 0.03)
                out.append(plate_obj("Board%d" % i, (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0))
            return out
    x0, x1, z0, z1 = box(pts)
    return [plate_obj("Board0", (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0)]


def wait_depths(bands):
    """How many bands stand above each band in its longest chain of shared spots."""
    depth = [0] * len(bands)
    for l in sorted({band[2] for band in bands}, reverse=True):
        for i, (a, b, bl) in enumerate(bands):
            if bl != l:
                continue
            for j, (c, d, cl) in enumerate(bands):
                if cl > bl and ({a, b} & {c, d}):
                    depth[i] = max(depth[i], depth[j] + 1)
    return depth


def level_doc(n, bands, layers, slots, bottles, open_bottles, colours, split=False, presets=None):
    message = {"type": "LevelMessage",
               "LevelData": {"startSlotCount": slots, "bottleCount": bottles, "startBottleCount": open_bottles,
                             "funcBtnUsedCounts": [{"ButtonType": t, "UsedCount": c} for t, c in BOOSTERS]},
               "fixedColorCount": colours}
    if len(bands) > 44:
        message["coeList"] = COE_LIST
    if presets:
        message["rdmList"], message["waitingboxList"] = presets
    # Band order is the order of the colour runs in large levels: the highest layer comes first,
    # and within a layer the bands with fewer bands above them.
    depth = wait_depths(bands)
    layer_objs = []
    index = 0
    for l in reversed(range(layers)):
        children = []
        for i in sorted((i for i, band in enumerate(bands) if band[2] == l), key=lambda i: depth[i]):
            a, b, _ = bands[i]
            children.append(band_obj("Ring%d" % index, a, b, l))
            index += 1
        layer_objs.append({"name": "Layer%d" % l, "children": children})
    # The bottle row stands clear of the board's far edge (a bottle's base is 0.9 wide each way).
    board_top = max(p[1] for a, b, _ in bands for p in (a, b)) + LOOP_REACH + 0.12
    bottles_z = round(max(3.0, board_top + 1.15), 2)
    return {"name": "Level%d" % n, "components": [message], "children": [
        {"name": "SlotStartPoint", "transform": {"position": [0, 0, -2.9]}},
        {"name": "ReceiveLinkObjPoint", "transform": {"position": [0, 0, bottles_z]}},
        {"name": "BufferStorePoint", "transform": {"position": [0, 0, -3.8]}},
        {"name": "CamLocationPoint", "transform": {"position": [0, 18, -8.5]}},
        {"name": "Boards", "children": plates_for(bands, split)},
        {"name": "RingManager", "components": [{"type": "RingManager"}], "children": layer_objs},
        {"name": "RemoveMgr", "components": [{"type": "RemoveMgr"}]}]}


# ---- The shipped set ----

# (bands, layers, share, slots, bottles, open bottles, colours (0 over 44 bands: the ratio rule),
#  grid step, columns, rows, min and max band length, split plates, hard). The level path marks
#  every fifth level hard, and so does this table.
LEVELS = {
    2: (6, 1, 0.0, 5, 2, 2, 2, 0.8, 5, 4, 1.55, 1.65, False, False),
    3: (9, 2, 0.3, 5, 2, 2, 3, 0.8, 5, 5, 1.55, 1.7, False, False),
    4: (12, 2, 0.4, 5, 2, 2, 3, 0.7, 7, 6, 1.35, 1.45, False, False),
    5: (12, 2, 0.7, 4, 2, 2, 4, 0.7, 7, 6, 1.35, 1.45, True, True),
    6: (15, 2, 0.5, 5, 2, 2, 4, 0.7, 7, 6, 1.35, 2.15, False, False),
    7: (15, 3, 0.5, 5, 3, 2, 4, 0.7, 7, 6, 1.35, 2.15, False, False),
    8: (18, 2, 0.5, 5, 3, 2, 4, 0.7, 7, 6, 1.35, 1.6, True, False),
    9: (18, 3, 0.6, 5, 2, 2, 5, 0.7, 7, 6, 1.35, 1.6, False, False),
    10: (21, 3, 0.7, 4, 2, 1, 4, 0.7, 7, 6, 1.35, 1.6, False, True),
    11: (21, 3, 0.5, 5, 2, 2, 5, 0.57, 9, 8, 1.1, 1.75, True, False),
    12: (21, 3, 0.6, 5, 3, 2, 5, 0.57, 9, 8, 1.1, 1.75, False, False),
    13: (24, 3, 0.5, 4, 2, 2, 5, 0.57, 9, 8, 1.1, 1.75, False, False),
    14: (24, 3, 0.6, 5, 3, 2, 5, 0.57, 9, 8, 1.1, 1.75, True, False),
    15: (24, 3, 0.8, 4, 3, 1, 5, 0.57, 9, 8, 1.1, 1.75, False, True),
    16: (27, 3, 0.5, 5, 2, 2, 5, 0.57, 9, 8, 1.1, 1.75, False, False),
    17: (27, 3, 0.6, 4, 3, 2, 6, 0.57, 9, 8, 1.1, 1.75, True, False),
    18: (27, 3, 0.6, 5, 3, 1, 4, 0.57, 9, 8, 1.1, 1.75, False, False),
    19: (30, 3, 0.5, 4, 3, 2, 6, 0.57, 9, 8, 1.1, 1.3, False, False),
    20: (30, 3, 0.8, 4, 3, 1, 6, 0.57, 9, 8, 1.1, 1.3, True, True),
    21: (30, 3, 0.5, 5, 2, 2, 5, 0.57, 9, 8, 1.1, 1.3, False, False),
    22: (33, 3, 0.5, 4, 3, 2, 6, 0.57, 9, 8, 1.1, 1.3, False, False),
    23: (33, 3, 0.6, 5, 3, 1, 5, 0.57, 9, 8, 1.1, 1.3, True, False),
    24: (33, 3, 0.6, 4, 2, 2, 6, 0.57, 9, 8, 1.1, 1.3, False, False),
    25: (36, 3, 0.8, 4, 3, 1, 6, 0.57, 9, 8, 1.1, 1.2, False, True),
    26: (36, 3, 0.5, 5, 3, 2, 6, 0.57, 9, 8, 1.1, 1.2, True, False),
    27: (36, 3, 0.6, 4, 3, 1, 5, 0.57, 9, 8, 1.1, 1.2, False, False),
    28: (39, 3, 0.5, 4, 3, 2, 6, 0.57, 9, 8, 1.1, 1.2, False, False),
    29: (39, 3, 0.6, 5, 3, 1, 6, 0.57, 9, 8, 1.1, 1.2, True, False),
    30: (39, 3, 0.8, 3, 3, 1, 6, 0.57, 9, 8, 1.1, 1.2, False, True),
    31: (42, 3, 0.5, 4, 3, 2, 6, 0.57, 9, 8, 1.1, 1.2, False, False),
    32: (42, 3, 0.6, 4, 3, 1, 6, 0.57, 9, 8, 1.1, 1.2, True, False),
    33: (42, 3, 0.6, 4, 2, 2, 7, 0.57, 9, 8, 1.1, 1.2, False, False),
    34: (39, 3, 0.6, 4, 3, 1, 7, 0.57, 9, 8, 1.1, 1.2, False, False),
    35: (45, 3, 0.6, 4, 3, 1, 0, 0.57, 9, 8, 1.1, 1.2, False, True),
    36: (42, 3, 0.5, 4, 3, 2, 7, 0.57, 9, 8, 1.1, 1.2, True, False),
    37: (45, 3, 0.5, 4, 3, 2, 0, 0.57, 9, 8, 1.1, 1.2, False, False),
    38: (48, 3, 0.6, 4, 3, 1, 0, 0.57, 9, 8, 1.1, 1.2, False, False),
    39: (45, 3, 0.6, 4, 3, 1, 0, 0.57, 9, 8, 1.1, 1.2, True, False),
    40: (48, 3, 0.7, 3, 3, 1, 0, 0.57, 9, 8, 1.1, 1.2, False, True),
    41: (51, 3, 0.6, 3, 3, 1, 0, 0.57, 9, 8, 1.1, 1.2, False, False),
}
LAST_LEVEL = max(LEVELS)
PATH_ENTRIES = 60


def make_level(n):
    bands, layers, share, slots, bottles, open_b, colours, step, cols, rows, lo, hi, split, _ = LEVELS[n]
    for attempt in range(200):
        rng = random.Random(n * 1000 + attempt)
        lay = layout(rng, bands, layers, share, step, cols, rows, lo, hi)
        if lay is None:
            continue
        if split and any((a[0] < 0) != (b[0] < 0) or a[0] == 0 or b[0] == 0 for a, b, _ in lay.bands):
            split_here = False
        else:
            split_here = split
        return level_doc(n, lay.bands, layers, slots, bottles, open_b, colours or 4, split_here), lay
    raise SystemExit("level %d: no layout of %d bands found" % (n, bands))


def level_path():
    hard = {n for n, row in LEVELS.items() if row[-1]}
    entries = []
    for i in range(1, PATH_ENTRIES + 1):
        # Past the last template the game picks templates at random: every fifth stays marked.
        is_hard = i in hard if i <= LAST_LEVEL else i % 5 == 0
        if is_hard:
            entries.append('  {"Index": %d, "LevelTypes": ["Hard"], "RewardDatas": [{"rewardType": "Money", "count": 20}]}' % i)
        else:
            entries.append('  {"Index": %d, "LevelTypes": ["Normal"], "RewardDatas": []}' % i)
    return '{"levelDatas": [\n' + ",\n".join(entries) + "\n]}\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
    ap.add_argument("--only", type=int, nargs="*")
    args = ap.parse_args()
    todo = args.only or sorted(LEVELS)
    for n in todo:
        doc, lay = make_level(n)
        path = os.path.join(args.out, "levels", "level%d.json" % n)
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
        print("level%-3d bands %2d  layers %d  shared spots %2d" % (n, len(lay.bands), LEVELS[n][1], lay.shared_spots()))
    if not args.only:
        with open(os.path.join(args.out, "config", "levelpath.json"), "w") as f:
            f.write(level_path())


if __name__ == "__main__":
    sys.exit(main())
