#!/usr/bin/env python3
"""Runs the DOS build on FreeDOS under QEMU, headless, and checks it.

  run_qemu.py runtime|screens|limits|guards --dos-dir build/dos --host build/kxsetenv
      The checks of run_dosbox.py, with FreeDOS as the engine: RTEST.COM;
      every case of tests/dos/cases compared with the host build cell for
      cell, in standard output and in the drive's files; the largest
      start-up file; the DOS version guard, with VERSION= in CONFIG.SYS
      (QEMU's oldest processor is a 486, so the processor guard stays
      DOSBox-X's).
  run_qemu.py disk_errors --dos-dir build/dos --host build/kxsetenv
      Real critical errors: the start-up file on a write-protected floppy,
      answered Abort, Retry once the floppy is writable, Retry while it is
      not; a floppy taken out at the confirmation box and put back before
      Retry.  The disk error box is compared with kx_cetest's for the same
      error.
  run_qemu.py power_cuts --dos-dir build/dos --host build/kxsetenv
      QEMU killed at each write of a save to a FAT16 disk: the disk checked
      by fsck.fat and mtools, then the same save run again there.
  run_qemu.py port_traces --dos-dir build/dos --host build/kxsetenv
      KXSETENV.COM itself, with no card, in every case that runs it: its
      port accesses, taken from QEMU's log, compared access by access with
      the host's --trace-ports for the same keys, as well as the screens.

The FreeDOS floppy is --floppy, else KX_FREEDOS_IMG, else FREEDOS.IMG in
shared/freedos beside the checkout; it is copied for every run.  When QEMU,
mtools or dosfstools are missing, --install runs
scripts/setup-dos-emulators.sh; a run that still lacks them, or the floppy,
is skipped (exit status 77), and fails under CI.  Every case boots its own
QEMU in a folder of its own, --jobs at a time."""

import argparse
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import freedos  # noqa: E402
import run_dosbox as dos  # noqa: E402


def read_shifted(path=dos.KEY_TABLE):
    """The characters of keys.def typed with Shift: each ROW's second string."""
    shifted = set()
    for line in path.read_text().splitlines():
        row = dos._ROW_LINE.match(line.strip())
        if row:
            shifted |= set(dos._c_string(row.group(3)))
    return shifted


KEYBOARD = (dos.SCAN, read_shifted())


class FreeDos:
    """FreeDOS 1.x kernel 2040 and FreeCOM on QEMU (a 486 under TCG): file
    attributes, CONFIG.SYS's VERSION=, real disks."""

    name = "freedos"
    # The guard rows of a processor the program runs on; QEMU has no 8086 or 286.
    cpus = ("386",)

    def __init__(self, floppy):
        self.floppy = Path(floppy)

    def run(self, drive, commands, cputype="386", timeout=120, dos_version=None):
        """Runs the DOS commands with the folder as drive C (the current drive),
        then puts the disk's files back into the folder.  Returns a log."""
        folder = drive.parent / (drive.name + ".qemu")
        folder.mkdir(parents=True, exist_ok=True)
        hd = freedos.make_hard_disk(folder / "C.IMG", drive)
        fl = freedos.make_floppy(folder / "A.IMG", self.floppy,
                                 ["@ECHO OFF", "C:", "A:\\MARK KXRUN"] + commands + freedos.batch_end(),
                                 version=dos_version)
        try:
            with freedos.Machine(folder, fl, hd) as m:
                freedos.run_batch(m, timeout)
                log = m.log_text()
        except freedos.RunFailed as e:
            log = "FreeDOS run failed: %s" % e
        freedos.get_tree(freedos.disk_spec(hd), drive)
        return log

    def program_floppy(self, image, meta, args, tracing=None):
        """Floppy A for a case's run: its batch file sets the environment,
        holds at boot (freedos.drive_checked reads the controllers there) and
        runs the program between MARK KXRUN and DONE.  The program runs from
        A:, so that C: holds the case's files alone, and its standard output
        goes to A:\\STDOUT.TXT.  With `tracing` (a PortTracing), its helpers
        run right before and after the program."""
        batch = ["@ECHO OFF", "C:"] + meta.get("setup", [])
        batch += ["SET %s=%s" % kv for kv in dos.card_environment(meta).items()]
        batch += ["SET %s=%s" % kv for kv in meta["env"].items()]
        if "COMSPEC" not in meta["env"]:
            batch.append("SET COMSPEC=")
        before_program, after_program = dos.start_mode_commands(meta, "A:\\")
        files = [args.dos_dir / meta["program"]]
        if before_program:
            files.append(args.dos_dir / dos.START_MODE_PROGRAM)
        if tracing:
            before_program, after_program = (before_program + tracing.before,
                                             tracing.after + after_program)
            files += tracing.files
        batch += freedos.BOOT_HOLD
        batch += ["A:\\MARK KXRUN"] + before_program
        batch += ["A:\\%s %s > A:\\STDOUT.TXT" % (meta["program"], meta["args"])] + after_program
        return freedos.make_floppy(image, self.floppy, batch + freedos.batch_end(),
                                   files, meta.get("dos_version"))

    def run_keys(self, meta, keys, args, dos_drive, tracing=None):
        folder = dos_drive.parent / "qemu"
        folder.mkdir(parents=True, exist_ok=True)
        hd = freedos.make_hard_disk(folder / "C.IMG", dos_drive, meta["readonly"])
        fl = self.program_floppy(folder / "A.IMG", meta, args, tracing)
        machine, steps = (tracing.machine, tracing.steps + list(keys)) if tracing else (freedos.Machine, keys)
        try:
            with machine(folder, fl, hd) as m:
                run, problems, notes = freedos.drive_checked(m, steps, KEYBOARD, meta["program"])
        except freedos.RunFailed as e:
            return "FreeDOS run failed: %s" % e
        if tracing:
            tracing.leave_out_pause(run)
        stdout = freedos.read_file(fl, "::/STDOUT.TXT") or b""
        spec = freedos.disk_spec(hd)
        readonly = freedos.read_only_files(spec)
        freedos.get_tree(spec, dos_drive)
        screens = [dos.Screen.from_record(r) for r in run.records]
        info = {"keys_used": run.keys_used, "keys": len(keys), "exhausted": run.exhausted,
                "start_mode_reports": {f: freedos.read_file(fl, "::/" + f)
                                       for f in (dos.START_REPORT, dos.END_REPORT)}}
        return dos.DosRun(screens, info, stdout, readonly, problems, notes)


