// Inside the simulated PC: the PC's state, which its files share, and what
// each gives the others.  Not for use outside platform/host/pc (tests aside).
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/host/pc/board.h"
#include "platform/host/pc/pc.h"
#include "platform/platform.h"

namespace host::detail {

constexpr uint32_t kMemorySize = 0x100000;

// Timer: the PIT input clock and the BIOS tick of 65536 clocks (18.2 Hz).
constexpr uint64_t kPitHz = 1193182;
constexpr uint64_t kClocksPerTick = 65536;
constexpr uint32_t kTicksPerDay = 0x1800B0;

// BIOS data area offsets (segment 0x0040).
enum : uint16_t {
    bda_equipment = 0x10,
    bda_memory_kib = 0x13,
    bda_kbd_head = 0x1A,
    bda_kbd_tail = 0x1C,
    bda_kbd_buffer = 0x1E,  // 16 words; one stays free, so 15 keys fit
    bda_video_mode = 0x49,
    bda_columns = 0x4A,
    bda_page_size = 0x4C,
    bda_page_start = 0x4E,
    bda_cursor_pos = 0x50,    // 8 words, one a page: row << 8 | column
    bda_cursor_shape = 0x60,  // end line at 0x60, start line at 0x61
    bda_active_page = 0x62,
    bda_crt_port = 0x63,
    bda_mode_control = 0x65,
    bda_palette = 0x66,
    bda_ticks = 0x6C,  // dword
    bda_midnight = 0x70,
    bda_kbd_start = 0x80,
    bda_kbd_end = 0x82,
    bda_rows = 0x84,  // rows - 1 (EGA and VGA)
    bda_char_height = 0x85,
};

// Where the machine's own routines live.  The vector table holds these far
// addresses; delivering through one of them runs the routine in C++.
//   F000:E000 + 0x10 * n   default routine of hardware line n (0..15)
//   F000:E200              DOS's default critical-error routine (fails the call)
//   F000:FF53              a bare interrupt return, for every other vector
//   1000:0200 + 8 * k      the k-th interrupt entry the program asked for
// Segment 0x1000 stands for the program's own segment (CS = DS in the tiny
// model): its PSP holds the default disk transfer area at 1000:0080 and
// buffers given far addresses are placed from 1000:8000 on.
constexpr uint16_t kBiosSegment = 0xF000;
constexpr uint16_t kIrqRoutineBase = 0xE000;
constexpr uint16_t kCriticalDefaultOffset = 0xE200;
constexpr uint16_t kIretOffset = 0xFF53;
constexpr uint16_t kProgramSegment = 0x1000;
constexpr uint16_t kEntryBase = 0x0200;
constexpr unsigned kEntrySlots = 64;
constexpr uint16_t kDefaultDtaOffset = 0x0080;
constexpr uint16_t kBufferBase = 0x8000;
constexpr uint16_t kBufferStride = 0x100;
constexpr unsigned kBufferSlots = 128;

struct Entry {
    hardware_handler_t hardware = nullptr;
    critical_error_handler_t critical = nullptr;
};

// The real-mode address space, zeroed by calloc rather than written: a
// fresh mapping is zero already, so the pages a run never touches (most of
// the 256) cost neither the clearing nor a page fault.
class Memory {
  public:
    Memory() : bytes_(static_cast<uint8_t *>(std::calloc(kMemorySize, 1))) {
        if (!bytes_)
            throw std::bad_alloc();
    }
    ~Memory() { std::free(bytes_); }
    Memory(const Memory &) = delete;
    Memory &operator=(const Memory &) = delete;
    uint8_t &operator[](size_t at) { return bytes_[at]; }
    const uint8_t &operator[](size_t at) const { return bytes_[at]; }
    uint8_t *data() { return bytes_; }

  private:
    uint8_t *bytes_;
};

// dos_getenv's values, kept as DOS keeps them: a copy of at most 255
// characters that lives until the second look-up after it that finds a
// value.  DOS writes the third value over the first in one of two slots;
// here each value takes the next of three pages, and the page of the value
// two look-ups back is made unreadable, so that a caller still reading that
// one stops there instead of reading another variable's value.
class EnvironmentCopies {
  public:
    static constexpr size_t kLongest = 255;
    EnvironmentCopies();
    ~EnvironmentCopies();
    EnvironmentCopies(const EnvironmentCopies &) = delete;
    EnvironmentCopies &operator=(const EnvironmentCopies &) = delete;
    const char *keep(const char *value);

  private:
    static constexpr unsigned kPages = 3;
    char *page(unsigned n) const { return pages_ + size_t(n) * page_size_; }
    char *pages_;
    size_t page_size_;
    unsigned next_ = 0;
};

}  // namespace host::detail

