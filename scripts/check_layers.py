#!/usr/bin/env python3
"""Checks the source tree against the layer table of docs/architecture.md.

Every folder has a rank; an #include "..." may point only at a folder of the same or a lower rank, and
folders of the same rank may not include each other unless they are the same folder. Exits 1 and lists
each include that runs the wrong way, and any include cycle between folders.
Usage: scripts/check_layers.py [source root, default src]
"""
import os
import re
import sys

# Top to bottom. A folder may include folders listed below it (and itself).
ORDER = [
    ("program", ["main.cpp", "program", "tools"]),
    ("app", ["app"]),
    ("step kinds", ["steps/*"]),
    ("steps", ["steps"]),
    ("feedback", ["feedback"]),
    ("screens", ["screens"]),
    ("meta", ["meta"]),
    ("ads", ["ads"]),
    ("level", ["level"]),
    ("character", ["character"]),
    ("save", ["save"]),
    ("shared", ["shared"]),
    ("content", ["content"]),
    ("components", ["components"]),
    ("backends", ["platform/sdl", "platform/gl", "platform/headless", "platform/sqlite", "platform/bullet"]),
    ("engine", ["platform"]),
]
BACKENDS = {"platform/sdl", "platform/gl", "platform/headless", "platform/sqlite", "platform/bullet"}


def folder_of(path):
    """The folder a file (path relative to src/) belongs to, at the granularity the table uses."""
    parts = path.split("/")
    if len(parts) == 1:
        return parts[0]
    if parts[0] == "platform":
        return "platform/" + parts[1] if len(parts) > 2 else "platform"
    if parts[0] == "steps" and len(parts) > 2:
        return "steps/" + parts[1]
    return parts[0]


def rank_of(folder):
    """(rank, same-rank folders may include each other)."""
    if folder in BACKENDS:
        return len(ORDER) - 2, True  # a backend may use another (the displays draw with GL), without cycles
    if folder.startswith("platform"):
        return len(ORDER) - 1, True  # engine facilities may use each other, but without cycles
    if folder in ("main.cpp", "program", "tools"):
        return 0, True
    if folder.startswith("steps/"):
        return 2, False
    for rank, (_, folders) in enumerate(ORDER):
        if folder in folders:
            return rank, False
    return None, False


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    faults = []
    edges = {}
    for directory, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(directory, name)
            rel = os.path.relpath(full, root).replace(os.sep, "/")
            source = folder_of(rel)
            source_rank, _ = rank_of(source)
            if source_rank is None:
                faults.append(f"{rel}: folder {source} is in no layer")
                continue
            with open(full, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    found = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                    if not found:
                        continue
                    target = folder_of(found.group(1))
                    if target == source:
                        continue
                    target_rank, mutual = rank_of(target)
                    if target_rank is None:
                        continue
                    edges.setdefault(source, set()).add(target)
                    if target_rank < source_rank or (target_rank == source_rank and not mutual):
                        faults.append(f"{rel}:{number}: {source} includes {found.group(1)} ({target}), "
                                      "which is not below it")
    faults += cycles(edges)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layer table")
        return 1
    print("layers: every include runs downward, no folder cycle")
    return 0


def cycles(edges):
    """Folder cycles (strongly connected groups of more than one folder)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append("include cycle between folders: " + " -> ".join(sorted(group)))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


if __name__ == "__main__":
    sys.exit(main())
