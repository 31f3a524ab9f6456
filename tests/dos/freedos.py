"""FreeDOS on QEMU, the DOS engine with a real kernel: the disks, the machine
and its keyboard, driven through QMP.

A run boots a fresh copy of the FreeDOS floppy (FREEDOS.IMG) as A:, with the
harness's AUTOEXEC.BAT and helper programs put on it, and a FAT16 hard disk
made from a host folder as C:; QEMU runs under TCG (software emulation,
which is faster than KVM for real-mode code here).  After the run the hard
disk's files are copied back into the folder, so that the folder can be
compared with the host build's drive as a DOSBox drive is.

Keys are typed through QMP send-key, that is through the emulated keyboard
controller and the BIOS's own keyboard interrupt, one key each time the
program waits for one: when the processor is halted in the BIOS (CS=F000,
HLT=1), the BIOS keyboard buffer is empty and the screen and cursor stayed
the same over two looks.  A key typed ahead would be lost to a box's
keyboard flush.  The screen and the BIOS data area are read with pmemsave.

The helper programs are a few bytes each, given here with their code:
MARK.COM copies its command tail into the BIOS data area's
inter-application area (0040:00F0), so that the harness sees where the
batch file is; DONE.COM does the same, waits for a key and then ends QEMU
through the isa-debug-exit device with the digit of its command line
(status 2n+1); HOLD.COM waits for a key.

Every machine has QEMU's pc-testdev, through which KXCARD.COM's card drives
its interrupt lines, and a debug console at port 0xE9 into card.log of its
folder, where the card says what it did (tests/dos/programs/simcard.cpp).
A program run by keys is held at boot (MARK KXBOOT, then HOLD.COM) while
the interrupt controllers and the vectors of the card's lines are read, and
read again when it has ended: see "the controllers after a run" below."""

import ctypes
import json
import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent

# ---- what the engine needs -------------------------------------------------

QEMU = "qemu-system-i386"
TOOLS = (QEMU, "mcopy", "mmd", "mattrib", "mkfs.fat", "fsck.fat")


def default_floppy():
    """The FreeDOS boot floppy: KX_FREEDOS_IMG, or FREEDOS.IMG in
    shared/freedos beside the checkout."""
    return Path(os.environ.get("KX_FREEDOS_IMG") or ROOT.parent / "shared" / "freedos" / "FREEDOS.IMG")


def tool(name):
    """The path of a tool; dosfstools' live in /usr/sbin, which the PATH of
    a user other than root may leave out."""
    return shutil.which(name) or shutil.which(name, path="/usr/sbin:/sbin")


def missing_tools():
    return [t for t in TOOLS if not tool(t)]


def missing(floppy):
    """What keeps FreeDOS runs from happening here, as words, or None."""
    gone = missing_tools()
    if gone:
        return "%s not installed" % ", ".join(gone)
    if not Path(floppy).is_file():
        return "no FreeDOS floppy at %s (set KX_FREEDOS_IMG)" % floppy
    return None


# ---- helper programs -----------------------------------------------------------

_MARK = bytes.fromhex(
    "BE8000"   # mov si, 0x80        the command tail: length byte, text, CR
    "B84000"   # mov ax, 0x40
    "8EC0"     # mov es, ax
    "BFF000"   # mov di, 0xF0        0040:00F0, the inter-application area
    "B91000"   # mov cx, 16
    "FC"       # cld
    "F3A4")    # rep movsb
HELPERS = {
    "MARK.COM": _MARK + bytes.fromhex("CD20"),  # int 20h
    "DONE.COM": _MARK + bytes.fromhex(
        "31C0"     # xor ax, ax
        "CD16"     # int 16h              wait for a key
        "A08200"   # mov al, [0x82]       the digit after the blank
        "2C30"     # sub al, '0'
        "E6F4"     # out 0xF4, al         isa-debug-exit: QEMU ends, status 2n+1
        "CD20"),   # int 20h
    "HOLD.COM": bytes.fromhex(
        "31C0"     # xor ax, ax
        "CD16"     # int 16h              wait for a key
        "CD20"),   # int 20h
}
# The inter-application area as the helpers leave it: MARK KXRUN before the
# program, DONE n KXEND after it.
RUNNING = b" KXRUN\r"
ENDED = b" KXEND\r"


def batch_end():
    """Batch lines that end QEMU with the exit status of the command before
    them (0 to 9, 9 for anything above), after one more key."""
    lines = ["IF ERRORLEVEL %d A:\\DONE %d KXEND" % (n, n) for n in range(9, 0, -1)]
    return lines + ["A:\\DONE 0 KXEND"]


# ---- disks -------------------------------------------------------------------------

MTOOLS_ENV = dict(os.environ, MTOOLS_SKIP_CHECK="1", MTOOLS_NO_VFAT="1")

SECTOR = 512
# The geometry QEMU's BIOS gives an IDE disk of this size; the partition
# table's CHS fields must match it, or FreeDOS calls the partition suspect
# and fails every write.
HEADS, SECTORS, CYLINDERS = 16, 63, 65
DISK_SECTORS = HEADS * SECTORS * CYLINDERS
PART_START = SECTORS  # on the second track (cylinder 0, head 1), as DOS puts it
PART_SECTORS = DISK_SECTORS - PART_START
PART_OFFSET = PART_START * SECTOR


