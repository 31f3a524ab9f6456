// Checks the real-mode runtime in DOSBox: the C library subset, the heap,
// the command line and environment, files, vectors and the interrupt stubs.
// Every check prints one line "ok ..." or "FAIL ..."; the last line is the
// summary the harness reads.
#include "platform/platform.h"
#include "platform/dos/runtime.h"

static int passed;
static int failed;

static void check(bool ok, const char *what) {
    char line[200];
    snprintf(line, sizeof line, "%s %s\n", ok ? "ok" : "FAIL", what);
    dos_write_stdout(line);
    if (ok)
        passed++;
    else
        failed++;
}

static void check_format(const char *want, const char *got, const char *what) {
    char line[190];
    bool ok = strcmp(want, got) == 0;
    snprintf(line, sizeof line, "format %s: [%s]%s%s%s", what, got, ok ? "" : " want [",
             ok ? "" : want, ok ? "" : "]");
    check(ok, line);
}

static void test_format(void) {
    char b[96];
    snprintf(b, sizeof b, "%04X", 0x2AD6u);
    check_format("2AD6", b, "%04X");
    snprintf(b, sizeof b, "%04X", 0x300u);
    check_format("0300", b, "%04X small");
    snprintf(b, sizeof b, "%4X|", 0x300u);
    check_format(" 300|", b, "%4X");
    snprintf(b, sizeof b, "%X %x", 0xFFFFu, 0xABCDu);
    check_format("FFFF abcd", b, "%X %x");
    snprintf(b, sizeof b, "%d %d %u", -42, 12, 65535u);
    check_format("-42 12 65535", b, "%d %u");
    snprintf(b, sizeof b, "[%-6s][%6s][%c]", "ab", "cd", 'Z');
    check_format("[ab    ][    cd][Z]", b, "%-6s %6s %c");
    snprintf(b, sizeof b, "%s A%04X I%d", "C:\\KORIMUND", 0x2AD6u, 10);
    check_format("C:\\KORIMUND A2AD6 I10", b, "setting");
    char small[5];
    int n = snprintf(small, sizeof small, "%s", "abcdefgh");
    check(n == 8 && strcmp(small, "abcd") == 0, "snprintf truncates and counts");
    char wide[90];
    snprintf(wide, sizeof wide, "%-76s|", "x");
    check(strlen(wide) == 77 && wide[75] == ' ' && wide[76] == '|', "%-76s");
    snprintf(b, sizeof b, "[%.3s][%-5.2s][%.4X]", "abcdef", "xyz", 0x2Au);
    check_format("[abc][xy   ][002A]", b, "precision");
    snprintf(b, sizeof b, "%05d", -42);
    check_format("-0042", b, "%05d");
}

/* vsnprintf with a format the compiler does not check. */
static int format_unchecked(char *buf, size_t size, const char *format, ...) {
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buf, size, format, args);
    va_end(args);
    return n;
}

/* What snprintf offers beyond the program's own formats, each as C has it;
 * a conversion C does not know is copied as it stands. */
static void test_format_edges(void) {
    char b[96];
    snprintf(b, sizeof b, "[%19X][%-19d][%019d]", 0x2AD6u, -42, -42);
    check_format("[               2AD6][-42                ][-000000000000000042]", b, "width 19");
    snprintf(b, sizeof b, "[%.19X][%.19d]", 0x2AD6u, -42);
    check_format("[0000000000000002AD6][-0000000000000000042]", b, "precision 19");
    format_unchecked(b, sizeof b, "[%08.4X][%-7.3d][%.0d][%.0X]", 0x2Au, 5, 0, 0u);
    check_format("[    002A][005    ][][]", b, "precision with the 0 and - flags, and of 0");
    snprintf(b, sizeof b, "[%-*s][%*d][%.*s][%*X]", 6, "ab", -4, 7, 2, "xyz", 3, 0xAu);
    check_format("[ab    ][7   ][xy][  A]", b, "width and precision from the arguments");
    snprintf(b, sizeof b, "%i %lu %hd %hu %hhX", -7, 4000000000ul, 70000, 70000u, 0x1FF);
    check_format("-7 4000000000 4464 4464 FF", b, "%i and the l, h and hh modifiers");
    format_unchecked(b, sizeof b, "%q|%-5q|%5.2q|%d|%%", 9);
    check_format("%q|%-5q|%5.2q|9|%", b, "an unknown conversion as it stands, taking no argument");
    format_unchecked(b, sizeof b, "100%");
    check_format("100%", b, "a % at the end");
}