# ---- KXSETENV.COM's own port accesses ------------------------------------------------
#
# DOSBox has no capture card, so every other case that touches the card runs
# KXCARD.COM, whose simulated card stands in front of the port functions.
# Here KXSETENV.COM itself runs every case that needs no card (the host runs
# it with --card none), and its port accesses on QEMU are compared with the
# host's --trace-ports, access by access.
#
# QEMU logs every access to a port or to device memory (trace events
# memory_region_ops_read and _write: absolute address, value, size) and the
# start of every block of code it runs (exec_tb, with its linear address;
# -d nochain makes it log each run of a block, not only the first one of a
# chain).  The events are switched on while KXTRON.COM, run right before the
# program, waits for its key, and the program's run lies between the two
# bytes that KXTRON.COM and KXTROFF.COM, run right after the program, write
# to TRACE_MARKER_PORT.  Between them, an access belongs to the block of code
# logged last before it (a block runs whole, and an interrupt is taken only
# between blocks), and these are left out:
#  - accesses made by code in the BIOS ROMs (the VGA BIOS at C000, the
#    system BIOS at F000): the BIOS's own port work inside the program's
#    video and keyboard calls and in the hardware interrupts, which the
#    host's BIOS, simulated, does without ports.  The DOS kernel and
#    COMMAND.COM, which run in RAM as the program does, make no port access
#    of their own here (they go through the BIOS); one that did would show
#    as a difference, so nothing of the program's is left out with them;
#  - accesses above the 64 KiB of port addresses: device memory, the text
#    screen's cells.
# An access of QEMU's log becomes a line of the host's trace format: a write
# of size 1 "out8", of size 2 "out16", a read of size 1 "in8" (any other size
# shows as itself, out32 or in16, and differs).  A 16-bit write to a port no
# device claims, as the card's ports here, is one access of size 2, as on the
# host; only a device whose registers are a byte wide would see two.  A port
# no device claims reads 0xFF on both.
#
# Two things of a trace are the machine's, not the program's, and both
# traces are compared without them:
#  - reads of the CRT status port (0x3DA, 0x3BA) with neither bit 0 nor 3
#    set: the program reads again until a write cannot show, and how many
#    reads that takes is the display's timing;
#  - bits 4 and 5 of port 0x61, the memory refresh toggle and timer 2's
#    output: read-only state of the moment that the speaker code reads and
#    writes back with the gate bits.

TRACE_MARKER_PORT = 0x4B58  # no device of QEMU's PC claims it; nothing else writes it
TRACE_START, TRACE_END = 0x53, 0x45  # "S", "E"
TRACE_EVENTS = ("memory_region_ops_read", "memory_region_ops_write", "exec_tb")
BIOS_ROMS = range(0xC0000, 0x100000)
PORT_SPACE = 0x10000
CRT_STATUS_PORTS = (0x3DA, 0x3BA)
CRT_STATUS_ANSWER = 0x09
SYSTEM_PORT, SYSTEM_PORT_STATE = 0x61, 0x30
TRACE_DIFFERENCES_SHOWN = 10

_MARKER_OUT = bytes.fromhex("BA%02X%02X" % (TRACE_MARKER_PORT & 0xFF, TRACE_MARKER_PORT >> 8))  # mov dx, port
TRACE_HELPERS = {
    "KXTRON.COM": bytes.fromhex(
        "31C0"      # xor ax, ax
        "CD16")     # int 16h          wait for the key typed once the trace is on
    + _MARKER_OUT + bytes([0xB0, TRACE_START]) + bytes.fromhex(  # mov al, TRACE_START
        "EE"        # out dx, al
        "CD20"),    # int 20h
    "KXTROFF.COM": _MARKER_OUT + bytes([0xB0, TRACE_END]) + bytes.fromhex("EE" "CD20"),
}


