// Timer channel 2 and port 0x61: the speaker's divisor and gate.  A tone
// that starts is counted, and rung as the console's bell.  (Channels 0 and
// 1 keep their power-on programming; the tick of channel 0 is time.cpp's.)
#include "platform/host/pc/state.h"

namespace host {
namespace detail {

void TimerChannel2::attach_to(Bus &bus) {
    bus.attach(this, {0x42, 2});
    bus.attach(this, {0x61, 1});
}

bool TimerChannel2::in8(uint16_t port, uint8_t &value) {
    if (port == 0x61) {
        value = uint8_t(port61_ & 0x0F);
        return true;
    }
    if (port == 0x42) {
        // The reload value, byte by byte as the access mode says.
        bool high = access_ == 2 || (access_ == 3 && read_high_next_);
        value = high ? uint8_t(divisor_ >> 8) : uint8_t(divisor_);
        if (access_ == 3)
            read_high_next_ = !read_high_next_;
        return true;
    }
    return false;  // the control word port is write-only
}

bool TimerChannel2::out8(uint16_t port, uint8_t value) {
    if (port == 0x43) {
        control(value);
    } else if (port == 0x42) {
        reload(value);
    } else {
        const bool was_on = (port61_ & 3) == 3;
        port61_ = uint8_t(value & 0x0F);
        if (!was_on && (port61_ & 3) == 3 && programmed_)
            sound();
    }
    return true;
}

// Channels 0 and 1 keep their power-on programming; a control word for them
// is taken and changes nothing.
void TimerChannel2::control(uint8_t value) {
    if ((value >> 6) != 2)
        return;
    const uint8_t access = uint8_t((value >> 4) & 3);
    if (access == 0)  // a counter latch
        return;
    access_ = access;
    high_next_ = false;
    read_high_next_ = false;
    programmed_ = false;
}

void TimerChannel2::reload(uint8_t value) {
    switch (access_) {
        case 1:
            divisor_ = value;
            programmed_ = true;
            break;
        case 2:
            divisor_ = uint16_t(value << 8);
            programmed_ = true;
            break;
        default:
            if (!high_next_) {
                low_ = value;
                high_next_ = true;
            } else {
                divisor_ = uint16_t(low_ | (value << 8));
                high_next_ = false;
                programmed_ = true;
            }
    }
}

void TimerChannel2::sound() {
    ++tones_;
    if (console(pc_))
        pc_.outside->bell();
}

}  // namespace detail

using namespace detail;

unsigned tone_count() {
    return pc().timer.tones();
}

}  // namespace host
