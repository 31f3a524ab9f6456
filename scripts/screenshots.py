#!/usr/bin/env python3
"""Pictures of kxsetenv's screens, as SVG.

  screenshots.py [--build DIR] [NAME...]
      Runs the built kxsetenv headless with each key script docs/screens/NAME.keys
      (all of them when no NAME is given), on a fresh copy of demo/template/C,
      and writes the screen where it waits once the script is used up (the
      snapshot at exit of a run that ends with status 3) to
      docs/screens/NAME.svg.
  screenshots.py --build DIR --check
      The same into a scratch folder; fails when an image differs from the one
      kept in docs/screens.
  screenshots.py render SNAPSHOTS [--screen N] [-o FILE]
      One snapshot of a --screens file (the last one unless --screen N) as SVG.

A key script is the host's --keys format.  Lines starting with '#!' before or
among the keys set up the run:
  #!title TEXT        what the picture shows (its <title>)
  #!card SPEC         the host's --card (default: the demo's card at 2AD6)
  #!args ARGS         the program's own command line
  #!env NAME=VALUE    an environment variable (COMSPEC is C:\\DOS\\COMMAND.COM
                      and KORIMUNDX unset unless set here)
  #!program PATH      a program of the build folder instead of kxsetenv
  #!display mono      the host's --display mono, drawn as a monochrome display

Each cell is drawn as the PC shows it: a rectangle in its background colour
and its code page 437 glyph in its foreground colour, from the 16 colours of
the VGA palette; bit 7 of an attribute is a bright background, as the host's
terminal shows it (blinking off).  Neighbouring cells of one background share
a rectangle; every glyph is a <text> of its own, placed in its cell (one x
list a run would be smaller, but not every SVG renderer honours those).

With --mono (render) or #!display mono, the cells are drawn as the host's
terminal draws a monochrome display, by the monochrome adapter's rules, in
grey on black: bright, underlined, reverse video (black on grey) or not
shown at all (blinking is drawn steady)."""

import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path
from xml.sax.saxutils import escape

ROOT = Path(__file__).resolve().parent.parent
SCREENS_DIR = ROOT / "docs" / "screens"
TEMPLATE = ROOT / "demo" / "template" / "C"

COLUMNS, ROWS = 80, 25
CELL_W, CELL_H = 9, 16
FONT_SIZE = 15  # DejaVu Sans Mono is 0.6 em wide: 9 pixels
BASELINE = 12

# The VGA text palette, in PC colour order (blue, green, red in bits 0-2).
PALETTE = [
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
]


def foreground(attr):
    return PALETTE[attr & 0x0F]


def background(attr):
    return PALETTE[(attr >> 4) & 0x0F]


def mda_look(attr):
    """How the monochrome adapter shows `attr`, as the host's renderer reads
    it (platform/host/term/renderer.h, mda_attribute): foreground 0 on
    background 0 is not shown, 0 on 7 is reverse video, foreground 1 is
    underlined, bit 3 is bright.  Gives (background, foreground or None when
    nothing shows, underlined)."""
    fg, bg, bright = attr & 7, (attr >> 4) & 7, attr & 8
    if fg == 0 and bg == 0:
        return "#000000", None, False
    if fg == 0 and bg == 7:
        return "#AAAAAA", "#555555" if bright else "#000000", False
    return "#000000", "#FFFFFF" if bright else "#AAAAAA", fg == 1


def looks(attrs, mono):
    """(background, foreground, underlined) of each attribute of a row."""
    if mono:
        return [mda_look(a) for a in attrs]
    return [(background(a), foreground(a), False) for a in attrs]


class Snapshot:
    """One snapshot of a --screens file."""

    def __init__(self, header, text, attrs, cursor):
        self.header = header        # "screen N" or "screen N exit"
        self.text = text            # 25 strings of 80 characters
        self.attrs = attrs          # 25 lists of 80 attributes
        self.cursor = cursor        # (row, column, shown)

    @property
    def is_exit(self):
        return self.header.endswith(" exit")


