#!/usr/bin/env python3
"""The texts that go out with the program say what the build does.

  docs_test.py --build DIR

- docs/KXSETENV.TXT and the release disk's docs/README.TXT are DOS text
  files: code page 437, every line ended by CR LF, at most 78 columns, no
  tabs; the guide's command line is the program's, and its "Installation
  note", which the program's screens send the user to, gives the base
  addresses, the interrupts and the install path the program takes.
- The README's and the guide's recipe for a card at 300 works as written:
  Ctrl-End, then 300.
- The licence: LICENSE is MIT's, the Debian copyright file is DEP-5 and
  holds the same text, the guide holds it and README.TXT names it, and
  `kxsetenv --version` names it.
- The README's pictures are all kept in docs/screens, and every picture
  there is shown.
- Every /? in the README is quoted for the shell; the README begins with a
  sentence, then the two commands, and its set-up note names every set-up
  script the test command runs and the FreeDOS floppy.
- README.TXT fits a 25-line screen; the guide tells DOSBox users what DOSBox
  needs, and the demo drive's PATH keeps Z:\\.
- The largest AUTOEXEC.BAT that the README and the guide promise the DOS
  program edits is no larger than the build's own figure, and the free
  memory they say it needs no smaller (build/dos/KXSETENV.COM.limits).
- The man page, the package's changelog, the README and the guide name the
  program's version.
- The man page names every option that `kxsetenv --help` lists, and the
  README's table of host options and its formats are design.md's, word for
  word (when design.md is beside the checkout)."""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
README = ROOT / "README.md"
GUIDE = ROOT / "docs" / "KXSETENV.TXT"
DOS_README = ROOT / "platform" / "dos" / "README.md"
MAN = ROOT / "docs" / "kxsetenv.1"
DISK_README = ROOT / "docs" / "README.TXT"
LICENSE = ROOT / "LICENSE"
COPYRIGHT = ROOT / "cmake" / "debian" / "copyright"
BUILD = None


def words(text):
    """The text with its line breaks and indents as single blanks."""
    return " ".join(text.split())


def licence_terms():
    """LICENSE from its grant to its end, as words."""
    text = LICENSE.read_text(encoding="utf-8")
    return words(text[text.index("Permission is hereby granted"):])


