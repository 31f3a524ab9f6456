// The program run several times in one process, as the tests and the
// benchmarks do: each run starts from the program's start values, so it
// shows what a run in a process of its own shows.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "app/app.h"
#include "platform/host/machine.h"
#include "tests/support/run_in_process.h"
#include "tests/support/run_kxsetenv.h"

namespace {

const char kKeys[] = "Enter  Enter Enter Enter  Esc";  // intro, base prompt and test, menu

std::vector<scenario::Screen> run_in_process(const scenario::Drive &drive, host::Display display) {
    std::ostringstream screens;
    host::Config config = test_support::program_config(drive.c(), kKeys);
    config.display = display;
    config.screens = &screens;
    config.on_keys_exhausted = [] { throw std::runtime_error("keys used up"); };
    host::start(config);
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

}  // namespace
