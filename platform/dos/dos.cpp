/* The platform seam for real-mode DOS.  The program has two segments: the
 * code's, which is the PSP's, and the data's (DS = ES = SS), where every
 * near pointer points.  Every BIOS and DOS service goes through intcall
 * with a register set, its registers named as the interrupt list names
 * them; memory outside the data segment is reached through FS. */
#include "platform/platform.h"
#include "platform/command_tail.h"
#include "platform/dos/runtime.h"

extern "C" {
void kx_hardware_stub(void);
void kx_critical_stub(void);
void kx_break_stub(void);
__attribute__((regparm(3))) void kx_hardware_dispatch(void);
__attribute__((regparm(3))) uint8_t kx_critical_dispatch(uint32_t ax, uint32_t di, uint32_t device);
int main(int argc, char **argv);
int dos_start(void);
/* The word in the code segment where start-up keeps the data segment: an
 * offset in CS, never to be read through DS. */
extern const char kx_data_segment[];
}

/* ---- registers and far memory -------------------------------------- */

uint16_t dos_code_segment(void) {
    uint16_t seg;
    asm("movw %%cs, %0" : "=r"(seg));
    return seg;
}

uint16_t dos_data_segment(void) {
    uint16_t seg;
    asm("movw %%ds, %0" : "=r"(seg));
    return seg;
}

uint16_t dos_data_segment_of(uint16_t code_segment) {
    return far_read16(code_segment, (uint16_t)(uintptr_t)kx_data_segment);
}

void initregs(BiosRegs *regs) {
    memset(regs, 0, sizeof *regs);
    regs->ds = regs->es = dos_data_segment();
    regs->eflags = DOS_FLAG_CARRY;
}

uint8_t far_read8(uint16_t segment, uint16_t offset) {
    uint8_t v;
    asm volatile("movw %w1, %%fs\n\tmovb %%fs:(%%bx), %0"
                 : "=q"(v)
                 : "r"(segment), "b"(offset)
                 : "memory");
    return v;
}

uint16_t far_read16(uint16_t segment, uint16_t offset) {
    uint16_t v;
    asm volatile("movw %w1, %%fs\n\tmovw %%fs:(%%bx), %0"
                 : "=r"(v)
                 : "r"(segment), "b"(offset)
                 : "memory");
    return v;
}

void far_write8(uint16_t segment, uint16_t offset, uint8_t value) {
    asm volatile("movw %w0, %%fs\n\tmovb %2, %%fs:(%%bx)"
                 :
                 : "r"(segment), "b"(offset), "q"(value)
                 : "memory");
}

/* A DOS service's outcome: done with the carry clear, else failed with
 * the error code in AX. */
static bool dos_result(const BiosRegs &r, uint16_t *err) {
    if (r.flags & DOS_FLAG_CARRY) {
        if (err)
            *err = r.ax;
        return false;
    }
    return true;
}

static uint16_t near_address(const void *p) {
    return (uint16_t)(uintptr_t)p;
}

/* ---- start-up: command line and environment ----------------------- */

enum { ENV_SLOT_SIZE = 256 };

static char command_tail[COMMAND_TAIL_LIMIT + 1];
static char program_name[80];
static char *arg_vector[1 + COMMAND_TAIL_WORDS + 1];
static char env_slots[2][ENV_SLOT_SIZE];
static uint8_t env_next_slot;

/* The PSP starts the code segment. */
static uint16_t psp_segment(void) {
    return dos_code_segment();
}

static uint16_t environment_segment(void) {
    return far_read16(psp_segment(), 0x2C);
}

/* The program's path follows the environment's closing empty string and a
 * word count (DOS 3 and later). */
static void read_program_name(void) {
    uint16_t seg = environment_segment();
    uint16_t off = 0;
    if (seg == 0)
        return;
    while (off < 0x7FF0 && (far_read8(seg, off) != 0 || far_read8(seg, (uint16_t)(off + 1)) != 0))
        off++;
    off = (uint16_t)(off + 2);
    if (far_read16(seg, off) == 0)
        return;
    off = (uint16_t)(off + 2);
    for (uint16_t i = 0; i + 1u < sizeof program_name; i++) {
        char c = (char)far_read8(seg, (uint16_t)(off + i));
        if (c == 0)
            break;
        program_name[i] = c;
    }
}

/* The arguments are the words of the command tail at PSP:80h (a length
 * byte, then the text ended by CR), after the program's name. */