class PortTracing:
    """What a FreeDos.run_keys run needs to log the program's port accesses:
    the machine, the helpers around the program and the steps before its
    keys.  The log is `folder`/ports.log."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.folder.mkdir(parents=True, exist_ok=True)
        self.log = self.folder / "ports.log"
        self.files = []
        for name, code in TRACE_HELPERS.items():
            (self.folder / name).write_bytes(code)
            self.files.append(self.folder / name)
        self.before, self.after = ["A:\\KXTRON"], ["A:\\KXTROFF"]
        # At KXTRON.COM's wait: the events on, then its key.
        self.steps = [self.start, dos.KEY_NAMES["enter"]]
        log = self.log

        # The port events share the one trace file with the controllers'.
        class TracedMachine(freedos.Machine):
            def trace_file(self):
                return log

            def argv(self):
                return super().argv() + ["-d", "nochain"]

        self.machine = TracedMachine

    def start(self, machine):
        for event in TRACE_EVENTS:
            said = machine.qmp("human-monitor-command", **{"command-line": "trace-event %s on" % event})
            if said.strip():
                raise freedos.RunFailed("QEMU cannot trace %s: %s" % (event, said.strip()))

    @staticmethod
    def leave_out_pause(run):
        """The run's records and key count without KXTRON.COM's wait and key."""
        run.records = run.records[1:]
        run.keys_used -= 1

    def accesses(self):
        """The program's port accesses in the host's trace format."""
        return program_accesses(self.log.read_text(errors="replace").splitlines())


def program_accesses(log_lines):
    """The port accesses of the program in QEMU's log (see above), as lines of
    the host's trace format; RunFailed when the markers are not both there."""
    out = []
    pc = None
    inside = False
    markers = []
    for line in log_lines:
        if line.startswith("exec_tb "):
            pc = int(line.rsplit("pc=", 1)[1], 16)
            continue
        if not line.startswith("memory_region_ops_"):
            continue
        fields = line.split()
        # memory_region_ops_read cpu 0 mr 0x... addr 0x3da value 0x9 size 1 name 'vga'
        kind = fields[0][len("memory_region_ops_"):]
        addr, value, size = (int(fields[fields.index(k) + 1], 0) for k in ("addr", "value", "size"))
        value &= (1 << 8 * size) - 1
        if addr == TRACE_MARKER_PORT and kind == "write":
            markers.append(value)
            inside = value == TRACE_START
            continue
        if not inside or addr >= PORT_SPACE:
            continue
        if pc is None:
            raise freedos.RunFailed("an access before any block of code in QEMU's log")
        if pc in BIOS_ROMS:
            continue
        out.append("%s%d %04X %0*X" % ("in" if kind == "read" else "out", 8 * size, addr, 2 * size, value))
    if not log_lines:
        raise freedos.RunFailed("QEMU logged no trace event (it needs its log trace back end)")
    if markers != [TRACE_START, TRACE_END]:
        raise freedos.RunFailed("QEMU's log holds the markers %s, not the program's start and end"
                                % ["%02X" % m for m in markers])
    return out


def comparable_accesses(lines):
    """(access number, line) of a trace for the comparison: the lines with the
    machine's part left out (see above)."""
    out = []
    for n, line in enumerate(lines):
        kind, port, value = line.split()
        p, v = int(port, 16), int(value, 16)
        if kind == "in8" and p in CRT_STATUS_PORTS and not v & CRT_STATUS_ANSWER:
            continue
        if p == SYSTEM_PORT:
            line = "%s %s %02X" % (kind, port, v & ~SYSTEM_PORT_STATE & 0xFF)
        out.append((n, line))
    return out


def trace_problems(host, dos_trace):
    """The differences of two traces (lists of lines), the first ten shown."""
    a, b = comparable_accesses(host), comparable_accesses(dos_trace)
    shown = []
    for i in range(max(len(a), len(b))):
        x = a[i] if i < len(a) else (len(host), "nothing")
        y = b[i] if i < len(b) else (len(dos_trace), "nothing")
        if x[1] != y[1]:
            shown.append("  host access %d: %s; KXSETENV.COM on QEMU, access %d: %s" % (x[0], x[1], y[0], y[1]))
            if len(shown) == TRACE_DIFFERENCES_SHOWN:
                break
    if not shown:
        return []
    return ["port accesses: host %d (%d compared), QEMU %d (%d compared); the first differences:"
            % (len(host), len(a), len(dos_trace), len(b))] + shown


