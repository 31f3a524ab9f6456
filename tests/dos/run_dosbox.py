#!/usr/bin/env python3
"""Runs the DOS build in an emulator, headless, and checks it.

  run_dosbox.py runtime --emulator E --dos-dir build/dos
      RTEST.COM, the runtime's own checks.
  run_dosbox.py screens --emulator E --dos-dir build/dos --host build/kxsetenv [--case NAME]
      Every case of tests/dos/cases: the same key script on the host build
      and in the emulator (KEYFEED.COM types the keys and takes the screens),
      the screens compared cell for cell, attributes and cursor included, and
      the drive folders compared file by file afterwards.
  run_dosbox.py limits --emulator E --dos-dir build/dos --host build/kxsetenv
      Start-up files around the largest size the build reports, in every
      shape of edit: a file whose edit is at most that size is saved as on
      the host and a second run takes it; an edit over it, and a file one
      byte over it, are refused with the access error before the
      confirmation box and left untouched.
  run_dosbox.py guards --emulator E --dos-dir build/dos --host build/kxsetenv
      The start-up guards: on an 8086 and a 286 (DOSBox-X only), on DOS 2.11
      and 3.0 and with a paragraph less memory than it needs (LOWMEM.COM
      starts it so) the program prints its one line, ends with status 1 and
      leaves the drive and the screen as they were; on DOS 3.30 and 5.0 and
      with just the memory it needs it runs as on the host.
  run_dosbox.py ports --dos-dir build/dos --objdump objdump
      No emulator: every port instruction of KXSETENV.COM is in the seam's
      port functions, so that the DOS build makes no port access the host
      build does not make.

E is dosbox (Debian's DOSBox 0.74, run with SDL_VIDEODRIVER=dummy) or
dosbox-x (npm's emulators under node, through dosboxx.js).  When the
emulator is missing, --install runs scripts/setup-dos-emulators.sh;
otherwise the run is skipped (exit status 77, which CTest is told means
skipped).  Cases run in parallel, --jobs at a time.  run_qemu.py runs the
same checks on FreeDOS under QEMU, with this module's cases and
comparisons and an engine of its own."""

import argparse
import concurrent.futures
import fcntl
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SKIP = 77
HERE = Path(__file__).resolve().parent

# ---- key scripts (the host's --keys format) --------------------------------

# The key names and the US keyboard's scan codes come from the one table of
# them, platform/keys.def, read here as text: one KEY(constant, "Name",
# 0xCODE) or ROW(0xSCAN, "keys", "shifted") a line.
KEY_TABLE = HERE.parent.parent / "platform" / "keys.def"
_STRING = r'"(?:[^"\\]|\\.)*"'
_KEY_LINE = re.compile(r'KEY\(\s*\w+\s*,\s*"(\w+)"\s*,\s*(0x[0-9A-Fa-f]+)\s*\)\s*$')
_ROW_LINE = re.compile(r'ROW\(\s*(0x[0-9A-Fa-f]+)\s*,\s*(%s)\s*,\s*(%s)\s*\)\s*$' % (_STRING, _STRING))


def _c_string(literal):
    """A string of keys.def, whose only escapes are \\\\ and \\"."""
    return re.sub(r"\\(.)", r"\1", literal[1:-1])


