#!/usr/bin/env python3
"""scripts/screenshots.py draws what the snapshot says: a run of the built
kxsetenv rendered to SVG, and a made-up snapshot for what no screen of the
program shows (bright backgrounds, the PC glyphs below 0x20, the cursor),
read back cell by cell from the SVG.

  screenshots_test.py --build DIR"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
SCRIPT = ROOT / "scripts" / "screenshots.py"
SVG = "{http://www.w3.org/2000/svg}"
BUILD = None


def render(snapshots, *extra):
    proc = subprocess.run([sys.executable, str(SCRIPT), "render", str(snapshots)] + list(extra),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    return proc


def cells(svg_text, underlines=None):
    """(background, glyph, foreground) of every cell, as the SVG draws it,
    and the cursor rectangles; the (row, column) of each underlined cell go
    into `underlines`."""
    root = ET.fromstring(svg_text)
    width, height = int(root.get("width")), int(root.get("height"))
    cw, ch = width // 80, height // 25
    grid = [[[None, " ", None] for _ in range(80)] for _ in range(25)]
    cursors = []

    def walk(node, dy, fill):
        t = node.get("transform")
        if t:
            m = re.fullmatch(r"translate\(0 (\d+)\)", t)
            assert m, t
            dy += int(m.group(1))
        fill = node.get("fill", fill)
        tag = node.tag.replace(SVG, "")
        if tag == "rect":
            x, y, w, h = (int(node.get(k)) for k in ("x", "y", "width", "height"))
            if node.get("class") == "cursor":
                cursors.append((y // ch, x // cw, node.get("fill")))
            elif node.get("class") == "underline":
                assert underlines is not None, "an underline in a colour picture"
                underlines.update((y // ch, col) for col in range(x // cw, (x + w) // cw))
            else:
                assert x % cw == 0 and y % ch == 0 and w % cw == 0 and h == ch, (x, y, w, h)
                for c in range(x // cw, (x + w) // cw):
                    grid[y // ch][c][0] = node.get("fill")
        elif tag == "text":
            x = int(node.get("x"))
            assert x % cw == 0
            row = dy // ch
            grid[row][x // cw][1:] = [node.text, fill]
        for child in node:
            walk(child, dy, fill)

    walk(root, 0, None)
    return grid, cursors


def snapshot_text(chars, attrs, cursor="cursor 0 0 hidden", header="screen 1 exit"):
    """A snapshot file: `chars` and `attrs` map (row, col) to a character and
    an attribute; every other cell is a blank in 07."""
    text = [[" "] * 80 for _ in range(25)]
    hexes = [["07"] * 80 for _ in range(25)]
    for (r, c), ch in chars.items():
        text[r][c] = ch
    for (r, c), a in attrs.items():
        hexes[r][c] = "%02X" % a
    lines = [header] + ["".join(row) for row in text] + ["".join(row) for row in hexes] + [cursor]
    return "\n".join(lines) + "\n"


class FromTheProgram(unittest.TestCase):
    def test_the_introduction_cell_by_cell(self):
        with tempfile.TemporaryDirectory() as tmp:
            tmp = Path(tmp)
            (tmp / "keys").write_text("")  # the first wait is the introduction
            env = {k: v for k, v in os.environ.items() if k not in ("KORIMUNDX", "COMSPEC")}
            proc = subprocess.run([str(BUILD / "kxsetenv"), "--drive", "C=%s" % tmp, "--keys",
                                   str(tmp / "keys"), "--screens", str(tmp / "screens")],
                                  env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            self.assertEqual(proc.returncode, 3, proc.stderr)
            out = render(tmp / "screens")
            self.assertEqual(out.returncode, 0, out.stderr)
            grid, cursors = cells(out.stdout)
            snap = (tmp / "screens").read_text(encoding="utf-8").split("\n")
        text = snap[1:26]
        title_col = text[9].index("Introduction")
        expected = {
            (0, 0): ("#0000AA", "╔", "#FFFF55"),          # banner frame, 1E
            (1, 2): ("#0000AA", "K", "#FFFF55"),
            (4, 0): ("#00AAAA", "░", "#555555"),          # the shaded desk, 38
            (9, title_col): ("#AA0000", "I", "#FFFFFF"),  # the box title, 4F
            (9, 5): ("#0000AA", "│", "#FFFFFF"),          # box frame, 1F
            (19, 7): ("#000000", "░", "#AAAAAA"),         # the box's shadow, 07
            (10, 30): ("#0000AA", " ", None),             # a blank inside the box
        }
        for (r, c), want in expected.items():
            got = tuple(grid[r][c])
            if want[1] == " ":
                got = (got[0], got[1], None)
            self.assertEqual(got, want, "cell %d,%d" % (r, c))
        # Every cell is drawn, and every glyph is the snapshot's.
        for r in range(25):
            for c in range(80):
                self.assertIsNotNone(grid[r][c][0], "no background at %d,%d" % (r, c))
                self.assertEqual(grid[r][c][1], text[r][c], "glyph at %d,%d" % (r, c))
        self.assertEqual(cursors, [])  # hidden at the introduction


class MadeUp(unittest.TestCase):
    def render_cells(self, snapshot, *extra):
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "screens"
            path.write_text(snapshot, encoding="utf-8")
            out = render(path, *extra)
            self.assertEqual(out.returncode, 0, out.stderr)
            return cells(out.stdout)

    def test_bit_seven_is_a_bright_background_and_the_low_glyphs_are_drawn(self):
        grid, cursors = self.render_cells(snapshot_text(
            {(0, 0): "☺", (0, 1): "♥", (24, 79): "⌂", (3, 40): "&"},
            {(0, 0): 0xC1, (0, 1): 0x4C, (24, 79): 0x8F, (3, 40): 0x70},
            cursor="cursor 2 3 shown"))
        self.assertEqual(tuple(grid[0][0]), ("#FF5555", "☺", "#0000AA"))
        self.assertEqual(tuple(grid[0][1]), ("#AA0000", "♥", "#FF5555"))
        self.assertEqual(tuple(grid[24][79]), ("#555555", "⌂", "#FFFFFF"))
        self.assertEqual(tuple(grid[3][40]), ("#AAAAAA", "&", "#000000"))
        self.assertEqual(grid[12][12][0], "#000000")
        self.assertEqual(cursors, [(2, 3, "#AAAAAA")])

    def test_monochrome_by_the_adapters_rules(self):
        attrs = {(0, 0): 0x07, (0, 1): 0x0F, (0, 2): 0x70, (0, 3): 0x00, (0, 4): 0x01,
                 (0, 5): 0x89, (0, 6): 0x1F, (0, 7): 0x78}
        underlined = set()
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "screens"
            path.write_text(snapshot_text({k: "M" for k in attrs}, attrs), encoding="utf-8")
            out = render(path, "--mono")
            self.assertEqual(out.returncode, 0, out.stderr)
            grid, _ = cells(out.stdout, underlined)
        want = ["#000000 M #AAAAAA", "#000000 M #FFFFFF", "#AAAAAA M #000000",
                "#000000", "#000000 M #AAAAAA", "#000000 M #FFFFFF",
                "#000000 M #FFFFFF", "#AAAAAA M #555555"]
        for col, look in enumerate(want):
            got = grid[0][col] if grid[0][col][1] != " " else grid[0][col][:1]
            self.assertEqual(" ".join(got), look, "attribute %02X" % attrs[(0, col)])
        self.assertEqual(underlined, {(0, 4), (0, 5)})

    def test_escaped_characters_and_a_chosen_screen(self):
        two = (snapshot_text({(5, 5): "<"}, {(5, 5): 0x1E}, header="screen 1")
               + snapshot_text({(5, 5): "&"}, {(5, 5): 0x2A}, header="screen 2 exit"))
        grid, _ = self.render_cells(two, "--screen", "1")
        self.assertEqual(tuple(grid[5][5]), ("#0000AA", "<", "#FFFF55"))
        grid, _ = self.render_cells(two)
        self.assertEqual(tuple(grid[5][5]), ("#00AA00", "&", "#55FF55"))

    def test_a_damaged_snapshot_is_refused(self):
        good = snapshot_text({}, {})
        for name, bad in [("short row", good.replace(" " * 80, " " * 79, 1)),
                          ("cut short", "\n".join(good.split("\n")[:40])),
                          ("bad cursor", good.replace("cursor 0 0 hidden", "cursor 0 0"))]:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                path = Path(tmp) / "screens"
                path.write_text(bad, encoding="utf-8")
                out = render(path)
                self.assertNotEqual(out.returncode, 0)
                self.assertEqual(out.stdout, "")


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", type=Path, required=True)
    args, rest = ap.parse_known_args()
    BUILD = args.build.resolve()
    unittest.main(argv=[sys.argv[0]] + rest)
