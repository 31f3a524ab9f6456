// The program run several times in one process, as the tests and the
// benchmarks do: each run starts from the program's start values, so it
// shows what a run in a process of its own shows.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "app/app.h"
#include "platform/host/machine.h"
#include "platform/host/pc/memory.h"
#include "tests/support/run_in_process.h"
#include "tests/support/run_kxsetenv.h"

namespace {

const char kKeys[] = "Enter  Enter Enter Enter  Esc";  // intro, base prompt and test, menu

std::vector<scenario::Screen> run_in_process(const scenario::Drive &drive, host::Display display,
                                             void (*before)() = nullptr) {
    std::ostringstream screens;
    host::Config config = test_support::program_config(drive.c(), kKeys);
    config.display = display;
    config.screens = &screens;
    config.on_keys_exhausted = [] { throw std::runtime_error("keys used up"); };
    host::start(config);
    if (before)
        before();
    test_support::run_program();
    host::stop();
    return test_support::parse_snapshots(screens.str());
}

TEST(RepeatedRuns, EachRunInOneProcessShowsWhatASeparateRunShows) {
    scenario::Drive drive;
    std::filesystem::create_directories(drive / "KORIMUND");
    scenario::write_file(drive / "AUTOEXEC.BAT", "ECHO OFF\r\n");
    const std::pair<host::Display, const char *> displays[] = {
        {host::Display::mono, "mono"}, {host::Display::vga, "vga"}, {host::Display::vga, "vga"}};
    for (const auto &[display, name] : displays) {
        SCOPED_TRACE(name);
        auto inside = run_in_process(drive, display);
        auto separate = drive.run({"--display", name}, kKeys, {}).screens;
        ASSERT_EQ(inside.size(), separate.size());
        ASSERT_GT(inside.size(), 3u);
        for (size_t i = 0; i < inside.size(); ++i) {
            SCOPED_TRACE("screen " + std::to_string(i + 1));
            EXPECT_EQ(inside[i].rows, separate[i].rows);
            EXPECT_EQ(inside[i].attrs, separate[i].attrs);
            EXPECT_EQ(inside[i].cursor, separate[i].cursor);
        }
        // The banner is really on the screen, not a blank one.
        EXPECT_TRUE(inside[1].shows("Korimundaplex"));
    }
}

// A program before it may have left another display page in view: the run
// puts the display in its mode first, so its screens are the ones it draws,
// on page 0.
TEST(RepeatedRuns, ScreensDoNotDependOnThePageAnEarlierProgramLeftInView) {
    scenario::Drive drive;
    std::filesystem::create_directories(drive / "KORIMUND");
    scenario::write_file(drive / "AUTOEXEC.BAT", "ECHO OFF\r\n");
    auto plain = run_in_process(drive, host::Display::vga);
    auto after_page_one = run_in_process(drive, host::Display::vga, [] {
        uint8_t *bda = host::memory() + 0x400;
        bda[0x62] = 1;                       // active page
        bda[0x4E] = 0x00, bda[0x4F] = 0x10;  // its start in video memory
    });
    ASSERT_EQ(after_page_one.size(), plain.size());
    ASSERT_GT(plain.size(), 3u);
    for (size_t i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE("screen " + std::to_string(i + 1));
        EXPECT_EQ(after_page_one[i].rows, plain[i].rows);
        EXPECT_EQ(after_page_one[i].attrs, plain[i].attrs);
        EXPECT_EQ(after_page_one[i].cursor, plain[i].cursor);
    }
}

}  // namespace