def read_key_table(path=KEY_TABLE):
    """KEY_NAMES (lower-case name: code) and SCAN (character: scan code) of
    keys.def; a line of the table this cannot read is an error, not a gap."""
    names, scan = {}, {}
    for lineno, line in enumerate(path.read_text().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("//"):
            continue
        key, row = _KEY_LINE.match(line), _ROW_LINE.match(line)
        if key:
            names[key.group(1).lower()] = int(key.group(2), 16)
        elif row:
            first = int(row.group(1), 16)
            keys, shifted = _c_string(row.group(2)), _c_string(row.group(3))
            if len(keys) != len(shifted):
                raise ValueError(f"{path}:{lineno}: the row's two strings differ in length")
            for i, (plain, shift) in enumerate(zip(keys, shifted)):
                scan[plain] = scan[shift] = first + i
        else:
            raise ValueError(f"{path}:{lineno}: not a KEY or ROW line: {line}")
    if "space" not in names:
        raise ValueError(f"{path}: no key Space")
    scan[" "] = names["space"] >> 8
    return names, scan


KEY_NAMES, SCAN = read_key_table()

# The host parser's white space (platform/host/keyscript.cpp); lines end at
# LF only, so a comment runs over a lone CR as it does there.
_BLANK = " \t\n\r\f\v"
_HEX_CODE = re.compile(r"0[xX][0-9A-Fa-f]+")
# Names match in any case of their ASCII letters only, as the host's tolower
# does ("\u212a", the Kelvin sign, is no k).
_ASCII_LOWER = str.maketrans("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz")


def ascii_key(ch):
    return SCAN[ch] << 8 | ord(ch)


def parse_key_script(text):
    """The keys of a key script, parsed as the host parses it: a script the
    host refuses raises ValueError here (the message need not match)."""
    keys = []
    lineno = 1
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\n":
            lineno += 1
            i += 1
        elif c in _BLANK:
            i += 1
        elif c == "#":
            while i < len(text) and text[i] != "\n":
                i += 1
        elif c == '"':
            i += 1
            closed = False
            typed = []
            while i < len(text) and text[i] != "\n":
                ch = text[i]
                i += 1
                if ch == '"':
                    closed = True
                    break
                if ch == "\\":
                    if i < len(text) and text[i] in '\\"':
                        ch = text[i]
                        i += 1
                    else:
                        raise ValueError(f"line {lineno}: unknown escape in text")
                if not " " <= ch <= "~":
                    raise ValueError(f"line {lineno}: text has a character that is not on the keyboard")
                typed.append(ascii_key(ch))
            if not closed:
                raise ValueError(f"line {lineno}: text has no closing quote")
            if i < len(text) and text[i] not in _BLANK and text[i] != "#":
                raise ValueError(f"line {lineno}: white space expected after text")
            keys += typed
        else:
            j = i
            while j < len(text) and text[j] not in _BLANK and text[j] != "#":
                j += 1
            word = text[i:j]
            i = j
            name = word.translate(_ASCII_LOWER)
            if name in KEY_NAMES:
                keys.append(KEY_NAMES[name])
            elif len(word) > 2 and word[:2].lower() == "0x":
                # A BIOS key code is 16 bits: wider is an error, as on the host.
                if not _HEX_CODE.fullmatch(word):
                    raise ValueError(f"line {lineno}: bad key code {word!r}")
                code = int(word[2:], 16)
                if code > 0xFFFF:
                    raise ValueError(f"line {lineno}: key code {word!r} is wider than 16 bits")
                keys.append(code)
            else:
                raise ValueError(f"line {lineno}: unknown key {word!r}")
    return keys


# ---- screens ---------------------------------------------------------------

# The PC's glyphs for 0x00-0x1F (0x00 shown blank) and 0x7F; the rest is
# code page 437.
LOW_GLYPHS = " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"


def cp437_char(b):
    if b < 0x20:
        return LOW_GLYPHS[b]
    if b == 0x7F:
        return "⌂"
    return bytes([b]).decode("cp437")


def cursor_shown(shape):
    start, end = shape >> 8, shape & 0xFF
    return not (start & 0x20) and (start & 0x1F) <= (end & 0x1F)


class Screen:
    """One snapshot: 25 rows of text, 25 rows of attributes in hex, cursor."""

    def __init__(self, text, attrs, cursor):
        self.text, self.attrs, self.cursor = text, attrs, cursor

    @staticmethod
    def from_record(rec):
        cells = rec[:4000]
        text = ["".join(cp437_char(cells[(r * 80 + c) * 2]) for c in range(80)) for r in range(25)]
        attrs = ["".join("%02X" % cells[(r * 80 + c) * 2 + 1] for c in range(80)) for r in range(25)]
        pos = rec[4000] | rec[4001] << 8
        shape = rec[4002] | rec[4003] << 8
        cursor = "cursor %d %d %s" % (pos >> 8, pos & 0xFF, "shown" if cursor_shown(shape) else "hidden")
        return Screen(text, attrs, cursor)

    def lines(self):
        return self.text + self.attrs + [self.cursor]


def read_host_screens(path):
    lines = Path(path).read_text(encoding="utf-8").split("\n")
    screens, i = [], 0
    while i < len(lines):
        if not lines[i].startswith("screen "):
            i += 1
            continue
        exit_screen = lines[i].endswith(" exit")
        block = lines[i + 1:i + 52]
        screens.append((Screen(block[:25], block[25:50], block[50]), exit_screen))
        i += 52
    return screens


def read_dos_screens(path):
    data = Path(path).read_bytes()
    if data[:7] != b"KXSNAP1":
        raise ValueError("not a snapshot file")
    count = int.from_bytes(data[8:10], "little")
    info = {
        "keys_used": int.from_bytes(data[10:12], "little"),
        "keys": int.from_bytes(data[12:14], "little"),
        "exhausted": int.from_bytes(data[14:16], "little") != 0,
    }
    size = 4006
    recs = [data[16 + n * size:16 + (n + 1) * size] for n in range(count)]
    return [Screen.from_record(r) for r in recs], info


def diff_screens(a, b):
    """Row-by-row differences of two screens, as readable lines."""
    out = []
    la, lb = a.lines(), b.lines()
    names = ["text %2d" % r for r in range(25)] + ["attr %2d" % r for r in range(25)] + ["cursor"]
    for name, x, y in zip(names, la, lb):
        if x != y:
            cols = [c for c in range(max(len(x), len(y))) if x[c:c + 1] != y[c:c + 1]]
            out.append("  %s differs at columns %s\n    host: %s\n    dos:  %s" % (name, cols[:8], x, y))
    return out


# ---- emulators -------------------------------------------------------------

SETUP_SCRIPT = HERE.parent.parent / "scripts" / "setup-dos-emulators.sh"


class KeyfedEmulator:
    """An emulator that runs DOS commands on a host folder as drive C; the
    cases' keys are typed there by KEYFEED.COM."""

    def run_keys(self, meta, keys, args, dos_drive):
        return keyfeed_run(self, meta, keys, args, dos_drive)


def version_commands(dos_version):
    """The commands that make DOS report `dos_version` (major, minor)."""
    return ["ver set %d %d" % dos_version] if dos_version else []


class DosBox(KeyfedEmulator):
    """Debian's DOSBox 0.74: a 386 and DOS 5.0, no file attributes."""

    name = "dosbox"
    cpus = ("386",)

    def __init__(self, exe):
        self.exe = exe

    @staticmethod
    def find():
        exe = shutil.which("dosbox")
        return DosBox(exe) if exe else None

    def run(self, drive, commands, cputype="386", timeout=120, dos_version=None):
        """Runs the DOS commands with `drive` mounted as C: and the current drive,
        DOS reporting `dos_version` when given."""
        commands = version_commands(dos_version) + commands
        conf = drive.parent / (drive.name + ".conf")
        conf.write_text(
            "[sdl]\nfullscreen=false\n[dosbox]\nmachine=svga_s3\nmemsize=16\n"
            "[cpu]\ncore=normal\ncputype=%s\ncycles=max\n"
            "[mixer]\nnosound=true\n[speaker]\npcspeaker=false\n"
            "[autoexec]\nmount c \"%s\"\nc:\n%s\nexit\n" % (cputype, drive, "\n".join(commands)))
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        env.setdefault("HOME", str(drive.parent))
        try:
            proc = subprocess.run([self.exe, "-conf", str(conf)], env=env, cwd=drive.parent,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
        except subprocess.TimeoutExpired:
            return "DOSBox timed out after %d s" % timeout
        return proc.stdout.decode(errors="replace")


class DosBoxX(KeyfedEmulator):
    """DOSBox-X from npm's emulators, under node: any processor from the
    8086, file attributes."""

    name = "dosbox-x"
    cpus = ("8086", "286", "386")

    def __init__(self, node):
        self.node = node

    @staticmethod
    def find():
        node = shutil.which("node")
        dist = os.environ.get("KX_EMULATORS_DIST") or str(HERE / "node_modules" / "emulators" / "dist")
        if node and (Path(dist) / "emulators.js").exists():
            return DosBoxX(node)
        return None

    # The WebAssembly build traps inside the emulator itself ("unreachable",
    # "null function"), at random points of a run, once a file's attributes
    # have been changed: in about half of such runs, more on a loaded
    # machine, and never in the others.  A run that trapped changed nothing
    # on the drive, since the drive is written back only after a run that
    # ended, so it is run again.  A time-out or the program's own failure is
    # never retried.
    ATTEMPTS = 12

    def run(self, drive, commands, cputype="386", timeout=120, dos_version=None):
        commands = version_commands(dos_version) + commands
        job = drive.parent / (drive.name + ".job.json")
        job.write_text(json.dumps({"drive": str(drive), "commands": commands,
                                   "cputype": cputype, "timeout": timeout}))
        logs = []
        for _ in range(self.ATTEMPTS):
            try:
                proc = subprocess.run([self.node, str(HERE / "dosboxx.js"), str(job)],
                                      stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                      timeout=timeout + 60)
            except subprocess.TimeoutExpired:
                return "DOSBox-X did not end"
            log = proc.stdout.decode(errors="replace")
            if "KXDOSBOXX: emulator failure" not in log:
                return log
            logs.append(log)
        return "\n".join(logs)


EMULATORS = {"dosbox": DosBox, "dosbox-x": DosBoxX}


def install_emulators(present):
    """Runs scripts/setup-dos-emulators.sh unless `present()` says that what
    it would install is there.  Tests run side by side: one installs, the
    others wait for it."""
    with open(Path(tempfile.gettempdir()) / "kx-dos-emulators.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not present():
            subprocess.run(["bash", str(SETUP_SCRIPT)], check=False)


def find_emulator(name, install):
    emu = EMULATORS[name].find()
    if emu or not install:
        return emu
    install_emulators(lambda: EMULATORS[name].find() is not None)
    return EMULATORS[name].find()


# ---- cases --------------------------------------------------------------------

def read_case(path):
    """A case file: '#!' header lines, then the key script.  Headers: args, env NAME=VALUE,
    program (the .COM, default KXSETENV.COM), host_program (a host test program in the DOS
    build folder instead of --host), card (the host's --card), file NAME CONTENT (escapes
    allowed), readonly NAME (the file starts read-only), emulator NAME... (runs only there),
    expect_files unchanged|edited, expect_line, expect_stdout, start_mode MODE COLSxROWS
    (repeatable: the case runs once more from each of these video modes, see
    start_mode_commands).  The harness alone sets memory, the paragraphs LOWMEM.COM starts
    the program with, and start_mode, the one of a run."""
    meta = {"args": "", "env": {}, "program": "KXSETENV.COM", "card": "none", "files": {},
            "readonly": [], "setup": []}
    script = []
    for line in path.read_text().splitlines():
        if line.startswith("#!"):
            key, _, value = line[2:].strip().partition(" ")
            if key == "env":
                name, _, v = value.partition("=")
                meta["env"][name] = v
            elif key == "file":
                name, _, v = value.partition(" ")
                meta["files"][name] = v.encode().decode("unicode_escape").encode("latin-1")
            elif key == "readonly":
                meta["readonly"].append(value)
            elif key == "start_mode":
                meta.setdefault("start_modes", []).append(value)
            else:
                meta[key] = value
        else:
            script.append(line)
    meta["script"] = "\n".join(script) + "\n"
    return meta


# Files the harness puts on the DOS drive or that the runs write there.
HARNESS_FILES = {"KEYS.BIN", "RUN.BAT", "SCREENS.BIN", "KEYFEED.COM", "STDOUT.TXT", "ATTRS.TXT",
                 "RC.TXT", "SCREEN.BIN", "SCRDUMP.COM", "LOWMEM.COM"}


def snapshot_tree(folder, leave_out=()):
    return {p.relative_to(folder).as_posix().upper(): p.read_bytes()
            for p in sorted(folder.rglob("*")) if p.is_file()
            and p.relative_to(folder).as_posix().upper() not in leave_out}


def host_readonly(folder):
    """The files of the drive's root that are read-only on the host."""
    return {p.name.upper() for p in folder.iterdir() if p.is_file() and not p.stat().st_mode & 0o200}


def dos_readonly(attrs_text):
    """The read-only files of ATTRIB's listing: flags, a tab or blanks, then the path."""
    names = set()
    for line in attrs_text.splitlines():
        m = re.match(r"^([ A-Z]*?)\s*([A-Z]:\\\S+)\s*$", line.replace("\t", " ").upper()) \
            if "\\" in line else None
        if m and "R" in m.group(1).split():
            names.add(m.group(2).rsplit("\\", 1)[1])
    return names


def program_limits(com):
    """The numbers the build wrote beside a .COM (size, heap, largest_startup_file,
    memory in bytes and memory_kib)."""
    text = Path(str(com) + ".limits").read_text()
    return {k: int(v) for k, _, v in (l.partition("=") for l in text.split()) if v}


def padded_text_file(content, size):
    """`content` (CR LF lines) made exactly `size` bytes long by REM lines before it, so
    that its own last line stays the file's last."""
    pad = bytearray()
    rest = size - len(content)
    while rest - len(pad) > 80 + 6:
        pad += b"REM " + b"-" * 74 + b"\r\n"
    last = rest - len(pad)
    if last < 6:
        raise ValueError("cannot pad to %d bytes" % size)
    pad += b"REM" + b"-" * (last - 5) + b"\r\n"
    out = bytes(pad) + content
    assert len(out) == size
    return out


ERROR_TEXT = "Error in accessing C:\\AUTOEXEC.BAT"
# The title of the box that says the setting goes into the file.
CONFIRMATION_TEXT = "Settings OK"


def start_command(program, memory, args, drive):
    """The command that starts `program`: through LOWMEM.COM, copied onto the drive,
    with a memory block of `memory` paragraphs, or by itself when that is None."""
    if memory is None:
        return program
    shutil.copy(args.dos_dir / "LOWMEM.COM", drive / "LOWMEM.COM")
    return "LOWMEM.COM %d %s" % (memory, program)


def make_drive(folder, meta):
    folder.mkdir(parents=True)
    for fname, content in meta["files"].items():
        p = folder / fname
        p.parent.mkdir(parents=True, exist_ok=True)
        p.write_bytes(content)


# ---- the screen the program starts from --------------------------------------------

# A case with "#!start_mode MODE COLSxROWS" starts the program after
# VIDMODE.COM set that video mode (hex; 50 rows come from the 8x8 font
# loaded after mode 3).  The program sets its own mode, so its screens must
# be the host's all the same.  VIDMODE.COM's report before the program must
# show the mode the case asks for (an engine that cannot set it fails), and
# the one after it the mode the closing screen is drawn in.
START_MODE_PROGRAM = "VIDMODE.COM"
START_REPORT, END_REPORT = "VMSTART.TXT", "VMEND.TXT"
CLOSING_MODE = "mode 03 columns 80 rows 25"
HARNESS_FILES |= {START_MODE_PROGRAM, START_REPORT, END_REPORT}


def start_mode_commands(meta, folder=""):
    """The commands to run just before the program and just after it for the
    case's start mode (none without one); VIDMODE.COM is in `folder`, a DOS
    path ending in a backslash (the current directory when empty), and its
    reports go there."""
    if "start_mode" not in meta:
        return [], []
    mode, size = meta["start_mode"].split()
    rows = size.partition("x")[2]
    tail = " 50" if rows == "50" else ""
    return (["%sVIDMODE %s%s > %s%s" % (folder, mode, tail, folder, START_REPORT)],
            ["%sVIDMODE > %s%s" % (folder, folder, END_REPORT)])


def start_mode_problems(meta, reports):
    """Problems of VIDMODE.COM's reports (START_REPORT and END_REPORT: bytes
    or None) for the case's start mode."""
    if "start_mode" not in meta:
        return []
    mode, size = meta["start_mode"].split()
    columns, _, rows = size.partition("x")
    want = {START_REPORT: "mode %02X columns %d rows %d" % (int(mode, 16), int(columns), int(rows)),
            END_REPORT: CLOSING_MODE}
    problems = []
    for name in (START_REPORT, END_REPORT):
        got = (reports.get(name) or b"").decode(errors="replace").strip()
        if got != want[name]:
            problems.append("%s the program: %r, expected %r" % (
                "before" if name == START_REPORT else "after", got, want[name]))
    return problems


class DosRun:
    """What the DOS side of a case gave: the snapshots, the key feeder's
    counts (keys_used, keys, exhausted), standard output and the read-only
    files of the drive's root; the drive folder holds its files.  An engine
    may add problems of its own (the state of the machine after the run)
    and notes on how the run went, for the case's summary line."""

    def __init__(self, screens, info, stdout, readonly, problems=(), notes=()):
        self.screens, self.info, self.stdout, self.readonly = screens, info, stdout, readonly
        self.problems, self.notes = list(problems), list(notes)


class Findings(list):
    """A case's problems, with notes on how its run went (run_all prints
    them after the case's name)."""

    def __init__(self, problems=(), notes=()):
        super().__init__(problems)
        self.notes = list(notes)


def card_environment(meta):
    """The DOS environment that sets KXCARD.COM's card up as the host's
    --card of the case (tests/dos/programs/simcard.cpp)."""
    return {"KXCARD": meta["card"]} if meta["program"] == "KXCARD.COM" else {}


def host_run(meta, args, case_dir, host_drive):
    """The case on the host build: (exit status, standard output, screens).
    The harness may give more host options in meta's host_options."""
    key_file = case_dir / "keys.txt"
    key_file.write_text(meta["script"])
    host_screens_file = case_dir / "host_screens.txt"
    env = {k: v for k, v in os.environ.items() if k not in ("KORIMUNDX", "COMSPEC")}
    env.update(meta["env"])
    host_program = args.dos_dir / meta["host_program"] if "host_program" in meta else args.host
    drives = ["--drive", "C=%s" % host_drive]
    for letter, folder in meta.get("host_drives", {}).items():
        drives += ["--drive", "%s=%s" % (letter, folder)]
    host_cmd = [str(host_program), "--keys", str(key_file), "--screens", str(host_screens_file),
                "--card", meta["card"]] + drives + meta.get("host_options", []) + ["--"] + meta["args"].split()
    proc = subprocess.run(host_cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=120)
    return proc.returncode, proc.stdout, read_host_screens(host_screens_file)


def keyfeed_run(emu, meta, keys, args, dos_drive):
    """The case in DOSBox or DOSBox-X: KEYFEED.COM types the keys and takes the
    screens.  A DosRun, or a problem (text) when the run left nothing."""
    program = meta["program"]
    shutil.copy(args.dos_dir / program, dos_drive / program)
    shutil.copy(args.dos_dir / "KEYFEED.COM", dos_drive / "KEYFEED.COM")
    before_program, after_program = start_mode_commands(meta)
    if before_program:
        shutil.copy(args.dos_dir / START_MODE_PROGRAM, dos_drive / START_MODE_PROGRAM)
    start = start_command(program, meta.get("memory"), args, dos_drive)
    (dos_drive / "KEYS.BIN").write_bytes(b"".join(k.to_bytes(2, "little") for k in keys))
    batch = ["@echo off"] + meta["setup"]
    batch += ["attrib +r %s" % f.replace("/", "\\") for f in meta["readonly"]]
    batch += ["set %s=%s" % kv for kv in card_environment(meta).items()]
    batch += ["set %s=%s" % (k, v) for k, v in meta["env"].items()]
    if "COMSPEC" not in meta["env"]:
        batch.append("set COMSPEC=")
    # Standard output redirected on both sides: the headless host sends it to
    # its own standard output rather than onto the screen.
    batch += ["KEYFEED KEYS.BIN"] + before_program + ["%s %s > STDOUT.TXT" % (start, meta["args"]),
                                                     "KEYFEED /D SCREENS.BIN"] + after_program
    if meta["readonly"]:
        batch.append("attrib *.* > ATTRS.TXT")
    (dos_drive / "RUN.BAT").write_bytes(("\r\n".join(batch) + "\r\n").encode())
    log = emu.run(dos_drive, ["call RUN.BAT"], dos_version=meta.get("dos_version"))
    snap_file = dos_drive / "SCREENS.BIN"
    if not snap_file.exists():
        return "%s run left no snapshots; its output:\n%s" % (emu.name, log)
    dos_screens, info = read_dos_screens(snap_file)
    dos_stdout = (dos_drive / "STDOUT.TXT").read_bytes()
    attrs = dos_drive / "ATTRS.TXT"
    dos_ro = dos_readonly(attrs.read_text(errors="replace")) if attrs.exists() else set()
    info["start_mode_reports"] = {f: (dos_drive / f).read_bytes() for f in (START_REPORT, END_REPORT)
                                  if (dos_drive / f).exists()}
    for f in HARNESS_FILES | {program}:
        if (dos_drive / f).exists():
            (dos_drive / f).unlink()
    # No DOSBox has pc-testdev: KXCARD.COM's card gives its interrupt by a
    # software INT there (simcard.cpp).
    notes = ["the card's interrupt by software INT"] if program == "KXCARD.COM" else []
    return DosRun(dos_screens, info, dos_stdout, dos_ro, notes=notes)


def run_case(name, meta, args, emu, work):
    """Runs one case on the host and in the emulator; the problems found, or []."""
    keys = parse_key_script(meta["script"])
    case_dir = work / name
    shutil.rmtree(case_dir, ignore_errors=True)
    host_drive = case_dir / "host_c"
    dos_drive = case_dir / "dos_c"
    for d in (host_drive, dos_drive):
        make_drive(d, meta)
    before = snapshot_tree(host_drive)
    for fname in meta["readonly"]:
        (host_drive / fname).chmod(0o444)
    host_status, host_stdout, host_screens = host_run(meta, args, case_dir, host_drive)
    dos = emu.run_keys(meta, keys, args, dos_drive)
    if not isinstance(dos, DosRun):
        return [dos]
    problems = compare_runs(meta, keys, emu, before, (host_status, host_stdout, host_screens, host_drive),
                            dos, dos_drive)
    return Findings(problems + dos.problems, dos.notes)


def compare_runs(meta, keys, emu, before, host, dos, dos_drive):
    """The problems of a DOS run against the host's run of the same case:
    screens cell for cell, standard output, key use and the drives' files
    (`before` is the drive as both runs got it)."""
    host_status, host_stdout_raw, host_screens, host_drive = host
    dos_screens, info, dos_stdout, dos_ro = dos.screens, dos.info, dos.stdout, dos.readonly
    problems = []
    refused = meta.get("refused", False)
    host_stdout = host_stdout_raw.replace(b"\r\n", b"\n")
    if not refused and host_stdout != dos_stdout.replace(b"\r\n", b"\n"):
        problems.append("standard output: host %r, DOS %r" % (host_stdout_raw, dos_stdout))
    if "expect_stdout" in meta and dos_stdout.replace(b"\r\n", b"\n") != (meta["expect_stdout"] + "\n").encode():
        problems.append("standard output %r, expected %r" % (dos_stdout, meta["expect_stdout"]))
    host_exhausted = host_status == 3
    if refused and info["exhausted"]:
        problems.append("the key script was used up")
    if not refused and host_exhausted != info["exhausted"]:
        problems.append("key script used up: host %s, DOS %s" % (host_exhausted, info["exhausted"]))
    if info["keys_used"] != len(keys) and not info["exhausted"]:
        problems.append("DOS used %d of %d keys" % (info["keys_used"], len(keys)))
    problems += start_mode_problems(meta, info.get("start_mode_reports", {}))

    compared = list(zip(host_screens, dos_screens))
    if refused:
        # The host takes the file; DOS must refuse it with the error box in
        # place of the confirmation box, never after it, and up to there the
        # runs are the same.
        at = next((n for n, ds in enumerate(dos_screens) if any(ERROR_TEXT in row for row in ds.text)),
                  None)
        if at is None:
            problems.append("no screen shows %r" % ERROR_TEXT)
            at = 0
        elif at >= len(host_screens) or not any(CONFIRMATION_TEXT in row for row in host_screens[at][0].text):
            problems.append("the error box is not where the host shows the confirmation box")
        if any(CONFIRMATION_TEXT in row for ds in dos_screens for row in ds.text):
            problems.append("DOS showed the confirmation box")
        compared = compared[:at]
    elif len(host_screens) != len(dos_screens):
        problems.append("host wrote %d screens, %s %d" % (len(host_screens), emu.name, len(dos_screens)))
    for n, (hs, ds) in enumerate(compared):
        d = diff_screens(hs[0], ds)
        if d:
            problems.append("screen %d%s:\n%s" % (n, " (exit)" if hs[1] else "", "\n".join(d)))

    dos_after = snapshot_tree(dos_drive)
    if refused:
        if dos_after != before:
            problems.append("the drive changed: %s" % sorted(set(dos_after.items()) ^ set(before.items())))
        return problems
    host_after = snapshot_tree(host_drive)
    if host_after != dos_after:
        for f in sorted(set(host_after) | set(dos_after)):
            if host_after.get(f) != dos_after.get(f):
                problems.append("file %s: host %r, DOS %r" % (f, host_after.get(f), dos_after.get(f)))
    if meta["readonly"]:
        host_ro = host_readonly(host_drive)
        if host_ro != dos_ro:
            problems.append("read-only files: host %s, DOS %s" % (sorted(host_ro), sorted(dos_ro)))
        if dos_ro:
            problems.append("read-only after the save: %s" % sorted(dos_ro))
    expect = meta.get("expect_files")
    if expect == "unchanged" and host_after != before:
        problems.append("the drive changed: %s" % sorted(set(host_after.items()) ^ set(before.items())))
    if expect == "edited":
        changed = {f for f in set(host_after) | set(before) if host_after.get(f) != before.get(f)}
        allowed = {"AUTOEXEC.BAT", "AUTOEXEC.B~K", meta.get("config_file", "KORIMUND/ZENTROVA.CFG")}
        if "AUTOEXEC.BAT" not in changed or not changed <= allowed:
            problems.append("changed files: %s" % sorted(changed))
        if "AUTOEXEC.BAT" in before and host_after.get("AUTOEXEC.B~K") != before.get("AUTOEXEC.BAT"):
            problems.append("the backup is not the previous AUTOEXEC.BAT")
        line = meta.get("expect_line")
        if line and line.encode() + b"\r\n" not in host_after.get("AUTOEXEC.BAT", b""):
            problems.append("AUTOEXEC.BAT lacks the line %r" % line)
        want = meta.get("expect_text")
        if want is not None and host_after.get("AUTOEXEC.BAT") != want:
            problems.append("AUTOEXEC.BAT is %r, expected %r" % (host_after.get("AUTOEXEC.BAT"), want))
    return problems


def run_all(jobs, count):
    """Runs (name, function) pairs, `count` at a time; prints each outcome in order and
    the summary line.  A function gives a list of problems, or None when it does not
    apply."""
    passed = failed = skipped = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, count)) as pool:
        futures = [(name, pool.submit(fn)) for name, fn in jobs]
        for name, future in futures:
            try:
                problems = future.result()
            except Exception as e:  # a harness failure fails the case, with its cause
                problems = ["%s: %s" % (type(e).__name__, e)]
            notes = getattr(problems, "notes", None)
            said = "%s (%s)" % (name, "; ".join(notes)) if notes else name
            if problems is None:
                skipped += 1
                print("skip %s" % name)
            elif problems:
                failed += 1
                print("FAIL %s\n%s" % (said, "\n".join(problems)), flush=True)
            else:
                passed += 1
                print("ok %s" % said, flush=True)
    print("%d passed, %d failed, %d skipped" % (passed, failed, skipped))
    return 1 if failed or not passed else 0


def work_folder(args):
    return Path(args.keep) if args.keep else Path(tempfile.mkdtemp(prefix="kxdos-"))


def done_with(args, work):
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)


