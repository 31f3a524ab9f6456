// Terminal input bytes decoded into BIOS key codes (scan code in the high
// byte, character code in the low byte), as keyboard service 00h gives them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace term {

// The named keys of keys.def: term::key_enter and so on.
enum : uint16_t {
#define KEY(constant, name, code) key_##constant = code,
#define ROW(scan, keys, shifted)
#include "platform/keys.def"
#undef KEY
#undef ROW
};

// The keys a key script names, with their names as keys.def spells them.
struct NamedKey {
    std::string_view name;
    uint16_t code;
};
inline constexpr NamedKey named_keys[] = {
#define KEY(constant, name, code) {name, code},
#define ROW(scan, keys, shifted)
#include "platform/keys.def"
#undef KEY
#undef ROW
};

// The key a US keyboard gives for an ASCII character (0x00-0x7F): printable
// characters with their key's scan code, control codes as the Ctrl
// combination (Ctrl-A 0x1E01), CR and LF as Enter, BS and DEL as Backspace.
uint16_t ascii_key(uint8_t ch);

// Decodes a byte stream from xterm, VTE, tmux, screen, rxvt and the Linux
// console, in cursor and application mode, with xterm modifiers.
//
// A lone Esc cannot be told from the start of a sequence by its bytes: while
// waiting() is true the caller waits for more input for a short time (the Esc
// timeout) and then calls flush().  Bytes of a sequence that arrive in
// separate reads are kept until the sequence is whole, so a split sequence
// never turns into stray keys; a well-formed sequence that names no key is
// dropped whole.  UTF-8 characters that code page 437 has become that byte
// with scan code 0, as Alt and the keypad give them on a PC.
class KeyDecoder {
  public:
    void feed(const void *data, size_t size);
    // Takes the next whole key; false when none is ready.
    bool next(uint16_t &code);
    // Bytes wait that may be the start of a longer sequence.
    bool waiting() const { return !pending_.empty(); }
    // No more input came: a lone Esc becomes the Esc key, a cut-off sequence
    // is dropped.
    void flush();
    void clear();

  private:
    void decode(bool at_end);
    std::string pending_;
    std::deque<uint16_t> keys_;
    bool skipping_ = false;  // inside an overlong sequence
};

// The Esc timeout in milliseconds: KXSETENV_ESC_MS when it holds a number
// from 0 to 10000, otherwise 25.
int esc_timeout_ms();

}  // namespace term
