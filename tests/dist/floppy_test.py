#!/usr/bin/env python3
"""The DOS release disk that `ninja dist` makes: a 1.44 MB FAT12 image holding
README.TXT, KXSETENV.COM and KXSETENV.TXT as built, the zip of the same
files, and the image mounted in DOSBox as drive A:, where A:\\KXSETENV /?
shows the usage box exactly as the host build shows it.

  floppy_test.py --build DIR [--install-dosbox]

DOSBox is Debian's, headless (SDL_VIDEODRIVER=dummy); KEYFEED.COM, one of the
DOS test programs, types the keys and takes the screens, which are compared
with the host build's cell for cell.  Without DOSBox that case is skipped
(exit status 77 when nothing else failed)."""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
SKIP = 77
FILES = {"KXSETENV.COM": None, "KXSETENV.TXT": ROOT / "docs" / "KXSETENV.TXT",
         "README.TXT": ROOT / "docs" / "README.TXT"}


def check_image(image, expected):
    problems = []
    data = image.read_bytes()
    if len(data) != 1474560:
        return ["%s is %d bytes, not 1474560" % (image, len(data))]
    # The BIOS parameter block of a 3.5" high-density disk.
    bytes_per_sector, = struct.unpack_from("<H", data, 11)
    total_sectors, = struct.unpack_from("<H", data, 19)
    per_track, heads = struct.unpack_from("<HH", data, 24)
    fs_type = data[54:62]
    got = (bytes_per_sector, total_sectors, data[21], per_track, heads, fs_type, data[510:512])
    want = (512, 2880, 0xF0, 18, 2, b"FAT12   ", b"\x55\xAA")
    if got != want:
        problems.append("boot sector: %r, expected %r" % (got, want))
    env = dict(os.environ, MTOOLS_SKIP_CHECK="1")
    listing = subprocess.run(["mdir", "-b", "-i", str(image), "::/"], env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    names = sorted(line.strip().rsplit("/", 1)[-1].upper() for line in listing.stdout.splitlines()
                   if line.strip())
    if listing.returncode != 0 or names != sorted(expected):
        problems.append("mdir lists %r (status %d), expected %r"
                        % (names, listing.returncode, sorted(expected)))
    for name, content in expected.items():
        out = subprocess.run(["mtype", "-i", str(image), "::/" + name], env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if out.returncode != 0 or out.stdout != content:
            problems.append("%s on the disk differs from the build's (%d bytes, expected %d)"
                            % (name, len(out.stdout), len(content)))
    return problems


def check_zip(path, expected):
    with zipfile.ZipFile(path) as z:
        got = {i.filename: z.read(i) for i in z.infolist()}
    if got == expected:
        return []
    return ["%s holds %s, expected %s with the build's bytes"
            % (path.name, sorted(got), sorted(expected))]


# The PC's glyphs for 0x00-0x1F (0x00 shown blank) and 0x7F, as the host's
# snapshots write them; the rest is code page 437.
LOW_GLYPHS = " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"


def glyph(b):
    return LOW_GLYPHS[b] if b < 0x20 else "⌂" if b == 0x7F else bytes([b]).decode("cp437")


def read_keyfeed_screens(path):
    """KEYFEED.COM's snapshot file: "KXSNAP1", a count, keys used, then a
    record a screen (4000 bytes of cells, cursor position, cursor shape),
    each turned into the lines of a host snapshot."""
    data = path.read_bytes()
    if data[:7] != b"KXSNAP1":
        raise ValueError("%s is not a KEYFEED snapshot file" % path)
    count, keys_used = struct.unpack_from("<HH", data, 8)
    screens = []
    for n in range(count):
        rec = data[16 + n * 4006:16 + (n + 1) * 4006]
        text = ["".join(glyph(rec[(r * 80 + c) * 2]) for c in range(80)) for r in range(25)]
        attrs = ["".join("%02X" % rec[(r * 80 + c) * 2 + 1] for c in range(80)) for r in range(25)]
        pos, shape = struct.unpack_from("<HH", rec, 4000)
        start, end = shape >> 8, shape & 0xFF
        shown = not (start & 0x20) and (start & 0x1F) <= (end & 0x1F)
        screens.append(text + attrs + ["cursor %d %d %s" % (pos >> 8, pos & 0xFF,
                                                            "shown" if shown else "hidden")])
    return screens, keys_used


def read_host_screens(path):
    lines = path.read_text(encoding="utf-8").split("\n")
    return [lines[i + 1:i + 52] for i, line in enumerate(lines) if line.startswith("screen ")]


def find_dosbox(install):
    exe = shutil.which("dosbox")
    if exe or not install:
        return exe
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(["apt-get", "update", "-qq"], env=env, check=False)
    subprocess.run(["apt-get", "install", "-y", "-qq", "dosbox"], env=env, check=False)
    return shutil.which("dosbox")


def run_dosbox(dosbox, image, drive, commands):
    """The image as floppy drive A:, `drive` as C: and the current drive."""
    conf = drive.parent / "dosbox.conf"
    conf.write_text(
        "[sdl]\nfullscreen=false\n[dosbox]\nmachine=svga_s3\nmemsize=16\n"
        "[cpu]\ncore=normal\ncputype=386\ncycles=max\n"
        "[mixer]\nnosound=true\n[speaker]\npcspeaker=false\n"
        "[autoexec]\nimgmount a \"%s\" -t floppy\nmount c \"%s\"\nc:\n%s\nexit\n"
        % (image, drive, "\n".join(commands)))
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
               HOME=str(drive.parent))
    try:
        proc = subprocess.run([dosbox, "-conf", str(conf)], env=env, cwd=drive.parent,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    except subprocess.TimeoutExpired:
        return "DOSBox did not end in 120 s"
    return proc.stdout.decode(errors="replace")


def usage_in_dosbox(dosbox, image, dos_dir, host, work):
    """Runs A:\\KXSETENV /? from the mounted image and compares its screens
    with the host build's for the same key."""
    drive = work / "c"
    drive.mkdir(parents=True)
    shutil.copy(dos_dir / "KEYFEED.COM", drive / "KEYFEED.COM")
    (drive / "KEYS.BIN").write_bytes((0x1C0D).to_bytes(2, "little"))  # Enter: the box waits
    batch = ["@echo off", "set COMSPEC=", "KEYFEED KEYS.BIN", "A:\\KXSETENV /? > STDOUT.TXT",
             "KEYFEED /D SCREENS.BIN"]
    (drive / "RUN.BAT").write_bytes(("\r\n".join(batch) + "\r\n").encode())
    log = run_dosbox(dosbox, image, drive, ["call RUN.BAT"])
    snaps = drive / "SCREENS.BIN"
    if not snaps.exists():
        return ["DOSBox left no screens; its output:\n" + log]
    dos, keys_used = read_keyfeed_screens(snaps)

    (work / "keys.txt").write_text("Enter\n")
    env = {k: v for k, v in os.environ.items() if k not in ("KORIMUNDX", "COMSPEC")}
    subprocess.run([str(host), "--keys", str(work / "keys.txt"), "--screens",
                    str(work / "host.txt"), "--card", "none", "--drive", "C=%s" % drive,
                    "--", "/?"], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                   timeout=60)
    hosts = read_host_screens(work / "host.txt")

    problems = []
    if not dos or "* * *  Usage  * * *" not in "\n".join(dos[0][:25]):
        problems.append("DOSBox did not show the usage box first:\n%s"
                        % "\n".join(dos[0][:25] if dos else []))
    if keys_used != 1:
        problems.append("DOS used %d keys, not the one given" % keys_used)
    if len(hosts) != len(dos):
        problems.append("host wrote %d screens, DOSBox %d" % (len(hosts), len(dos)))
    for n, (h, d) in enumerate(zip(hosts, dos)):
        for line, (a, b) in enumerate(zip(h, d)):
            if a != b:
                problems.append("screen %d, line %d:\n  host: %s\n  dos:  %s" % (n + 1, line, a, b))
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", type=Path, required=True)
    ap.add_argument("--install-dosbox", action="store_true")
    args = ap.parse_args()
    build = args.build.resolve()
    dist, dos_dir = build / "dist", build / "dos"
    expected = {name: (path or dos_dir / name).read_bytes() for name, path in FILES.items()}

    problems = check_image(dist / "KXSETUP.IMG", expected)
    print("disk image: %s" % ("ok" if not problems else "FAIL"))
    zip_problems = check_zip(dist / "KXSETUP.ZIP", expected)
    print("zip: %s" % ("ok" if not zip_problems else "FAIL"))
    problems += zip_problems

    dosbox = find_dosbox(args.install_dosbox)
    skipped = False
    if not dosbox:
        print("dosbox is not installed: the DOSBox case is skipped")
        skipped = True
    else:
        with tempfile.TemporaryDirectory(prefix="kxdist-") as tmp:
            box = usage_in_dosbox(dosbox, dist / "KXSETUP.IMG", dos_dir, build / "kxsetenv",
                                  Path(tmp))
        print("A:\\KXSETENV /? in DOSBox: %s" % ("ok" if not box else "FAIL"))
        problems += box
    for p in problems:
        print(p)
    if problems:
        return 1
    return SKIP if skipped else 0


if __name__ == "__main__":
    sys.exit(main())