def cmd_screens(args, emu):
    work = work_folder(args)

    def job(name, meta):
        if emu.name not in meta.get("emulator", emu.name).split():
            return None
        return run_case(name, meta, args, emu, work)

    status = run_all(case_jobs(args, job), args.jobs)
    done_with(args, work)
    return status


def case_jobs(args, job):
    """(name, function) pairs of every case of tests/dos/cases (those --case
    names), for run_all: the function calls job(name, meta).  A case with
    start_mode lines runs once as it is and once from each of those modes,
    under its name with the mode's after it."""
    cases = sorted((HERE / "cases").glob("*.keys"))
    if args.case:
        cases = [c for c in cases if c.stem in args.case]
    jobs = []
    for path in cases:
        meta = read_case(path)
        variants = [(path.stem, meta)]
        for mode in meta.get("start_modes", []):
            variants.append(("%s_from_%s" % (path.stem, mode.replace(" ", "_")), dict(meta, start_mode=mode)))
        for name, variant in variants:
            jobs.append((name, (lambda n=name, m=variant: job(n, m))))
    return jobs


# ---- the largest start-up file ----------------------------------------------------

# The run of file_edit.keys on KXCARD.COM, whose card answers, up to the file.
EDIT_RUN = {"program": "KXCARD.COM", "card": "base=2AD6", "args": "C:\\KORIMUND",
            "env": {"COMSPEC": "C:\\COMMAND.COM"}, "readonly": [], "setup": [],
            "script": "Enter " * 8 + "\n"}
