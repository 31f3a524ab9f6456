// ZENTROVA.CFG as any bytes: the reader always yields a whole record.
#include <cstring>
#include <fstream>
#include <string>

#include "config/config.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size > 2048)
        return 0;
    std::string bytes(reinterpret_cast<const char *>(data), size);
    auto dir = fuzz::scratch_drive() / "KX";
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "ZENTROVA.CFG", std::ios::binary | std::ios::trunc) << bytes; }
    fuzz::start_machine();

    static CardConfig record;
    memset(&record, 0xA5, sizeof record);
    fuzz::check(read_card_config("C:\\KX", &record) == 1, "the read answers 1");
    const uint8_t *r = reinterpret_cast<const uint8_t *>(&record);
    const uint8_t *d = reinterpret_cast<const uint8_t *>(&default_card_config);
    bool defaults = memcmp(r, d, sizeof record) == 0;
    // The header decides how many record bytes come from the file; the rest
    // come from the defaults, and no byte of the 0xA5 fill survives.
    static const char *const headers[3] = {"Korimundaplex Configuration v1.1",
                                           "Korimundaplex Configuration v1.0",
                                           "Zentrova Configuration File v1.4"};
    static const size_t lengths[3] = {1292, 1262, 1248};
    int version = -1;
    for (int v = 0; v < 3 && version < 0 && size >= 32; ++v) {
        bool same = true;
        for (int i = 0; i < 32 && same; ++i) {
            auto up = [](uint8_t c) { return c >= 'a' && c <= 'z' ? uint8_t(c - 32) : c; };
            same = up(data[i]) == up(uint8_t(headers[v][i]));
        }
        if (same)
            version = v;
    }
    if (version < 0 || size < 32 + lengths[version]) {
        fuzz::check(defaults, "an unusable file gives the whole default record");
    } else {
        for (size_t i = 0; i < sizeof record; ++i) {
            bool converted = version == 2 && i >= 8 && i < 16;
            if (i < lengths[version] && !converted)
                fuzz::check(r[i] == data[32 + i], "record bytes come from the file");
            if (i >= lengths[version])
                fuzz::check(r[i] == d[i], "missing bytes are defaults");
        }
        if (version == 2) {
            fuzz::check(r[11] == uint8_t(data[32 + 11] + 128), "byte 11 is inverted");
            fuzz::check(r[8] == uint8_t(data[32 + 8] << 2), "byte 8 is scaled");
        }
    }
    // Writing back gives a current-version file that reads back the same.
    fuzz::check(write_card_config("C:\\KX", &record) == 1, "the write succeeds");
    static CardConfig again;
    read_card_config("C:\\KX", &again);
    fuzz::check(memcmp(&again, &record, sizeof record) == 0, "a written record reads back whole");
    return 0;
}
