// The bus: trace, unclaimed ports, attached devices, the speaker and the CRT
// status port.
#include "machine_fixture.h"

namespace {

// Claims ports 0x300 and 0x301 a byte at a time, and 0x310 whole words.
struct Recorder final : host::PortDevice {
    std::vector<std::string> seen;
    bool in8(uint16_t port, uint8_t &value) override {
        if (port != 0x300)
            return false;
        value = 0x5A;
        return true;
    }
    bool out8(uint16_t port, uint8_t value) override {
        if (port != 0x300 && port != 0x301)
            return false;
        char s[32];
        std::snprintf(s, sizeof s, "out8 %X %X", port, value);
        seen.push_back(s);
        return true;
    }
    bool out16(uint16_t port, uint16_t value) override {
        if (port != 0x310)
            return false;
        char s[32];
        std::snprintf(s, sizeof s, "out16 %X %X", port, value);
        seen.push_back(s);
        return true;
    }
};

class BusTest : public MachineTest {
  protected:
    void SetUp() override {
        start();
        take_trace();
    }
};

TEST_F(BusTest, EveryAccessIsOneTraceLine) {
    port_out8(0x43, 0xB6);
    port_out16(0x2AD6, 0x0183);
    EXPECT_EQ(port_in8(0x0300), 0xFF);
    port_out8(0xED, 0x00);
    const std::vector<std::string> want = {"out8 0043 B6", "out16 2AD6 0183", "in8 0300 FF",
                                           "out8 00ED 00"};
    EXPECT_EQ(take_trace(), want);
    std::string text;
    for (const std::string &line : want)
        text += line + "\n";
    EXPECT_EQ(trace.str(), text);
}

TEST_F(BusTest, UnclaimedPortsReadFFAndIgnoreWrites) {
    for (uint16_t port : {0x0000, 0x0278, 0x02AD6, 0x03BA, 0x00ED, 0xFFFF}) {
        port_out8(port, 0x12);
        EXPECT_EQ(port_in8(port), 0xFF) << port;
    }
}

TEST_F(BusTest, WordWriteNotClaimedWholeIsSplitButTracedOnce) {
    Recorder device;
    host::bus().attach(&device);
    port_out16(0x300, 0xBEEF);
    port_out16(0x310, 0x1234);
    EXPECT_EQ(port_in8(0x300), 0x5A);
    host::bus().detach(&device);
    EXPECT_EQ(device.seen,
              (std::vector<std::string>{"out8 300 EF", "out8 301 BE", "out16 310 1234"}));
    EXPECT_EQ(take_trace(),
              (std::vector<std::string>{"out16 0300 BEEF", "out16 0310 1234", "in8 0300 5A"}));
    EXPECT_EQ(port_in8(0x300), 0xFF);  // detached
}

// Answers every read it is offered with 0x5A and takes every write.
struct Everywhere final : host::PortDevice {
    std::vector<uint16_t> writes;
    bool in8(uint16_t, uint8_t &value) override {
        value = 0x5A;
        return true;
    }
    bool out8(uint16_t port, uint8_t) override {
        writes.push_back(port);
        return true;
    }
};

// A device is offered only the accesses of the ranges it was attached for
// (a range may wrap past 0xFFFF), and after the board's own devices.
TEST_F(BusTest, ADeviceIsOfferedOnlyWhatItWasAttachedFor) {
    Everywhere device;
    host::bus().attach(&device, {0x300, 2, host::PortRange::reads});
    host::bus().attach(&device, {0x310, 1, host::PortRange::writes});
    host::bus().attach(&device, {0xFFFF, 2, host::PortRange::reads});
    host::bus().attach(&device, {0x61, 1});
    const struct {
        uint16_t port;
        uint8_t value;
    } reads[] = {{0x2FF, 0xFF},  {0x300, 0x5A},  {0x301, 0x5A},  {0x302, 0xFF}, {0x310, 0xFF},
                 {0xFFFF, 0x5A}, {0x0000, 0x5A}, {0x0001, 0xFF}, {0x0061, 0x00}};
    for (const auto &r : reads)
        EXPECT_EQ(port_in8(r.port), r.value) << std::hex << r.port;
    for (uint16_t port : {0x300, 0x310, 0x311, 0x61, 0xED})
        port_out8(port, 0);
    EXPECT_EQ(device.writes, std::vector<uint16_t>{0x310});
    host::bus().detach(&device);
    EXPECT_EQ(port_in8(0x300), 0xFF);
}

// Each machine has a bus of its own: a device a test put on one is on no
// other, and the machine in use is the last one started.
TEST_F(BusTest, EachMachineHasItsOwnBus) {
    Recorder device;
    host::Bus &first = host::bus();
    first.attach(&device);
    EXPECT_EQ(port_in8(0x300), 0x5A);
    start();
    EXPECT_NE(&host::bus(), &first);
    EXPECT_EQ(port_in8(0x300), 0xFF);
    EXPECT_TRUE(device.seen.empty());
}

TEST_F(BusTest, SpeakerSoundsWhenTheGateOpensOnAProgrammedChannel2) {
    const uint8_t before = port_in8(0x61);
    port_out8(0x61, uint8_t(before | 3));  // gate without a divisor loaded: silence
    port_out8(0x61, before);
    EXPECT_EQ(host::tone_count(), 0u);
    port_out8(0x43, 0xB6);
    port_out8(0x42, 0x01);
    port_out8(0x42, 0x01);
    port_out8(0x61, uint8_t(before | 3));
    EXPECT_EQ(port_in8(0x61), before | 3);
    port_out8(0x61, uint8_t(before | 3));  // already on: the same tone
    port_out8(0x61, before);
    EXPECT_EQ(host::tone_count(), 1u);
    EXPECT_EQ(port_in8(0x61), before);
    port_out8(0x61, uint8_t(before | 1));  // gate alone: no sound reaches the speaker
    EXPECT_EQ(host::tone_count(), 1u);
    // The divisor reads back low byte first.
    EXPECT_EQ(port_in8(0x42), 0x01);
    EXPECT_EQ(port_in8(0x42), 0x01);
}

struct StatusCase {
    host::Display display;
    uint16_t port;
    uint16_t other;
};

class StatusTest : public MachineTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTest, RetraceBitsToggleSoAWaitEnds) {
    config.display = GetParam().display;
    start();
    int set = 0, clear = 0;
    for (int i = 0; i < 8; ++i) {
        const uint8_t v = port_in8(GetParam().port);
        (v & 0x09) ? ++set : ++clear;
    }
    EXPECT_EQ(set, 4);
    EXPECT_EQ(clear, 4);
    EXPECT_EQ(port_in8(GetParam().other), 0xFF);  // the other adapter is not there
}

