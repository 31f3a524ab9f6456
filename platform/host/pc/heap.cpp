// The program's heap on the host: the C heap, counted, with one allocation
// made to fail on request, and a record of live blocks so that a block freed
// twice or never allocated is caught at once.
#include <cstdlib>
#include <unordered_set>

#include "platform/host/pc/state.h"

namespace {

struct Heap {
    long fail_countdown = 0;  // 0: no failure waiting
    long allocations = 0;
    std::unordered_set<void *> live;
};

Heap &heap() {
    static Heap *h = new Heap;  // never destroyed: blocks may be freed during exit
    return *h;
}

// True when this allocation is the one chosen to fail.
bool count_allocation() {
    Heap &h = heap();
    ++h.allocations;
    return h.fail_countdown > 0 && --h.fail_countdown == 0;
}

}  // namespace

namespace host {

namespace detail {

void heap_reset() {
    heap().fail_countdown = 0;
    heap().allocations = 0;
}
}  // namespace detail

void heap_fail_at(long nth) {
    heap().fail_countdown = nth > 0 ? nth : 0;
}

long heap_allocations() {
    return heap().allocations;
}

long heap_live_blocks() {
    return long(heap().live.size());
}

}  // namespace host

// A size of 0 is taken as 1, so that a null result always means no memory
// and realloc(p, 0) never frees behind the caller's back.
void *host_heap_malloc(size_t size) noexcept {
    if (count_allocation())
        return nullptr;
    void *block = std::malloc(size ? size : 1);
    if (block)
        heap().live.insert(block);
    return block;
}

void *host_heap_realloc(void *block, size_t size) noexcept {
    if (block && !heap().live.count(block))
        host::detail::fatal("realloc of %p, which is not a live heap block", block);
    if (count_allocation())
        return nullptr;
    // The old block leaves the live set before realloc sees it, so its
    // address is never used once realloc may have freed it.
    if (block)
        heap().live.erase(block);
    void *moved = std::realloc(block, size ? size : 1);
    if (moved)
        heap().live.insert(moved);
    else if (block)
        heap().live.insert(block);  // a failed realloc leaves the block as it was
    return moved;
}

void host_heap_free(void *block) noexcept {
    if (!block)
        return;
    if (!heap().live.erase(block))
        host::detail::fatal("free of %p, which is not a live heap block", block);
    std::free(block);
}

// The host's heap holds any start-up file of 16-bit size.
uint16_t heap_largest_startup_file(void) {
    return UINT16_MAX;
}
