// The KORIMUNDX value as the environment may hold it.
#include <cstring>
#include <string>

#include "app/app.h"
#include "card/card.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string value(reinterpret_cast<const char *>(data), size);
    value = value.substr(0, value.find('\0'));
    fuzz::start_machine({{"KORIMUNDX", value}});
    char path[INSTALL_PATH_SIZE + 16];
    memset(path, 0x55, sizeof path);
    parse_env_setting(path);
    for (size_t i = INSTALL_PATH_SIZE; i < sizeof path; ++i)
        fuzz::check(uint8_t(path[i]) == 0x55, "nothing written past the path buffer");
    size_t n = strnlen(path, INSTALL_PATH_SIZE);
    fuzz::check(n < INSTALL_PATH_SIZE, "the path is terminated inside its buffer");
    if (n > 0) {
        fuzz::check(path[0] >= 'A' && path[0] <= 'Z' && path[1] == ':', "a path has its drive");
        fuzz::check(strchr(path, ' ') == nullptr, "a path holds no blank");
        for (size_t i = 0; i < n; ++i)
            fuzz::check(!(path[i] >= 'a' && path[i] <= 'z'), "a path is upper case");
        // What was taken is exactly the text up to the first blank, of the
        // value as DOS gives it, cut at 255 characters.
        const std::string seen = value.substr(0, 255);
        std::string rest = seen.substr(seen.find_first_not_of(" \t"));
        std::string token = rest.substr(0, rest.find(' '));
        for (auto &c : token)
            if (c >= 'a' && c <= 'z')
                c = char(c - 32);
        fuzz::check(token == path, "the path is the value's first word, whole");
    }
    fuzz::check(current_irq == 0 || current_irq == 5 || current_irq == 10 || current_irq == 11 ||
                    current_irq == 12,
                "only a card interrupt is taken");
    return 0;
}