INSTANTIATE_TEST_SUITE_P(Machine, StatusTest,
                         ::testing::Values(StatusCase{host::Display::vga, 0x3DA, 0x3BA},
                                           StatusCase{host::Display::cga, 0x3DA, 0x3BA},
                                           StatusCase{host::Display::mono, 0x3BA, 0x3DA}));

// Where the trace goes: to the sink when one is set, into trace_lines() only
// when asked; a run that asks for neither keeps nothing.
struct TraceCase {
    bool sink;
    bool keep;
};

class TraceRequestTest : public MachineTest, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(TraceRequestTest, TraceGoesOnlyWhereAsked) {
    config.trace = GetParam().sink ? &trace : nullptr;
    config.keep_trace = GetParam().keep;
    start();
    port_out8(0x80, 1);
    port_out16(0x2AD6, 0xFE01);
    EXPECT_EQ(port_in8(0x3DA), 0x09);
    const std::vector<std::string> lines = {"out8 0080 01", "out16 2AD6 FE01", "in8 03DA 09"};
    EXPECT_EQ(take_trace(), GetParam().keep ? lines : std::vector<std::string>{});
    EXPECT_EQ(trace.str(), GetParam().sink ? "out8 0080 01\nout16 2AD6 FE01\nin8 03DA 09\n" : "");
}

INSTANTIATE_TEST_SUITE_P(Machine, TraceRequestTest,
                         ::testing::Values(TraceCase{false, false}, TraceCase{true, false},
                                           TraceCase{false, true}, TraceCase{true, true}));

}  // namespace
