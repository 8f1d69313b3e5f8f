#!/usr/bin/env python3
"""Every tracked file is covered by REUSE.toml, under Zlib, the licence in LICENSE.

usage: licence_test.py SOURCE_DIR
Globs follow REUSE.toml's rules: "*" stops at "/", "**" does not, "\\" escapes.
"""
import re
import subprocess
import sys
import tomllib
from pathlib import Path

# Licence texts are not themselves covered files.
LICENCE_FILES = {"LICENSE"}


def glob_regex(pattern):
    out, i = [], 0
    while i < len(pattern):
        if pattern[i] == "\\" and i + 1 < len(pattern):
            out.append(re.escape(pattern[i + 1]))
            i += 2
        elif pattern.startswith("**", i):
            out.append(".*")
            i += 2
        elif pattern[i] == "*":
            out.append("[^/]*")
            i += 1
        else:
            out.append(re.escape(pattern[i]))
            i += 1
    return re.compile("".join(out))


def main(source):
    failures = []
    reuse = tomllib.loads((source / "REUSE.toml").read_text(encoding="utf-8"))
    if reuse.get("version") != 1:
        failures.append(f"REUSE.toml: version {reuse.get('version')!r}, expected 1")
    globs = []
    for n, note in enumerate(reuse.get("annotations", []), 1):
        if note.get("SPDX-License-Identifier") != "Zlib":
            failures.append(f"annotation {n}: licence {note.get('SPDX-License-Identifier')!r}")
        if "Зеловит" not in note.get("SPDX-FileCopyrightText", ""):
            failures.append(f"annotation {n}: no copyright of the Зеловит project")
        paths = note.get("path", [])
        globs += [paths] if isinstance(paths, str) else paths

    listed = subprocess.run(["git", "-C", str(source), "ls-files", "-z"], check=True,
                            capture_output=True, text=True).stdout
    files = [f for f in listed.split("\0") if f and f not in LICENCE_FILES]
    compiled = {g: glob_regex(g) for g in globs}
    matched = set()
    for f in files:
        hits = [g for g, rx in compiled.items() if rx.fullmatch(f)]
        if not hits:
            failures.append(f"not covered by REUSE.toml: {f}")
        matched.update(hits)
    # A glob that matches nothing is a typo or a folder gone; it would mislead a reader.
    failures += [f"REUSE.toml: {g!r} matches no file" for g in globs if g not in matched]

    for line in failures:
        print("FAIL:", line)
    print(f"{len(files)} files, {len(globs)} globs: {'ok' if not failures else 'failed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
