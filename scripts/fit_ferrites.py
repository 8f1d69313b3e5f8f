#!/usr/bin/env python3
"""Fits the ferrite rows of advice/ferrite_data.cpp to the makers' points of
advice/ferrite_points.csv and prints each row with its error.

Each row is Pv = k·f^α·B^β·(ct0 − ct1·T + ct2·T²) W/m³, f in Hz, B in T, T in
°C, fitted by least squares of ln(model/point) (Levenberg–Marquardt). Where the
points span temperatures, ct0 = 1 and ct1, ct2 are fitted; where they hold at
one temperature only, ct0…ct2 are given (the parabola the row keeps) and only
k, α, β are fitted. Python 3 standard library only.

usage: scripts/fit_ferrites.py [advice/ferrite_points.csv]
"""
import csv
import math
import sys

# The loss densities a ring of the advice runs at: below 20 kW/m³ the core's
# loss hardly counts in the sizing, above 1 MW/m³ a ring in still air rises far
# past any allowed temperature. Of the dense digitised curves (magnet-ds) only
# the points between are fitted; the few points of other sources all are.
PV_MIN, PV_MAX = 20e3, 1e6

# material, f_min_khz, f_max_khz, given ct0, ct1, ct2 (None: fitted). The
# frequencies end where the material's points end. The given parabolas are the
# rows' former ones (OpenMagnetics MAS), the makers' points being at 100 °C only.
ROWS = [
    ("N87", 200, 500, None),
    ("N27", 50, 190, None),
    ("3C90", 50, 200, (2.45, 0.031, 0.000165)),
    ("3C94", 50, 200, (1.972776047, 0.022263625, 0.000125359)),
    ("3F3", 25, 100, (2.041666667, 0.020833333, 0.000104167)),
    ("3F3", 100, 200, (2.223023277, 0.023900302, 0.000116701)),
    ("3F3", 200, 400, (2.223023277, 0.023900302, 0.000116701)),
    ("3F3", 400, 700, (1.849801672, 0.017134212, 0.000086362)),
]


def read_points(path):
    with open(path, encoding="utf-8") as file:
        lines = [line for line in file if line.strip() and not line.startswith("#")]
    points = []
    for row in csv.DictReader(lines):
        points.append((row["material"], float(row["f_khz"]), float(row["b_mt"]) / 1e3,
                       float(row["t_c"]), float(row["pv_kw_m3"]) * 1e3, row["source"]))
    return points


def solve(a, b):
    """Gaussian elimination with partial pivoting: a·x = b."""
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(c + 1, n):
            q = m[r][c] / m[c][c]
            for k in range(c, n + 1):
                m[r][k] -= q * m[c][k]
    x = [0.0] * n
    for c in reversed(range(n)):
        x[c] = (m[c][n] - sum(m[c][k] * x[k] for k in range(c + 1, n))) / m[c][c]
    return x


def model(params, given, f_khz, b_t, t_c):
    lnk, alpha, beta = params[:3]
    ct = given if given else (1.0, params[3], params[4])
    factor = ct[0] - ct[1] * t_c + ct[2] * t_c * t_c
    return lnk + alpha * math.log(f_khz * 1e3) + beta * math.log(b_t) + math.log(factor), factor


def fit(points, given):
    params = [0.0, 1.5, 2.5] + ([] if given else [0.01, 0.00005])
    # Start k where the first point lies.
    f0, b0, t0, pv0 = points[0]
    params[0] = math.log(pv0) - model(params, given, f0, b0, t0)[0]
    damping = 1e-3

    def cost(p):
        total = 0.0
        for f, b, t, pv in points:
            value, factor = model(p, given, f, b, t)
            if factor <= 0:
                return math.inf
            total += (value - math.log(pv)) ** 2
        return total

    current = cost(params)
    for _ in range(500):
        n = len(params)
        jtj = [[0.0] * n for _ in range(n)]
        jtr = [0.0] * n
        for f, b, t, pv in points:
            value, factor = model(params, given, f, b, t)
            grad = [1.0, math.log(f * 1e3), math.log(b)]
            if not given:
                grad += [-t / factor, t * t / factor]
            r = value - math.log(pv)
            for i in range(n):
                jtr[i] += grad[i] * r
                for j in range(n):
                    jtj[i][j] += grad[i] * grad[j]
        for i in range(n):
            jtj[i][i] *= 1 + damping
        step = solve(jtj, [-v for v in jtr])
        trial = [p + s for p, s in zip(params, step)]
        trial_cost = cost(trial)
        if trial_cost < current:
            converged = current - trial_cost < 1e-14
            params, current, damping = trial, trial_cost, damping / 3
            if converged:
                break
        else:
            damping *= 10
    return params


def main(path):
    points = read_points(path)
    for material, f_min, f_max, given in ROWS:
        chosen = [(f, b, t, pv) for m, f, b, t, pv, source in points
                  if m == material and f_min <= f <= f_max and source != "magnet-n27-sine" and
                  (source != "magnet-ds" or PV_MIN <= pv <= PV_MAX)]
        if len(chosen) < 3:
            print(f"{material} {f_min}–{f_max} kHz: {len(chosen)} points, not fitted")
            continue
        params = fit(chosen, given)
        ct = given if given else (1.0, params[3], params[4])
        errors = [math.exp(model(params, given, f, b, t)[0]) / pv - 1 for f, b, t, pv in chosen]
        rms = math.sqrt(sum(e * e for e in errors) / len(errors))
        temps = sorted({t for _, _, t, _ in chosen})
        print(f"{material} {f_min}–{f_max} kHz, {len(chosen)} points at {temps} °C: "
              f"k {math.exp(params[0]):.10g}, α {params[1]:.10g}, β {params[2]:.10g}, "
              f"ct {ct[0]:.10g} {ct[1]:.10g} {ct[2]:.10g}; "
              f"error {min(errors):+.1%} … {max(errors):+.1%}, rms {rms:.1%}")


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] in ("-h", "--help"):
        print(__doc__)
        sys.exit(0)
    main(sys.argv[1] if len(sys.argv) > 1 else "advice/ferrite_points.csv")
