// The simulated PC: memory, the BIOS, the bus with its interrupt controllers,
// the timer and the clock, and the DOS services that are not file calls.
// Each machine (machine.h) has its own, joined to the DOS files, the card
// and the terminal; the free functions below act on the PC in use.
//
// It knows nothing above it: what it needs of the world outside its board,
// the terminal of an interactive run among it, comes through Outside, and
// which PC is in use its machine says (current_pc()).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host/pc/bus.h"
#include "platform/host/pc/memory.h"

namespace host {

enum class Display { vga, ega, cga, mono };

// What the PC is started with.
struct PcConfig {
    Display display = Display::vga;
    // Headless: keys come from `keys`, time is simulated, no terminal is used.
    bool headless = true;
    std::vector<uint16_t> keys;
    // Environment the program sees; when `use_host_environment` is set the
    // process environment is used instead.
    bool use_host_environment = false;
    std::map<std::string, std::string> environment;
    // Sinks for snapshots and the port trace (null: none).
    std::ostream *screens = nullptr;
    std::ostream *trace = nullptr;
    // Keep the port trace in memory too, for trace_lines() (tests).  With
    // neither this nor a trace sink, port accesses are not formatted at all.
    bool keep_trace = false;
    // Called when a headless run asks for a key after the script is used up
    // (or an interactive terminal gives no more keys); the default writes the
    // exit snapshot, stops the machine and exits with 3.  It may throw, or
    // push_key() and return: the wait then takes that key; returning without
    // one ends the run as the default does.
    std::function<void()> on_keys_exhausted;
    // A headless run on the host clock instead of simulated time (for
    // benchmarks of the waits); interactive runs always use the host clock.
    bool real_time = false;
    // Where standard output goes when it is not the screen (null: the
    // process's standard output).
    std::ostream *standard_output = nullptr;
    // Standard output onto the virtual screen by teletype, as on a DOS
    // console, even headless.  Without it, standard output is the screen only
    // in an interactive run whose standard output is the terminal.
    bool stdout_on_screen = false;
};

// What the PC reaches beyond its board, given by whoever builds the machine.
// The console is the terminal of an interactive run; a headless PC never
// asks for it.
class Outside {
  public:
    virtual ~Outside() = default;
    // The console is there to draw on and read keys from.
    virtual bool console_open() const = 0;
    virtual void present(const uint8_t *cells, uint16_t cursor, bool visible, uint16_t shape) = 0;
    // Waits up to timeout_ms (-1: for ever) for a key; false when none came.
    virtual bool poll_key(uint16_t &code, int timeout_ms) = 0;
    virtual void bell() = 0;
    // Standard output is the console the screen is drawn on.
    virtual bool stdout_is_console() const = 0;
    virtual void close_console() = 0;
    // The UTF-8 of the glyph the screen shows for a code page 437 byte.
    virtual const char *glyph(uint8_t byte) const = 0;
    // A step of the program that is not a DOS file call: a port access, a
    // key wait, a read of the tick word.
    virtual void step() = 0;
};

// The PC, and the machine that owns it with the parts joined to it (known
// here by name only: platform/host/machine.cpp).
struct Pc;
struct Machine;
struct PcDeleter {
    void operator()(Pc *pc) const;
};
using PcPtr = std::unique_ptr<Pc, PcDeleter>;

// The PC in use, or null before the first start: the one process-wide
// pointer to a machine.  The seam's C functions take no machine of their
// own, so one is in use at a time; they act on this PC, and the rest of
// its machine is reached from it (machine_of).  The machine that owns a
// PC makes it the one in use.
Pc *current_pc();
void use_pc(Pc *pc);
Machine &machine_of(const Pc &pc);

// A PC of `owner`, with `config`, reaching beyond its board through
// `outside`, which must outlive it; at power-on once start_pc() has run.
PcPtr make_pc(Machine &owner, const PcConfig &config, Outside &outside);
// Power-on of the PC in use (which `pc` must be): memory cleared, vectors
// at the BIOS and DOS routines, mode 3 (mode 7 on mono), the controllers at
// their power-on masks (master 0xB8, slave 0x9C: lines 5, 10, 11, 12
// masked), interrupts enabled, tick count 0 headless or the time of day
// interactive, no device on the bus.
void start_pc(Pc &pc);
// Final snapshot ("screen N exit"), console presented and closed, sinks
// flushed.  The PC stays readable after it.
void stop_pc(Pc &pc);
bool pc_running(const Pc &pc);
// The bus of `pc`, for the devices put on it.
Bus &bus_of(Pc &pc);

// The machine's fatal error, for a program or a test that breaks the
// machine's rules: the console closed, "kxsetenv: machine: " and the message
// on standard error, then abort().
[[noreturn]] void fatal(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The one guard of the machine and its parts: a part used before the first
// start (or before start has made it) is this fatal error.
[[noreturn]] void used_before_start();

// ---- time ----
// The tick count is moved by the BIOS routine of the timer interrupt (IRQ 0,
// vector 8), so it stands while interrupts are off or line 0 is masked
// (ticks lost then are one latched request).  Each tick also calls every
// PortDevice::tick().  A program polling the tick word: a read that finds
// the count as the previous read did returns at once (a new wait taking its
// start value); the next such read lets time pass to the next tick:
// headless, simulated time jumps there; on the host clock, the host sleeps
// until it (and an interactive run shows the screen first).
uint32_t tick_count();  // as in 0040:006C
void set_tick_count(uint32_t ticks);
void advance_ticks(uint32_t n);  // time passes by n ticks; the PIC delivers what is pending
uint64_t simulated_ms();         // machine time since start()

// ---- the bus and the interrupt controllers (bus.h), as tests look at them ----
// The in-memory copy of the port trace, kept only when PcConfig::keep_trace
// is set.  The machine's own BIOS routines act on the devices directly, so
// only the program's accesses are in the trace.
std::vector<std::string> &trace_lines();
// Tones sounded: the speaker gate opened on a programmed timer channel 2, or
// a BEL by teletype.  In an interactive run each is the terminal bell.
unsigned tone_count();
bool interrupts_enabled();
uint8_t pic_mask(int controller);  // 0 master, 1 slave
uint8_t pic_in_service(int controller);
uint8_t pic_requests(int controller);

// ---- interrupts (the controllers: bus.h) ----
// An interrupt entry (a far address) that calls `handler`, beside any
// number of others: the host's own tests of the controllers give several
// lines handlers at once.  The program gets its entry through the seam's
// hardware_interrupt_entry, one at a time, as DOS has one entry routine.
uint32_t interrupt_entry(void (*handler)());
// Runs the routine on vector 0x24 as DOS does inside a failing call and
// returns its action (1 retry, 3 fail); with no program routine there, 3.
uint8_t invoke_critical_error(uint16_t ax, uint16_t di, uint32_t device);

// ---- keyboard ----
void push_key(uint16_t code);  // into the BIOS buffer (15 keys; a full buffer drops it and beeps)
size_t scripted_keys_left();   // keys of PcConfig::keys not yet typed

// ---- screen ----
// 4000 bytes at the active video segment; cursor as row << 8 | column.
const uint8_t *video_cells();
uint16_t cursor_position();
uint16_t cursor_shape();
bool cursor_visible();
std::string snapshot_text(int n, bool exit);  // the --screens format

// ---- heap fault injection ----
void heap_fail_at(long nth);  // the nth allocation from now fails, once (1 = next); 0 = never
long heap_allocations();      // allocations (malloc and realloc) since start()
long heap_live_blocks();      // blocks allocated and not yet freed, since the process began
// The sizes of the blocks allocated since start() and not yet freed, in the
// order they were allocated (a realloc keeps a block's place).
std::vector<size_t> heap_blocks_of_run();

// A fault that stays: every allocation from the nth from now on fails.
// Either call replaces the fault set before; start() forgets it.
void heap_fail_from(long nth);

}  // namespace host

// The program's heap, which the core's malloc, realloc and free reach: the
// host build renames those three in the core's libraries to these
// (CMakeLists.txt), hence C names.  A test frees a buffer the core gave it
// here.  Like the C library's, they throw nothing.
extern "C" {
void *host_heap_malloc(size_t size) noexcept;
void *host_heap_realloc(void *block, size_t size) noexcept;
void host_heap_free(void *block) noexcept;
}
