#!/usr/bin/env python3
"""Checks every #include "..." of the tree against the layering the design
allows, and names each arrow it forbids.

The core (app/ card/ screen/ textedit/ config/) reaches the machine only
through platform/platform.h; the two platforms never reach each other nor
the core; inside the host, the entry sits on top of the machine's parts and
no part calls one above it:

    entry (platform/host/*: options, key script, main, signals, the machine)
      pc/    the PC: memory, BIOS, bus, interrupt controllers, timer, clock
      dos/   the DOS files: knows pc/ only through pc/memory.h
      card/  the simulated card: knows only pc/bus.h
      term/  the terminal: knows no PC

Tests and benchmarks may include whatever they test.  An include that names
no file of the tree is an error too, so that a moved header cannot slip past
the check.

Usage: check_layering.py [--root DIR]   (exit status 1 on a forbidden arrow)
"""

import argparse
import os
import re
import sys

CORE = ("app", "card", "screen", "textedit", "config")
# Folders whose sources are read; tests/dos/node_modules is someone else's.
SCANNED = CORE + ("platform", "tests", "bench")
SKIPPED_DIRS = {"node_modules", "corpus", "__pycache__"}
SOURCE_SUFFIXES = (".cpp", ".h", ".cc", ".S", ".def")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

# The host's parts, and what each may reach of the host besides itself.
HOST_PARTS = ("pc", "dos", "term", "card")
HOST_ALLOWED = {
    "pc": set(),
    "dos": {"platform/host/pc/memory.h"},
    "card": {"platform/host/pc/bus.h"},
    "term": set(),
}
HOST_NAMES = {
    "pc": "the PC (pc/)",
    "dos": "the DOS files (dos/)",
    "term": "the terminal (term/)",
    "card": "the simulated card (card/)",
    "entry": "the host's entry",
}


def area(path):
    """The layer a tree-relative path belongs to: ('core', folder),
    ('seam',), ('host', part), ('dos',), ('tests',) or None."""
    parts = path.split("/")
    top = parts[0]
    if top in CORE:
        return ("core", top)
    if top in ("tests", "bench"):
        return ("tests",)
    if top == "platform":
        if len(parts) == 2:
            return ("seam",)
        if parts[1] == "host":
            if len(parts) > 3 and parts[2] in HOST_PARTS:
                return ("host", parts[2])
            return ("host", "entry")
        if parts[1] == "dos":
            return ("dos",)
    return None


def forbidden(source, target):
    """Why the arrow source -> target (tree-relative paths) is forbidden, or
    None when the design allows it."""
    a, b = area(source), area(target)
    if a is None or b is None or a == ("tests",):
        return None
    if a[0] == "core":
        if b[0] in ("host", "dos"):
            return "the core reaches the machine only through platform/platform.h"
        if b == ("core", "screen") and a[1] in ("textedit", "card", "config"):
            return a[1] + "/ may not reach screen/"
        if b == ("tests",):
            return "the core may not reach the tests"
        return None
    if b[0] == "core":
        return "a platform may not reach the core (%s/)" % b[1]
    if b == ("tests",):
        return "a platform may not reach the tests"
    if a == ("seam",):
        return None
    if a == ("dos",):
        if b[0] == "host":
            return "the DOS platform may not reach the host platform"
        return None
    # The host.
    if b == ("dos",):
        return "the host platform may not reach the DOS platform"
    if b[0] != "host":
        return None
    part, other = a[1], b[1]
    if part == "entry" or part == other:
        return None
    if target in HOST_ALLOWED[part]:
        return None
    allowed = HOST_ALLOWED[part]
    tail = " (only %s)" % ", ".join(sorted(allowed)) if allowed else ""
    return "%s may not reach %s%s" % (HOST_NAMES[part], HOST_NAMES[other], tail)


def sources(root):
    for top in SCANNED:
        base = os.path.join(root, top)
        for folder, dirs, files in os.walk(base):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS)
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def resolve(root, source, name):
    """The tree-relative file an include names: from the root, as the build
    gives it, else beside the including file; None when neither exists."""
    for candidate in (name, os.path.join(os.path.dirname(source), name)):
        path = os.path.normpath(candidate).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, path)):
            return path
    return None


def check(root):
    """(problems, files, includes): each problem a line 'file:line: ...'."""
    problems = []
    files = includes = 0
    for source in sources(root):
        files += 1
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                includes += 1
                target = resolve(root, source, m.group(1))
                if target is None:
                    problems.append('%s:%d: includes "%s", which is no file of the tree'
                                    % (source, number, m.group(1)))
                    continue
                why = forbidden(source, target)
                if why:
                    problems.append('%s:%d: includes "%s": %s' % (source, number, m.group(1), why))
    return problems, files, includes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    problems, files, includes = check(root)
    for p in problems:
        print(p)
    print("layering: %d files, %d includes, %d forbidden" % (files, includes, len(problems)))
    if files == 0:
        print("layering: no source found under %s" % root)
        return 1
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
