// Critical errors inside the save of a whole run, answered through the
// program's own disk error box.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/host/dos/dosfs.h"
#include "platform/host/machine.h"
#include "tests/support/run_in_process.h"
#include "tests/support/run_kxsetenv.h"
#include "tests/support/temp_folder.h"

namespace {

using scenario::read_file;
using scenario::write_file;

const std::string kStartup = "ECHO OFF\r\nSET TEMP=C:\\TEMP\r\n";
const std::string kEdited =
    "ECHO OFF\r\nSET TEMP=C:\\TEMP\r\nSET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\n";

struct ProgramRun {
    test_support::TempFolder dir{"kxdiskerr"};
    std::ostringstream screens, out;
    std::vector<scenario::Screen> shots;

    ProgramRun() {
        std::filesystem::create_directories(dir / "KORIMUND");
        write_file(dir / "AUTOEXEC.BAT", kStartup);
    }

    // Everything on the command line, so the only boxes are the
    // confirmation, the disk error box and what follows it.
    void go(const std::string &keys, const host::CriticalError &error) {
        host::Config config = test_support::program_config(dir.path(), keys);
        config.screens = &screens;
        host::start(config);
        host::dos_critical_call(host::DosCall::write, 1, error);
        test_support::run_program(test_support::kEverySetting);
        host::stop();
        shots = test_support::parse_snapshots(screens.str());
    }
    const scenario::Screen *find(const std::string &needle) const {
        for (const auto &s : shots)
            if (s.shows(needle))
                return &s;
        return nullptr;
    }
};

}  // namespace

struct DiskErrorCase {
    const char *name;
    host::CriticalError error;
    const char *keys;
    const char *message;
    bool prompt;  // the Retry/Abort prompt rather than an Enter wait
    bool saved;
};

TEST(DiskErrorInSave, TheBoxAsksAndTheAnswerDecides) {
    host::CriticalError wp;
    wp.code = 0x00;
    wp.raises = 1;
    host::CriticalError wp_no_retry = wp;
    wp_no_retry.retry_allowed = false;
    host::CriticalError printer;
    printer.code = 0x0A;
    printer.device = "PRN";
    printer.raises = 1;
    const DiskErrorCase cases[] = {
        // A retry after the fault has cleared goes ahead: the file is written.
        {"retry", wp, "Enter \"r\"", "Drive C - write-protected.", true, true},
        {"ignored keys then retry", wp, "Enter Esc Space \"x\" \"R\"", "Drive C - write-protected.",
         true, true},
        // Abort fails the write: the save is reported and nothing else is written.
        {"abort", wp, "Enter \"a\" Enter", "Drive C - write-protected.", true, false},
        {"no retry allowed", wp_no_retry, "Enter Enter Enter", "Drive C - write-protected.", false,
         false},
        {"character device", printer, "Enter \"A\" Enter", "PRN - write error.", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run;
        run.go(c.keys, c.error);
        const auto *box = run.find(c.message);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->shows("[R]e-try or [A]bort"), c.prompt);
        EXPECT_EQ(box->shows("Press [Enter] to continue"), !c.prompt);
        if (c.saved) {
            EXPECT_EQ(read_file(run.dir / "AUTOEXEC.BAT"), kEdited);
            EXPECT_TRUE(std::filesystem::exists(run.dir / "KORIMUND/ZENTROVA.CFG"));
            EXPECT_EQ(run.find("Error in accessing"), nullptr);
        } else {
            // The previous contents are whole in the file itself, and the
            // user is told.
            EXPECT_EQ(read_file(run.dir / "AUTOEXEC.BAT"), kStartup);
            EXPECT_FALSE(std::filesystem::exists(run.dir / "AUTOEXEC.N~K"));
            EXPECT_NE(run.find("Error in accessing C:\\AUTOEXEC.BAT"), nullptr);
            EXPECT_FALSE(std::filesystem::exists(run.dir / "KORIMUND/ZENTROVA.CFG"));
        }
        ASSERT_FALSE(run.shots.empty());
        EXPECT_TRUE(run.shots.back().exit);
    }
}
