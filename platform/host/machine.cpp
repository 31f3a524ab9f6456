// The simulated PC: start and stop, memory, the timer tick and the two time
// models, the BIOS keyboard, the machine's own interrupt routines, the DOS
// services that are not file calls, and the screen snapshots.
#include "platform/host/machine.h"

#include <time.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <ostream>

#include "platform/host/term/cp437.h"
#include "platform/host/dos/dosfs.h"
#include "platform/host/machine_state.h"
#include "platform/host/signals.h"
#include "platform/host/term/terminal.h"
#include "platform/platform.h"

namespace host {

namespace detail {
void heap_reset();  // heap.cpp
}

namespace detail {

namespace {

// The machine in use, and the one before it: a start() from inside a call
// of the old machine (a key-exhaustion callback, say) must not pull it from
// under that call.
std::unique_ptr<Machine> g_machine;
std::unique_ptr<Machine> g_previous;

bool interactive(const Machine &m) {
    return !m.config.headless;
}

int64_t host_ns() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

uint64_t clocks_now(const Machine &m) {
    if (!m.real_time)
        return m.sim_clocks;
    const int64_t ns = host_ns() - m.origin_ns;
    return uint64_t(static_cast<__int128>(ns) * kPitHz / 1000000000) + m.clock_offset;
}

void present(Machine &m) {
    if (interactive(m) && term::is_open())
        term::present(video_cells(), cursor_position(), cursor_visible(), cursor_shape());
}

// Sleeps until the host clock reaches the next tick boundary.
void sleep_to_next_tick(Machine &m) {
    const uint64_t boundary = (m.ticks_done + 1) * kClocksPerTick;
    if (boundary <= m.clock_offset)
        return;
    const uint64_t clocks = boundary - m.clock_offset;
    const int64_t ns =
        m.origin_ns + int64_t((static_cast<__int128>(clocks) * 1000000000 + kPitHz - 1) / kPitHz);
    timespec ts;
    ts.tv_sec = ns / 1000000000;
    ts.tv_nsec = ns % 1000000000;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

void advance(Machine &m, uint64_t ticks) {
    if (m.real_time)
        m.clock_offset += ticks * kClocksPerTick;
    else
        m.sim_clocks = (m.sim_clocks / kClocksPerTick + ticks) * kClocksPerTick;
    catch_up_time(m);
}

// A read of the tick word.  A program that reads the count again and finds
// it as the previous read left it may just be taking the start value of a
// new wait; when it polls once more and the count still stands, it is
// waiting, and the wait is let pass to the next tick: simulated time jumps
// there (headless) or the host sleeps until it comes (real time).  So a
// polling loop costs neither real time nor processor time, and a wait that
// starts right after another lasts as long as on a real PC.
uint16_t read_tick_word(Machine &m) {
    service_point(m);
    uint16_t value = mem16(bda(bda_ticks));
    if (!m.tick_read_seen || value != m.last_tick_read) {
        m.unchanged_tick_reads = 0;
    } else if (++m.unchanged_tick_reads >= 2) {
        if (m.real_time) {
            present(m);
            sleep_to_next_tick(m);
            service_point(m);
        } else {
            advance(m, 1);
        }
        value = mem16(bda(bda_ticks));
        if (value != m.last_tick_read) {
            m.unchanged_tick_reads = 0;
            m.idle_ticks = 0;
        } else if (++m.idle_ticks >= 0x10000) {
            // The count cannot move while interrupts are off or the timer
            // line is masked; a program polling it then hangs the machine.
            fatal(
                "the tick count is polled while the timer interrupt cannot come "
                "(interrupts %s, master mask %02X)",
                m.interrupt_flag ? "enabled" : "disabled", m.pic[0].imr);
        }
    }
    m.tick_read_seen = true;
    m.last_tick_read = value;
    return value;
}

bool touches_ticks(uint32_t linear, unsigned size) {
    return linear + size > bda(bda_ticks) && linear <= bda(bda_midnight);
}

// ---- BIOS keyboard buffer, in the data area as the BIOS keeps it ----

uint16_t kbd_next(uint16_t at) {
    at = uint16_t(at + 2);
    return at >= mem16(bda(bda_kbd_end)) ? mem16(bda(bda_kbd_start)) : at;
}

bool kbd_peek(uint16_t &code) {
    const uint16_t head = mem16(bda(bda_kbd_head));
    if (head == mem16(bda(bda_kbd_tail)))
        return false;
    code = mem16(bda(head));
    return true;
}

bool kbd_pop(uint16_t &code) {
    if (!kbd_peek(code))
        return false;
    set_mem16(bda(bda_kbd_head), kbd_next(mem16(bda(bda_kbd_head))));
    return true;
}

bool kbd_push(Machine &m, uint16_t code) {
    const uint16_t tail = mem16(bda(bda_kbd_tail));
    const uint16_t next = kbd_next(tail);
    if (next == mem16(bda(bda_kbd_head))) {
        sound_tone(m);  // the BIOS beeps at a full buffer
        return false;
    }
    set_mem16(bda(tail), code);
    set_mem16(bda(bda_kbd_tail), next);
    return true;
}

// Interactive: a key already typed at the terminal goes into the buffer.
void poll_terminal(Machine &m) {
    if (!interactive(m) || !term::is_open())
        return;
    uint16_t head = mem16(bda(bda_kbd_head));
    if (kbd_next(mem16(bda(bda_kbd_tail))) == head)
        return;
    uint16_t code;
    if (term::poll_key(code, 0))
        kbd_push(m, code);
}

// Snapshots are numbered with or without a sink, so that the number of a
// wait is the same whether or not --screens was given.
void write_snapshot(Machine &m, bool exit) {
    ++m.snapshots;
    if (!m.config.screens)
        return;
    *m.config.screens << snapshot_text(m.snapshots, exit);
    m.config.screens->flush();
}

// A wait for a key that no key will end.
void keys_exhausted() {
    const std::function<void()> callback = machine().config.on_keys_exhausted;
    if (callback) {
        callback();
        uint16_t code;
        if (g_machine && g_machine->running && kbd_peek(code))
            return;
    }
    Machine &m = machine();
    // An interactive wait has written its snapshot before it waited; a
    // scripted one writes it only before the key it gives, so its number is
    // the next, the one stop() gives the exit snapshot.
    const bool terminal = interactive(m);
    const int screen = terminal ? m.snapshots : m.snapshots + 1;
    stop();
    std::fprintf(stderr,
                 terminal ? "kxsetenv: the terminal gave no more keys at screen %d\n"
                          : "kxsetenv: key script used up at screen %d\n",
                 screen);
    // stop() has flushed the record sinks: one that failed makes the run's
    // record untrue, which outranks the used-up script (the host entry
    // names the file on its way out).
    const bool record_failed = (m.config.screens && m.config.screens->fail()) ||
                               (m.config.trace && m.config.trace->fail());
    std::exit(record_failed ? 2 : 3);
}

// ---- the machine's own interrupt routines ----

void bios_irq(Machine &m, int line) {
    if (line == 0) {
        uint32_t ticks = uint32_t(mem16(bda(bda_ticks))) | uint32_t(mem16(bda(bda_ticks + 2)))
                                                               << 16;
        if (++ticks >= kTicksPerDay) {
            ticks = 0;
            m.memory[bda(bda_midnight)] = 1;
        }
        set_mem16(bda(bda_ticks), uint16_t(ticks));
        set_mem16(bda(bda_ticks + 2), uint16_t(ticks >> 16));
        run_vector(m, 0x1C);  // the user timer hook, before the end of interrupt
    }
    // Lines without a driver of their own just end the interrupt.
    if (line >= 8)
        pic_eoi(m, 1);
    pic_eoi(m, 0);
}

int entry_index(far_ptr_t address) {
    const uint16_t seg = FAR_SEG(address);
    const uint16_t off = FAR_OFF(address);
    if (seg != kProgramSegment || off < kEntryBase || (off - kEntryBase) % 8 != 0)
        return -1;
    const unsigned index = (off - kEntryBase) / 8u;
    return index < machine().entries.size() ? int(index) : -1;
}

far_ptr_t add_entry(const Entry &entry) {
    Machine &m = machine();
    for (size_t i = 0; i < m.entries.size(); ++i)
        if (m.entries[i].hardware == entry.hardware && m.entries[i].critical == entry.critical)
            return FAR_PTR(kProgramSegment, kEntryBase + 8 * i);
    if (m.entries.size() >= kEntrySlots)
        fatal("more than %u interrupt entries", kEntrySlots);
    m.entries.push_back(entry);
    return FAR_PTR(kProgramSegment, kEntryBase + 8 * (m.entries.size() - 1));
}

int buffer_slot(far_ptr_t address) {
    const uint16_t off = FAR_OFF(address);
    if (FAR_SEG(address) != kProgramSegment || off < kBufferBase ||
        (off - kBufferBase) % kBufferStride != 0)
        return -1;
    const unsigned slot = (off - kBufferBase) / kBufferStride;
    return slot < kBufferSlots ? int(slot) : -1;
}

void reset_memory(Machine &m) {
    // Vector table: the BIOS routines of the hardware lines, DOS's default
    // critical-error routine, a bare return everywhere else.
    for (int v = 0; v < 256; ++v) {
        uint16_t off = kIretOffset;
        if (v >= 0x08 && v <= 0x0F)
            off = uint16_t(kIrqRoutineBase + 0x10 * (v - 0x08));
        else if (v >= 0x70 && v <= 0x77)
            off = uint16_t(kIrqRoutineBase + 0x10 * (v - 0x70 + 8));
        else if (v == 0x24)
            off = kCriticalDefaultOffset;
        set_mem16(uint32_t(v) * 4, off);
        set_mem16(uint32_t(v) * 4 + 2, kBiosSegment);
    }
    set_mem16(bda(bda_equipment), 0x0001);  // a floppy drive; video bits set below
    set_mem16(bda(bda_memory_kib), 640);
    set_mem16(bda(bda_kbd_start), bda_kbd_buffer);
    set_mem16(bda(bda_kbd_end), bda_kbd_buffer + 32);
    set_mem16(bda(bda_kbd_head), bda_kbd_buffer);
    set_mem16(bda(bda_kbd_tail), bda_kbd_buffer);
    // PSP of the program: INT 20h at its start, an empty command tail.
    m.memory[linear(kProgramSegment, 0)] = 0xCD;
    m.memory[linear(kProgramSegment, 1)] = 0x20;
    m.memory[linear(kProgramSegment, 0x81)] = 0x0D;
    video_reset(m);
}

uint32_t ticks_since_midnight() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const uint64_t seconds =
        uint64_t(local.tm_hour) * 3600 + uint64_t(local.tm_min) * 60 + uint64_t(local.tm_sec);
    return uint32_t(seconds * kPitHz / kClocksPerTick) % kTicksPerDay;
}

}  // namespace

Machine *g_current = nullptr;

void no_machine() {
    fatal("the host machine is used before host::start()");
}

void fatal(const char *format, ...) {
    if (g_machine && interactive(*g_machine) && term::is_open())
        term::close();
    std::fflush(stdout);
    std::fputs("kxsetenv: machine: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::abort();
}

uint8_t &mem8(uint32_t linear) {
    return machine().memory[linear & (kMemorySize - 1)];
}

uint16_t mem16(uint32_t linear) {
    return uint16_t(mem8(linear) | mem8(linear + 1) << 8);
}

void set_mem16(uint32_t linear, uint16_t value) {
    mem8(linear) = uint8_t(value);
    mem8(linear + 1) = uint8_t(value >> 8);
}

far_ptr_t vector_at(uint8_t number) {
    const uint32_t at = uint32_t(number) * 4;
    return FAR_PTR(mem16(at + 2), mem16(at));
}

void catch_up_time(Machine &m) {
    // A routine run by one tick must not raise the next one inside it.
    if (m.catching_up)
        return;
    struct Guard {
        bool &flag;
        explicit Guard(bool &f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(m.catching_up);
    const uint64_t target = clocks_now(m) / kClocksPerTick;
    while (m.ticks_done < target)
        process_tick(m);
}

void process_tick(Machine &m) {
    ++m.ticks_done;
    for (PortDevice *d : std::vector<PortDevice *>(m.devices))
        d->tick();
    pic_raise(m, 0);
    deliver(m);
}

void run_vector(Machine &m, uint8_t number) {
    const far_ptr_t address = vector_at(number);
    const int entry = entry_index(address);
    if (entry >= 0 && m.entries[size_t(entry)].hardware) {
        m.entries[size_t(entry)].hardware();
        return;
    }
    const uint16_t off = FAR_OFF(address);
    if (FAR_SEG(address) == kBiosSegment) {
        if (off == kIretOffset)
            return;
        if (off >= kIrqRoutineBase && off < kIrqRoutineBase + 0x100 && (off & 0x0F) == 0) {
            bios_irq(m, (off - kIrqRoutineBase) >> 4);
            return;
        }
    }
    fatal("interrupt %02Xh taken through %04X:%04X, where there is no interrupt routine", number,
          FAR_SEG(address), off);
}

void sound_tone(Machine &m) {
    ++m.tones;
    if (interactive(m) && term::is_open())
        term::bell();
}

}  // namespace detail

using namespace detail;

// ---- life cycle ----

void start(const Config &config) {
    connect_end_signal_hold();
    if (g_machine && g_machine->running && interactive(*g_machine) && config.headless &&
        term::is_open())
        term::close();
    g_previous = std::move(g_machine);
    g_machine = std::make_unique<Machine>();
    g_current = g_machine.get();
    Machine &m = *g_machine;
    m.config = config;
    m.real_time = !config.headless || config.real_time;
    m.origin_ns = host_ns();
    bus_reset(m);
    reset_memory(m);
    if (interactive(m)) {
        const uint32_t ticks = ticks_since_midnight();
        set_mem16(bda(bda_ticks), uint16_t(ticks));
        set_mem16(bda(bda_ticks + 2), uint16_t(ticks >> 16));
    }
    heap_reset();
    m.running = true;
    dosfs_start(DosfsSetup{m.config.drives, m.config.current_drive, &invoke_critical_error});
    card_sim_start(m.config.card);
    if (interactive(m) && !term::is_open()) {
        std::string error;
        if (!term::open(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
    }
}

void stop() {
    if (!g_machine || !g_machine->running)
        return;
    Machine &m = *g_machine;
    write_snapshot(m, true);
    if (interactive(m) && term::is_open()) {
        present(m);
        term::close();
    }
    m.running = false;
    if (m.config.trace)
        m.config.trace->flush();
    if (m.config.standard_output)
        m.config.standard_output->flush();
    std::fflush(stdout);
}

bool running() {
    return g_machine && g_machine->running;
}

const Config &config() {
    return machine().config;
}

// ---- memory and time ----

uint8_t *memory() {
    return machine().memory.data();
}

uint32_t tick_count() {
    return uint32_t(mem16(bda(bda_ticks))) | uint32_t(mem16(bda(bda_ticks + 2))) << 16;
}

void set_tick_count(uint32_t ticks) {
    set_mem16(bda(bda_ticks), uint16_t(ticks));
    set_mem16(bda(bda_ticks + 2), uint16_t(ticks >> 16));
}

void advance_ticks(uint32_t n) {
    advance(machine(), n);
}

uint64_t simulated_ms() {
    return clocks_now(machine()) * 1000 / kPitHz;
}

// ---- interrupts ----

uint8_t invoke_critical_error(uint16_t ax, uint16_t di, uint32_t device) {
    Machine &m = machine();
    const int entry = entry_index(vector_at(0x24));
    if (entry < 0 || !m.entries[size_t(entry)].critical)
        return 3;
    // Entered by INT 24h: interrupts off in the routine, back as they were after.
    const critical_error_handler_t handler = m.entries[size_t(entry)].critical;
    const bool saved = m.interrupt_flag;
    m.interrupt_flag = false;
    const uint8_t action = handler(ax, di, device);
    machine().interrupt_flag = saved;
    return action;
}

// ---- keyboard ----

void push_key(uint16_t code) {
    kbd_push(machine(), code);
}

size_t scripted_keys_left() {
    const Machine &m = machine();
    return m.config.keys.size() - m.next_key;
}

// ---- screen ----

const uint8_t *video_cells() {
    Machine &m = machine();
    return &m.memory[video_base(m) + mem16(bda(bda_page_start))];
}

uint16_t cursor_position() {
    return mem16(bda(bda_cursor_pos) + 2u * (memory()[bda(bda_active_page)] & 7));
}

uint16_t cursor_shape() {
    return mem16(bda(bda_cursor_shape));
}

bool cursor_visible() {
    const uint16_t pos = cursor_position();
    return shape_visible(machine(), cursor_shape()) && (pos >> 8) < 25 && (pos & 0xFF) < 80;
}

std::string snapshot_text(int n, bool exit) {
    const uint8_t *cells = video_cells();
    std::string out = "screen " + std::to_string(n) + (exit ? " exit\n" : "\n");
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 80; ++col) {
            const uint8_t ch = cells[(row * 80 + col) * 2];
            out += ch == 0 ? " " : cp437_utf8(ch);
        }
        out += '\n';
    }
    static const char hex[] = "0123456789ABCDEF";
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 80; ++col) {
            const uint8_t attr = cells[(row * 80 + col) * 2 + 1];
            out += hex[attr >> 4];
            out += hex[attr & 0x0F];
        }
        out += '\n';
    }
    const uint16_t pos = cursor_position();
    out += "cursor " + std::to_string(pos >> 8) + " " + std::to_string(pos & 0xFF) +
           (cursor_visible() ? " shown\n" : " hidden\n");
    return out;
}

// ---- disk transfer area ----

uint8_t *dta_buffer(uint16_t size) {
    Machine &m = machine();
    const int slot = buffer_slot(m.dta);
    if (slot >= 0 && m.buffers[size_t(slot)])
        return static_cast<uint8_t *>(m.buffers[size_t(slot)]);
    const uint32_t at = linear(FAR_SEG(m.dta), FAR_OFF(m.dta));
    if (at + size > kMemorySize)
        return nullptr;
    return &m.memory[at];
}

}  // namespace host

using namespace host::detail;

// ---- DOS ----

const char *dos_getenv(const char *name) {
    const host::Config &c = machine().config;
    if (!name)
        return nullptr;
    if (c.use_host_environment)
        return std::getenv(name);
    const auto it = c.environment.find(name);
    return it == c.environment.end() ? nullptr : it->second.c_str();
}

void dos_write_stdout(const char *text) {
    Machine &m = machine();
    if (!text)
        return;
    const bool on_screen = m.config.stdout_on_screen ||
                           (interactive(m) && term::is_open() && term::is_stdout_terminal());
    if (on_screen) {
        const uint8_t page = m.memory[bda(bda_active_page)];
        for (const char *p = text; *p; ++p) {
            if (*p == '\n')
                bios_teletype('\r', page);
            bios_teletype(uint8_t(*p), page);
        }
    } else if (m.config.standard_output) {
        *m.config.standard_output << text;
        m.config.standard_output->flush();
    } else {
        std::fputs(text, stdout);
        std::fflush(stdout);
    }
}

far_ptr_t dos_get_dta(void) {
    return machine().dta;
}

void dos_set_dta(far_ptr_t dta) {
    machine().dta = dta;
}

far_ptr_t far_address_of(void *buffer) {
    Machine &m = machine();
    if (!buffer)
        return 0;
    for (unsigned i = 0; i < kBufferSlots; ++i)
        if (m.buffers[i] == buffer)
            return FAR_PTR(kProgramSegment, kBufferBase + kBufferStride * i);
    int slot = -1;
    for (unsigned i = 0; i < kBufferSlots && slot < 0; ++i)
        if (!m.buffers[i])
            slot = int(i);
    if (slot < 0) {
        // All slots taken: the oldest given out that is not the current area
        // is used again.
        const int current = buffer_slot(m.dta);
        do {
            slot = int(m.next_buffer_slot);
            m.next_buffer_slot = (m.next_buffer_slot + 1) % kBufferSlots;
        } while (slot == current);
    }
    m.buffers[size_t(slot)] = buffer;
    return FAR_PTR(kProgramSegment, kBufferBase + kBufferStride * unsigned(slot));
}

far_ptr_t dos_get_vector(uint8_t number) {
    return vector_at(number);
}

void dos_set_vector(uint8_t number, far_ptr_t handler) {
    const uint32_t at = uint32_t(number) * 4;
    set_mem16(at, FAR_OFF(handler));
    set_mem16(at + 2, FAR_SEG(handler));
}

far_ptr_t hardware_interrupt_entry(hardware_handler_t handler) {
    if (!handler)
        fatal("hardware_interrupt_entry: no handler");
    return add_entry(Entry{handler, nullptr});
}

far_ptr_t critical_error_entry(critical_error_handler_t handler) {
    if (!handler)
        fatal("critical_error_entry: no handler");
    return add_entry(Entry{nullptr, handler});
}

// ---- BIOS keyboard ----

uint16_t bios_read_key(void) {
    for (;;) {
        Machine &m = machine();
        service_point(m);
        poll_terminal(m);
        uint16_t code;
        if (kbd_pop(code))
            return code;
        // The program blocks here.
        if (interactive(m) && term::is_open()) {
            write_snapshot(m, false);
            present(m);
            const bool got = term::poll_key(code, -1);
            // The BIOS waits with interrupts on: the ticks of the wait come in.
            const bool saved = m.interrupt_flag;
            m.interrupt_flag = true;
            service_point(m);
            m.interrupt_flag = saved;
            if (got)
                kbd_push(m, code);
            else
                keys_exhausted();
        } else if (m.next_key < m.config.keys.size()) {
            write_snapshot(m, false);
            kbd_push(m, m.config.keys[m.next_key++]);
        } else {
            keys_exhausted();
        }
    }
}

bool bios_key_status(uint16_t *code) {
    Machine &m = machine();
    poll_terminal(m);
    uint16_t next;
    if (!kbd_peek(next))
        return false;
    if (code)
        *code = next;
    return true;
}

// ---- memory ----

uint16_t bios_data_word(uint16_t offset) {
    Machine &m = machine();
    if (offset == bda_ticks)
        return read_tick_word(m);
    if (touches_ticks(bda(offset), 2))
        service_point(m);
    return mem16(bda(offset));
}

uint8_t far_peek_byte(far_ptr_t address) {
    Machine &m = machine();
    const uint32_t at = host::linear(FAR_SEG(address), FAR_OFF(address)) & (kMemorySize - 1);
    if (at == bda(bda_ticks))
        return uint8_t(read_tick_word(m));
    if (touches_ticks(at, 1))
        service_point(m);
    return m.memory[at];
}
