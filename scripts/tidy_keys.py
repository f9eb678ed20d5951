#!/usr/bin/env python3
"""Prints "key<TAB>source" for each of the project's sources in build/compile_commands.json.

The key stands for everything that clang-tidy's verdict on the source depends on: the checks, the version of clang-tidy,
the compile command, and the text of the source and of every header that the last build saw it include. Paths are
taken from the checkout's root, so that another checkout of the same text has the same keys.
"""

import hashlib
import json
import os
import re
import subprocess
import sys
from pathlib import Path

build = Path(sys.argv[1])
root = build.resolve().parent
version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True, check=True).stdout
# The checks of every .clang-tidy in the checkout, as a folder's own file narrows or widens those above it.
configs = []
for folder, subfolders, files in os.walk(root):
    subfolders[:] = sorted(name for name in subfolders if not name.startswith((".", "build")))
    if ".clang-tidy" in files:
        configs.append(Path(folder) / ".clang-tidy")
config = b"".join(path.relative_to(root).as_posix().encode() + path.read_bytes() for path in configs)

# What each object included, as the build's own record of it has it.
deps, current = {}, None
listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True, text=True, check=True).stdout
for line in listing.splitlines():
    if line and not line.startswith(" "):
        current = deps.setdefault(line.split(":")[0], [])
    elif line.strip() and current is not None:
        current.append(line.strip())

hashes = {}


def digest(path):
    if path not in hashes:
        try:
            hashes[path] = hashlib.sha256(Path(path).read_bytes()).hexdigest()
        except OSError:
            hashes[path] = "missing"
    return hashes[path]


for entry in json.loads((build / "compile_commands.json").read_text()):
    source = entry["file"]
    if not re.search(r"/(src|tests|tools|benchmarks)/", source):
        continue
    found = re.search(r"(?:^|\s)-o\s+(\S+)", entry["command"])
    included = deps.get(found.group(1), []) if found else []
    key = hashlib.sha256()
    command = entry["command"].replace(str(root), ".")
    for part in (version.encode(), config, command.encode(), digest(source).encode()):
        key.update(part)
    for header in included:
        path = (Path(entry["directory"]) / header).resolve()
        key.update((str(path).replace(str(root), ".") + digest(str(path))).encode())
    # Without a record of its headers nothing can be known of it, so it is always checked.
    print(f"{key.hexdigest() if included else 'unknown'}\t{source}")