def port_trace_case(name, meta, args, engine, work):
    """One case on the host with its port trace and on QEMU with the
    program's; the problems of compare_runs and of the traces."""
    if (meta["program"] != "KXSETENV.COM" or meta["card"] != "none"
            or engine.name not in meta.get("emulator", engine.name).split()):
        return None
    keys = dos.parse_key_script(meta["script"])
    case_dir = work / name
    shutil.rmtree(case_dir, ignore_errors=True)
    host_drive, dos_drive = case_dir / "host_c", case_dir / "dos_c"
    for d in (host_drive, dos_drive):
        dos.make_drive(d, meta)
    before = dos.snapshot_tree(host_drive)
    host_trace = case_dir / "host_ports.txt"
    host = dos.host_run(dict(meta, host_options=["--trace-ports", str(host_trace)]), args, case_dir,
                        host_drive)
    tracing = PortTracing(case_dir / "trace")
    run = engine.run_keys(meta, keys, args, dos_drive, tracing)
    if not isinstance(run, dos.DosRun):
        return [run]
    problems = dos.compare_runs(meta, keys, engine, before, host + (host_drive,), run, dos_drive)
    try:
        accesses = tracing.accesses()
    except freedos.RunFailed as e:
        return problems + [str(e)]
    # Kept beside the host's for a look at a failure; the log itself is large.
    (case_dir / "qemu_ports.txt").write_text("".join(a + "\n" for a in accesses))
    tracing.log.unlink()
    return problems + trace_problems(host_trace.read_text().splitlines(), accesses)


def cmd_port_traces(args, engine):
    work = dos.work_folder(args)
    status = dos.run_all(dos.case_jobs(args, lambda n, m: port_trace_case(n, m, args, engine, work)),
                         args.jobs)
    dos.done_with(args, work)
    return status


# ---- real disk errors ----------------------------------------------------------------

# The run of every disk error case: KXCARD.COM with its card at 2AD6 and the
# install path on C:, COMSPEC on floppy drive B, which holds the start-up file.
FLOPPY_RUN = {"program": "KXCARD.COM", "card": "base=2AD6", "args": "C:\\KORIMUND",
              "env": {"COMSPEC": "B:\\COMMAND.COM"}, "readonly": [],
              "files": {"KORIMUND/README.TXT": b"card files\r\n"}}
FLOPPY_FILES = {"AUTOEXEC.BAT": b"@ECHO OFF\r\nSET PATH=C:\\DOS\r\n"}
ENTER = dos.KEY_NAMES["enter"]
# Keys up to the confirmation box, whose Enter starts the save.
KEYS_TO_CONFIRMATION = 7

# The disk error box's twin comes from kx_cetest raising the same error:
# flags with retry allowed for drive B, and the error code.
TWIN_AX = "1A01"
WRITE_PROTECTED, GENERAL_FAILURE = "0000", "000C"


def make_writable(machine):
    machine.set_floppy_b(writable=True)


def take_out(machine):
    machine.eject_floppy_b()


def put_back(machine):
    machine.set_floppy_b(writable=True)


# name, the floppy write-protected at the start, what the save ends with
# ("saved": as on the host; "refused": the access error box and nothing
# changed), and the waits from the confirmation box on: what the screen must
# be ("host": the host run's next screen; an error code: the disk error box
# of kx_cetest for it), what is done to the floppy, the key typed.
DISK_ERRORS = [
    ("abort", True, "refused",
     [("host", [], ENTER), (WRITE_PROTECTED, [], "a"), ("host", [], ENTER)]),
    ("retry_once_writable", True, "saved",
     [("host", [], ENTER), (WRITE_PROTECTED, [make_writable], "r")]),
    ("retry_still_protected", True, "refused",
     [("host", [], ENTER), (WRITE_PROTECTED, [], "R"), (WRITE_PROTECTED, [], "a"), ("host", [], ENTER)]),
    ("taken_out_at_confirmation", False, "saved",
     [("host", [take_out], ENTER), (GENERAL_FAILURE, [put_back], "r")]),
]

# Rows between the banner and the work area, where the run's summary of its
# settings stays under the disk error box; kx_cetest has none.
SUMMARY_ROWS = range(4, 8)


def twin_view(screen, twin):
    """The screen with the summary rows of the twin, so that only the banner,
    the work area and the cursor are compared; a hidden cursor stands where
    the drawing before the box left it, which is no part of the box."""
    text = [twin.text[r] if r in SUMMARY_ROWS else row for r, row in enumerate(screen.text)]
    attrs = [twin.attrs[r] if r in SUMMARY_ROWS else row for r, row in enumerate(screen.attrs)]
    hidden = screen.cursor.endswith(" hidden") and twin.cursor.endswith(" hidden")
    return dos.Screen(text, attrs, twin.cursor if hidden else screen.cursor)


def twin_box(code, key, args, work):
    """kx_cetest's screen for the disk error `code` on drive B."""
    meta = {"host_program": "kx_cetest", "args": "%s %s" % (TWIN_AX, code), "card": "none", "env": {},
            "script": '"%s"\n' % key}
    folder = work / ("twin_%s_%s" % (code, key))
    drive = folder / "c"
    drive.mkdir(parents=True, exist_ok=True)
    status, stdout, screens = dos.host_run(meta, args, folder, drive)
    if status != 0 or not screens:
        raise RuntimeError("kx_cetest %s ended with status %d" % (meta["args"], status))
    return screens[0][0]


