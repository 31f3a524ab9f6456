/* The platform seam for real-mode DOS.  The program has two segments: the
 * code's, which is the PSP's, and the data's (DS = ES = SS), where every
 * near pointer points.  Every BIOS and DOS service goes through kx_intcall
 * with a register image; memory outside the data segment is reached
 * through FS. */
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

DosRegs dos_regs(void) {
    DosRegs r;
    memset(&r, 0, sizeof r);
    r.ds = r.es = dos_data_segment();
    /* Carry preset: a service that is not there leaves it set, so that a
     * call that did nothing reads as a failure, never as a success. */
    r.flags = DOS_FLAG_CARRY;
    return r;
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

static bool dos_call(DosRegs *r, uint16_t *err) {
    kx_intcall(0x21, r, r);
    if (r->flags & DOS_FLAG_CARRY) {
        if (err)
            *err = r->ax;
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

static void write_handle(uint16_t handle, const char *data, uint16_t count) {
    DosRegs r = dos_regs();
    r.ax = 0x4000;
    r.bx = handle;
    r.cx = count;
    r.dx = near_address(data);
    dos_call(&r, 0);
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

far_ptr_t dos_get_dta(void) {
    DosRegs r = dos_regs();
    r.ax = 0x2F00;
    dos_call(&r, 0);
    return FAR_PTR(r.es, r.bx);
}

void dos_set_dta(far_ptr_t dta) {
    DosRegs r = dos_regs();
    r.ax = 0x1A00;
    r.ds = FAR_SEG(dta);
    r.dx = FAR_OFF(dta);
    dos_call(&r, 0);
}

far_ptr_t far_address_of(void *buffer) {
    return FAR_PTR(dos_data_segment(), near_address(buffer));
}

bool dos_find_first(const char *pattern, uint16_t attr, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = 0x4E00;
    r.cx = attr;
    r.dx = near_address(pattern);
    return dos_call(&r, err);
}

/* 3Ch create and 5Bh create new file take the same registers. */
static bool create_call(uint16_t function, const char *path, uint16_t attr, uint16_t *handle,
                        uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = function;
    r.cx = attr;
    r.dx = near_address(path);
    if (!dos_call(&r, err))
        return false;
    *handle = r.ax;
    return true;
}

bool dos_create(const char *path, uint16_t attr, uint16_t *handle, uint16_t *err) {
    return create_call(0x3C00, path, attr, handle, err);
}

bool dos_create_new(const char *path, uint16_t attr, uint16_t *handle, uint16_t *err) {
    return create_call(0x5B00, path, attr, handle, err);
}

bool dos_open(const char *path, uint8_t access, uint16_t *handle, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = (uint16_t)(0x3D00 | access);
    r.dx = near_address(path);
    if (!dos_call(&r, err))
        return false;
    *handle = r.ax;
    return true;
}

bool dos_close(uint16_t handle, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = 0x3E00;
    r.bx = handle;
    return dos_call(&r, err);
}

bool dos_read(uint16_t handle, void *buffer, uint16_t count, uint16_t *done, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = 0x3F00;
    r.bx = handle;
    r.cx = count;
    r.dx = near_address(buffer);
    *done = 0;
    if (!dos_call(&r, err))
        return false;
    *done = r.ax;
    return true;
}

bool dos_write(uint16_t handle, const void *data, uint16_t count, uint16_t *done, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = 0x4000;
    r.bx = handle;
    r.cx = count;
    r.dx = near_address(data);
    *done = 0;
    if (!dos_call(&r, err))
        return false;
    *done = r.ax;
    return true;
}

bool dos_seek(uint16_t handle, uint8_t origin, int32_t offset, uint32_t *position, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = (uint16_t)(0x4200 | origin);
    r.bx = handle;
    r.cx = (uint16_t)((uint32_t)offset >> 16);
    r.dx = (uint16_t)offset;
    if (!dos_call(&r, err))
        return false;
    *position = (uint32_t)r.dx << 16 | r.ax;
    return true;
}

bool dos_get_attributes(const char *path, uint16_t *attr, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = 0x4300;
    r.dx = near_address(path);
    if (!dos_call(&r, err))
        return false;
    *attr = r.cx;
    return true;
}

bool dos_set_attributes(const char *path, uint16_t attr, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = 0x4301;
    r.cx = attr;
    r.dx = near_address(path);
    return dos_call(&r, err);
}

bool dos_device_info(uint16_t handle, uint16_t *info, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = 0x4400;
    r.bx = handle;
    if (!dos_call(&r, err))
        return false;
    *info = r.dx;
    return true;
}

uint8_t dos_current_drive(void) {
    DosRegs r = dos_regs();
    r.ax = 0x1900;
    dos_call(&r, 0);
    return (uint8_t)r.ax;
}

bool dos_current_directory(uint8_t drive, char *path, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = 0x4700;
    r.dx = drive;
    r.si = near_address(path);
    return dos_call(&r, err);
}

bool dos_commit(uint16_t handle, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = 0x6800;
    r.bx = handle;
    uint16_t code = 0;
    if (dos_call(&r, &code))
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
    DosRegs r = dos_regs();
    r.ax = 0x0D00;
    dos_call(&r, 0);
}

bool dos_file_information(uint16_t handle, uint8_t *record, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = 0x71A6;
    r.bx = handle;
    r.dx = near_address(record);
    kx_intcall(0x21, &r, &r);
    /* A DOS without the call answers AX = 7100h, with or without carry. */
    if (r.ax != 0x7100 && !(r.flags & DOS_FLAG_CARRY))
        return true;
    if (err)
        *err = r.ax == 0x7100 ? (uint16_t)DOS_ERR_INVALID_FUNCTION : r.ax;
    return false;
}

bool dos_delete(const char *path, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = 0x4100;
    r.dx = near_address(path);
    return dos_call(&r, err);
}

bool dos_rename(const char *from, const char *to, uint16_t *err) {
    DosRegs r = dos_regs();
    r.ax = 0x5600;
    r.dx = near_address(from);
    r.di = near_address(to);
    return dos_call(&r, err);
}

far_ptr_t dos_get_vector(uint8_t number) {
    DosRegs r = dos_regs();
    r.ax = (uint16_t)(0x3500 | number);
    dos_call(&r, 0);
    return FAR_PTR(r.es, r.bx);
}

void dos_set_vector(uint8_t number, far_ptr_t handler) {
    DosRegs r = dos_regs();
    r.ax = (uint16_t)(0x2500 | number);
    r.ds = FAR_SEG(handler);
    r.dx = FAR_OFF(handler);
    dos_call(&r, 0);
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

static DosRegs bios(uint8_t number, DosRegs r) {
    kx_intcall(number, &r, &r);
    return r;
}

void bios_set_video_mode(uint8_t mode) {
    DosRegs r = dos_regs();
    r.ax = mode;
    bios(0x10, r);
}

void bios_set_cursor_shape(uint16_t shape) {
    DosRegs r = dos_regs();
    r.ax = 0x0100;
    r.cx = shape;
    bios(0x10, r);
}

void bios_set_cursor_position(uint8_t page, uint16_t position) {
    DosRegs r = dos_regs();
    r.ax = 0x0200;
    r.bx = (uint16_t)(page << 8);
    r.dx = position;
    bios(0x10, r);
}

void bios_read_cursor(uint8_t page, uint16_t *position, uint16_t *shape) {
    DosRegs r = dos_regs();
    r.ax = 0x0300;
    r.bx = (uint16_t)(page << 8);
    r = bios(0x10, r);
    if (position)
        *position = r.dx;
    if (shape)
        *shape = r.cx;
}

void bios_scroll_up(uint8_t lines, uint8_t attr, uint16_t top_left, uint16_t bottom_right) {
    DosRegs r = dos_regs();
    r.ax = (uint16_t)(0x0600 | lines);
    r.bx = (uint16_t)(attr << 8);
    r.cx = top_left;
    r.dx = bottom_right;
    bios(0x10, r);
}

void bios_write_char(uint8_t ch, uint8_t page, uint16_t count) {
    DosRegs r = dos_regs();
    r.ax = (uint16_t)(0x0A00 | ch);
    r.bx = (uint16_t)(page << 8);
    r.cx = count;
    bios(0x10, r);
}

void bios_teletype(uint8_t ch, uint8_t page) {
    DosRegs r = dos_regs();
    r.ax = (uint16_t)(0x0E00 | ch);
    r.bx = (uint16_t)(page << 8);
    bios(0x10, r);
}

void bios_get_video_mode(uint8_t *mode, uint8_t *columns, uint8_t *page) {
    DosRegs r = dos_regs();
    r.ax = 0x0F00;
    r = bios(0x10, r);
    if (mode)
        *mode = (uint8_t)r.ax;
    if (columns)
        *columns = (uint8_t)(r.ax >> 8);
    if (page)
        *page = (uint8_t)(r.bx >> 8);
}

uint8_t bios_display_combination(void) {
    DosRegs r = dos_regs();
    r.ax = 0x1A00;
    return (uint8_t)bios(0x10, r).ax;
}

uint8_t bios_ega_information(void) {
    DosRegs r = dos_regs();
    r.ax = 0x1200;
    r.bx = 0x0010;
    return (uint8_t)bios(0x10, r).bx;
}

uint16_t bios_read_key(void) {
    DosRegs r = dos_regs();
    r.ax = 0x0000;
    return bios(0x16, r).ax;
}

bool bios_key_status(uint16_t *code) {
    DosRegs r = dos_regs();
    r.ax = 0x0100;
    r = bios(0x16, r);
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
