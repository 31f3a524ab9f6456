// The terminal key decoder on any byte stream, cut into reads anywhere.
#include <string>
#include <vector>

#include "platform/host/term/keys.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1)
        return 0;
    // The first byte chooses where the stream is cut into reads.
    unsigned cut = data[0] % 7 + 1;
    ++data, --size;

    term::KeyDecoder whole, pieces;
    std::vector<uint16_t> a, b;
    uint16_t code;
    whole.feed(data, size);
    while (whole.next(code))
        a.push_back(code);
    whole.flush();
    while (whole.next(code))
        a.push_back(code);

    for (size_t i = 0; i < size; i += cut) {
        pieces.feed(data + i, std::min<size_t>(cut, size - i));
        while (pieces.next(code))
            b.push_back(code);
    }
    pieces.flush();
    while (pieces.next(code))
        b.push_back(code);

    fuzz::check(a == b, "a stream split across reads gives the same keys");
    for (uint16_t k : a)
        fuzz::check(k != 0, "no key reads as no key");
    return 0;
}
