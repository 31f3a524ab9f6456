// The key script parser on any text: no crash, and the keys a good script
// gives read back the same when written as hex codes.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/keyscript.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string_view text(reinterpret_cast<const char *>(data), size);
    std::vector<uint16_t> keys;
    std::string error;
    if (!host::parse_key_script(text, keys, error)) {
        fuzz::check(error.rfind("line ", 0) == 0, "an error names its line");
        return 0;
    }
    std::string again;
    for (uint16_t k : keys) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "0x%04X\n", k);
        again += buf;
    }
    std::vector<uint16_t> reread;
    fuzz::check(host::parse_key_script(again, reread, error), "hex codes parse");
    fuzz::check(reread == keys, "hex codes give the same keys");
    return 0;
}