static int read_arguments(void) {
    uint16_t psp = psp_segment();
    uint8_t length = far_read8(psp, 0x80);
    if (length > COMMAND_TAIL_LIMIT)
        length = COMMAND_TAIL_LIMIT;
    for (uint8_t i = 0; i < length; i++)
        command_tail[i] = (char)far_read8(psp, (uint16_t)(0x81 + i));
    command_tail[length] = 0;
    arg_vector[0] = program_name;
    int argc = 1 + split_command_tail(command_tail, arg_vector + 1);
    arg_vector[argc] = 0;
    return argc;
}

int dos_start(void) {
    dos_set_vector(0x23, FAR_PTR(dos_code_segment(), near_address((void *)kx_break_stub)));
    read_program_name();
    int argc = read_arguments();
    return main(argc, arg_vector);
}

const char *dos_getenv(const char *name) {
    uint16_t seg = environment_segment();
    if (seg == 0)
        return 0;
    size_t name_length = strlen(name);
    uint16_t off = 0;
    while (far_read8(seg, off) != 0) {
        bool match = true;
        for (size_t i = 0; i < name_length; i++) {
            if (far_read8(seg, (uint16_t)(off + i)) != (uint8_t)name[i]) {
                match = false;
                break;
            }
        }
        if (match && far_read8(seg, (uint16_t)(off + name_length)) == '=') {
            /* Two slots, so that a value stays valid across the next look-up. */
            char *value = env_slots[env_next_slot];
            env_next_slot ^= 1;
            uint16_t src = (uint16_t)(off + name_length + 1);
            size_t i = 0;
            for (; i + 1 < ENV_SLOT_SIZE; i++) {
                char c = (char)far_read8(seg, (uint16_t)(src + i));
                if (c == 0)
                    break;
                value[i] = c;
            }
            value[i] = 0;
            return value;
        }
        while (far_read8(seg, off) != 0)
            off++;
        off++;
        if (off >= 0x7FF0)
            break;
    }
    return 0;
}

/* ---- DOS ------------------------------------------------------------ */
/* As platform.h has it: outputs are written without a check, as no pointer
 * but err and the BIOS outputs named there may be null. */

far_ptr_t dos_get_dta(void) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x2F;
    intcall(0x21, &r, &r);
    return FAR_PTR(r.es, r.bx);
}

void dos_set_dta(far_ptr_t dta) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x1A;
    r.ds = FAR_SEG(dta);
    r.dx = FAR_OFF(dta);
    intcall(0x21, &r, &r);
}

far_ptr_t far_address_of(void *buffer) {
    return FAR_PTR(dos_data_segment(), near_address(buffer));
}

bool dos_find_first(const char *pattern, uint16_t attr, uint16_t *err) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x4E;
    r.cx = attr;
    r.dx = near_address(pattern);
    intcall(0x21, &r, &r);
    return dos_result(r, err);
}

/* 3Ch create and 5Bh create new file take the same registers; so does 3Dh
 * open, with the access mode in AL where they have none. */
static bool handle_call(uint8_t function, uint8_t mode, const char *path, uint16_t attr,
                        uint16_t *handle, uint16_t *err) {
    BiosRegs r;
    initregs(&r);
    r.ah = function;
    r.al = mode;
    r.cx = attr;
    r.dx = near_address(path);
    intcall(0x21, &r, &r);
    if (!dos_result(r, err))
        return false;
    *handle = r.ax;
    return true;
}

bool dos_create(const char *path, uint16_t attr, uint16_t *handle, uint16_t *err) {
    return handle_call(0x3C, 0, path, attr, handle, err);
}

bool dos_create_new(const char *path, uint16_t attr, uint16_t *handle, uint16_t *err) {
    return handle_call(0x5B, 0, path, attr, handle, err);
}

bool dos_open(const char *path, uint8_t access, uint16_t *handle, uint16_t *err) {
    return handle_call(0x3D, access, path, 0, handle, err);
}

bool dos_close(uint16_t handle, uint16_t *err) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x3E;
    r.bx = handle;
    intcall(0x21, &r, &r);
    return dos_result(r, err);
}

/* 3Fh read and 40h write: BX the handle, CX the count, DS:DX the buffer;
 * AX the bytes moved. */
static bool transfer_call(uint8_t function, uint16_t handle, const void *buffer, uint16_t count,
                          uint16_t *done, uint16_t *err) {
    BiosRegs r;
    initregs(&r);
    r.ah = function;
    r.bx = handle;
    r.cx = count;
    r.dx = near_address(buffer);
    *done = 0;
    intcall(0x21, &r, &r);
    if (!dos_result(r, err))
        return false;
    *done = r.ax;
    return true;
}

bool dos_read(uint16_t handle, void *buffer, uint16_t count, uint16_t *done, uint16_t *err) {
    return transfer_call(0x3F, handle, buffer, count, done, err);
}

