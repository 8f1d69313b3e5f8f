#!/usr/bin/env python3
"""Picks the makers' loss points the ferrite rows are fitted to out of the
digitised data sheets of PrincetonUniversity/magnet (src/magnet/data/Datasheet/
<material>_Datasheet.json, commit f3410c5c62b81564a123c996afc046bcdfc09ca1),
and prints them as lines of advice/ferrite_points.csv. Only values present in
the source are printed, none interpolated: at each temperature of the source,
the grid frequency and flux density nearest to each of the round values below.

usage: scripts/ferrite_points.py N87_Datasheet.json [more.json ...]
"""
import json
import math
import sys

SOURCE = "magnet-ds"
F_KHZ = (50, 70, 100, 150, 200, 300, 400, 470)
B_MT = (25, 35, 50, 70, 100, 140, 200, 280)
TEMPS = (25, 40, 60, 80, 100)


def main(paths):
    for path in paths:
        with open(path, encoding="utf-8") as file:
            data = json.load(file)
        name = data["Material"]
        points = list(zip(data["Frequency"], data["Flux_Density"], data["Temperature"],
                          data["Power_Loss"]))
        temps = sorted({p[2] for p in points})
        chosen = set()
        for t in (t for t in TEMPS if t in temps):
            at_t = [p for p in points if p[2] == t]
            for f in F_KHZ:
                for b in B_MT:
                    near = min(at_t, key=lambda p: abs(math.log(p[0] / 1e3 / f)) +
                               abs(math.log(p[1] * 1e3 / b)))
                    # Only where the source has a point close to the round value.
                    if abs(math.log(near[0] / 1e3 / f)) < 0.05 and \
                       abs(math.log(near[1] * 1e3 / b)) < 0.05:
                        chosen.add(near)
        for f, b, t, pv in sorted(chosen, key=lambda p: (p[2], p[0], p[1])):
            print(f"{name},{f / 1e3:g},{b * 1e3:g},{t:g},{pv / 1e3:.4g},{SOURCE}")


if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] in ("-h", "--help"):
        print(__doc__)
        sys.exit(0 if len(sys.argv) > 1 else 2)
    main(sys.argv[1:])