def floppy_image(path, files):
    """A 1.44 MB FAT12 floppy image holding the files."""
    if path.exists():
        path.unlink()
    subprocess.run([freedos.tool("mkfs.fat"), "-C", "-i", "4B584442", str(path), "1440"],
                   check=True, stdout=subprocess.DEVNULL)
    folder = path.parent / "floppy_files"
    dos.make_drive(folder, {"files": files})
    freedos.put_tree(str(path), folder)
    return path


def disk_error_case(name, protected, outcome, waits, args, engine, work):
    case = freedos.work_dir(work, name)
    steps = [ENTER] * KEYS_TO_CONFIRMATION
    for _, actions, key in waits:
        steps += actions + [key if isinstance(key, int) else dos.ascii_key(key)]

    # The host's run: the same keys where the save works; where DOS's save
    # fails, a folder in the place of the new file makes the host's fail
    # too, and the screens after a failed save do not depend on its cause.
    host_c, host_b = case / "host_c", case / "host_b"
    dos.make_drive(host_c, FLOPPY_RUN)
    dos.make_drive(host_b, {"files": FLOPPY_FILES})
    if outcome == "refused":
        (host_b / "AUTOEXEC.N~K").mkdir()
    count = KEYS_TO_CONFIRMATION + sum(1 for source, _, _ in waits if source == "host")
    meta = dict(FLOPPY_RUN, script="Enter\n" * count, host_drives={"B": host_b})
    host_status, host_stdout, host_screens = dos.host_run(meta, args, case, host_c)

    # FreeDOS's run, floppy drive B holding the start-up file.
    c_before, b_before = case / "dos_c", case / "dos_b"
    dos.make_drive(c_before, FLOPPY_RUN)
    dos.make_drive(b_before, {"files": FLOPPY_FILES})
    machine_dir = case / "qemu"
    machine_dir.mkdir()
    hd = freedos.make_hard_disk(machine_dir / "C.IMG", c_before)
    fb = floppy_image(machine_dir / "B.IMG", FLOPPY_FILES)
    fa = engine.program_floppy(machine_dir / "A.IMG", FLOPPY_RUN, args)
    try:
        with freedos.Machine(machine_dir, fa, hd, floppy_b=fb, b_readonly=protected) as m:
            run, problems, _ = freedos.drive_checked(m, steps, KEYBOARD, FLOPPY_RUN["program"])
    except freedos.RunFailed as e:
        return ["FreeDOS run failed: %s" % e]

    if run.exhausted:
        problems.append("the program wanted a key after its %d" % run.keys_used)
    if host_status != 0:
        problems.append("the host ended with status %d" % host_status)
    screens = [dos.Screen.from_record(r) for r in run.records]
    expected = ["host"] * KEYS_TO_CONFIRMATION + [source for source, _, _ in waits] + ["host"]
    if len(screens) != len(expected):
        problems.append("%d screens, expected %d" % (len(screens), len(expected)))
    answers = [key for _, _, key in waits]
    host_iter = iter(host_screens)
    for n, (source, screen) in enumerate(zip(expected, screens)):
        if source == "host":
            want, _ = next(host_iter, (None, None))
            d = dos.diff_screens(want, screen) if want else ["  the host has no such screen"]
        else:
            twin = twin_box(source, answers[n - KEYS_TO_CONFIRMATION], args, case)
            d = dos.diff_screens(twin, twin_view(screen, twin))
            where = "the disk error box (kx_cetest %s %s)" % (TWIN_AX, source)
            d = ["  %s:" % where] + d if d else []
        if d:
            problems.append("screen %d:\n%s" % (n + 1, "\n".join(d)))
    stdout = freedos.read_file(fa, "::/STDOUT.TXT") or b""
    if stdout.replace(b"\r\n", b"\n") != host_stdout.replace(b"\r\n", b"\n"):
        problems.append("standard output: host %r, DOS %r" % (host_stdout, stdout))

    dos_c, dos_b = case / "after_c", case / "after_b"
    freedos.get_tree(freedos.disk_spec(hd), dos_c)
    freedos.get_tree(str(fb), dos_b)
    if outcome == "saved":
        wanted = {"C": dos.snapshot_tree(host_c), "B": dos.snapshot_tree(host_b)}
    else:
        wanted = {"C": dos.snapshot_tree(c_before), "B": dos.snapshot_tree(b_before)}
    for letter, folder in (("C", dos_c), ("B", dos_b)):
        got = dos.snapshot_tree(folder)
        for f in sorted(set(got) | set(wanted[letter])):
            if got.get(f) != wanted[letter].get(f):
                problems.append("%s:%s: expected %r, DOS %r" % (letter, f, wanted[letter].get(f), got.get(f)))
    return problems


def cmd_disk_errors(args, engine):
    work = dos.work_folder(args)
    jobs = [(name, (lambda c=case: disk_error_case(*c, args, engine, work)))
            for case in DISK_ERRORS for name in [case[0]]]
    status = dos.run_all(jobs, args.jobs)
    dos.done_with(args, work)
    return status


