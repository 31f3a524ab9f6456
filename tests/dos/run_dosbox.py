#!/usr/bin/env python3
"""Runs the DOS build in DOSBox, headless, and checks it.

  run_dosbox.py runtime --dos-dir build/dos
      RTEST.COM, the runtime's own checks, in DOSBox.
  run_dosbox.py screens --dos-dir build/dos --host build/kxsetenv [--case NAME]
      Every case of tests/dos/cases: the same key script on the host build
      and in DOSBox (KEYFEED.COM types the keys and takes the screens), the
      screens compared cell for cell, attributes and cursor included, and the
      drive folders compared file by file afterwards.

DOSBox is Debian's dosbox, run with SDL_VIDEODRIVER=dummy.  When it is
missing, --install-dosbox installs it with apt-get; otherwise the run is
skipped (exit status 77, which CTest is told means skipped)."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SKIP = 77
HERE = Path(__file__).resolve().parent

# ---- key scripts (the host's --keys format) --------------------------------

KEY_NAMES = {
    "enter": 0x1C0D, "esc": 0x011B, "up": 0x4800, "down": 0x5000, "left": 0x4B00,
    "right": 0x4D00, "home": 0x4700, "end": 0x4F00, "ins": 0x5200, "del": 0x5300,
    "backspace": 0x0E08, "tab": 0x0F09, "ctrlend": 0x7500, "space": 0x3920,
}

# Scan codes of the US keyboard for the printable characters; a shifted
# character has the scan code of its key.
_ROWS = [
    (0x02, "1234567890-=", "!@#$%^&*()_+"),
    (0x10, "qwertyuiop[]", "QWERTYUIOP{}"),
    (0x1E, "asdfghjkl;'`", 'ASDFGHJKL:"~'),
    (0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"),
]
SCAN = {" ": 0x39}
for start, plain, shifted in _ROWS:
    for i, (a, b) in enumerate(zip(plain, shifted)):
        SCAN[a] = SCAN[b] = start + i


def ascii_key(ch):
    return SCAN[ch] << 8 | ord(ch)


def parse_key_script(text):
    keys = []
    for lineno, line in enumerate(text.splitlines(), 1):
        i = 0
        while i < len(line):
            c = line[i]
            if c.isspace():
                i += 1
            elif c == "#":
                break
            elif c == '"':
                i += 1
                closed = False
                while i < len(line):
                    ch = line[i]
                    i += 1
                    if ch == '"':
                        closed = True
                        break
                    if ch == "\\":
                        if i < len(line) and line[i] in '\\"':
                            ch = line[i]
                            i += 1
                        else:
                            raise ValueError(f"line {lineno}: unknown escape")
                    keys.append(ascii_key(ch))
                if not closed:
                    raise ValueError(f"line {lineno}: text has no closing quote")
            else:
                j = i
                while j < len(line) and not line[j].isspace() and line[j] != "#":
                    j += 1
                word = line[i:j]
                i = j
                if word.lower() in KEY_NAMES:
                    keys.append(KEY_NAMES[word.lower()])
                elif word[:2].lower() == "0x" and len(word) > 2:
                    keys.append(int(word[2:], 16) & 0xFFFF)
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


# ---- DOSBox ------------------------------------------------------------------

def find_dosbox(install):
    exe = shutil.which("dosbox")
    if exe or not install:
        return exe
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(["apt-get", "update", "-qq"], env=env, check=False)
    subprocess.run(["apt-get", "install", "-y", "-qq", "dosbox"], env=env, check=False)
    return shutil.which("dosbox")


def run_dosbox(dosbox, drive, commands, timeout=120):
    """Runs the DOS commands with `drive` mounted as C: and the current drive."""
    conf = drive.parent / (drive.name + ".conf")
    conf.write_text(
        "[sdl]\nfullscreen=false\n[dosbox]\nmachine=svga_s3\nmemsize=16\n"
        "[cpu]\ncore=normal\ncputype=386\ncycles=max\n"
        "[mixer]\nnosound=true\n[speaker]\npcspeaker=false\n"
        "[autoexec]\nmount c \"%s\"\nc:\n%s\nexit\n" % (drive, "\n".join(commands)))
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.setdefault("HOME", str(drive.parent))
    proc = subprocess.run([dosbox, "-conf", str(conf)], env=env, cwd=drive.parent,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
    return proc.stdout.decode(errors="replace")


# ---- cases --------------------------------------------------------------------

def read_case(path):
    """A case file: '#!' header lines, then the key script.  Headers: args, env NAME=VALUE,
    program (the .COM, default KXSETENV.COM), host_program (a host test program in the DOS
    build folder instead of --host), card (the host's --card), file NAME CONTENT (escapes
    allowed), expect_files unchanged|edited, expect_line, expect_stdout."""
    meta = {"args": "", "env": {}, "program": "KXSETENV.COM", "card": "none", "files": {}}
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
            else:
                meta[key] = value
        else:
            script.append(line)
    meta["script"] = "\n".join(script) + "\n"
    return meta


def snapshot_tree(folder):
    return {p.relative_to(folder).as_posix().upper(): p.read_bytes()
            for p in sorted(folder.rglob("*")) if p.is_file()}


def program_limits(com):
    """The numbers the build wrote beside a .COM (size, heap, largest_startup_file)."""
    text = Path(str(com) + ".limits").read_text()
    return {k: int(v) for k, _, v in (l.partition("=") for l in text.split()) if v}


def padded_text_file(content, size):
    """`content` (CR LF lines) made exactly `size` bytes long by REM lines at its end."""
    out = bytearray(content)
    while len(out) + 80 < size:
        out += b"REM " + b"-" * 74 + b"\r\n"
    rest = size - len(out)
    if rest < 6:
        raise ValueError("cannot pad to %d bytes" % size)
    out += b"REM" + b"-" * (rest - 5) + b"\r\n"
    return bytes(out)


def run_case(name, meta, args, dosbox, work):
    keys = parse_key_script(meta["script"])
    if "pad_to_largest" in meta:
        # The file named is made exactly as long as the program says it takes.
        largest = program_limits(args.dos_dir / meta["program"])["largest_startup_file"]
        fname = meta["pad_to_largest"]
        meta["files"][fname] = padded_text_file(meta["files"][fname], largest)
    case_dir = work / name
    shutil.rmtree(case_dir, ignore_errors=True)
    host_drive = case_dir / "host_c"
    dos_drive = case_dir / "dos_c"
    for d in (host_drive, dos_drive):
        d.mkdir(parents=True)
        for fname, content in meta["files"].items():
            p = d / fname
            p.parent.mkdir(parents=True, exist_ok=True)
            p.write_bytes(content)
    before = snapshot_tree(host_drive)

    # Host run.
    key_file = case_dir / "keys.txt"
    key_file.write_text(meta["script"])
    host_screens_file = case_dir / "host_screens.txt"
    env = {k: v for k, v in os.environ.items() if k not in ("KORIMUNDX", "COMSPEC")}
    env.update(meta["env"])
    host_program = args.dos_dir / meta["host_program"] if "host_program" in meta else args.host
    host_cmd = [str(host_program), "--keys", str(key_file), "--screens", str(host_screens_file),
                "--card", meta["card"], "--drive", "C=%s" % host_drive, "--"] + meta["args"].split()
    proc = subprocess.run(host_cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=120)
    host_status = proc.returncode
    host_screens = read_host_screens(host_screens_file)

    # DOSBox run: the same keys, typed by KEYFEED.COM.
    program = meta["program"]
    shutil.copy(args.dos_dir / program, dos_drive / program)
    shutil.copy(args.dos_dir / "KEYFEED.COM", dos_drive / "KEYFEED.COM")
    (dos_drive / "KEYS.BIN").write_bytes(b"".join(k.to_bytes(2, "little") for k in keys))
    batch = ["@echo off"]
    batch += ["set %s=%s" % (k, v) for k, v in meta["env"].items()]
    if "COMSPEC" not in meta["env"]:
        batch.append("set COMSPEC=")
    # Standard output redirected on both sides: the headless host sends it to
    # its own standard output rather than onto the screen.
    batch += ["KEYFEED KEYS.BIN", "%s %s > STDOUT.TXT" % (program, meta["args"]),
              "KEYFEED /D SCREENS.BIN"]
    (dos_drive / "RUN.BAT").write_bytes(("\r\n".join(batch) + "\r\n").encode())
    log = run_dosbox(dosbox, dos_drive, ["call RUN.BAT"])
    snap_file = dos_drive / "SCREENS.BIN"
    if not snap_file.exists():
        return ["DOSBox run left no snapshots; its output:\n" + log]
    dos_screens, info = read_dos_screens(snap_file)
    dos_stdout = (dos_drive / "STDOUT.TXT").read_bytes()
    for f in ("KEYS.BIN", "RUN.BAT", "SCREENS.BIN", "KEYFEED.COM", "STDOUT.TXT", program):
        (dos_drive / f).unlink()

    problems = []
    host_stdout = proc.stdout.replace(b"\r\n", b"\n")
    if host_stdout != dos_stdout.replace(b"\r\n", b"\n"):
        problems.append("standard output: host %r, DOS %r" % (proc.stdout, dos_stdout))
    if "expect_stdout" in meta and dos_stdout.replace(b"\r\n", b"\n") != (meta["expect_stdout"] + "\n").encode():
        problems.append("standard output %r, expected %r" % (dos_stdout, meta["expect_stdout"]))
    host_exhausted = host_status == 3
    if host_exhausted != info["exhausted"]:
        problems.append("key script used up: host %s, DOS %s" % (host_exhausted, info["exhausted"]))
    if info["keys_used"] != len(keys) and not info["exhausted"]:
        problems.append("DOS used %d of %d keys" % (info["keys_used"], len(keys)))
    if len(host_screens) != len(dos_screens):
        problems.append("host wrote %d screens, DOSBox %d" % (len(host_screens), len(dos_screens)))
    for n, (hs, ds) in enumerate(zip(host_screens, dos_screens)):
        d = diff_screens(hs[0], ds)
        if d:
            problems.append("screen %d%s:\n%s" % (n, " (exit)" if hs[1] else "", "\n".join(d)))

    host_after = snapshot_tree(host_drive)
    dos_after = snapshot_tree(dos_drive)
    if host_after != dos_after:
        for f in sorted(set(host_after) | set(dos_after)):
            if host_after.get(f) != dos_after.get(f):
                problems.append("file %s: host %r, DOS %r" % (f, host_after.get(f), dos_after.get(f)))
    expect = meta.get("expect_files")
    if expect == "unchanged" and host_after != before:
        problems.append("the drive changed: %s" % sorted(set(host_after.items()) ^ set(before.items())))
    if expect == "edited":
        changed = {f for f in set(host_after) | set(before) if host_after.get(f) != before.get(f)}
        allowed = {"AUTOEXEC.BAT", "AUTOEXEC.B~K", meta.get("config_file", "KORIMUND/ZENTROVA.CFG")}
        if "AUTOEXEC.BAT" not in changed or not changed <= allowed:
            problems.append("changed files: %s" % sorted(changed))
        if host_after.get("AUTOEXEC.B~K") != before.get("AUTOEXEC.BAT"):
            problems.append("the backup is not the previous AUTOEXEC.BAT")
        line = meta.get("expect_line")
        if line and line.encode() + b"\r\n" not in host_after.get("AUTOEXEC.BAT", b""):
            problems.append("AUTOEXEC.BAT lacks the line %r" % line)
    return problems


def cmd_screens(args):
    dosbox = find_dosbox(args.install_dosbox)
    if not dosbox:
        print("dosbox is not installed: skipped")
        return SKIP
    if not args.host.exists():
        print("no host build at %s" % args.host)
        return 1
    cases = sorted((HERE / "cases").glob("*.keys"))
    if args.case:
        cases = [c for c in cases if c.stem in args.case]
    work = Path(args.keep) if args.keep else Path(tempfile.mkdtemp(prefix="kxdos-"))
    passed = failed = 0
    for path in cases:
        meta = read_case(path)
        problems = run_case(path.stem, meta, args, dosbox, work)
        if problems:
            failed += 1
            print("FAIL %s\n%s" % (path.stem, "\n".join(problems)))
        else:
            passed += 1
            print("ok %s" % path.stem)
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed or not passed else 0


def cmd_runtime(args):
    dosbox = find_dosbox(args.install_dosbox)
    if not dosbox:
        print("dosbox is not installed: skipped")
        return SKIP
    with tempfile.TemporaryDirectory(prefix="kxdos-") as tmp:
        drive = Path(tmp) / "c"
        (drive / "SUBDIR").mkdir(parents=True)
        shutil.copy(args.dos_dir / "RTEST.COM", drive / "RTEST.COM")
        log = run_dosbox(dosbox, drive, ["set KXTESTVAR=C:\\KORIMUND A2AD6 I10",
                                         "RTEST.COM ONE /A2AD6   c:\\x > OUT.TXT"])
        out = drive / "OUT.TXT"
        if not out.exists():
            print("RTEST.COM wrote nothing; DOSBox said:\n" + log)
            return 1
        text = out.read_text(errors="replace").replace("\r\n", "\n")
        print(text, end="")
        last = text.strip().splitlines()[-1] if text.strip() else ""
        return 0 if last.endswith("passed, 0 failed") else 1


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("mode", choices=["runtime", "screens"])
    ap.add_argument("--dos-dir", type=Path, required=True, help="folder of KXSETENV.COM and the test programs")
    ap.add_argument("--host", type=Path, help="the host build's kxsetenv")
    ap.add_argument("--case", action="append", help="run only this case (repeatable)")
    ap.add_argument("--keep", help="keep the work folders here")
    ap.add_argument("--install-dosbox", action="store_true", help="apt-get install dosbox when missing")
    args = ap.parse_args()
    return cmd_runtime(args) if args.mode == "runtime" else cmd_screens(args)


if __name__ == "__main__":
    sys.exit(main())