def run_headless(args, keys):
    """The last snapshot's text of a headless run on a fresh drive."""
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        (tmp / "keys").write_text(keys)
        env = {k: v for k, v in os.environ.items() if k not in ("KORIMUNDX", "COMSPEC")}
        subprocess.run([str(BUILD / "kxsetenv"), "--drive", "C=%s" % tmp, "--keys",
                        str(tmp / "keys"), "--screens", str(tmp / "screens")] + args,
                       env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        shots = (tmp / "screens").read_text(encoding="utf-8").split("screen ")
        return shots[-1]


def usage_screen():
    """The text of the usage box screen, from a headless run of '/?'."""
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        (tmp / "keys").write_text("")
        env = {k: v for k, v in os.environ.items() if k not in ("KORIMUNDX", "COMSPEC")}
        subprocess.run([str(BUILD / "kxsetenv"), "--drive", "C=%s" % tmp, "--keys",
                        str(tmp / "keys"), "--screens", str(tmp / "screens"), "--", "/?"],
                       env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        return (tmp / "screens").read_text(encoding="utf-8")


def outside_shell_quotes(line, needle):
    """Places in `line` where `needle` stands outside single and double
    quotes, as a shell would read the line (backticks are Markdown's)."""
    places, quote, i = [], None, 0
    while i < len(line):
        c = line[i]
        if quote is None and line.startswith(needle, i):
            places.append(i)
        if quote is None and c in "'\"":
            quote = c
        elif quote == c:
            quote = None
        elif c == "\\" and quote != "'":
            i += 1
        i += 1
    return places


class Guide(unittest.TestCase):
    def setUp(self):
        self.data = GUIDE.read_bytes()

    def test_is_a_dos_text_file(self):
        for path in (GUIDE, DISK_README):
            with self.subTest(path.name):
                data = path.read_bytes()
                self.assertTrue(data.endswith(b"\r\n"))
                lines = data.split(b"\r\n")[:-1]
                for n, line in enumerate(lines, 1):
                    self.assertNotIn(b"\n", line, "a bare LF in line %d" % n)
                    self.assertNotIn(b"\r", line, "a bare CR in line %d" % n)
                    self.assertNotIn(b"\t", line, "a tab in line %d" % n)
                    self.assertLessEqual(len(line), 78, "line %d is %d columns" % (n, len(line)))
                    self.assertTrue(all(b >= 0x20 for b in line),
                                    "a control character in line %d" % n)
                # TYPE shows the disk's README whole on a 25-line screen,
                # with the command line above and the prompt below.
                if path == DISK_README:
                    self.assertLessEqual(len(lines), 23)
                # Code page 437, not UTF-8: a box-drawing or shade character in
                # UTF-8 starts with E2 94, E2 95 or E2 96, which would show as
                # three characters in DOS.
                for lead in (b"\xe2\x94", b"\xe2\x95", b"\xe2\x96"):
                    self.assertNotIn(lead, data)
                self.assertIn("═".encode("cp437"), data)

    def test_the_installation_note_the_screens_name(self):
        text = self.data.decode("cp437").replace("\r\n", "\n")
        intro = run_headless([], "")
        self.assertIn("installation note.", intro)
        self.assertIn("\n Installation note\n ─────────────────\n", text)
        note = text[text.index("\n Installation note\n"):]
        note = words(note[:note.index("\n\n\n")])
        for fact in ("1 to FFFF", "2AD6", "5, 10, 11 or 12", "Install path",
                     "must exist", "at most 79 characters", "Technical Support"):
            self.assertIn(fact, note)
        # The base address error box sends the user to the valid range.
        self.assertIn("valid range", note)

    def test_dosbox_users_are_told_what_dosbox_needs(self):
        text = words(self.data.decode("cp437"))
        section = text[text.index("In DOSBox ─"):text.index("On this disk ─")]
        for fact in ("[autoexec]", "call C:\\AUTOEXEC.BAT", "SET COMSPEC=C:\\COMMAND.COM",
                     "Error in accessing Z:\\AUTOEXEC.BAT", "Z:\\", "Alt-Pause"):
            self.assertIn(fact, text if fact == "Alt-Pause" else section)
        # The demo drive's PATH keeps DOSBox's own commands.
        demo = (ROOT / "demo" / "template" / "C" / "AUTOEXEC.BAT").read_bytes().decode("cp437")
        paths = [l for l in demo.split("\r\n") if l.upper().startswith("PATH ")]
        self.assertTrue(paths)
        for line in paths:
            self.assertIn("Z:\\", line.upper().split(";") + [line.upper().split()[-1]])

    def test_its_command_line_is_the_programs(self):
        text = self.data.decode("cp437")
        screen = usage_screen()
        line = "KXSETENV  pathname /Axxxx /In"
        self.assertIn(line, screen)
        self.assertIn(line, text)
        for switch in ("/Axxxx", "/In", "/?"):
            self.assertIn(switch, text)
        for name in ("AUTOEXEC.B~K", "AUTOEXEC.N~K", "ZENTROVA.CFG", "Error in accessing",
                     "Error found on base I/O address setting",
                     "Error found on interrupt setting", "Error found on path setting",
                     "Interrupt cannot be detected."):
            self.assertIn(name, text)


class Recipes(unittest.TestCase):
    def test_a_card_at_300_takes_ctrl_end_then_300(self):
        readme = README.read_text(encoding="utf-8")
        row = next(line for line in readme.splitlines() if "--card base=300" in line)
        self.assertIn("press Ctrl-End, which empties the field, type `300`", row)
        guide = words(GUIDE.read_bytes().decode("cp437"))
        self.assertIn("for 300, press Ctrl-End, then type 300", guide)
        # As written: past the introduction, 2AD6 and its error box, then
        # Ctrl-End and 300 in the field, and the test.
        last = run_headless(["--card", "base=300"],
                            'Enter Enter Enter Enter CtrlEnd "300" Enter Enter')
        self.assertIn("Base I/O address is at 0300 Hex.", last)


class Licence(unittest.TestCase):
    def test_mit_everywhere(self):
        text = LICENSE.read_text(encoding="utf-8")
        self.assertTrue(text.startswith("MIT License\n\nCopyright (c) 2026 the KXSETENV authors\n"))
        terms = licence_terms()
        self.assertIn(terms, words(GUIDE.read_bytes().decode("cp437")))
        self.assertIn("MIT licence", words(DISK_README.read_bytes().decode("cp437")))

    def test_the_debian_copyright_file_is_dep5(self):
        text = COPYRIGHT.read_text(encoding="utf-8")
        paragraphs = text.split("\n\n")
        self.assertTrue(paragraphs[0].startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        self.assertIn("MIT licence", words(paragraphs[0]))
        files = dict(line.split(": ", 1) for line in paragraphs[1].splitlines())
        self.assertEqual(files, {"Files": "*", "Copyright": "2026 the KXSETENV authors",
                                 "License": "Expat"})
        body = paragraphs[2:]
        self.assertTrue(body[0].startswith("License: Expat\n"))
        # Continuation lines: one blank in front, "." for an empty line.
        full = "\n".join(body).split("\n")[1:]
        self.assertTrue(all(line.startswith(" ") for line in full if line))
        self.assertEqual(words(" ".join(l for l in full if l.strip() != ".")), licence_terms())


class Readme(unittest.TestCase):
    def setUp(self):
        self.text = README.read_text(encoding="utf-8")

    def test_shows_every_picture_and_only_kept_ones(self):
        shown = set(re.findall(r"!\[[^\]]*\]\(([^)]+)\)", self.text))
        kept = {"docs/screens/%s" % p.name for p in (ROOT / "docs" / "screens").glob("*.svg")}
        self.assertTrue(kept)
        self.assertEqual(shown, kept)
        for p in (ROOT / "docs" / "screens").glob("*.svg"):
            self.assertTrue(p.with_suffix(".keys").exists(), "%s has no key script" % p.name)

    def test_every_help_switch_is_quoted(self):
        for n, line in enumerate(self.text.splitlines(), 1):
            self.assertEqual(outside_shell_quotes(line, "/?"), [],
                             "README line %d: /? unquoted: %s" % (n, line))

    def test_a_sentence_then_the_two_commands(self):
        first = self.text.splitlines()[:4]
        self.assertRegex(first[0], r"^[A-Z`][^#|].*[a-z)`]\.$", "the first line is no sentence")
        self.assertEqual(first[1], "")
        self.assertTrue(first[2].startswith("    bash scripts/demo.sh "))
        self.assertTrue(first[3].startswith("    bash scripts/test.sh "))
        for script in ("demo.sh", "test.sh"):
            self.assertTrue((ROOT / "scripts" / script).exists())

    def test_the_set_up_note_names_every_script_test_sh_runs(self):
        test_sh = (ROOT / "scripts" / "test.sh").read_text(encoding="utf-8")
        scripts = set(re.findall(r"scripts/(setup-[a-z-]+\.sh)", test_sh))
        self.assertTrue(scripts)
        note = self.text[:self.text.index("\n# ")]
        for script in scripts:
            self.assertIn("scripts/" + script, note)
        self.assertIn("KX_FREEDOS_IMG", note)


class DosFigures(unittest.TestCase):
    PROMISE = re.compile(r"AUTOEXEC\.BAT`? of\s+up to (\d+) (KiB|KB)")
    MEMORY = re.compile(r"(\d+) (KiB|KB) of free memory")

    def setUp(self):
        limits = BUILD / "dos" / "KXSETENV.COM.limits"
        if not limits.exists():
            self.skipTest("%s is not built (ninja kxsetenv_com)" % limits)
        self.values = {k: int(v) for k, v in
                       (l.split("=", 1) for l in limits.read_text().split() if "=" in l)}
        self.texts = {"README.md": README.read_text(encoding="utf-8"),
                      "platform/dos/README.md": DOS_README.read_text(encoding="utf-8"),
                      "KXSETENV.TXT": GUIDE.read_bytes().decode("cp437")}

    def test_the_promised_start_up_file_fits_the_build(self):
        largest = self.values["largest_startup_file"]
        for name in ("README.md", "KXSETENV.TXT"):
            promises = self.PROMISE.findall(" ".join(self.texts[name].split()))
            self.assertTrue(promises, "%s names no size of AUTOEXEC.BAT" % name)
            for number, unit in promises:
                self.assertLessEqual(int(number) * 1024, largest,
                                     "%s promises %s %s; the build takes %d bytes"
                                     % (name, number, unit, largest))
        # No other byte counts of the program: they would go stale.
        self.assertNotRegex(self.texts["README.md"], r"\d+,\d{3} bytes")

    def test_the_stated_memory_covers_the_build(self):
        needed = self.values["memory"]
        for name, text in self.texts.items():
            stated = self.MEMORY.findall(" ".join(text.split()))
            self.assertTrue(stated, "%s says nothing of the free memory needed" % name)
            for number, unit in stated:
                self.assertGreaterEqual(int(number) * 1024, needed,
                                        "%s says %s %s of free memory; the build needs %d bytes"
                                        % (name, number, unit, needed))


class ManPage(unittest.TestCase):
    def test_names_every_host_option(self):
        out = subprocess.run([str(BUILD / "kxsetenv"), "--help"], stdout=subprocess.PIPE,
                             text=True, timeout=60)
        options = set(re.findall(r"^  (?:-[a-zA-Z], )?(--[a-z-]+)", out.stdout, re.M))
        self.assertGreaterEqual(options, {"--help", "--version", "--drive", "--card", "--keys",
                                          "--dosbox-conf"})
        page = MAN.read_text(encoding="utf-8").replace("\\-", "-")
        for option in options:
            self.assertIn(option, page)
        for status in ("0", "2", "3"):
            self.assertRegex(page, r"\.TP\n\.B %s\n" % status)
        for name in ("KORIMUNDX", "COMSPEC", "KXSETENV_ESC_MS"):
            self.assertIn(name, page)


class Version(unittest.TestCase):
    def test_every_text_names_the_programs_version(self):
        out = subprocess.run([str(BUILD / "kxsetenv"), "--version"], stdout=subprocess.PIPE,
                             text=True, timeout=60)
        version = re.match(r"kxsetenv (\S+)\n", out.stdout).group(1)
        self.assertIn("\nLicense MIT", out.stdout)
        self.assertIn('"kxsetenv %s"' % version, MAN.read_text(encoding="utf-8").splitlines()[0])
        changelog = (ROOT / "cmake" / "debian" / "changelog").read_text().splitlines()[0]
        self.assertTrue(changelog.startswith("kxsetenv (%s) " % version), changelog)
        self.assertIn("kxsetenv_%s_amd64.deb" % version, README.read_text(encoding="utf-8"))
        self.assertIn(" KXSETENV %s " % version, GUIDE.read_bytes().decode("cp437"))


class AgreesWithTheDesign(unittest.TestCase):
    def setUp(self):
        for candidate in (ROOT.parent / "shared" / "design.md", Path("/work/shared/design.md")):
            if candidate.exists():
                self.design = candidate.read_text(encoding="utf-8")
                break
        else:
            self.skipTest("design.md is not beside the checkout")

    def test_host_options_and_formats_word_for_word(self):
        readme = README.read_text(encoding="utf-8")
        section = self.design[self.design.index("## Host options"):self.design.index("## Testing")]
        rows = [l for l in section.splitlines() if l.startswith("| `")]
        self.assertTrue(rows)
        for row in rows:
            self.assertTrue(row in readme, "the README lacks design.md's row\n%s" % row)
        flat_readme = " ".join(readme.split())
        for start in ("Key script: tokens", "Snapshot: a line", "Port trace: a line",
                      "Exit status: 0 on every path"):
            at = section.index(start)
            paragraph = section[at:section.find("\n\n", at)]
            self.assertTrue(" ".join(paragraph.split()) in flat_readme,
                            "the README lacks design.md's paragraph\n%s" % paragraph)


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", type=Path, required=True)
    args, rest = ap.parse_known_args()
    BUILD = args.build.resolve()
    unittest.main(argv=[sys.argv[0]] + rest)