# ---- power cuts ----------------------------------------------------------------------
#
# The hard disk is served to QEMU by a CountingDisk, which sees every write.
# One whole save counts them (each is one sector: QEMU's IDE disk takes a
# PIO write a sector at a time); then, for every write n of the save, a run
# of its own is killed with SIGKILL the moment QEMU asks for write n, so the
# disk holds exactly the writes before it.  The disk changes only at those
# writes, so the cuts leave every state a power cut can leave, sectors
# being written whole (as disks write them); one more run is cut after the
# save.  Each disk is then checked: fsck.fat -n's findings (see below),
# AUTOEXEC.BAT old or new and whole, or between the renames the old text
# whole as AUTOEXEC.B~K and the new one as AUTOEXEC.N~K; ZENTROVA.CFG old or
# new, or between its renames old as ZENTROVA.O~K and new as ZENTROVA.N~K.
# Then FreeDOS boots again from that disk and the same save runs: it must end
# with the host's new files, the backup holding the text before the first
# run, and no .N~K or .O~K left.

# The save that is cut: KXCARD.COM edits C:\AUTOEXEC.BAT on the FAT16 hard
# disk and then replaces C:\KORIMUND\ZENTROVA.CFG, whose record is of the
# current version with another base address and bytes past it.
OLD_CONFIG = (b"Korimundaplex Configuration v1.1" + struct.pack("<H", 0x300)
              + bytes(n & 0xFF for n in range(1290)) + b"PAST THE RECORD")
POWER_RUN = {"program": "KXCARD.COM", "card": "base=2AD6", "args": "C:\\KORIMUND",
             "env": {"COMSPEC": "C:\\COMMAND.COM"}, "readonly": [],
             "files": {"AUTOEXEC.BAT": b"@ECHO OFF\r\nSET PATH=C:\\DOS\r\nPROMPT $P$G\r\n",
                       "KORIMUND/README.TXT": b"card files\r\n",
                       "KORIMUND/ZENTROVA.CFG": OLD_CONFIG},
             "script": "Enter\n" * (KEYS_TO_CONFIRMATION + 1)}
STARTUP, BACKUP, STARTUP_NEW = "AUTOEXEC.BAT", "AUTOEXEC.B~K", "AUTOEXEC.N~K"
CONFIG, CONFIG_OLD, CONFIG_NEW = ("KORIMUND/ZENTROVA.CFG", "KORIMUND/ZENTROVA.O~K",
                                  "KORIMUND/ZENTROVA.N~K")

# What fsck.fat -n finds on the disk after a cut, and why it is harmless.
# FreeDOS keeps the sectors it changes in its buffers and writes each back
# whole, one write a sector: a new file's directory entry (made, then given
# its first cluster and size when the file is committed), its data and its
# FAT entries, FAT 1 before FAT 2, in an order its buffers decide; a rename
# is one write of the directory sector; a delete writes the directory sector
# and then frees the file's clusters in FAT 1 and FAT 2.  A cut between two
# of these writes leaves, and fsck.fat reports:
#  - "FATs differ but appear to be intact. Using first FAT." (FAT 1 written,
#    FAT 2 not yet): DOS reads FAT 1 and keeps FAT 2 as its copy; fsck.fat
#    takes FAT 1 too, which is consistent;
#  - "Reclaimed N unused clusters": clusters marked used that no directory
#    entry reaches, those of a new file whose entry does not have them yet,
#    or of a deleted one not yet freed: lost space, no file's data;
#  - under a .N~K file alone (the new text or record being written),
#    "Contains a free cluster (N). Assuming EOF." and "File size is N bytes,
#    cluster chain length is 0 bytes": its entry was written before its FAT
#    entries.  The file it is to replace is untouched beside it, and the
#    next run deletes a .N~K that stands beside its file.
# Any other finding, or one of these under another file, fails the test.
FSCK_FINDINGS = [
    re.compile(r"FATs differ but appear to be intact\.$"),
    re.compile(r"Reclaimed \d+ unused clusters? \(\d+ bytes\)\.$"),
]
FSCK_NEW_FILE_FINDINGS = [
    re.compile(r"Contains a free cluster \(\d+\)\. Assuming EOF\.$"),
    re.compile(r"File size is \d+ bytes, cluster chain length is \d+ bytes\.$"),
    re.compile(r"Truncating file to \d+ bytes\.$"),
]
FSCK_DETAILS = [re.compile(r"Using first FAT\.$")]


def fsck(image, folder):
    """fsck.fat -n on the hard disk image's partition: its exit status and
    its findings, each a heading line with the indented lines under it."""
    part = folder / "partition.img"
    with open(image, "rb") as src, open(part, "wb") as dst:
        # A sparse copy: the disk is mostly unused.
        src.seek(freedos.PART_OFFSET)
        while True:
            chunk = src.read(1 << 16)
            if not chunk:
                break
            if chunk.count(0) == len(chunk):
                dst.seek(len(chunk), os.SEEK_CUR)
            else:
                dst.write(chunk)
        dst.truncate()
    proc = subprocess.run([freedos.tool("fsck.fat"), "-n", str(part)], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True)
    part.unlink()
    findings = []
    for line in proc.stdout.splitlines()[1:]:
        if (not line.strip() or line.startswith("%s:" % part)
                or line.startswith("Leaving filesystem unchanged")):
            continue
        if line.startswith(" ") and findings:
            findings[-1][1].append(line.strip())
        else:
            findings.append((line.strip(), []))
    return proc.returncode, findings