SETTING = b"SET KORIMUNDX=C:\\KORIMUND A2AD6 I10"

# Every shape of edit: the file's own lines (padded in front to the size) and
# the text the edit makes of them.  Each file the save writes is larger but
# one: a changed value of the same length, in CR LF lines.  Its twin in LF
# lines grows by the CR the save puts before each LF.
SHAPES = [
    ("replace", b"@ECHO OFF\r\nSET KORIMUNDX=C:\\OLD A300 I5\r\nPROMPT $P$G\r\n",
     b"@ECHO OFF\r\n" + SETTING + b"\r\nPROMPT $P$G\r\n"),
    ("replace_same_length", b"@ECHO OFF\r\nSET KORIMUNDX=C:\\KORIMUND A0300 I10\r\nPROMPT $P$G\r\n",
     b"@ECHO OFF\r\n" + SETTING + b"\r\nPROMPT $P$G\r\n"),
    ("replace_same_length_lf", b"@ECHO OFF\nSET KORIMUNDX=C:\\KORIMUND A0300 I10\nPROMPT $P$G\n",
     b"@ECHO OFF\r\n" + SETTING + b"\r\nPROMPT $P$G\r\n"),
    ("after_last_set_without_line_end", b"@ECHO OFF\r\nSET PATH=C:\\DOS",
     b"@ECHO OFF\r\nSET PATH=C:\\DOS\r\n" + SETTING + b"\r\n"),
    ("after_set_with_line_end", b"@ECHO OFF\r\nSET PATH=C:\\DOS\r\nPROMPT $P$G\r\n",
     b"@ECHO OFF\r\nSET PATH=C:\\DOS\r\n" + SETTING + b"\r\nPROMPT $P$G\r\n"),
    ("at_start_without_set", b"@ECHO OFF\r\nPROMPT $P$G\r\n",
     SETTING + b"\r\n@ECHO OFF\r\nPROMPT $P$G\r\n"),
]
assert len(SHAPES[1][1]) == len(SHAPES[1][2]), "the same-length value is as long as the setting"


