#!/usr/bin/env python3
"""The advice's includes run one way: no cycle among its files (a header and
its source counted as one), and the JSON reader and the TAB-separated reader
lean on no file format.

usage: includes_test.py SOURCE_DIR
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"(advice/[^"]+)\.(?:h|cpp)"', re.MULTILINE)
# Readers every format may use, which must know no format themselves.
FORMAT_FREE = ["advice/formats/json_reader", "advice/formats/tsv"]


def graph(root):
    """Each unit (a path without its suffix) to the units it includes."""
    edges = {}
    for path in sorted((root / "advice").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        unit = str(path.relative_to(root).with_suffix(""))
        targets = edges.setdefault(unit, set())
        targets.update(t for t in INCLUDE.findall(path.read_text(encoding="utf-8")) if t != unit)
    return edges


def cycle(edges):
    """One cycle as a list of units, or None."""
    state = {}  # unit -> 1 on the path, 2 done

    def visit(unit, path):
        state[unit] = 1
        path.append(unit)
        for target in sorted(edges.get(unit, ())):
            if state.get(target) == 1:
                return path[path.index(target):] + [target]
            if target not in state:
                found = visit(target, path)
                if found:
                    return found
        path.pop()
        state[unit] = 2
        return None

    for unit in sorted(edges):
        if unit not in state:
            found = visit(unit, [])
            if found:
                return found
    return None


def reachable(edges, start):
    seen, todo = set(), [start]
    while todo:
        for target in edges.get(todo.pop(), ()):
            if target not in seen:
                seen.add(target)
                todo.append(target)
    return seen


def main():
    edges = graph(pathlib.Path(sys.argv[1]))
    failures = 0
    found = cycle(edges)
    if found:
        print("FAIL: an include cycle: " + " -> ".join(found))
        failures += 1
    for reader in FORMAT_FREE:
        formats = sorted(u for u in reachable(edges, reader) if u.startswith("advice/formats/"))
        if formats:
            print(f"FAIL: {reader} leans on {', '.join(formats)}")
            failures += 1
    print(f"{len(edges)} files of advice/, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
