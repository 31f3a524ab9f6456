// The drive the fault tests start from, and the rule they check after a run
// that failed or was killed: AUTOEXEC.BAT holds its previous text or the
// new one, with the previous one as AUTOEXEC.B~K whenever it holds the new;
// or, stopped between the save's renames, the previous text is AUTOEXEC.B~K
// and the new one AUTOEXEC.N~K.  ZENTROVA.CFG is the old file or the new
// one, or, between its renames, the old one is ZENTROVA.O~K.  After an error,
// as opposed to a kill, no file of a save's own is left.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/run_kxsetenv.h"

namespace drive_state {

namespace fs = std::filesystem;

const std::string kStartup = "ECHO OFF\r\nSET KORIMUNDX=C:\\OLD A0300 I5\r\nPATH C:\\DOS\r\n";
const std::string kEdited = "ECHO OFF\r\nSET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\nPATH C:\\DOS\r\n";
const std::string kAncient = "REM AN OLDER BACKUP\r\n";

// An older-version configuration file with bytes past the current record.
inline std::string old_config() {
    std::string file = "Korimundaplex Configuration v1.0";
    for (int i = 0; i < 1262; ++i)
        file += char(i * 7);
    return file + std::string(80, 'T');
}

// Drive C with the start-up file, an older backup and the configuration file.
inline void make(const fs::path &c) {
    std::error_code ec;
    fs::remove_all(c, ec);
    fs::create_directories(c / "KORIMUND");
    scenario::write_file(c / "AUTOEXEC.BAT", kStartup);
    scenario::write_file(c / "AUTOEXEC.B~K", kAncient);
    scenario::write_file(c / "KORIMUND/ZENTROVA.CFG", old_config());
}

inline std::optional<std::string> file(const fs::path &c, const char *name) {
    return fs::exists(c / name) ? std::optional(scenario::read_file(c / name)) : std::nullopt;
}

// Checks the rule above; `new_config` is what a clean run writes.
inline void expect_whole(const fs::path &c, const std::string &new_config, bool killed) {
    auto startup = file(c, "AUTOEXEC.BAT"), backup = file(c, "AUTOEXEC.B~K"),
         fresh = file(c, "AUTOEXEC.N~K");
    if (!startup) {
        EXPECT_TRUE(killed) << "no AUTOEXEC.BAT after an error";
        EXPECT_EQ(backup, kStartup);
        EXPECT_EQ(fresh, kEdited);
    } else if (*startup == kEdited) {
        EXPECT_EQ(backup, kStartup);
    } else {
        EXPECT_EQ(*startup, kStartup);
        // The older backup may have made way; it is never cut.
        EXPECT_TRUE(!backup || *backup == kAncient) << *backup;
    }
    auto config = file(c, "KORIMUND/ZENTROVA.CFG");
    if (!config) {
        EXPECT_TRUE(killed) << "no ZENTROVA.CFG after an error";
        EXPECT_EQ(file(c, "KORIMUND/ZENTROVA.O~K"), old_config());
        EXPECT_EQ(file(c, "KORIMUND/ZENTROVA.N~K"), new_config);
    } else {
        EXPECT_TRUE(*config == old_config() || *config == new_config) << "a damaged file";
        // The configuration file is written only after the start-up file.
        if (!startup || *startup != kEdited) {
            EXPECT_EQ(*config, old_config());
        }
    }
    if (!killed) {
        EXPECT_FALSE(fresh.has_value()) << "AUTOEXEC.N~K left after an error";
        EXPECT_FALSE(fs::exists(c / "KORIMUND/ZENTROVA.N~K"));
        // Only an old configuration file whose delete failed once the new
        // one was in place.
        if (fs::exists(c / "KORIMUND/ZENTROVA.O~K")) {
            EXPECT_EQ(config, new_config);
        }
    }
}

}  // namespace drive_state
