// The program's command line: arguments separated by NUL bytes.
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "card/card.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size > 512)
        return 0;
    std::vector<std::string> args = {"KXSETENV"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += char(data[i]);
        }
    }
    args.push_back(current);
    if (args.size() > 12)
        return 0;
    // A base below 0x100 is the system board's own ports (the interrupt
    // controllers, the timer): probing there reprograms them, and the
    // machine stops the run as a real PC would hang.  Not this target's
    // concern.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a.size() > 1 && a[0] == '/' && (a[1] == 'A' || a[1] == 'a')) {
            uint16_t base = parse_hex(a.c_str() + 2);
            if (base != 0 && base < 0x100)
                return 0;
        }
    }
    // No card: a switch test then costs three quick attempts, not an
    // interrupt test in simulated time.
    fuzz::start_machine({}, false);
    reset_setup_state();
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    uint16_t result = parse_switches(int(args.size()), argv.data());
    fuzz::check(strlen(bad_switch_text) < BAD_SWITCH_SIZE, "bad switch text fits");
    fuzz::check(strlen(install_path) < INSTALL_PATH_SIZE, "install path fits");
    for (const char *p = bad_switch_text; *p; ++p)
        fuzz::check(!(*p >= 'a' && *p <= 'z'), "the bad switch is upper case");
    fuzz::check(result == 0 || (help_requested == 0 && bad_switch_text[0] == 0),
                "a usage request gives 0");
    // Without a card nothing can pass its hardware test.
    fuzz::check(ask_base == 1 && ask_irq == 1, "no card, no switch taken");
    if (ask_path == 0) {
        bool named = false;
        for (size_t i = 1; i < args.size(); ++i) {
            std::string a = args[i];
            for (auto &c : a)
                if (c >= 'a' && c <= 'z')
                    c = char(c - 32);
            named = named || a == install_path;
        }
        fuzz::check(named, "the install path is one of the arguments, whole");
    }
    return 0;
}
