#!/usr/bin/env python3
"""Checks every include under src/ against the table of levels in ARCHITECTURE.md, and keeps the
whole of JSON out of headers, which declare it with nlohmann/json_fwd.hpp."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLATFORM_ONLY = re.compile(r"SDL|png\.h|GLES|EGL/|glm/|box2d/|AL/|sndfile|curl/")
# Parsing these costs every file that includes the header, whether it reads JSON or not.
SOURCE_ONLY = {"nlohmann/json.hpp"}


def read_levels():
    """Maps each folder of src/ to its level."""
    rows = re.findall(r"^\| (\d) \| (.*?) \|", (ROOT / "ARCHITECTURE.md").read_text(), re.M)
    return {name: int(level) for level, cell in rows for name in re.findall(r"src/(\w+)/", cell)}


def is_allowed(levels, folder, bracket, header, in_header):
    if in_header and header in SOURCE_ONLY:
        return False
    if bracket == "<":
        return folder == "platform" or not PLATFORM_ONLY.match(header)
    target = header.split("/")[0]
    return target == folder or (target in levels and levels[target] < levels[folder])


def main():
    levels = read_levels()
    faults = []
    for source in sorted((ROOT / "src").rglob("*.[ch]pp")):
        name = source.relative_to(ROOT)
        folder = name.parts[1]
        if folder not in levels:
            faults.append(f"{name}: its folder has no level")
            continue
        for bracket, header in re.findall(r'^#include ([<"])(.*?)[>"]', source.read_text(), re.M):
            if not is_allowed(levels, folder, bracket, header, source.suffix == ".hpp"):
                faults.append(f"{name}: may not include {header}")
    print("\n".join(faults) or "Every include keeps to its level.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