def harmless(finding):
    heading, details = finding
    if heading.startswith("/"):
        return heading.endswith(".N~K") and all(any(p.match(d) for p in FSCK_NEW_FILE_FINDINGS)
                                                 for d in details)
    return any(p.match(heading) for p in FSCK_FINDINGS) and all(
        any(p.match(d) for p in FSCK_DETAILS) for d in details)


def fsck_problems(image, folder, when):
    """Problems of fsck.fat's findings, and the findings as lines."""
    status, findings = fsck(image, folder)
    problems = ["fsck.fat %s: %s" % (when, " / ".join([h] + d)) for h, d in findings
                if not harmless((h, d))]
    if status not in (0, 1):
        problems.append("fsck.fat %s ended with status %d" % (when, status))
    return problems, [" / ".join([h] + d) for h, d in findings]


def disk_files(image):
    """The files of the hard disk image (None for one that cannot be read)."""
    return freedos.read_tree(freedos.disk_spec(image))[1]


def save_run(engine, args, folder, image, cut=None):
    """The run of POWER_RUN on the hard disk image, through a CountingDisk;
    with `cut` n, QEMU is killed when the save asks for its write n (from 0).
    The writes the save made, their places, and whether it was cut."""
    folder.mkdir(parents=True, exist_ok=True)
    fa = engine.program_floppy(folder / "A.IMG", POWER_RUN, args)
    disk = freedos.CountingDisk(image)
    before_save = []

    def confirm(machine):
        before_save.append(disk.writes)
        if cut is not None:
            disk.cut_at = disk.writes + cut

    steps = [ENTER] * KEYS_TO_CONFIRMATION + [confirm, ENTER]
    try:
        with freedos.Machine(folder, fa, hard_disk_nbd=disk) as m:
            try:
                run, problems, _ = freedos.drive_checked(m, steps, KEYBOARD, POWER_RUN["program"])
                if run.exhausted or run.status != 0:
                    raise freedos.RunFailed("the save did not end as on the host")
                if problems:
                    raise freedos.RunFailed("; ".join(problems))
            except (freedos.RunFailed, freedos.QmpError):
                if not disk.cut.is_set():
                    raise
    finally:
        disk.close()
    if disk.error:
        raise freedos.RunFailed("NBD: %s" % disk.error)
    if not before_save:
        raise freedos.RunFailed("the run never reached the confirmation box")
    return disk.written[before_save[0]:], disk.cut.is_set()


def state_of(files, name, kept, made, old, new):
    """Which of its states a file is in after a cut, in words."""
    if files.get(name) == old[name]:
        return "old" + (" (%s there)" % made.rsplit("/", 1)[-1] if made in files else "")
    if files.get(name) == new[name]:
        return "new"
    if name not in files and files.get(kept) == old[name] and files.get(made) == new[name]:
        return "between its renames"
    return "damaged"


def power_cut_case(cut, engine, args, work, old, new, report):
    """QEMU killed at the save's write `cut` (None: after the save); the disk
    checked; the save run again on it."""
    name = "after_the_save" if cut is None else "before_write_%02d" % cut
    case = freedos.work_dir(work, name)
    image = freedos.make_hard_disk(case / "C.IMG", work / "drive")
    written, was_cut = save_run(engine, args, case / "first", image, cut)
    problems = []
    if cut is not None and not was_cut:
        return ["the save made %d writes, none numbered %d" % (len(written), cut)]

    # The disk as the cut left it.
    found, fsck_lines = fsck_problems(image, case, "after the cut")
    problems += found
    files = disk_files(image)
    for f in (STARTUP, BACKUP, CONFIG, CONFIG_OLD):
        if f in files and files[f] is None:
            problems.append("after the cut, %s cannot be read" % f)
    if files.get(STARTUP) not in (old[STARTUP], new[STARTUP]):
        window = (STARTUP not in files and files.get(BACKUP) == old[STARTUP]
                  and files.get(STARTUP_NEW) == new[STARTUP])
        if not window:
            problems.append("after the cut, AUTOEXEC.BAT %r, AUTOEXEC.B~K %r, AUTOEXEC.N~K %r"
                            % (files.get(STARTUP), files.get(BACKUP), files.get(STARTUP_NEW)))
    if BACKUP in files and files[BACKUP] != old[STARTUP]:
        problems.append("after the cut, AUTOEXEC.B~K %r" % files[BACKUP])
    if files.get(CONFIG) not in (old[CONFIG], new[CONFIG]):
        # Between the configuration file's renames it is missing, the old
        # one whole beside it and the new one too; the next read finishes.
        window = (CONFIG not in files and files.get(CONFIG_OLD) == old[CONFIG]
                  and files.get(CONFIG_NEW) == new[CONFIG])
        if not window:
            problems.append("after the cut, ZENTROVA.CFG %r" % files.get(CONFIG))
    report[name] = "AUTOEXEC.BAT %s, ZENTROVA.CFG %s; fsck.fat: %s" % (
        state_of(files, STARTUP, BACKUP, STARTUP_NEW, old, new),
        state_of(files, CONFIG, CONFIG_OLD, CONFIG_NEW, old, new), "; ".join(fsck_lines) or "clean")

    # The same save again, on the disk as the cut left it.
    try:
        save_run(engine, args, case / "again", image)
    except freedos.RunFailed as e:
        return problems + ["the save run again: %s" % e]
    found, fsck_after = fsck_problems(image, case, "after the save run again")
    problems += found
    again = disk_files(image)
    if again.get(STARTUP) != new[STARTUP]:
        problems.append("after the save run again, AUTOEXEC.BAT %r" % again.get(STARTUP))
    if again.get(BACKUP) != old[STARTUP]:
        problems.append("after the save run again, AUTOEXEC.B~K is %r, not the text before the "
                        "first run" % again.get(BACKUP))
    if again.get(CONFIG) != new[CONFIG]:
        problems.append("after the save run again, ZENTROVA.CFG %r" % again.get(CONFIG))
    left = sorted(set(again) - set(new))
    if left:
        problems.append("left over after the save run again: %s" % left)
    return problems