def edited_file(shape, content, edited, pad):
    """The file the save writes for the shape's file padded with `pad` in front."""
    # The insertion at the start goes before the padding too.
    return SETTING + b"\r\n" + pad + content if shape == "at_start_without_set" else pad + edited


def limit_cases(largest):
    """(shape, size, file, what the run does) for every shape: the largest file
    whose edit the next run still takes ("saved"), the file one byte larger and
    the file of the largest size, whose edits would be over it ("over"), and
    one byte more than the load takes ("over_load")."""
    cases = []
    for shape, content, edited in SHAPES:
        growth = len(edited_file(shape, content, edited, b"")) - len(content)
        sizes = {largest - growth: "saved", largest - growth + 1: "over", largest: "over",
                 largest + 1: "over_load"}
        if growth == 0:
            sizes[largest] = "saved"
        for size, outcome in sorted(sizes.items()):
            cases.append((shape, size, padded_text_file(content, size), outcome))
    return cases


def limit_run(name, meta, outcome, args, emu, work):
    """One file of cmd_limits: the run, and after a save a second run on the
    drive the DOS run left, which must take the file and change nothing."""
    problems = run_case(name, meta, args, emu, work)
    if outcome != "saved" or problems:
        return problems
    dos_drive = work / name / "dos_c"
    again = dict(EDIT_RUN, files=snapshot_tree(dos_drive), expect_files="unchanged")
    return ["second run: %s" % p for p in run_case(name + "_again", again, args, emu, work)]