static void test_strings(void) {
    char b[32];
    strcpy(b, "AUTOEXEC.BAT");
    check(strlen(b) == 12, "strlen");
    check(strchr(b, '.') == b + 8 && strrchr(b, 'A') == b + 10 && !strchr(b, 'Z'),
          "strchr strrchr");
    check(strchr(b, 0) == b + 12, "strchr finds the terminator");
    check(strcmp("ABC", "ABD") < 0 && strcmp("B", "A") > 0 && strcmp("x", "x") == 0, "strcmp");
    memset(b, 'x', sizeof b);
    strncpy(b, "ab", 5);
    check(b[0] == 'a' && b[2] == 0 && b[4] == 0 && b[5] == 'x', "strncpy pads");
    strcpy(b, "0123456789");
    memmove(b + 2, b, 6);
    check(memcmp(b, "0101234589", 10) == 0, "memmove up");
    memmove(b, b + 2, 6);
    check(memcmp(b, "0123454589", 10) == 0, "memmove down");
    check(memcmp("\x01", "\xFF", 1) < 0, "memcmp is unsigned");
}

/* A figure of the link (an address or a count below 64 Ki), as a number. */
#define LINK_FIGURE(name)                     \
    ([] {                                     \
        uint32_t v;                           \
        asm("movl $" #name ", %0" : "=r"(v)); \
        return (uint16_t)v;                   \
    }())

static uint16_t heap_bytes(void) {
    return (uint16_t)(LINK_FIGURE(__heap_end) - LINK_FIGURE(__heap_start));
}

static void test_heap(void) {
    uint16_t largest = dos_heap_largest_block();
    char line[64];
    snprintf(line, sizeof line, "largest block %u", (unsigned)largest);
    check(largest >= 8192, line);
    /* The build's report counts a lone block so. */
    check(largest == ((heap_bytes() - DOS_HEAP_GROWTH_RESERVE - DOS_HEAP_BLOCK_OVERHEAD) & ~1u),
          "the largest block is the heap less its reserve and a size word");
    char *big = (char *)malloc(largest);
    check(big != 0, "the largest block can be had");
    check(malloc(2) == 0 || largest < 4, "nothing more beside it");
    /* The reserve lets the largest block grow by an edit's line. */
    char *grown = (char *)realloc(big, (size_t)largest + 120);
    check(grown == big, "realloc grows the last block in place into the reserve");
    free(grown);
    check(malloc((size_t)largest + 1) == 0, "one byte more than the largest is refused");
    check(dos_heap_largest_block() == largest, "free gives everything back");
    char *a = (char *)malloc(100);
    char *b = (char *)malloc(100);
    strcpy(a, "first block");
    free(a);
    char *c = (char *)realloc(b, 300);
    check(c != 0, "realloc moves past a used block");
    char *d = (char *)malloc(50);
    check(d == a, "a freed block is reused");
    strcpy(d, "kept");
    free(c);
    free(d);
    check(dos_heap_largest_block() == largest, "heap whole again");
}

static void test_segments(void) {
    uint16_t code = dos_code_segment();
    uint16_t data = dos_data_segment();
    uint16_t es, ss;
    asm volatile("movw %%es, %0\n\tmovw %%ss, %1" : "=r"(es), "=r"(ss));
    check(far_read16(code, 0) == 0x20CD, "the code segment starts with the PSP (int 20h)");
    check(data == code + LINK_FIGURE(__data_paragraph) && es == data && ss == data,
          "DS, ES and SS are the data segment, after the code");
    char probe = 'p';
    check(far_read8(data, (uint16_t)(uintptr_t)&probe) == 'p' &&
              far_address_of(&probe) == FAR_PTR(data, (uint16_t)(uintptr_t)&probe),
          "a local is at DS and SS alike, and so is its far address");
    /* The memory arena header in the paragraph below the PSP: the block's
     * size in paragraphs at byte 3. */
    check(far_read16((uint16_t)(code - 1), 3) == LINK_FIGURE(__memory_paragraphs),
          "the memory block is cut to the PSP, the code and the data segment");
}

static void test_environment(int argc, char **argv) {
    check(argc == 4 && strcmp(argv[1], "ONE") == 0 && strcmp(argv[2], "/A2AD6") == 0 &&
              strcmp(argv[3], "c:\\x") == 0 && argv[4] == 0,
          "argc and argv from the command tail");
    /* DOS puts the program's full path after the environment; the harness
     * starts RTEST.COM from the root of drive C. */
    char line[100];
    snprintf(line, sizeof line, "argv[0] is the program's path: %s", argv[0]);
    check(strcmp(argv[0], "C:\\RTEST.COM") == 0, line);
    const char *value = dos_getenv("KXTESTVAR");
    check(value && strcmp(value, "C:\\KORIMUND A2AD6 I10") == 0, "environment look-up");
    const char *other = dos_getenv("COMSPEC");
    check(other && strchr(other, ':') != 0 && strcmp(value, "C:\\KORIMUND A2AD6 I10") == 0,
          "two values stay valid together");
    check(dos_getenv("KXTESTVA") == 0 && dos_getenv("NOSUCHVAR") == 0, "missing variable");
}

static void test_files(void) {
    uint16_t h = 0;
    uint16_t err = 0;
    uint16_t done = 0;
    check(dos_create("RT.TMP", DOS_ATTR_ARCHIVE, &h, &err), "create");
    check(dos_write(h, "hello world", 11, &done, &err) && done == 11, "write");
    uint32_t pos = 0;
    check(dos_seek(h, DOS_SEEK_SET, 5, &pos, &err) && pos == 5, "seek");
    check(dos_write(h, "", 0, &done, &err), "write 0 cuts");
    check(dos_seek(h, DOS_SEEK_END, 0, &pos, &err) && pos == 5, "length after the cut");
    uint16_t info = 0;
    check(dos_device_info(h, &info, &err) && (info & 0x80) == 0, "a file is no device");
    check(dos_close(h, &err), "close");
    char buf[16];
    check(dos_open("RT.TMP", DOS_OPEN_READ, &h, &err), "open");
    check(dos_read(h, buf, sizeof buf, &done, &err) && done == 5 && memcmp(buf, "hello", 5) == 0,
          "read");
    check(dos_read(h, buf, sizeof buf, &done, &err) && done == 0, "read at the end");
    dos_close(h, 0);
    uint16_t attr = 0;
    check(dos_get_attributes("RT.TMP", &attr, &err) && (attr & DOS_ATTR_DIRECTORY) == 0,
          "get attributes");
    check(!dos_open("NOSUCH.TMP", DOS_OPEN_READ, &h, &err) && err == DOS_ERR_FILE_NOT_FOUND,
          "open of a missing file fails with code 2");
    check(dos_rename("RT.TMP", "RT2.TMP", &err), "rename");
    uint8_t record[DOS_FIND_RECORD_SIZE];
    far_ptr_t old_dta = dos_get_dta();
    dos_set_dta(far_address_of(record));
    check(dos_find_first("RT2.TMP", DOS_ATTR_DIRECTORY, &err) &&
              memcmp(record + DOS_FIND_NAME, "RT2.TMP", 8) == 0,
          "find first fills the record");
    check(!dos_find_first("NOSUCH.*", DOS_ATTR_DIRECTORY, &err), "find first of nothing");
    check(dos_find_first("SUBDIR", DOS_ATTR_DIRECTORY, &err), "find first admits a directory");
    dos_set_dta(old_dta);
    check(dos_get_dta() == old_dta, "disk transfer area set back");
    check(dos_delete("RT2.TMP", &err), "delete");
    check(!dos_get_attributes("RT2.TMP", &attr, &err), "deleted");
    uint16_t con = 0;
    check(dos_device_info(0, &con, &err) && (con & 0x80) != 0, "standard input is a device");
}

/* A 21h hook that answers 68h as a DOS without it does: carry set, error 1
 * (invalid function).  Everything else goes on to DOS at rt_old21, in the
 * data segment, by a far return to it. */
extern "C" {
void rt_no_commit_hook(void);
far_ptr_t rt_old21;
}
asm(R"(
    .pushsection .text.rt_no_commit_hook, "ax"
    .code16
    .globl rt_no_commit_hook
rt_no_commit_hook:
    cmpb $0x68, %ah
    je 1f
    pushw %ax
    pushw %ax
    pushw %bp
    movw %sp, %bp
    pushw %ds
    pushw %ax
    movw %cs:kx_data_segment, %ds
    movw rt_old21, %ax
    movw %ax, 2(%bp)
    movw rt_old21 + 2, %ax
    movw %ax, 4(%bp)
    popw %ax
    popw %ds
    popw %bp
    lret
1:  pushw %bp
    movw %sp, %bp
    orw $1, 6(%bp)
    popw %bp
    movw $1, %ax
    iret
    .code16gcc
    .popsection
)");

static void test_commit(void) {
    uint16_t h = 0;
    uint16_t err = 0;
    uint16_t done = 0;
    check(dos_create("RTC.TMP", 0, &h, &err) && dos_write(h, "abc", 3, &done, &err) && done == 3,
          "a file to commit");
    check(dos_commit(h, &err), "commit of a written file");
    dos_close(h, 0);
    err = 0;
    check(!dos_commit(h, &err) && err == DOS_ERR_INVALID_HANDLE,
          "commit of a closed handle fails with code 6");
    dos_disk_reset();
    uint32_t length = 0;
    check(dos_open("RTC.TMP", DOS_OPEN_READ_WRITE, &h, &err) &&
              dos_seek(h, DOS_SEEK_END, 0, &length, &err) && length == 3,
          "a disk reset keeps what was written");
    rt_old21 = dos_get_vector(0x21);
    dos_set_vector(0x21, FAR_PTR(dos_code_segment(), (uint16_t)(uintptr_t)rt_no_commit_hook));
    bool unsupported_done = dos_commit(h, &err);
    dos_set_vector(0x21, rt_old21);
    check(unsupported_done, "a DOS without 68h has nothing to commit: done");
    dos_close(h, 0);
    check(dos_delete("RTC.TMP", &err), "committed file deleted");
}

static volatile uint16_t hardware_calls;
static volatile uint16_t seen_ds;

static void hardware_handler(void) {
    hardware_calls = (uint16_t)(hardware_calls + 1);
    uint16_t ds;
    asm volatile("movw %%ds, %0" : "=r"(ds));
    seen_ds = ds;
}

static uint16_t critical_ax;
static uint16_t critical_di;
static far_ptr_t critical_device;

static uint8_t critical_handler(uint16_t ax, uint16_t di, far_ptr_t device) {
    uint16_t ds;
    asm volatile("movw %%ds, %0" : "=r"(ds));
    seen_ds = ds;
    critical_ax = ax;
    critical_di = di;
    critical_device = device;
    return (ax & 0x1000) ? 1 : 3;
}

/* Raise a vector by software with DS and the registers of DOS's layout set
 * to foreign values, and see what the entry hands back. */
struct StubResult {
    uint16_t ax, bx, cx, dx, si, di, bp, ds, es;
};

static StubResult raise_with_layout(uint8_t vector, uint16_t ax) {
    BiosRegs r;
    initregs(&r);
    r.ax = ax;
    r.bx = 0x1111;
    r.cx = 0x2222;
    r.dx = 0x3333;
    r.si = 0x0044;
    r.di = 0xAB0C;
    r.bp = 0x5566;
    r.ds = 0x0040; /* not the program's segment */
    r.es = 0x0040;
    intcall(vector, &r, &r);
    StubResult s = {r.ax, r.bx, r.cx, r.dx, r.si, r.di, r.bp, r.ds, r.es};
    return s;
}

extern "C" void kx_break_stub(void);

/* Through a vector that only returns: every register and both views of it
 * come back as they went, and the preset carry stays, so that a call that
 * does nothing reads as failed. */
static void test_intcall(void) {
    const uint8_t vector = 0x67; /* a user vector */
    far_ptr_t old = dos_get_vector(vector);
    dos_set_vector(vector, FAR_PTR(dos_code_segment(), (uint16_t)(uintptr_t)kx_break_stub));
    BiosRegs in;
    initregs(&in);
    check(in.ds == dos_data_segment() && in.es == in.ds && (in.flags & DOS_FLAG_CARRY) &&
              in.eax == 0 && in.edi == 0,
          "initregs: zeros, the data segment and the carry");
    in.eax = 0x89ABCDEFu;
    in.ebx = 0x01234567u;
    in.esi = 0xFEDC0044u;
    in.edi = 0x7654AB0Cu;
    in.ebp = 0x11225566u;
    in.es = 0x0040;
    check(in.ah == 0xCD && in.al == 0xEF && in.ax == 0xCDEF && in.bh == 0x45 && in.bl == 0x67,
          "register views: the 8-bit halves of the 16-bit one");
    BiosRegs out;
    memset(&out, 0, sizeof out);
    intcall(vector, &in, &out);
    check(out.eax == 0x89ABCDEFu && out.ebx == 0x01234567u && out.esi == 0xFEDC0044u &&
              out.edi == 0x7654AB0Cu && out.ebp == 0x11225566u && out.ecx == 0 && out.edx == 0,
          "intcall keeps the 32-bit registers");
    check(out.ds == dos_data_segment() && out.es == 0x0040, "intcall loads DS and ES");
    check((out.flags & DOS_FLAG_CARRY) != 0, "a call that does nothing keeps the carry: failed");
    in.eflags = 0;
    intcall(vector, &in, &in);
    check((in.flags & DOS_FLAG_CARRY) == 0 && in.eax == 0x89ABCDEFu, "carry clear in, clear out");
    dos_set_vector(vector, old);
}

static void test_interrupts(void) {
    const uint8_t vector = 0x66; /* a user vector */
    far_ptr_t old = dos_get_vector(vector);
    far_ptr_t entry = hardware_interrupt_entry(hardware_handler);
    check(FAR_SEG(entry) == dos_code_segment(), "hardware entry is in the program's code");
    dos_set_vector(vector, entry);
    check(dos_get_vector(vector) == entry, "set and get vector");
    cpu_disable_interrupts();
    StubResult s = raise_with_layout(vector, 0x1234);
    cpu_enable_interrupts();
    check(hardware_calls == 1 && seen_ds == dos_data_segment(),
          "hardware stub reaches the handler with the program's DS");
    check(s.ax == 0x1234 && s.bx == 0x1111 && s.cx == 0x2222 && s.dx == 0x3333 && s.si == 0x44 &&
              s.di == 0xAB0C && s.bp == 0x5566 && s.ds == 0x40 && s.es == 0x40,
          "hardware stub keeps every register");
    dos_set_vector(vector, old);

    far_ptr_t old24 = dos_get_vector(0x24);
    dos_set_vector(0x24, critical_error_entry(critical_handler));
    /* Retry allowed (flags bit 4), drive C. */
    seen_ds = 0;
    s = raise_with_layout(0x24, 0x1A02);
    check(seen_ds == dos_data_segment(), "critical stub reaches the handler with the program's DS");
    check(critical_ax == 0x1A02 && critical_di == 0xAB0C &&
              critical_device == FAR_PTR(0x5566, 0x0044),
          "critical stub passes AX, DI and BP:SI");
    check(s.ax == 0x1A01, "critical stub returns retry in AL and keeps AH");
    check(s.bx == 0x1111 && s.cx == 0x2222 && s.dx == 0x3333 && s.si == 0x44 && s.di == 0xAB0C &&
              s.bp == 0x5566 && s.ds == 0x40 && s.es == 0x40,
          "critical stub keeps the other registers");
    s = raise_with_layout(0x24, 0x8000);
    check(s.ax == 0x8003, "critical stub returns fail in AL");
    dos_set_vector(0x24, old24);

    /* The real timer interrupt reaches the program while it waits.  The
     * bound only keeps a stopped timer from hanging the test: QEMU runs
     * 65536 turns of this loop well inside one tick. */
    uint16_t start = bios_data_word(0x6C);
    uint32_t spins = 0;
    while (bios_data_word(0x6C) == start && ++spins != 0x4000000UL) {
    }
    check(bios_data_word(0x6C) != start, "timer ticks advance");
}

static void test_video(void) {
    uint16_t crt = bios_data_word(0x63);
    check(crt == 0x3D4, "CRT base port of a colour adapter");
    check(bios_display_combination() == 0x1A, "display combination answered");
    uint8_t mode = 0, columns = 0, page = 9;
    bios_get_video_mode(&mode, &columns, &page);
    check(mode == 3 && columns == 80 && page == 0, "mode 3 with 80 columns");
    video_poke(0xB800, 0, 'K');
    check(far_peek_byte(FAR_PTR(0xB800, 0)) == 'K', "video memory written and read");
    uint16_t pos = 0, shape = 0;
    bios_set_cursor_position(0, 0x0102);
    bios_read_cursor(0, &pos, &shape);
    check(pos == 0x0102, "cursor position");
    uint16_t key = 0;
    check(!bios_key_status(&key), "no key waits");
    check((port_in8(0x21) & 0x01) == 0, "timer line unmasked at the controller");
}

int main(int argc, char **argv) {
    test_segments();
    test_format();
    test_format_edges();
    test_strings();
    test_heap();
    test_environment(argc, argv);
    test_files();
    test_commit();
    test_intcall();
    test_interrupts();
    test_video();
    char line[48];
    snprintf(line, sizeof line, "%d passed, %d failed\n", passed, failed);
    dos_write_stdout(line);
    return failed ? 1 : 0;
}
