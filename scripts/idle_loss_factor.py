#!/usr/bin/env python3
"""How the table of idle_loss_factor (advice/physics/core_loss.cpp) was made.

Reads MAGNet's light data files (github.com/PrincetonUniversity/magnet, MIT
licence, commit 188d041b: Data/Data_<M>_SymmTrapez_light.json and
Data/Data_<M>_Triangle_light.json for M = N27, N87), given as a folder holding
them. For each frequency, fits P = k·B^β to the square-wave points (triangle
flux, duty 0.5); divides each symmetric trapezoid point inside that fit's B
range by the fit at its own B; prints, for each total duty D = 2·d, the count,
median, 90th percentile and extremes of the ratios over both materials.

usage: scripts/idle_loss_factor.py FOLDER
"""
import collections
import json
import math
import sys


def power_fit(xs, ys):
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    slope = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
    return slope, my - slope * mx


def percentile(values, q):
    values = sorted(values)
    i = q * (len(values) - 1)
    lo = int(i)
    hi = min(lo + 1, len(values) - 1)
    return values[lo] + (values[hi] - values[lo]) * (i - lo)


def ratios(folder, material):
    load = lambda kind: json.load(open(f"{folder}/Data_{material}_{kind}_light.json"))
    square, trapezoid = load("Triangle"), load("SymmTrapez")
    points = list(zip(square["Duty_Ratio"], square["Frequency"], square["Flux_Density"],
                      square["Power_Loss"]))
    fits = {}
    for f in {p[1] for p in points}:
        at = [(b, pv) for d, fp, b, pv in points if abs(d - 0.5) < 1e-6 and fp == f]
        if len(at) < 4:
            continue
        beta, log_k = power_fit([math.log(b) for b, _ in at], [math.log(pv) for _, pv in at])
        fits[f] = (beta, log_k, min(b for b, _ in at), max(b for b, _ in at))
    out = collections.defaultdict(list)
    for d, f, b, pv in zip(trapezoid["Duty_Ratio"], trapezoid["Frequency"],
                           trapezoid["Flux_Density"], trapezoid["Power_Loss"]):
        if f in fits and fits[f][2] <= b <= fits[f][3]:
            beta, log_k = fits[f][:2]
            out[round(2 * d, 2)].append(pv / math.exp(log_k + beta * math.log(b)))
    return out


def main():
    if len(sys.argv) != 2 or sys.argv[1] == "--help":
        print(__doc__.strip())
        sys.exit(0 if sys.argv[1:] == ["--help"] else 2)
    folder = sys.argv[1]
    union = collections.defaultdict(list)
    for material in ("N27", "N87"):
        for duty, values in ratios(folder, material).items():
            union[duty] += values
    for duty in sorted(union):
        r = union[duty]
        print(f"D={duty:.1f} n={len(r)} median {percentile(r, .5):.3f} "
              f"p90 {percentile(r, .9):.3f} min {min(r):.2f} max {max(r):.2f}")


if __name__ == "__main__":
    main()