def cmd_limits(args, emu):
    limits = program_limits(args.dos_dir / EDIT_RUN["program"])
    program = program_limits(args.dos_dir / "KXSETENV.COM")
    largest = limits["largest_startup_file"]
    work = work_folder(args)
    jobs = [("same_model", lambda: [] if largest - limits["heap"] ==
             program["largest_startup_file"] - program["heap"] else
             ["KXCARD.COM and KXSETENV.COM count their largest start-up file differently"])]
    for shape, size, text, outcome in limit_cases(largest):
        meta = dict(EDIT_RUN, files={"AUTOEXEC.BAT": text, "KORIMUND/README.TXT": b"card files\r\n"})
        if outcome == "saved":
            meta["expect_files"] = "edited"
            content, edited = next((c, e) for s, c, e in SHAPES if s == shape)
            meta["expect_text"] = edited_file(shape, content, edited, text[:size - len(content)])
        else:
            # The host takes the file and saves it.  DOS refuses it, at the
            # load (one byte more than it takes) or before the confirmation
            # box (an edit over the limit): the error box comes where the
            # confirmation would, takes its Enter, and the drive is left as
            # it was.
            meta["refused"] = True
        label = {"saved": " (saved, loaded again)", "over": " (edit over the limit)",
                 "over_load": " (one byte more than the load takes)"}[outcome]
        name = "%s_%d%s" % (shape, size, label)
        jobs.append((name, (lambda n=name.split()[0], m=meta, o=outcome:
                            limit_run(n, m, o, args, emu, work))))
    status = run_all(jobs, args.jobs)
    done_with(args, work)
    return status


