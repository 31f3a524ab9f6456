// The DOS services that are not file calls: the environment, standard
// output, the disk transfer area, interrupt vectors and the program's
// interrupt entries.
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>

#include "platform/host/pc/state.h"

namespace host {

using namespace detail;

// ---- environment ----

namespace detail {

EnvironmentCopies::EnvironmentCopies() : page_size_(size_t(::sysconf(_SC_PAGESIZE))) {
    void *at = ::mmap(nullptr, kPages * page_size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED)
        throw std::bad_alloc();
    pages_ = static_cast<char *>(at);
}

EnvironmentCopies::~EnvironmentCopies() {
    ::munmap(pages_, kPages * page_size_);
}

const char *EnvironmentCopies::keep(const char *value) {
    char *copy = page(next_);
    next_ = (next_ + 1) % kPages;
    // The next page holds the value of two look-ups back.
    if (::mprotect(copy, page_size_, PROT_READ | PROT_WRITE) != 0 ||
        ::mprotect(page(next_), page_size_, PROT_NONE) != 0)
        fatal("dos_getenv: %s", std::strerror(errno));
    const size_t length = strnlen(value, kLongest);
    std::memcpy(copy, value, length);
    copy[length] = '\0';
    if (::mprotect(copy, page_size_, PROT_READ) != 0)
        fatal("dos_getenv: %s", std::strerror(errno));
    return copy;
}

}  // namespace detail

// ---- disk transfer area ----

uint8_t *dta_buffer(uint16_t size) {
    Pc &m = pc();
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
    Pc &m = pc();
    need(name, "dos_getenv", "name");
    const host::PcConfig &c = m.config;
    const char *value = nullptr;
    if (c.use_host_environment) {
        value = std::getenv(name);
    } else if (const auto it = c.environment.find(name); it != c.environment.end()) {
        value = it->second.c_str();
    }
    return value ? m.environment_copies.keep(value) : nullptr;
}

void dos_write_stdout(const char *text) {
    Pc &m = pc();
    need(text, "dos_write_stdout", "text");
    const bool on_screen =
        m.config.stdout_on_screen || (console(m) && m.outside->stdout_is_console());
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
    return pc().dta;
}

void dos_set_dta(far_ptr_t dta) {
    pc().dta = dta;
}

far_ptr_t far_address_of(void *buffer) {
    Pc &m = pc();
    need(buffer, "far_address_of", "buffer");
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

uint32_t host::interrupt_entry(void (*handler)()) {
    if (!handler)
        fatal("interrupt_entry: no handler");
    return add_entry(Entry{handler, nullptr});
}

// The seam's entry, one at a time as on DOS.
far_ptr_t hardware_interrupt_entry(hardware_handler_t handler) {
    if (!handler)
        fatal("hardware_interrupt_entry: no handler");
    Pc &m = pc();
    if (m.program_handler && m.program_handler != handler) {
        // DOS's one entry routine would now run the new handler for every
        // vector that leads to it.
        for (unsigned v = 0; v < 256; ++v)
            if (vector_at(uint8_t(v)) == m.program_entry)
                fatal(
                    "hardware_interrupt_entry: a second handler while vector %02Xh still leads "
                    "to the first; there is one entry at a time, so put the vector back first",
                    v);
    }
    m.program_handler = handler;
    m.program_entry = add_entry(Entry{handler, nullptr});
    return m.program_entry;
}

far_ptr_t critical_error_entry(critical_error_handler_t handler) {
    if (!handler)
        fatal("critical_error_entry: no handler");
    return add_entry(Entry{nullptr, handler});
}
