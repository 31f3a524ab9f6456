// Timer channel 2 and port 0x61: the speaker's divisor and gate.  A tone
// that starts is counted, and rung as the console's bell.  (Channels 0 and
// 1 keep their power-on programming; the tick of channel 0 is time.cpp's.)
#include "platform/host/pc/state.h"

namespace host {
namespace detail {

bool timer_in(Pc &m, uint16_t port, uint8_t &value) {
    if (port == 0x61) {
        value = uint8_t(m.port61 & 0x0F);
        return true;
    }
    if (port == 0x42) {
        // The reload value, byte by byte as the access mode says.
        bool high = m.pit2_access == 2 || (m.pit2_access == 3 && m.pit2_read_high_next);
        value = high ? uint8_t(m.pit2_divisor >> 8) : uint8_t(m.pit2_divisor);
        if (m.pit2_access == 3)
            m.pit2_read_high_next = !m.pit2_read_high_next;
        return true;
    }
    return false;
}

bool timer_out(Pc &m, uint16_t port, uint8_t value) {
    if (port == 0x43) {
        // Channels 0 and 1 keep their power-on programming; a control word
        // for them is taken and changes nothing.
        if ((value >> 6) == 2) {
            const uint8_t access = uint8_t((value >> 4) & 3);
            if (access != 0) {  // 0 is a counter latch
                m.pit2_access = access;
                m.pit2_high_next = false;
                m.pit2_read_high_next = false;
                m.pit2_programmed = false;
            }
        }
        return true;
    }
    if (port == 0x42) {
        switch (m.pit2_access) {
            case 1:
                m.pit2_divisor = value;
                m.pit2_programmed = true;
                break;
            case 2:
                m.pit2_divisor = uint16_t(value << 8);
                m.pit2_programmed = true;
                break;
            default:
                if (!m.pit2_high_next) {
                    m.pit2_low = value;
                    m.pit2_high_next = true;
                } else {
                    m.pit2_divisor = uint16_t(m.pit2_low | (value << 8));
                    m.pit2_high_next = false;
                    m.pit2_programmed = true;
                }
        }
        return true;
    }
    if (port == 0x61) {
        const bool was_on = (m.port61 & 3) == 3;
        m.port61 = uint8_t(value & 0x0F);
        if (!was_on && (m.port61 & 3) == 3 && m.pit2_programmed)
            sound_tone(m);
        return true;
    }
    return false;
}

void sound_tone(Pc &m) {
    ++m.tones;
    if (console(m))
        m.outside->bell();
}

}  // namespace detail

using namespace detail;

unsigned tone_count() {
    return pc().tones;
}

}  // namespace host