namespace host {

// The PC: its memory, its bus with the devices on it and the interrupt
// controllers, the timer and the clock, the keyboard buffer, the program's
// interrupt entries and buffers.  A device sees only its bus (bus.h).
struct Pc final : Bus {
    using Bus::attach;
    void attach(PortDevice *device, PortRange ports) override;  // ports.cpp
    void detach(PortDevice *device) override;
    void raise_irq(int line) override;  // pic.cpp
    uint8_t pic_mask(int controller) const override;

    Machine *owner = nullptr;
    PcConfig config;
    Outside *outside = nullptr;
    bool running = false;
    bool real_time = false;  // time from the host clock (interactive, or PcConfig::real_time)
    detail::Memory memory;

    // ---- bus and processor ----
    detail::PortTable ports;
    std::vector<std::string> trace_lines;
    bool tracing = false;  // a trace sink or the kept copy: accesses are formatted
    bool interrupt_flag = true;
    // The board's devices, attached at power-on before any other (board.h).
    detail::CrtStatus crt_status;
    detail::PicPair pics;
    detail::TimerChannel2 timer{*this};
    detail::DelayPort delay_port;

    // ---- time ----
    uint64_t sim_clocks = 0;    // headless simulated time
    int64_t origin_ns = 0;      // real time: the host clock at start
    uint64_t clock_offset = 0;  // real time: clocks added by advance_ticks
    uint64_t ticks_done = 0;    // timer ticks raised so far
    bool catching_up = false;
    bool tick_read_seen = false;  // the tick word has been read before
    uint16_t last_tick_read = 0;
    int unchanged_tick_reads = 0;  // reads in a row that found the count as it was
    uint32_t idle_ticks = 0;       // ticks waited for in vain (interrupts off)

    // ---- keyboard and snapshots ----
    size_t next_key = 0;
    int snapshots = 0;

    // ---- program entries and buffers ----
    std::vector<detail::Entry> entries;
    hardware_handler_t program_handler = nullptr;  // of the program's one hardware entry
    far_ptr_t program_entry = 0;
    std::array<void *, detail::kBufferSlots> buffers{};
    unsigned next_buffer_slot = 0;
    far_ptr_t dta = FAR_PTR(detail::kProgramSegment, detail::kDefaultDtaOffset);
    detail::EnvironmentCopies environment_copies;
};

}  // namespace host

namespace host::detail {

using host::fatal;
using host::need;
using host::Pc;
using host::used_before_start;

// The PC in use (current_pc(), pc.h); fatal before the first start.
// Inline, as every service and every port access begins with it.
extern Pc *g_in_use;
inline Pc &pc() {
    if (!g_in_use) [[unlikely]]
        used_before_start();
    return *g_in_use;
}

inline bool interactive(const Pc &m) {
    return !m.config.headless;
}
// An interactive run with its console there.
inline bool console(const Pc &m) {
    return interactive(m) && m.outside->console_open();
}

// memory.cpp
uint8_t &mem8(uint32_t linear);
uint16_t mem16(uint32_t linear);
void set_mem16(uint32_t linear, uint16_t value);
inline uint32_t bda(uint16_t offset) {
    return 0x400u + offset;
}
void reset_memory(Pc &m);  // the vector table, the data area and the PSP as at boot

// ports.cpp
void bus_reset(Pc &m);      // the board's devices alone on the bus, at power-on
void service_point(Pc &m);  // a step: real time caught up, then deliver

// pic.cpp
void deliver(Pc &m);  // pending interrupts, while enabled

// timer.cpp
inline void sound_tone(Pc &m) {  // a tone started (speaker or BEL)
    m.timer.sound();
}

// time.cpp
int64_t host_ns();
void catch_up_time(Pc &m);  // real time: raise the ticks that have passed
void process_tick(Pc &m);   // one timer tick: devices, IRQ 0, delivery
uint16_t read_tick_word(Pc &m);
bool touches_ticks(uint32_t linear, unsigned size);  // bytes of the tick count or the midnight flag
uint32_t ticks_since_midnight();

// interrupts.cpp
far_ptr_t vector_at(uint8_t number);
void run_vector(Pc &m, uint8_t number);
far_ptr_t add_entry(const Entry &entry);
int buffer_slot(far_ptr_t address);  // the slot of a far_address_of buffer, or -1

// bios_video.cpp
void video_reset(Pc &m);  // as the BIOS leaves the display after POST
uint32_t video_base(const Pc &m);
bool shape_visible(const Pc &m, uint16_t shape);

// snapshot.cpp
void present(Pc &m);                    // the screen to the console, if there is one
void write_snapshot(Pc &m, bool exit);  // numbered whether or not --screens was given

// heap.cpp
void heap_reset();

}  // namespace host::detail