# ---- start-up guards ---------------------------------------------------------------

CPU_LINE = "This program needs an 80386 or later."
DOS_LINE = "This program needs DOS 3.3 or later."
MEMORY_LINE = "This program needs %d KiB of free memory."  # the build's memory_kib

# Processor, DOS version (set with VER SET, or as the engine sets it),
# memory (None: what DOS gives; a number: the paragraphs the program needs
# and that many more, given by LOWMEM.COM), and the line the program must
# end with (None: it runs as it does on the host).  The processor is
# refused first.
GUARDS = [
    ("cpu_8086", "8086", None, None, CPU_LINE),
    ("cpu_286", "286", None, None, CPU_LINE),
    ("cpu_8086_memory_short", "8086", None, -1, CPU_LINE),
    ("dos_2_11", "386", (2, 11), None, DOS_LINE),
    ("dos_3_00", "386", (3, 0), None, DOS_LINE),
    ("memory_short", "386", None, -1, MEMORY_LINE),
    ("dos_3_30", "386", (3, 30), None, None),
    ("dos_5_00", "386", (5, 0), None, None),
    ("memory_enough", "386", None, 0, None),
]


def memory_paragraphs(args, program, more):
    """The paragraphs `program` needs by the build's figures and `more`, or None."""
    if more is None:
        return None
    return program_limits(args.dos_dir / program)["memory"] // 16 + more


def refused_start(name, cputype, version, memory, line, args, emu, work):
    """The program started with switches that would have it edit at once, twice:
    output redirected, then onto a cleared screen, which SCRDUMP.COM takes; with
    `memory` paragraphs when that is not None."""
    meta = dict(EDIT_RUN, files={"AUTOEXEC.BAT": b"@ECHO OFF\r\nSET PATH=C:\\DOS\r\n",
                                 "KORIMUND/README.TXT": b"card files\r\n"})
    drive = work / name / "dos_c"
    shutil.rmtree(drive.parent, ignore_errors=True)
    make_drive(drive, meta)
    before = snapshot_tree(drive)
    shutil.copy(args.dos_dir / "KXSETENV.COM", drive / "KXSETENV.COM")
    shutil.copy(args.dos_dir / "SCRDUMP.COM", drive / "SCRDUMP.COM")
    command = start_command("KXSETENV.COM", memory, args, drive) + " C:\\KORIMUND /A2AD6 /I10"
    batch = ["@echo off", "set COMSPEC=C:\\COMMAND.COM", command + " > STDOUT.TXT", "set RC=0"]
    batch += ["if errorlevel %d set RC=%d" % (n, n) for n in (1, 2, 3, 4)]
    batch += ["echo RC %RC% > RC.TXT", "cls", command, "SCRDUMP"]
    (drive / "RUN.BAT").write_bytes(("\r\n".join(batch) + "\r\n").encode())
    log = emu.run(drive, ["call RUN.BAT"], cputype=cputype, timeout=60, dos_version=version)
    problems = []
    out = drive / "STDOUT.TXT"
    if not out.exists() or not (drive / "SCREEN.BIN").exists():
        return ["the run did not end; %s said:\n%s" % (emu.name, log)]
    if out.read_bytes() != (line + "\r\n").encode():
        problems.append("standard output %r, expected %r" % (out.read_bytes(), line))
    rc = (drive / "RC.TXT").read_text(errors="replace").split()
    if rc[1:2] != ["1"]:
        problems.append("exit status %s, expected 1" % rc[1:2])
    screen = (drive / "SCREEN.BIN").read_bytes()
    rows = [bytes(screen[(r * 80 + c) * 2] for c in range(80)).decode("cp437").rstrip()
            for r in range(25)]
    attrs = set(screen[1:4000:2])
    if rows[0] != line or any(rows[1:]) or attrs != {0x07}:
        problems.append("the screen is not the line alone on a cleared screen:\n  %s\n  attributes %s"
                        % ("\n  ".join(r for r in rows if r), sorted(attrs)))
    after = snapshot_tree(drive, HARNESS_FILES | {"KXSETENV.COM"})
    if after != before:
        problems.append("the drive changed: %s" % sorted(set(after.items()) ^ set(before.items())))
    return problems