def read_snapshots(path):
    """Every snapshot of a --screens file, in order."""
    lines = Path(path).read_text(encoding="utf-8").split("\n")
    shots, i = [], 0
    while i < len(lines):
        if not lines[i].startswith("screen "):
            if lines[i]:
                raise ValueError("%s:%d: expected a 'screen N' line" % (path, i + 1))
            i += 1
            continue
        block = lines[i + 1:i + 52]
        if len(block) < 51:
            raise ValueError("%s:%d: snapshot cut short" % (path, i + 1))
        text, hexrows, cursor = block[:25], block[25:50], block[50].split()
        for r, row in enumerate(text):
            if len(row) != COLUMNS:
                raise ValueError("%s:%d: row of %d characters" % (path, i + 2 + r, len(row)))
        attrs = []
        for row in hexrows:
            if len(row) != COLUMNS * 2:
                raise ValueError("%s: attribute row of %d digits" % (path, len(row)))
            attrs.append([int(row[c * 2:c * 2 + 2], 16) for c in range(COLUMNS)])
        if len(cursor) != 4 or cursor[0] != "cursor" or cursor[3] not in ("shown", "hidden"):
            raise ValueError("%s: bad cursor line %r" % (path, block[50]))
        shots.append(Snapshot(lines[i], text, attrs,
                              (int(cursor[1]), int(cursor[2]), cursor[3] == "shown")))
        i += 52
    return shots


def runs(values):
    """(start, length, value) for each run of equal values."""
    out, start = [], 0
    for c in range(1, len(values) + 1):
        if c == len(values) or values[c] != values[start]:
            out.append((start, c - start, values[start]))
            start = c
    return out


def render_svg(shot, title="", mono=False):
    width, height = COLUMNS * CELL_W, ROWS * CELL_H
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (width, height, width, height)]
    if title:
        out.append("<title>%s</title>" % escape(title))
    rows = [looks(shot.attrs[r], mono) for r in range(ROWS)]
    out.append('<g shape-rendering="crispEdges">')
    for r in range(ROWS):
        for start, length, colour in runs([look[0] for look in rows[r]]):
            out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                       % (start * CELL_W, r * CELL_H, length * CELL_W, CELL_H, colour))
    out.append("</g>")
    out.append('<g font-family="DejaVu Sans Mono, Consolas, monospace" font-size="%d">'
               % FONT_SIZE)
    for r in range(ROWS):
        row = shot.text[r]
        out.append('<g transform="translate(0 %d)">' % (r * CELL_H + BASELINE))
        for start, length, colour in runs([look[1] for look in rows[r]]):
            glyphs = ['<text x="%d">%s</text>' % (c * CELL_W, escape(row[c]))
                      for c in range(start, start + length) if row[c] != " "]
            if glyphs and colour:
                out.append('<g fill="%s">%s</g>' % (colour, "".join(glyphs)))
        out.append("</g>")
    out.append("</g>")
    # Underlines, one line a run, below the baseline.
    lines = []
    for r in range(ROWS):
        for start, length, (_, colour, under) in runs(rows[r]):
            if under:
                lines.append('<rect class="underline" x="%d" y="%d" width="%d" height="1" '
                             'fill="%s"/>' % (start * CELL_W, r * CELL_H + BASELINE + 2,
                                              length * CELL_W, colour))
    if lines:
        out.append('<g shape-rendering="crispEdges">%s</g>' % "".join(lines))
    row, col, shown = shot.cursor
    if shown and row < ROWS and col < COLUMNS:
        # The BIOS's default cursor: the cell's two lowest scan lines, in the
        # cell's foreground colour.
        out.append('<rect class="cursor" x="%d" y="%d" width="%d" height="2" fill="%s"/>'
                   % (col * CELL_W, row * CELL_H + CELL_H - 3, CELL_W,
                      rows[row][col][1] or rows[row][col][0]))
    out.append("</svg>")
    return "\n".join(out) + "\n"


# ---- key scripts -----------------------------------------------------------

def read_key_script(path):
    meta = {"title": path.stem, "card": None, "args": "", "env": {}, "program": None,
            "display": None}
    keys = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("#!"):
            key, _, value = line[2:].strip().partition(" ")
            if key == "env":
                name, _, v = value.partition("=")
                meta["env"][name] = v
            elif key in meta:
                meta[key] = value
            else:
                raise ValueError("%s: unknown header #!%s" % (path, key))
        else:
            keys.append(line)
    meta["keys"] = "\n".join(keys) + "\n"
    return meta