bool dos_write(uint16_t handle, const void *data, uint16_t count, uint16_t *done, uint16_t *err) {
    return transfer_call(0x40, handle, data, count, done, err);
}

static void write_handle(uint16_t handle, const char *data, uint16_t count) {
    uint16_t done;
    dos_write(handle, data, count, &done, 0);
}

void dos_write_stdout(const char *text) {
    const char *start = text;
    for (const char *p = text;; p++) {
        if (*p == '\n' || *p == 0) {
            if (p > start)
                write_handle(1, start, (uint16_t)(p - start));
            if (*p == 0)
                break;
            write_handle(1, "\r\n", 2);
            start = p + 1;
        }
    }
}

bool dos_seek(uint16_t handle, uint8_t origin, int32_t offset, uint32_t *position, uint16_t *err) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x42;
    r.al = origin;
    r.bx = handle;
    r.cx = (uint16_t)((uint32_t)offset >> 16);
    r.dx = (uint16_t)offset;
    intcall(0x21, &r, &r);
    if (!dos_result(r, err))
        return false;
    *position = (uint32_t)r.dx << 16 | r.ax;
    return true;
}

/* 43h: AL 0 gets the attributes into CX, AL 1 sets them from CX. */
static bool attributes_call(uint8_t subfunction, const char *path, uint16_t attr, uint16_t *got,
                            uint16_t *err) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x43;
    r.al = subfunction;
    r.cx = attr;
    r.dx = near_address(path);
    intcall(0x21, &r, &r);
    if (!dos_result(r, err))
        return false;
    if (got)
        *got = r.cx;
    return true;
}

bool dos_get_attributes(const char *path, uint16_t *attr, uint16_t *err) {
    return attributes_call(0, path, 0, attr, err);
}

bool dos_set_attributes(const char *path, uint16_t attr, uint16_t *err) {
    return attributes_call(1, path, attr, 0, err);
}

bool dos_device_info(uint16_t handle, uint16_t *info, uint16_t *err) {
    BiosRegs r;
    initregs(&r);
    r.ax = 0x4400;
    r.bx = handle;
    intcall(0x21, &r, &r);
    if (!dos_result(r, err))
        return false;
    *info = r.dx;
    return true;
}

uint8_t dos_current_drive(void) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x19;
    intcall(0x21, &r, &r);
    return r.al;
}

bool dos_current_directory(uint8_t drive, char *path, uint16_t *err) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x47;
    r.dl = drive;
    r.si = near_address(path);
    intcall(0x21, &r, &r);
    return dos_result(r, err);
}

bool dos_commit(uint16_t handle, uint16_t *err) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x68;
    r.bx = handle;
    intcall(0x21, &r, &r);
    uint16_t code = 0;
    if (dos_result(r, &code))
        return true;
    /* "Invalid function" comes from a DOS (or an emulator's) without the
     * call, which has no write-behind cache either: what was written has
     * gone as far as that DOS takes it, so there is nothing to commit.  A
     * bad handle still fails (error 6). */
    if (code == DOS_ERR_INVALID_FUNCTION)
        return true;
    if (err)
        *err = code;
    return false;
}

void dos_disk_reset(void) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x0D;
    intcall(0x21, &r, &r);
}

bool dos_file_information(uint16_t handle, uint8_t *record, uint16_t *err) {
    BiosRegs r;
    initregs(&r);
    r.ax = 0x71A6;
    r.bx = handle;
    r.dx = near_address(record);
    intcall(0x21, &r, &r);
    /* A DOS without the call answers AX = 7100h, with or without carry, or
     * leaves AX and the preset carry as they were. */
    bool unknown = r.ax == 0x7100 || r.ax == 0x71A6;
    if (!unknown && !(r.flags & DOS_FLAG_CARRY))
        return true;
    if (err)
        *err = unknown ? (uint16_t)DOS_ERR_INVALID_FUNCTION : r.ax;
    return false;
}

bool dos_delete(const char *path, uint16_t *err) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x41;
    r.dx = near_address(path);
    intcall(0x21, &r, &r);
    return dos_result(r, err);
}

bool dos_rename(const char *from, const char *to, uint16_t *err) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x56;
    r.dx = near_address(from);
    r.di = near_address(to);
    intcall(0x21, &r, &r);
    return dos_result(r, err);
}

far_ptr_t dos_get_vector(uint8_t number) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x35;
    r.al = number;
    intcall(0x21, &r, &r);
    return FAR_PTR(r.es, r.bx);
}

void dos_set_vector(uint8_t number, far_ptr_t handler) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x25;
    r.al = number;
    r.ds = FAR_SEG(handler);
    r.dx = FAR_OFF(handler);
    intcall(0x21, &r, &r);
}

/* ---- interrupt entries ---------------------------------------------- */