def cmd_power_cuts(args, engine):
    work = dos.work_folder(args)
    drive = work / "drive"
    shutil.rmtree(drive, ignore_errors=True)
    dos.make_drive(drive, POWER_RUN)
    old = dos.snapshot_tree(drive)
    host_c = work / "host_c"
    shutil.rmtree(host_c, ignore_errors=True)
    dos.make_drive(host_c, POWER_RUN)
    status, _, _ = dos.host_run(POWER_RUN, args, work, host_c)
    new = dos.snapshot_tree(host_c)
    if status != 0 or new.get(STARTUP) == old[STARTUP] or new.get(CONFIG) == old[CONFIG]:
        print("FAIL the host's save: status %d, files %s" % (status, sorted(new)))
        return 1

    # One whole save first, to count its writes: a cut at each of them, so
    # at every moment the disk changes, and one after the last.
    image = freedos.make_hard_disk(work / "count" / "C.IMG", drive)
    written, _ = save_run(engine, args, work / "count", image)
    report = {}
    jobs = []
    for n, (offset, length) in enumerate(written):
        what = "before_write_%02d of %d (%d bytes of %s)" % (n, len(written), length,
                                                            freedos.disk_region(image, offset))
        jobs.append((what, (lambda n=n: power_cut_case(n, engine, args, work, old, new, report))))
    jobs.append(("after_the_save", lambda: power_cut_case(None, engine, args, work, old, new, report)))
    status = dos.run_all(jobs, args.jobs)
    for what, _ in jobs:
        name = what.split()[0]
        if name in report:
            print("cut %s: %s" % (name, report[name]))
    dos.done_with(args, work)
    return status


def find_engine(args):
    if args.install and freedos.missing_tools():
        dos.install_emulators(lambda: not freedos.missing_tools())
    why = freedos.missing(args.floppy)
    return (None, why) if why else (FreeDos(args.floppy), None)


def _end_by_signal(signum, frame):
    # At once: the worker threads would go on with the cases still queued.
    # A QEMU started meanwhile dies with its thread (PR_SET_PDEATHSIG).
    freedos.kill_all()
    os._exit(128 + signum)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("mode", choices=["runtime", "screens", "limits", "guards", "disk_errors", "power_cuts",
                                     "port_traces"])
    ap.add_argument("--dos-dir", type=Path, required=True, help="folder of KXSETENV.COM and the test programs")
    ap.add_argument("--host", type=Path, help="the host build's kxsetenv")
    ap.add_argument("--floppy", type=Path, default=freedos.default_floppy(), help="the FreeDOS boot floppy")
    ap.add_argument("--case", action="append", help="run only this case (repeatable)")
    ap.add_argument("--keep", help="keep the work folders here")
    ap.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1), help="cases run at once")
    ap.add_argument("--install", action="store_true",
                    help="install QEMU, mtools and dosfstools (scripts/setup-dos-emulators.sh) when missing")
    args = ap.parse_args()
    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, _end_by_signal)
    engine, why = find_engine(args)
    if not engine:
        if os.environ.get("CI"):
            print("FreeDOS on QEMU cannot run, and CI must run it: %s" % why)
            return 1
        print("FreeDOS on QEMU cannot run: %s: skipped" % why)
        return dos.SKIP
    try:
        if args.mode == "runtime":
            return dos.cmd_runtime(args, engine)
        if not args.host or not args.host.exists():
            print("no host build at %s" % args.host)
            return 1
        commands = {"screens": dos.cmd_screens, "limits": dos.cmd_limits, "guards": dos.cmd_guards,
                    "disk_errors": cmd_disk_errors, "power_cuts": cmd_power_cuts,
                    "port_traces": cmd_port_traces}
        return commands[args.mode](args, engine)
    finally:
        freedos.kill_all()


if __name__ == "__main__":
    sys.exit(main())