def cmd_guards(args, emu):
    work = work_folder(args)
    edit_case = read_case(HERE / "cases" / "file_edit.keys")
    jobs = []
    for name, cputype, version, more, line in GUARDS:
        if cputype not in emu.cpus:
            jobs.append((name, lambda: None))
        elif line:
            if line == MEMORY_LINE:
                line %= program_limits(args.dos_dir / "KXSETENV.COM")["memory_kib"]
            memory = memory_paragraphs(args, "KXSETENV.COM", more)
            jobs.append((name, (lambda n=name, c=cputype, v=version, m=memory, l=line:
                                refused_start(n, c, v, m, l, args, emu, work))))
        else:
            meta = dict(edit_case, dos_version=version,
                        memory=memory_paragraphs(args, edit_case["program"], more))
            jobs.append((name, (lambda n=name, m=meta: run_case(n, m, args, emu, work))))
    status = run_all(jobs, args.jobs)
    done_with(args, work)
    return status


# ---- runtime and ports ------------------------------------------------------------

def cmd_runtime(args, emu):
    with tempfile.TemporaryDirectory(prefix="kxdos-") as tmp:
        drive = Path(tmp) / "c"
        (drive / "SUBDIR").mkdir(parents=True)
        shutil.copy(args.dos_dir / "RTEST.COM", drive / "RTEST.COM")
        log = emu.run(drive, ["set KXTESTVAR=C:\\KORIMUND A2AD6 I10",
                              "RTEST.COM ONE /A2AD6   c:\\x > OUT.TXT"])
        out = drive / "OUT.TXT"
        if not out.exists():
            print("RTEST.COM wrote nothing; %s said:\n%s" % (emu.name, log))
            return 1
        text = out.read_text(errors="replace").replace("\r\n", "\n")
        print(text, end="")
        last = text.strip().splitlines()[-1] if text.strip() else ""
        return 0 if last.endswith("passed, 0 failed") else 1


# The seam's port functions, the only code that may hold a port instruction.
PORT_FUNCTIONS = ("port_out8(", "port_out16(", "port_in8(")
PORT_INSTRUCTION = re.compile(r"^(?:(?:rep\w*|data16|addr32)\s+)*(in|out|ins[bwl]?|outs[bwl]?)\b")


def cmd_ports(args):
    elf = args.dos_dir / "KXSETENV.COM.elf"
    listing = subprocess.run([args.objdump, "-d", "-C", "-m", "i8086", str(elf)],
                             stdout=subprocess.PIPE, check=True, text=True).stdout
    function = None
    found, stray = 0, []
    for line in listing.splitlines():
        m = re.match(r"^[0-9a-f]+ <(.*)>:$", line)
        if m:
            function = m.group(1)
            continue
        fields = line.split("\t")
        if len(fields) >= 3 and PORT_INSTRUCTION.match(fields[2].strip()):
            if function and function.startswith(PORT_FUNCTIONS):
                found += 1
            else:
                stray.append("%s in %s" % (fields[2].strip(), function))
    for s in stray:
        print("FAIL a port instruction outside the seam's port functions: %s" % s)
    if found < len(PORT_FUNCTIONS):
        print("FAIL the port functions hold %d port instructions" % found)
    ok = not stray and found >= len(PORT_FUNCTIONS)
    print("%d passed, %d failed" % (1 if ok else 0, 0 if ok else 1))
    return 0 if ok else 1


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("mode", choices=["runtime", "screens", "limits", "guards", "ports"])
    ap.add_argument("--emulator", choices=sorted(EMULATORS), default="dosbox")
    ap.add_argument("--dos-dir", type=Path, required=True, help="folder of KXSETENV.COM and the test programs")
    ap.add_argument("--host", type=Path, help="the host build's kxsetenv")
    ap.add_argument("--objdump", default="objdump", help="objdump, for the ports check")
    ap.add_argument("--case", action="append", help="run only this case (repeatable)")
    ap.add_argument("--keep", help="keep the work folders here")
    ap.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1),
                    help="cases run at once")
    ap.add_argument("--install", action="store_true",
                    help="install the emulator (scripts/setup-dos-emulators.sh) when missing")
    args = ap.parse_args()
    if args.mode == "ports":
        return cmd_ports(args)
    emu = find_emulator(args.emulator, args.install)
    if not emu:
        if os.environ.get("CI"):
            print("%s is not installed, and CI must run it" % args.emulator)
            return 1
        print("%s is not installed: skipped" % args.emulator)
        return SKIP
    if args.mode == "runtime":
        return cmd_runtime(args, emu)
    if not args.host or not args.host.exists():
        print("no host build at %s" % args.host)
        return 1
    return {"screens": cmd_screens, "limits": cmd_limits, "guards": cmd_guards}[args.mode](args, emu)


if __name__ == "__main__":
    sys.exit(main())