def take_screen(build, script, work):
    """Runs the key script and gives the snapshot of the program's last wait."""
    meta = read_key_script(script)
    drive = work / "C"
    shutil.rmtree(drive, ignore_errors=True)
    shutil.copytree(TEMPLATE, drive)
    keys = work / "keys.txt"
    keys.write_text(meta["keys"], encoding="utf-8")
    screens = work / "screens.txt"
    env = {k: v for k, v in os.environ.items() if k not in ("KORIMUNDX", "COMSPEC")}
    env["COMSPEC"] = "C:\\DOS\\COMMAND.COM"
    env.update(meta["env"])
    program = build / (meta["program"] or "kxsetenv")
    if not program.exists():
        raise SystemExit("%s: %s is not built (ninja -C %s %s, or ninja -C %s screenshots)"
                         % (script.name, program, build, program.name, build))
    cmd = [str(program), "--drive", "C=%s" % drive, "--keys", str(keys), "--screens", str(screens)]
    if meta["card"]:
        cmd += ["--card", meta["card"]]
    if meta["display"]:
        cmd += ["--display", meta["display"]]
    cmd += ["--"] + meta["args"].split()
    proc = subprocess.run(cmd, env=env, cwd=work, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=60)
    # Status 3: the program waited for a key after the last one, and the
    # snapshot at exit is the screen of that wait: the picture.
    if proc.returncode != 3:
        raise RuntimeError("%s: %s ended with status %d, not by using up the key script\n%s"
                           % (script.name, program.name, proc.returncode,
                              proc.stderr.decode(errors="replace")))
    shots = read_snapshots(screens)
    if not shots or not shots[-1].is_exit:
        raise RuntimeError("%s: no snapshot at exit in %s" % (script.name, screens))
    return shots[-1], meta["title"], meta["display"] == "mono"


def make_all(build, names, out_dir):
    scripts = sorted(SCREENS_DIR.glob("*.keys"))
    if names:
        scripts = [s for s in scripts if s.stem in names]
        missing = set(names) - {s.stem for s in scripts}
        if missing:
            raise SystemExit("no key script for %s in %s" % (", ".join(sorted(missing)), SCREENS_DIR))
    out_dir.mkdir(parents=True, exist_ok=True)
    written = []
    with tempfile.TemporaryDirectory(prefix="kxshots-") as tmp:
        for script in scripts:
            shot, title, mono = take_screen(build, script, Path(tmp))
            target = out_dir / (script.stem + ".svg")
            target.write_text(render_svg(shot, title, mono), encoding="utf-8")
            written.append(target)
    return written


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "render":
        ap = argparse.ArgumentParser(prog="screenshots.py render")
        ap.add_argument("snapshots", type=Path)
        ap.add_argument("--screen", type=int, help="the snapshot 'screen N' (default: the last)")
        ap.add_argument("-o", "--output", type=Path)
        ap.add_argument("--title", default="")
        ap.add_argument("--mono", action="store_true",
                        help="draw it as a monochrome display shows it")
        args = ap.parse_args(sys.argv[2:])
        shots = read_snapshots(args.snapshots)
        if args.screen is not None:
            shots = [s for s in shots if s.header.split()[1] == str(args.screen)]
        if not shots:
            raise SystemExit("no such snapshot in %s" % args.snapshots)
        svg = render_svg(shots[-1], args.title, args.mono)
        if args.output:
            args.output.write_text(svg, encoding="utf-8")
        else:
            sys.stdout.write(svg)
        return 0

    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", type=Path, default=ROOT / "build",
                    help="build folder holding kxsetenv (default: build)")
    ap.add_argument("--check", action="store_true",
                    help="compare with the images in docs/screens instead of writing them")
    ap.add_argument("names", nargs="*", help="key scripts to run (default: all)")
    args = ap.parse_args()
    build = args.build.resolve()
    if args.check:
        with tempfile.TemporaryDirectory(prefix="kxshots-check-") as tmp:
            stale = [p.name for p in make_all(build, args.names, Path(tmp))
                     if not (SCREENS_DIR / p.name).exists()
                     or not filecmp.cmp(p, SCREENS_DIR / p.name, shallow=False)]
        if stale:
            print("out of date: %s (run scripts/screenshots.py --build %s)"
                  % (", ".join(stale), args.build))
            return 1
        print("every image is up to date")
        return 0
    for path in make_all(build, args.names, SCREENS_DIR):
        print(path.relative_to(ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