static hardware_handler_t hardware_handler;
static critical_error_handler_t critical_handler;

void kx_hardware_dispatch(void) {
    if (hardware_handler)
        hardware_handler();
}

uint8_t kx_critical_dispatch(uint32_t ax, uint32_t di, uint32_t device) {
    /* Without a handler, fail the call: the program is never ended here. */
    if (!critical_handler)
        return 3;
    return critical_handler((uint16_t)ax, (uint16_t)di, device);
}

/* One entry of each kind exists: the program has one interrupt test and one
 * critical-error handler at a time. */
far_ptr_t hardware_interrupt_entry(hardware_handler_t handler) {
    hardware_handler = handler;
    return FAR_PTR(dos_code_segment(), near_address((void *)kx_hardware_stub));
}

far_ptr_t critical_error_entry(critical_error_handler_t handler) {
    critical_handler = handler;
    return FAR_PTR(dos_code_segment(), near_address((void *)kx_critical_stub));
}

/* ---- BIOS video and keyboard ------------------------------------------ */

void bios_set_video_mode(uint8_t mode) {
    BiosRegs r;
    initregs(&r);
    r.al = mode;
    intcall(0x10, &r, &r);
}

void bios_set_cursor_shape(uint16_t shape) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x01;
    r.cx = shape;
    intcall(0x10, &r, &r);
}

void bios_set_cursor_position(uint8_t page, uint16_t position) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x02;
    r.bh = page;
    r.dx = position;
    intcall(0x10, &r, &r);
}

void bios_read_cursor(uint8_t page, uint16_t *position, uint16_t *shape) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x03;
    r.bh = page;
    intcall(0x10, &r, &r);
    if (position)
        *position = r.dx;
    if (shape)
        *shape = r.cx;
}

void bios_scroll_up(uint8_t lines, uint8_t attr, uint16_t top_left, uint16_t bottom_right) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x06;
    r.al = lines;
    r.bh = attr;
    r.cx = top_left;
    r.dx = bottom_right;
    intcall(0x10, &r, &r);
}

void bios_write_char(uint8_t ch, uint8_t page, uint16_t count) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x0A;
    r.al = ch;
    r.bh = page;
    r.cx = count;
    intcall(0x10, &r, &r);
}

void bios_teletype(uint8_t ch, uint8_t page) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x0E;
    r.al = ch;
    r.bh = page;
    intcall(0x10, &r, &r);
}

void bios_get_video_mode(uint8_t *mode, uint8_t *columns, uint8_t *page) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x0F;
    intcall(0x10, &r, &r);
    if (mode)
        *mode = r.al;
    if (columns)
        *columns = r.ah;
    if (page)
        *page = r.bh;
}

uint8_t bios_display_combination(void) {
    BiosRegs r;
    initregs(&r);
    r.ax = 0x1A00;
    intcall(0x10, &r, &r);
    return r.al;
}

uint8_t bios_ega_information(void) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x12;
    r.bl = 0x10;
    intcall(0x10, &r, &r);
    return r.bl;
}

uint16_t bios_read_key(void) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x00;
    intcall(0x16, &r, &r);
    return r.ax;
}

bool bios_key_status(uint16_t *code) {
    BiosRegs r;
    initregs(&r);
    r.ah = 0x01;
    intcall(0x16, &r, &r);
    if (r.flags & DOS_FLAG_ZERO)
        return false;
    if (code)
        *code = r.ax;
    return true;
}

/* ---- memory, ports and processor -------------------------------------- */

uint16_t bios_data_word(uint16_t offset) {
    return far_read16(0x0040, offset);
}

uint8_t far_peek_byte(far_ptr_t address) {
    return far_read8(FAR_SEG(address), FAR_OFF(address));
}

void video_poke(uint16_t segment, uint16_t offset, uint8_t value) {
    far_write8(segment, offset, value);
}

void cpu_disable_interrupts(void) {
    asm volatile("cli" ::: "memory");
}

void cpu_enable_interrupts(void) {
    asm volatile("sti" ::: "memory");
}

/* The card's delay is the write to port 0xED that its callers make; this
 * pause touches no port, as on the host, so that both builds make the same
 * port accesses.  Two short jumps empty the prefetch queue: a few cycles
 * between back-to-back accesses. */
void io_pause(void) {
    asm volatile("jmp 1f\n1:\tjmp 2f\n2:" ::: "memory");
}

/* ---- heap ------------------------------------------------------------- */

/* The link's figure, an absolute symbol, taken as a plain number. */
uint16_t heap_largest_startup_file(void) {
    uint32_t largest;
    asm("movl $__largest_startup_file, %0" : "=r"(largest));
    return (uint16_t)largest;
}
