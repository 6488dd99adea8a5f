#!/usr/bin/env python3
"""Fails on any #include that points up the folder order, as CMake's link lists do.

The order, lowest first; a folder may include itself and what it lists, and nothing above:

    platform                 SDL, OpenGL, OpenSSL, Detour, curl, files
    engine/foundation        on platform
    engine/presentation      on engine/foundation
    game/model               on engine/presentation
    game/battle              on game/model
    game/interface           on game/battle (the menus and screens implement the battle's interfaces)
    game/menus               on game/interface
    services                 on game/model, beside the battle and the interface: no game folder
                             but the root uses it
    game/root                the composition root, on everything of the game
    app                      main and its shell, on everything

tests/ and bench/ may include anything; nothing else may include them.

Usage: tools/check_includes.py [repository folder]
"""

import pathlib
import re
import sys

# Each folder with the folders directly below it; what those reach is reachable too.
DIRECT_DEPS = {
    "platform": [],
    "engine/foundation": ["platform"],
    "engine/presentation": ["engine/foundation"],
    "game/model": ["engine/presentation"],
    "game/battle": ["game/model"],
    "game/interface": ["game/battle"],
    "game/menus": ["game/interface"],
    "services": ["game/model"],
    "game/root": ["game/menus", "services"],
    "app": ["game/root"],
}
FREE_FOLDERS = ["tests", "bench"]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def reachable(folder):
    seen = set()
    stack = [folder]
    while stack:
        current = stack.pop()
        if current in seen:
            continue
        seen.add(current)
        stack.extend(DIRECT_DEPS[current])
    return seen


def folder_of(path):
    """The checked folder a repository-relative path lies in, the longest match winning."""
    for folder in sorted(list(DIRECT_DEPS) + FREE_FOLDERS, key=len, reverse=True):
        if path == folder or path.startswith(folder + "/"):
            return folder
    return None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    allowed = {folder: reachable(folder) for folder in DIRECT_DEPS}
    faults = []
    for folder in DIRECT_DEPS:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp") or not source.is_file():
                continue
            relative = source.relative_to(root).as_posix()
            if folder_of(relative) != folder:
                continue  # a deeper checked folder owns it
            for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = folder_of(match.group(1))
                if target is None or target in allowed[folder]:
                    continue
                faults.append(f"{relative}:{number}: includes {match.group(1)}, but {folder} may only use "
                              f"{', '.join(sorted(allowed[folder]))}")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} include(s) point up the folder order (see tools/check_includes.py)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
