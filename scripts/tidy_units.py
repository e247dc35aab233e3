#!/usr/bin/env python3
"""The translation units scripts/tidy.sh checks, each with the key of its tidy cache.

Usage: tidy_units.py BUILD_DIR FILE_REGEX OUT_DIR SALT

Writes OUT_DIR/compile_commands.json: the build's compile commands without the precompiled
header, which clang-tidy cannot read when g++ wrote it (each file includes what it uses, so the
header only saves time). Prints "KEY<TAB>FILE" for each unit whose file matches FILE_REGEX; KEY
is "-" when the unit's header list is unknown (its object not built yet), so that it is always
checked. The key covers SALT (clang-tidy's version and configuration), the unit's compile
command and the bytes of its source and of every header it includes, as the compiler listed
them (ninja -t deps), those of its precompiled header included.
"""
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys


def without_precompiled_header(arguments):
    """The arguments without g++'s precompiled header, and the headers it left out."""
    kept, headers = [], []
    skip = 0
    for i, argument in enumerate(arguments):
        if skip:
            skip -= 1
            continue
        if argument == "-include" and i + 1 < len(arguments) and "cmake_pch" in arguments[i + 1]:
            headers.append(arguments[i + 1])
            skip = 1
        elif argument != "-Winvalid-pch":
            kept.append(argument)
    return kept, headers


def deps_of(build, targets):
    """Each target's listed inputs, or nothing where ninja has none or they are stale."""
    if not targets:
        return {}
    out = subprocess.run(
        ["ninja", "-C", build, "-t", "deps", *targets],
        capture_output=True,
        text=True,
        check=False,
    ).stdout
    found, current = {}, None
    for line in out.splitlines():
        header = re.match(r"^(\S.*): #deps \d+, deps mtime \d+ \((VALID|STALE)\)$", line)
        if header:
            current = header.group(1) if header.group(2) == "VALID" else None
            if current:
                found[current] = []
        elif line.startswith("    ") and current:
            found[current].append(line.strip())
        elif not line.strip():
            current = None
    return found


def main():
    build, pattern, out_dir, salt = sys.argv[1:5]
    build = os.path.abspath(build)
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    wanted = re.compile(pattern)
    units = []
    for entry in commands:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        entry.pop("command", None)
        entry["arguments"], precompiled = without_precompiled_header(arguments)
        # The precompiled header is built by ninja as HEADER.gch; the unit's own header list
        # leaves out all that header includes.
        entry["precompiled"] = [os.path.relpath(h + ".gch", build) for h in precompiled]
        if "-o" in arguments[:-1]:
            entry.setdefault("output", arguments[arguments.index("-o") + 1])
        if wanted.search(entry["file"]):
            units.append(entry)
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump([{k: v for k, v in e.items() if k != "precompiled"} for e in commands], f, indent=1)

    deps = deps_of(build, [u["output"] for u in units if "output" in u])
    deps.update(deps_of(build, sorted({p for u in units for p in u["precompiled"]})))
    digests = {}

    def digest(path):
        full = os.path.normpath(os.path.join(build, path))
        if full not in digests:
            try:
                with open(full, "rb") as f:
                    digests[full] = hashlib.sha256(f.read()).hexdigest()
            except OSError:
                digests[full] = "missing"
        return full + " " + digests[full]

    # clang-tidy checks a file under each of its compile commands (app/main.cpp has two).
    by_file = {}
    for unit in units:
        by_file.setdefault(unit["file"], []).append(unit)
    for file, entries in by_file.items():
        key = hashlib.sha256()
        key.update(salt.encode())
        inputs = {file}
        for unit in entries:
            lists = [deps.get(path) for path in [unit.get("output"), *unit["precompiled"]]]
            if None in lists:
                break
            for listed in lists:
                inputs.update(listed)
            key.update(json.dumps([unit["directory"], unit["arguments"]]).encode())
        else:
            for line in sorted(digest(p) for p in inputs):
                key.update(line.encode() + b"\n")
            print(key.hexdigest() + "\t" + file)
            continue
        print("-\t" + file)


if __name__ == "__main__":
    main()