def mtools(*argv):
    proc = subprocess.run(list(argv), env=MTOOLS_ENV, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE)
    if proc.returncode:
        raise RuntimeError("%s: %s" % (" ".join(map(str, argv)), proc.stderr.decode(errors="replace")))
    return proc.stdout


def _chs(lba):
    cyl, rest = divmod(lba, HEADS * SECTORS)
    head, sector = divmod(rest, SECTORS)
    return bytes([head, (sector + 1) | (cyl >> 8) << 6, cyl & 0xFF])


def _dos_name(rel):
    """A path of the folder as the DOS path it gets: every part must be an
    upper-case 8.3 name already, so that no name is changed on the way."""
    parts = rel.split("/")
    for p in parts:
        stem, _, ext = p.partition(".")
        if not stem or len(stem) > 8 or len(ext) > 3 or p != p.upper() or " " in p:
            raise ValueError("%r is no upper-case DOS name" % rel)
    return "::/" + "/".join(parts)


def make_hard_disk(image, folder=None, readonly=()):
    """A hard disk image of one FAT16 partition holding the folder's files;
    `readonly` names files (paths below the folder) to mark read-only."""
    image = Path(image)
    image.parent.mkdir(parents=True, exist_ok=True)
    if image.exists():
        image.unlink()
    # A fixed volume serial number, so that two disks made alike are alike;
    # no volume label, which would be an entry of the root directory.
    subprocess.run([tool("mkfs.fat"), "-C", "--offset", str(PART_START), "-F", "16", "-h", str(PART_START),
                    "-g", "%d/%d" % (HEADS, SECTORS), "-M", "0xF8", "-i", "4B584453",
                    str(image), str(PART_SECTORS * SECTOR // 1024)],
                   check=True, stdout=subprocess.DEVNULL)
    mbr = bytearray(SECTOR)
    last = DISK_SECTORS - 1
    mbr[0x1BE:0x1CE] = (bytes([0x80]) + _chs(PART_START) + bytes([0x04]) + _chs(last)
                        + struct.pack("<II", PART_START, PART_SECTORS))
    mbr[510:512] = b"\x55\xAA"
    with open(image, "r+b") as f:
        f.write(mbr)
        f.truncate(DISK_SECTORS * SECTOR)
    if folder:
        put_tree(disk_spec(image), Path(folder))
        for name in readonly:
            mtools("mattrib", "-i", disk_spec(image), "+r", _dos_name(name))
    return image


def disk_region(image, offset):
    """What the sector at byte `offset` of the hard disk image holds, in
    words: the partition's boot sector, a copy of the FAT, the root
    directory, or a data cluster."""
    with open(image, "rb") as f:
        f.seek(PART_OFFSET)
        boot = f.read(SECTOR)
    per_cluster, reserved, fats, root_entries = boot[13], *struct.unpack_from("<HBH", boot, 14)
    per_fat = struct.unpack_from("<H", boot, 22)[0]
    sector = (offset - PART_OFFSET) // SECTOR
    root = reserved + fats * per_fat
    data = root + root_entries * 32 // SECTOR
    if sector < 0:
        return "the partition table"
    if sector < reserved:
        return "the boot sector"
    if sector < root:
        return "FAT %d" % ((sector - reserved) // per_fat + 1)
    if sector < data:
        return "the root directory"
    return "cluster %d" % ((sector - data) // per_cluster + 2)


def disk_spec(image):
    """mtools' name for the partition of a hard disk image."""
    return "%s@@%d" % (image, PART_OFFSET)


def put_tree(spec, folder):
    """Copies the folder's files and folders onto the FAT image `spec`."""
    dirs, files = [], []
    for p in sorted(folder.rglob("*")):
        (dirs if p.is_dir() else files).append(p)
    for d in dirs:
        mtools("mmd", "-i", spec, _dos_name(d.relative_to(folder).as_posix()))
    for f in files:
        mtools("mcopy", "-i", spec, str(f), _dos_name(f.relative_to(folder).as_posix()))


def _root_entries(spec):
    return mtools("mdir", "-b", "-i", spec, "::/").split()


def read_tree(spec):
    """The image's folders (a set) and files (path: bytes, or None when mtools
    cannot read the file, as when a cut left its cluster chain broken), by
    their paths below the root, upper case, "/" between names."""
    folders, files = set(), {}
    if not _root_entries(spec):
        return folders, files
    for line in mtools("mdir", "-/", "-b", "-i", spec, "::/").decode(errors="replace").splitlines():
        name = line.strip()
        if not name.startswith("::/") or name == "::/":
            continue
        rel = name[3:].upper()
        if rel.endswith("/"):
            folders.add(rel.rstrip("/"))
        else:
            files[rel] = read_file(spec, name)
    return folders, files


def get_tree(spec, folder):
    """Replaces the folder's contents with the folders and files of the FAT
    image; a file that cannot be read is an error."""
    folder = Path(folder)
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    folders, files = read_tree(spec)
    for d in sorted(folders):
        (folder / d).mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        if data is None:
            raise RuntimeError("%s: %s cannot be read" % (spec, name))
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(data)


def read_only_files(spec):
    """The read-only files of the image's root, by name."""
    names = set()
    if not _root_entries(spec):
        return names
    for line in mtools("mattrib", "-i", spec, "::/*").decode(errors="replace").splitlines():
        flags, sep, path = line.partition("::/")
        if sep and "R" in flags.split():
            names.add(path.strip().upper())
    return names


def read_file(spec, dos_path):
    """A file of the image, or None when it is not there."""
    proc = subprocess.run(["mtype", "-i", spec, dos_path], env=MTOOLS_ENV, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE)
    return proc.stdout if proc.returncode == 0 else None


def make_floppy(image, source, autoexec, files=(), version=None):
    """A fresh copy of the FreeDOS floppy at `image` (the source is never
    written), with the harness's programs, `files` (host paths), the given
    AUTOEXEC.BAT lines and, for `version` (major, minor), VERSION= in
    CONFIG.SYS, which makes the kernel report that version to programs."""
    shutil.copyfile(source, image)
    spec = str(image)
    folder = Path(image).parent / (Path(image).stem + ".files")
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir()
    for name, code in HELPERS.items():
        (folder / name).write_bytes(code)
    (folder / "AUTOEXEC.BAT").write_bytes(("\r\n".join(autoexec) + "\r\n").encode())
    if version:
        config = read_file(spec, "::/CONFIG.SYS")
        config = config.rstrip(b"\r\n\x1a") + b"\r\nVERSION=%d.%02d\r\n" % version
        (folder / "CONFIG.SYS").write_bytes(config)
    sources = sorted(folder.iterdir()) + [Path(f) for f in files]
    mtools("mcopy", "-o", "-i", spec, *map(str, sources), "::/")
    shutil.rmtree(folder)
    return image


def socket_path(folder, name):
    """A Unix socket's path in the folder, or in a short folder of its own
    under /tmp when that path would pass the 107 bytes a socket's name may
    have."""
    path = Path(folder) / name
    if len(os.fsencode(str(path))) > 100:
        path = Path(tempfile.mkdtemp(prefix="kxq", dir="/tmp")) / name
    return path


def remove_socket(path, folder):
    """Takes away a socket socket_path() made, and its own folder."""
    if path.parent != Path(folder):
        shutil.rmtree(path.parent, ignore_errors=True)
    elif path.exists():
        path.unlink()


# ---- a disk that counts its writes ---------------------------------------------------

class _ProtocolError(RuntimeError):
    pass


class CountingDisk:
    """An NBD server (fixed newstyle handshake, simple replies) for one QEMU,
    serving a raw image file on a Unix socket beside it, so that the harness
    sees every write the machine makes.  With `cut_at` n, write n (from 0) is
    not made: the machine is killed when it asks for it, as by a power cut,
    and the image holds exactly the writes before it."""

    MAGIC_OPTS = 0x49484156454F5054  # "IHAVEOPT"
    MAGIC_REPLY = 0x3E889045565A9
    MAGIC_REQUEST = 0x25609513
    MAGIC_SIMPLE = 0x67446698
    FLAGS = 1 | 4  # HAS_FLAGS | SEND_FLUSH

    def __init__(self, image, sock_name="nbd.sock", cut_at=None):
        self.image = Path(image)
        self.size = self.image.stat().st_size
        self.sock_path = socket_path(self.image.parent, sock_name)
        self.cut_at = cut_at
        self.writes = 0        # writes made
        self.written = []      # (offset, length) of each write made
        self.cut = threading.Event()
        self.machine = None
        self.error = None
        if self.sock_path.exists():
            self.sock_path.unlink()
        self.listener = socket.socket(socket.AF_UNIX)
        self.listener.bind(str(self.sock_path))
        self.listener.listen(1)
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()

    def close(self):
        self.listener.close()
        self.thread.join(10)
        remove_socket(self.sock_path, self.image.parent)

    def _serve(self):
        try:
            conn, _ = self.listener.accept()
        except OSError:
            return  # closed before QEMU came
        with conn, open(self.image, "r+b") as disk:
            try:
                self._handshake(conn)
                self._transmit(conn, disk)
            except _ProtocolError as e:
                self.error = e
            except (OSError, EOFError):
                pass  # QEMU ended: killed, or at the end of its run

    @staticmethod
    def _recv(conn, n):
        data = bytearray()
        while len(data) < n:
            chunk = conn.recv(n - len(data))
            if not chunk:
                raise EOFError("the NBD client went away")
            data += chunk
        return bytes(data)

    def _reply(self, conn, option, kind, data=b""):
        conn.sendall(struct.pack(">QIII", self.MAGIC_REPLY, option, kind, len(data)) + data)

    def _handshake(self, conn):
        conn.sendall(b"NBDMAGIC" + struct.pack(">QH", self.MAGIC_OPTS, 1 | 2))  # FIXED_NEWSTYLE | NO_ZEROES
        self._recv(conn, 4)
        while True:
            magic, option, length = struct.unpack(">QII", self._recv(conn, 16))
            data = self._recv(conn, length)
            if magic != self.MAGIC_OPTS:
                raise _ProtocolError("bad NBD option")
            if option == 1:  # EXPORT_NAME: the old way into transmission
                conn.sendall(struct.pack(">QH", self.size, self.FLAGS))
                return
            if option in (6, 7):  # INFO, GO
                self._reply(conn, option, 3, struct.pack(">HQH", 0, self.size, self.FLAGS))
                self._reply(conn, option, 1)
                if option == 7:
                    return
            elif option == 2:  # ABORT
                self._reply(conn, option, 1)
                raise _ProtocolError("the NBD client gave up")
            else:
                self._reply(conn, option, 0x80000001)  # ERR_UNSUP

    def _transmit(self, conn, disk):
        while True:
            magic, _, kind, handle, offset, length = struct.unpack(">IHHQQI", self._recv(conn, 28))
            if magic != self.MAGIC_REQUEST:
                raise _ProtocolError("bad NBD request")
            error, data = 0, b""
            if kind == 0:  # READ
                disk.seek(offset)
                data = disk.read(length)
            elif kind == 1:  # WRITE
                payload = self._recv(conn, length)
                if self.cut_at is not None and self.writes == self.cut_at:
                    self.cut.set()
                    self.machine.proc.kill()
                    return
                disk.seek(offset)
                disk.write(payload)
                disk.flush()
                self.writes += 1
                self.written.append((offset, length))
            elif kind == 2:  # DISC
                return
            elif kind != 3:  # FLUSH needs nothing: every write is made at once
                error = 22  # EINVAL
            conn.sendall(struct.pack(">IIQ", self.MAGIC_SIMPLE, error, handle) + data)


# ---- the machine ---------------------------------------------------------------------

# Every QEMU still running, so that no way out of the harness leaves one.
_LIVE = set()
_LIVE_LOCK = threading.Lock()


def kill_all():
    with _LIVE_LOCK:
        procs = list(_LIVE)
    for p in procs:
        try:
            p.kill()
        except OSError:
            pass


def _die_with_parent():
    # QEMU gets SIGKILL when the thread that started it ends, however the
    # harness ends (a CTest time-out kills it with SIGKILL too).
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


class QmpError(RuntimeError):
    pass


class Machine:
    """One QEMU: floppy A (and B), hard disk C, QMP on a socket of its own
    folder.  Use it in a with block; it is killed on the way out."""

    def __init__(self, folder, floppy, hard_disk=None, floppy_b=None, b_readonly=False,
                 hard_disk_nbd=None):
        self.folder = Path(folder)
        self.folder.mkdir(parents=True, exist_ok=True)
        self.sock = socket_path(self.folder, "qmp.sock")
        self.floppy, self.hard_disk = floppy, hard_disk
        self.floppy_b, self.b_readonly = floppy_b, b_readonly
        self.hard_disk_nbd = hard_disk_nbd
        if hard_disk_nbd:
            hard_disk_nbd.machine = self
        self.proc = None
        self.qmp_file = None

    def card_devices(self):
        """pc-testdev, for KXCARD.COM's interrupt lines, the debug console
        the card reports on, and the trace of the interrupts the controllers
        give the processor (commas in the paths doubled, as QEMU's options
        escape them)."""
        log = str(self.folder / CARD_LOG).replace(",", ",,")
        trace = str(self.trace_file()).replace(",", ",,")
        return ["-device", "pc-testdev", "-chardev", "file,id=kxcard,path=%s" % log,
                "-device", "isa-debugcon,iobase=0xe9,chardev=kxcard",
                "-trace", "enable=pic_interrupt,file=%s" % trace]

    def trace_file(self):
        """Where QEMU writes its trace events: its log back end has one file
        for all of them."""
        return self.folder / PIC_TRACE

    def argv(self):
        # A 486, QEMU's oldest model: the program needs a 386 or later.
        argv = [QEMU, "-machine", "pc,accel=tcg", "-cpu", "486", "-m", "4", "-display", "none",
                "-vga", "std", "-no-reboot", "-nodefaults", "-serial", "none", "-parallel", "none",
                "-qmp", "unix:%s,server=on,wait=off" % self.sock,
                "-device", "isa-debug-exit,iobase=0xf4,iosize=0x04", "-boot", "a",
                "-drive", "file=%s,if=floppy,index=0,format=raw" % self.floppy]
        if self.floppy_b:
            argv += ["-drive", "file=%s,if=floppy,index=1,format=raw%s"
                     % (self.floppy_b, ",readonly=on" if self.b_readonly else "")]
        disk = self.hard_disk or (self.hard_disk_nbd and
                                  "nbd+unix:///?socket=%s" % self.hard_disk_nbd.sock_path)
        if disk:
            # An empty CD-ROM drive as the slave of the disk's channel: the
            # BIOS's probe of an absent slave now and then waits out its 32 s
            # time-out under TCG (at boot, about one run in twenty), and a
            # device there answers it at once.
            argv += ["-drive", "file=%s,if=ide,index=0,media=disk,format=raw" % disk,
                     "-drive", "if=ide,index=1,media=cdrom"]
        return argv + self.card_devices()

    def __enter__(self):
        if self.sock.exists():
            self.sock.unlink()
        for name in (CARD_LOG, self.trace_file()):
            if (self.folder / name).exists():
                (self.folder / name).unlink()
        self.log = open(self.folder / "qemu.log", "wb")
        self.proc = subprocess.Popen(self.argv(), stdin=subprocess.DEVNULL, stdout=self.log,
                                     stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)
        with _LIVE_LOCK:
            _LIVE.add(self.proc)
        try:
            self._connect()
        except BaseException:
            self.kill()
            raise
        return self

    def __exit__(self, *exc):
        self.kill()
        return False

    def kill(self):
        if self.proc:
            if self.proc.poll() is None:
                self.proc.kill()
            self.proc.wait()
            with _LIVE_LOCK:
                _LIVE.discard(self.proc)
        if self.qmp_file:
            try:
                self.qmp_file.close()
            except OSError:
                pass  # what was left to send goes nowhere: QEMU is gone
            self.qmp_file = None
        if not self.log.closed:
            self.log.close()
        remove_socket(self.sock, self.folder)

    def log_text(self):
        try:
            return (self.folder / "qemu.log").read_text(errors="replace")
        except OSError:
            return ""

    def _connect(self):
        deadline = time.monotonic() + 10
        while True:
            s = socket.socket(socket.AF_UNIX)
            try:
                s.connect(str(self.sock))
                break
            except OSError:
                s.close()
                if self.proc.poll() is not None or time.monotonic() > deadline:
                    raise QmpError("QEMU did not start: %s" % self.log_text())
                time.sleep(0.01)
        s.settimeout(30)
        self.qmp_file = s.makefile("rwb")
        s.close()  # the file holds the socket
        json.loads(self.qmp_file.readline())
        self.qmp("qmp_capabilities")

    def qmp(self, name, **args):
        msg = {"execute": name}
        if args:
            msg["arguments"] = args
        try:
            self.qmp_file.write(json.dumps(msg).encode() + b"\n")
            self.qmp_file.flush()
            while True:
                line = self.qmp_file.readline()
                if not line:
                    raise QmpError("QEMU went away during %s" % name)
                reply = json.loads(line)
                if "return" in reply:
                    return reply["return"]
                if "error" in reply:
                    raise QmpError("%s: %s" % (name, reply["error"].get("desc")))
        except OSError as e:
            raise QmpError("QMP %s: %s" % (name, e)) from e

    def memory(self, address, size):
        out = self.folder / "mem.bin"
        self.qmp("pmemsave", val=address, size=size, filename=str(out))
        return out.read_bytes()

    def running(self):
        return self.proc.poll() is None

    def wait_exit(self, timeout):
        """QEMU's exit status, once it ends by itself."""
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def look(self):
        """The machine as the wait test sees it."""
        regs = self.qmp("human-monitor-command", **{"command-line": "info registers"})
        cs = hlt = None
        for word in regs.split():
            if word.startswith("HLT="):
                hlt = word == "HLT=1"
        for line in regs.splitlines():
            if line.startswith("CS ="):
                cs = int(line[4:8], 16)
        return Look(cs, hlt, self.memory(0x400, 0x100), self.memory(0xB8000, 4000))

    # -- media of floppy drive B -----------------------------------------------

    def set_floppy_b(self, writable=True):
        """Puts the floppy back into drive B (or changes its write protection)."""
        self.qmp("blockdev-change-medium", device="floppy1", filename=str(self.floppy_b),
                 format="raw", **{"read-only-mode": "read-write" if writable else "read-only"})

    def eject_floppy_b(self):
        self.qmp("eject", device="floppy1", force=True)


class Look:
    def __init__(self, cs, hlt, bda, screen):
        self.cs, self.hlt, self.bda, self.screen = cs, hlt, bda, screen

    @property
    def head(self):
        return struct.unpack_from("<H", self.bda, 0x1A)[0]

    def buffer_empty(self):
        return struct.unpack_from("<HH", self.bda, 0x1A) == (self.head, self.head)

    def halted_in_bios(self):
        return self.cs == 0xF000 and self.hlt

    def marker(self):
        """The inter-application area's text: the helpers' RUNNING or ENDED."""
        tail = self.bda[0xF1:0xF1 + self.bda[0xF0] + 1]
        if tail == RUNNING:
            return "running"
        if tail.endswith(ENDED) and len(tail) == 2 + len(ENDED):
            return "ended"
        return None

    def end_status(self):
        return self.bda[0xF2] - 0x30

    def describe(self):
        """The look in words, for a failure's message: the state and the screen."""
        head, tail = struct.unpack_from("<HH", self.bda, 0x1A)
        rows = [bytes(self.screen[(r * 80 + c) * 2] for c in range(80)).decode("cp437").rstrip()
                for r in range(25)]
        return "CS=%04X HLT=%d keyboard buffer %04X-%04X, marker %s, screen:\n  %s" % (
            self.cs or 0, bool(self.hlt), head, tail, self.marker(), "\n  ".join(rows))

    def record(self):
        """The screen as run_dosbox.Screen.from_record reads a snapshot:
        4000 bytes of cells, the cursor of page 0 and its shape."""
        return self.screen + self.bda[0x50:0x52] + self.bda[0x60:0x62]

    def same_screen(self, other):
        return (self.screen == other.screen and self.bda[0x50:0x52] == other.bda[0x50:0x52]
                and self.bda[0x60:0x62] == other.bda[0x60:0x62])


# ---- keys ----------------------------------------------------------------------------

# QEMU's key names of the PC keyboard's keys, by their scan code (set 1).
_QCODES = {
    0x01: "esc", 0x0C: "minus", 0x0D: "equal", 0x0E: "backspace", 0x0F: "tab",
    0x1A: "bracket_left", 0x1B: "bracket_right", 0x1C: "ret", 0x27: "semicolon",
    0x28: "apostrophe", 0x29: "grave_accent", 0x2B: "backslash", 0x33: "comma", 0x34: "dot",
    0x35: "slash", 0x39: "spc",
    # The cursor keys of the keypad (Num Lock is off), which give the codes
    # the host names; the grey keys' would rest on how the BIOS reads their
    # E0 prefix.
    0x47: "kp_7", 0x48: "kp_8", 0x4B: "kp_4", 0x4D: "kp_6", 0x4F: "kp_1", 0x50: "kp_2",
    0x52: "kp_0", 0x53: "kp_decimal", 0x49: "kp_9", 0x51: "kp_3",
}
for _i, _c in enumerate("1234567890"):
    _QCODES[0x02 + _i] = _c
for _row, _first in (("qwertyuiop", 0x10), ("asdfghjkl", 0x1E), ("zxcvbnm", 0x2C)):
    for _i, _c in enumerate(_row):
        _QCODES[_first + _i] = _c
for _i in range(10):
    _QCODES[0x3B + _i] = "f%d" % (_i + 1)
# Keys whose BIOS code has no character: the function and cursor keys.
_NO_CHARACTER = set(range(0x3B, 0x45)) | {0x47, 0x48, 0x49, 0x4B, 0x4D, 0x4F, 0x50, 0x51, 0x52, 0x53}
# Ctrl with a key, as the BIOS codes it: Ctrl-End, Ctrl-Home, ...
_CTRL_SCANS = {0x75: 0x4F, 0x77: 0x47, 0x73: 0x4B, 0x74: 0x4D, 0x76: 0x51, 0x84: 0x49}


def qcodes(code, scan_of, shifted):
    """The keys to press together for a BIOS key code, or ValueError when the
    keyboard cannot type it.  `scan_of` maps a character to its key's scan
    code and `shifted` holds the characters typed with Shift (the host's
    table)."""
    scan, ch = code >> 8, code & 0xFF
    if ch == 0 and scan in _CTRL_SCANS:
        return ["ctrl", _QCODES[_CTRL_SCANS[scan]]]
    key = _QCODES.get(scan)
    if key is None or (ch == 0 and scan not in _NO_CHARACTER):
        raise ValueError("no key gives the code %04X" % code)
    c = chr(ch)
    if ch == 0 or (scan, ch) in ((0x0E, 0x08), (0x0F, 0x09), (0x1C, 0x0D), (0x01, 0x1B)):
        return [key]
    if scan_of.get(c) == scan:
        return (["shift"] if c in shifted else []) + [key]
    if 1 <= ch <= 26 and scan_of.get(chr(ch + 0x60)) == scan:
        return ["ctrl", key]
    raise ValueError("no key gives the code %04X" % code)


# ---- running a program by its keys -----------------------------------------------------

POLL = 0.03          # seconds between looks: the screen must stay still over one
HOLD_MS = 20         # how long send-key holds a key down
KEY_GAP = 0.06       # the least time between two keys: the last one released
WAIT_TIMEOUT = 60    # the longest a program may take to want its next key


class RunFailed(RuntimeError):
    pass


def wait_for_key_wait(machine, key_taken_from=None, timeout=WAIT_TIMEOUT):
    """Looks at the machine until the program (or DONE.COM) waits for a key;
    with `key_taken_from`, the keyboard buffer's head before the last key was
    typed, only once that key was read."""
    deadline = time.monotonic() + timeout
    last = look = None
    while True:
        if not machine.running():
            raise RunFailed("QEMU ended (status %s) while a key wait was awaited" % machine.proc.returncode)
        if time.monotonic() > deadline:
            raise RunFailed("no key wait within %d s; %s" % (timeout, look.describe() if look else "no look"))
        look = machine.look()
        ready = (look.halted_in_bios() and look.buffer_empty() and look.marker() is not None
                 and (key_taken_from is None or look.head != key_taken_from))
        if ready and last is not None and last.same_screen(look):
            return look
        last = look if ready else None
        time.sleep(POLL)


def type_key(machine, keys):
    machine.qmp("send-key", keys=[{"type": "qcode", "data": k} for k in keys], **{"hold-time": HOLD_MS})


class KeyedRun:
    """What a run by keys gave: the snapshot records at each wait and at the
    end, the keys used, whether the program wanted more, its exit status."""

    def __init__(self):
        self.records = []
        self.keys_used = 0
        self.exhausted = False
        self.status = None


def drive_keys(machine, steps, keyboard, timeout=WAIT_TIMEOUT, at_end=None):
    """Boots the machine's batch file and types the steps: a step is a BIOS
    key code, typed at the next wait, or a callable, called with the machine
    at the next wait before its key.  The program must have been started
    between MARK KXRUN and DONE n KXEND; `at_end`, when given, is called with
    the machine at DONE's wait, once the program has ended."""
    run = KeyedRun()
    taken_from = None
    last_key = 0.0
    pending = list(steps)
    while True:
        look = wait_for_key_wait(machine, taken_from, timeout)
        run.records.append(look.record())
        if look.marker() == "ended":
            run.status = look.end_status()
            if at_end:
                at_end(machine)
            break
        while pending and callable(pending[0]):
            pending.pop(0)(machine)
        if not pending:
            # The program wants a key the script does not have; as on the
            # host, the wait's screen is also the last one.
            run.exhausted = True
            run.records.append(look.record())
            return run
        code = pending.pop(0)
        names = qcodes(code, *keyboard)
        time.sleep(max(0.0, last_key + KEY_GAP - time.monotonic()))
        taken_from = look.head
        type_key(machine, names)
        last_key = time.monotonic()
        run.keys_used += 1
    time.sleep(max(0.0, last_key + KEY_GAP - time.monotonic()))
    end_run(machine, run.status)
    return run


def end_run(machine, digit):
    """Types DONE.COM's key: QEMU ends, with status 2n+1 for DONE's digit n."""
    try:
        type_key(machine, ["ret"])
    except QmpError:
        pass  # QEMU may end before its answer to the key is sent
    status = machine.wait_exit(20)
    if status != 2 * digit + 1:
        raise RunFailed("QEMU ended with status %s, DONE.COM was told %d" % (status, digit))


def run_batch(machine, timeout=120):
    """Waits for a batch file without keys to end QEMU through DONE.COM,
    typing DONE.COM's key; its exit digit, or RunFailed."""
    look = wait_for_key_wait(machine, timeout=timeout)
    if look.marker() != "ended":
        raise RunFailed("the run waits for a key; %s" % look.describe())
    end_run(machine, look.end_status())
    return look.end_status()


def work_dir(parent, name):
    d = Path(parent) / name
    shutil.rmtree(d, ignore_errors=True)
    d.mkdir(parents=True)
    return d


# ---- the controllers after a run -------------------------------------------------------
#
# A run by keys boots into MARK KXBOOT and HOLD.COM's key wait, where the two
# 8259s and the interrupt vectors are read before the program starts; when
# the program has ended (at DONE.COM's wait) they are read again.  No line
# may then be in service on either controller, both masks must be as at
# boot, and so must the vectors of the card's lines and the timer tick hook
# KXCARD.COM's card uses.  Both looks are taken with the machine stopped
# while it is halted in the BIOS, so that no interrupt is half way through.

BOOTED = b" KXBOOT\r"
BOOT_HOLD = ["A:\\MARK KXBOOT", "A:\\HOLD"]
# The vectors of lines 5, 10, 11 and 12, and the BIOS's timer tick hook.
CHECKED_VECTORS = (0x0D, 0x72, 0x73, 0x74, 0x1C)
CONTROLLERS = (("master", 0), ("slave", 1))
_PIC_LINE = re.compile(r"^pic([01]): irr=([0-9a-f]+) imr=([0-9a-f]+) isr=([0-9a-f]+)", re.M)


class ControllerState:
    """The in-service and mask registers of both controllers (by "master"
    and "slave") and the CHECKED_VECTORS, as segment:offset."""

    def __init__(self, isr, imr, vectors):
        self.isr, self.imr, self.vectors = isr, imr, vectors


# The interrupts the controllers gave the processor, one "pic_interrupt irq N
# intno V" a line.  A spurious one is line 7 of its controller (7 or 15):
# the controller found no request when the processor acknowledged, as when
# a level-triggered line asked again after its end of interrupt and went
# down before the handler returned.  This machine has nothing on lines 7
# and 15.
PIC_TRACE = "pic.log"
_SPURIOUS = re.compile(r"\bpic_interrupt irq (7|15) intno ")


def spurious_interrupts(machine):
    """How many spurious interrupts the machine had, from the trace; None
    when the trace holds no interrupt at all (not even the timer's), so
    that a trace QEMU did not write passes nothing."""
    path = machine.trace_file()
    lines = path.read_text(errors="replace").splitlines() if path.exists() else []
    if not any("pic_interrupt irq 0 " in line for line in lines):
        return None
    return sum(1 for line in lines if _SPURIOUS.search(line))


def _halted_in_bios(regs):
    cs = re.search(r"^CS =([0-9a-f]{4})", regs, re.M)
    return " HLT=1" in regs and cs is not None and int(cs.group(1), 16) == 0xF000


def controller_state(machine, timeout=10):
    """The controllers and vectors now, read with the machine stopped while
    it waits halted in the BIOS (it is let go on and looked at again until
    it is)."""
    deadline = time.monotonic() + timeout
    while True:
        machine.qmp("stop")
        try:
            regs = machine.qmp("human-monitor-command", **{"command-line": "info registers"})
            if _halted_in_bios(regs):
                pic = machine.qmp("human-monitor-command", **{"command-line": "info pic"})
                table = machine.memory(0, 1024)
                found = {int(n): (int(isr, 16), int(imr, 16)) for n, _, imr, isr in _PIC_LINE.findall(pic)}
                if set(found) != {0, 1}:
                    raise RunFailed("info pic gave no two controllers: %r" % pic)
                vectors = {v: struct.unpack_from("<HH", table, v * 4)[::-1] for v in CHECKED_VECTORS}
                return ControllerState({name: found[n][0] for name, n in CONTROLLERS},
                                       {name: found[n][1] for name, n in CONTROLLERS}, vectors)
        finally:
            machine.qmp("cont")
        if time.monotonic() > deadline:
            raise RunFailed("the machine was never halted in the BIOS within %d s" % timeout)
        time.sleep(POLL)


def controller_problems(boot, after):
    """What differs from boot after a run, in words."""
    problems = []
    for name, _ in CONTROLLERS:
        if after.isr[name]:
            problems.append("the %s controller's in-service register is %02X after the run "
                            "(at boot %02X): a line left in service" % (name, after.isr[name], boot.isr[name]))
        if after.imr[name] != boot.imr[name]:
            problems.append("the %s controller's mask is %02X after the run, %02X at boot"
                            % (name, after.imr[name], boot.imr[name]))
    for v in CHECKED_VECTORS:
        if after.vectors[v] != boot.vectors[v]:
            problems.append("vector %02Xh is %04X:%04X after the run, %04X:%04X at boot"
                            % ((v,) + after.vectors[v] + boot.vectors[v]))
    return problems


def _booted(look):
    tail = look.bda[0xF1:0xF1 + look.bda[0xF0] + 1]
    return tail == BOOTED


def hold_at_boot(machine, timeout=WAIT_TIMEOUT):
    """Waits for HOLD.COM's key wait after MARK KXBOOT, reads the controllers
    there and types HOLD's key; the state at boot."""
    deadline = time.monotonic() + timeout
    last = look = None
    while True:
        if not machine.running():
            raise RunFailed("QEMU ended (status %s) before the boot hold" % machine.proc.returncode)
        if time.monotonic() > deadline:
            raise RunFailed("no boot hold within %d s; %s" % (timeout, look.describe() if look else "no look"))
        look = machine.look()
        ready = look.halted_in_bios() and look.buffer_empty() and _booted(look)
        if ready and last is not None and last.same_screen(look):
            break
        last = look if ready else None
        time.sleep(POLL)
    state = controller_state(machine)
    type_key(machine, ["ret"])
    return state


# ---- what KXCARD.COM's card said --------------------------------------------------------

CARD_LOG = "card.log"
_END = re.compile(r"^end (\d+) entries (\d+) wait (\d+)( never up)?$")
# The BIOS ticks from the card's request to the program's clear of it, as
# the card counts them: the program waits 10 (its wait_ticks); a tick may
# fall between the card's look and the program's at either end.
REQUEST_WAIT = range(10, 13)


class CardReport:
    """The card's lines on the debug console (simcard.cpp): the way its
    interrupt went ("pc-testdev", "software" or None when it said nothing),
    and the end of each test of a line the card was asked for."""

    def __init__(self, text):
        self.lines = text.splitlines()
        self.way = None
        for line in self.lines:
            if line.startswith("card "):
                self.way = line[5:]

    @staticmethod
    def of(machine):
        path = machine.folder / CARD_LOG
        return CardReport(path.read_text(errors="replace") if path.exists() else "")

    def problems(self, program):
        """What fails a FreeDOS run of `program`: KXCARD.COM's card must take
        the controllers' way, its handler may be entered once for each
        request, and the program must wait its ten ticks for the interrupt
        (registers the interrupt entry does not keep may cut the wait short
        or draw it out)."""
        if program != "KXCARD.COM":
            return []
        if self.way is None:
            return ["the card said nothing on the debug console"]
        if self.way != "pc-testdev":
            return ["the card's interrupt went by software INT (%s), not through the controllers" % self.way]
        problems = []
        asked = [line.split()[1] for line in self.lines if line.endswith(" on pc-testdev")]
        ended = [line.split()[1] for line in self.lines if _END.match(line)]
        if len(asked) != len(ended):
            problems.append("requests of the card on lines %s, tests ended (the line's mask written "
                            "again) on lines %s" % (" ".join(asked), " ".join(ended)))
        for line in self.lines:
            m = _END.match(line)
            if not m:
                continue
            n, entries, wait = (int(g) for g in m.groups()[:3])
            if entries > 1:
                problems.append("line %d: the handler was entered %d times for one request of the card"
                                % (n, entries))
            if wait not in REQUEST_WAIT:
                problems.append("line %d: %d ticks from the card's request to the program's clear of it, "
                                "%d to %d expected" % (n, wait, REQUEST_WAIT[0], REQUEST_WAIT[-1]))
        return problems

    def notes(self):
        """The run's interrupts in words, for the case's summary line."""
        if self.way is None:
            return []
        notes = []
        for line in self.lines:
            m = _END.match(line)
            words = line.split()
            if m:
                n = int(m.group(1))
                path = "the master" if n < 8 else "the slave and the master"
                if m.group(4):
                    notes.append("line %d cleared before it went up" % n)
                else:
                    notes.append("line %d through %s, handler entered %s, %s ticks"
                                 % (n, path, m.group(2), m.group(3)))
            elif line.endswith(" not wired"):
                notes.append("line %s not wired to the card" % words[1])
            elif line.endswith(" by software INT"):
                notes.append("line %s by software INT" % words[1])
            elif words[:1] == ["busy"]:
                notes.append("busy line %s %s" % (words[1], words[2]))
        return notes or ["no interrupt asked for"]


def drive_checked(machine, steps, keyboard, program, timeout=WAIT_TIMEOUT):
    """drive_keys after the boot hold, the controllers checked when the
    program has ended, the trace of their interrupts looked through for
    spurious ones and the card's report read: the run, its problems and
    notes.  A run whose program did not end (its keys ran out) has no after
    to check."""
    boot = hold_at_boot(machine, timeout)
    after = []
    run = drive_keys(machine, steps, keyboard, timeout, at_end=lambda m: after.append(controller_state(m)))
    problems = []
    if after:
        # QEMU has ended (DONE.COM), so its trace is whole.
        problems += controller_problems(boot, after[0])
        spurious = spurious_interrupts(machine)
        if spurious is None:
            problems.append("QEMU's trace of the controllers' interrupts (%s) holds none" % PIC_TRACE)
        elif spurious:
            problems.append("%d spurious interrupts (line 7 or 15): a line went down between the "
                            "controller's request and the processor's acknowledge" % spurious)
    report = CardReport.of(machine)
    problems += report.problems(program)
    notes = report.notes() if program == "KXCARD.COM" else []
    if not after:
        notes.append("controllers not checked: the program did not end")
    return run, problems, notes
