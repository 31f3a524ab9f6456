// The program's heap on the host: the C heap, counted, with one allocation
// (or every one from some allocation on) made to fail on request, and a
// record of live blocks so that a block freed twice or never allocated is
// caught at once, and the blocks a run leaves are known at its end.
#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "platform/host/pc/state.h"

namespace {

struct Block {
    size_t size = 0;
    long run = 0;     // the start() it was allocated after
    long serial = 0;  // its place in the order of allocation
};

struct Heap {
    long fail_countdown = 0;  // 0: no failure waiting
    bool persistent = false;  // the failure, once due, stays
    long allocations = 0;
    long run = 0;  // start()s so far
    long serial = 0;
    std::unordered_map<void *, Block> live;
};

Heap &heap() {
    static Heap *h = new Heap;  // never destroyed: blocks may be freed during exit
    return *h;
}

// True when this allocation is chosen to fail.
bool count_allocation() {
    Heap &h = heap();
    ++h.allocations;
    if (h.fail_countdown <= 0)
        return false;
    if (h.fail_countdown == 1 && h.persistent)
        return true;
    return --h.fail_countdown == 0;
}

void set_fault(long nth, bool persistent) {
    heap().fail_countdown = nth > 0 ? nth : 0;
    heap().persistent = persistent;
}

void note_live(void *block, size_t size) {
    Heap &h = heap();
    h.live[block] = Block{size, h.run, ++h.serial};
}

}  // namespace

namespace host {

namespace detail {

void heap_reset() {
    set_fault(0, false);
    heap().allocations = 0;
    ++heap().run;
}
}  // namespace detail

void heap_fail_at(long nth) {
    set_fault(nth, false);
}

void heap_fail_from(long nth) {
    set_fault(nth, true);
}

long heap_allocations() {
    return heap().allocations;
}

long heap_live_blocks() {
    return long(heap().live.size());
}

std::vector<size_t> heap_blocks_of_run() {
    const Heap &h = heap();
    std::vector<std::pair<long, size_t>> found;
    for (const auto &[address, block] : h.live)
        if (block.run == h.run)
            found.emplace_back(block.serial, block.size);
    std::sort(found.begin(), found.end());
    std::vector<size_t> sizes;
    for (const auto &[serial, size] : found)
        sizes.push_back(size);
    return sizes;
}

}  // namespace host

// A size of 0 is taken as 1, so that a null result always means no memory
// and realloc(p, 0) never frees behind the caller's back.
void *host_heap_malloc(size_t size) noexcept {
    if (count_allocation())
        return nullptr;
    void *block = std::malloc(size ? size : 1);
    if (block)
        note_live(block, size);
    return block;
}

void *host_heap_realloc(void *block, size_t size) noexcept {
    if (block && !heap().live.count(block))
        host::detail::fatal("realloc of %p, which is not a live heap block", block);
    if (count_allocation())
        return nullptr;
    // The old block leaves the live set before realloc sees it, so its
    // address is never used once realloc may have freed it.
    // A moved block keeps its place in the order and the run it came from.
    Block kept{};
    if (block)
        kept = heap().live.extract(block).mapped();
    void *moved = std::realloc(block, size ? size : 1);
    if (moved && block) {
        kept.size = size;
        heap().live[moved] = kept;
    } else if (moved) {
        note_live(moved, size);
    } else if (block) {
        heap().live[block] = kept;  // a failed realloc leaves the block as it was
    }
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
