// The simulated PC behind the host platform: shared by the host services,
// the host program and the tests.  One machine per process; start() builds
// it afresh, so every test gets a clean one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/pc/memory.h"

namespace host {

enum class Display { vga, ega, cga, mono };

// --card SPEC
struct CardSpec {
    bool present = true;
    uint16_t base = 0x2AD6;
    uint16_t lines =
        (1u << 5) | (1u << 10) | (1u << 11) | (1u << 12);  // bit n: IRQ n reaches the PIC
    uint16_t busy = 0;                                     // bit n: another device raises IRQ n
    unsigned fail = 0;  // the first N presence-test attempts after each select read back wrong
};

struct Config {
    // Drive letter (upper case) to host folder; empty means C = current directory.
    std::vector<std::pair<char, std::string>> drives;
    char current_drive = 'C';
    CardSpec card;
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

// A fresh PC: memory cleared, vectors at the BIOS and DOS routines, mode 3
// (mode 7 on mono), the controllers at their power-on masks (master 0xB8,
// slave 0x9C: lines 5, 10, 11, 12 masked), interrupts enabled, tick count 0
// headless or the time of day interactive; then dosfs_start() and
// card_sim_start(), and in an interactive run the terminal is opened if
// main has not done so (failing that: the message on stderr, exit status 1).
void start(const Config &config);
// Final snapshot ("screen N exit"), terminal restored, sinks flushed.
// The machine stays readable after it, until the next start().
void stop();
bool running();
const Config &config();

// ---- memory (pc/memory.h: memory(), linear(), dta_buffer()) and time ----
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

// ---- bus ----
struct PortDevice {
    virtual ~PortDevice() = default;
    // Return true when the device claims the port.
    virtual bool in8(uint16_t port, uint8_t &value) = 0;
    virtual bool out8(uint16_t port, uint8_t value) = 0;
    // A 16-bit write: by default the bus splits it into out8(port, low) and
    // out8(port + 1, high) when no device claims it whole.
    virtual bool out16(uint16_t port, uint16_t value) {
        (void)port, (void)value;
        return false;
    }
    // Called on every tick of simulated or real time.
    virtual void tick() {}
};
void attach(PortDevice *device);  // the machine does not own it
void detach(PortDevice *device);
// In-memory copy of the trace, for tests: kept only when Config::keep_trace
// is set.  The machine's own BIOS routines act on the devices directly, so
// only the program's accesses are in the trace.
std::vector<std::string> &trace_lines();
// Tones sounded: the speaker gate opened on a programmed timer channel 2, or
// a BEL by teletype.  In an interactive run each is the terminal bell.
unsigned tone_count();

// ---- interrupts ----
// Interrupts are taken only at a port access, a read of the tick word and
// cpu_enable_interrupts(), while enabled, in priority order (master 0, 1,
// then the slave's 8-15 on the cascade line 2, then 3-7), with in-service
// lines waiting for their end of interrupt.  The routine runs with
// interrupts off; the flag is put back after it.  A vector that points at
// no routine is a fatal error.  The BIOS routines of lines without a driver
// just send the end of interrupt.
void raise_irq(int line);  // edge: request latched at the PIC; line 2 arrives as 9
bool interrupts_enabled();
uint8_t pic_mask(int controller);  // 0 master, 1 slave
uint8_t pic_in_service(int controller);
uint8_t pic_requests(int controller);
// Runs the routine on vector 0x24 as DOS does inside a failing call and
// returns its action (1 retry, 3 fail); with no program routine there, 3.
uint8_t invoke_critical_error(uint16_t ax, uint16_t di, uint32_t device);

// ---- keyboard ----
void push_key(uint16_t code);  // into the BIOS buffer (15 keys; a full buffer drops it and beeps)
size_t scripted_keys_left();   // keys of Config::keys not yet typed

// ---- screen ----
// 4000 bytes at the active video segment; cursor as row << 8 | column.
const uint8_t *video_cells();
uint16_t cursor_position();
uint16_t cursor_shape();
bool cursor_visible();
std::string snapshot_text(int n, bool exit);  // the --screens format

// ---- parts started by start(), each implemented beside its own service ----
void card_sim_start(const CardSpec &spec);  // card_sim.cpp: attaches the simulated card (or none)

// ---- heap fault injection ----
void heap_fail_at(long nth);  // the nth allocation from now fails, once (1 = next); 0 = never
long heap_allocations();      // allocations (malloc and realloc) since start()
long heap_live_blocks();      // blocks allocated and not yet freed, since the process began

}  // namespace host
