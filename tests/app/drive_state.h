// The drives the fault tests start from, and the rules they check.
//
// After a run that failed or was stopped: AUTOEXEC.BAT holds its previous
// text or the new one, with the previous one as AUTOEXEC.B~K whenever it
// holds the new; or, with the save's names in play (stopped between its
// renames, or an undo that failed), the previous text is AUTOEXEC.B~K and
// the new one AUTOEXEC.N~K.  On a drive without a start-up file, the file
// is missing, the empty one the run made, or the new one, and the older
// backup stays.  ZENTROVA.CFG is the old file or the new one, or, in play,
// the old one is ZENTROVA.O~K and the new one ZENTROVA.N~K.  Without names
// in play, no file of a save's own is left but an old one whose delete
// failed once the new one was in place.  Every file is writable: nothing
// the program makes is read-only.
//
// After the next clean run: the new texts in place, the backup the text
// before the first run, and nothing left over.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/run_kxsetenv.h"

namespace drive_state {

namespace fs = std::filesystem;

const std::string kStartup = "ECHO OFF\r\nSET KORIMUNDX=C:\\OLD A0300 I5\r\nPATH C:\\DOS\r\n";
const std::string kEdited = "ECHO OFF\r\nSET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\nPATH C:\\DOS\r\n";
const std::string kAncient = "REM AN OLDER BACKUP\r\n";
// What a drive without a start-up file gets.
const std::string kAdded = "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\n";

// An older-version configuration file with bytes past the current record.
inline std::string old_config() {
    std::string file = "Korimundaplex Configuration v1.0";
    for (int i = 0; i < 1262; ++i)
        file += char(i * 7);
    return file + std::string(80, 'T');
}

// What drive C holds before the first run, and the start-up file a clean
// run leaves.
struct Start {
    const char *name;
    std::optional<std::string> startup;  // AUTOEXEC.BAT
    std::optional<std::string> backup;   // AUTOEXEC.B~K
    std::optional<std::string> config;   // KORIMUND\ZENTROVA.CFG
    std::string edited;
    // The backup once the new text is in place: the previous file, or, when
    // there was none, the older backup.
    std::optional<std::string> saved_backup() const { return startup ? startup : backup; }
};

inline void PrintTo(const Start &s, std::ostream *os) {
    *os << s.name;
}

// Both files and an older backup; no start-up file; no configuration file.
inline const std::vector<Start> &starts() {
    static const std::vector<Start> all = {
        {"Full", kStartup, kAncient, old_config(), kEdited},
        {"NoStartupFile", std::nullopt, kAncient, old_config(), kAdded},
        {"NoConfigFile", kStartup, kAncient, std::nullopt, kEdited},
    };
    return all;
}

inline const Start &full() {
    return starts()[0];
}

inline void make(const fs::path &c, const Start &s = full()) {
    std::error_code ec;
    fs::remove_all(c, ec);
    fs::create_directories(c / "KORIMUND");
    if (s.startup)
        scenario::write_file(c / "AUTOEXEC.BAT", *s.startup);
    if (s.backup)
        scenario::write_file(c / "AUTOEXEC.B~K", *s.backup);
    if (s.config)
        scenario::write_file(c / "KORIMUND/ZENTROVA.CFG", *s.config);
}

inline std::optional<std::string> file(const fs::path &c, const char *name) {
    return fs::exists(c / name) ? std::optional(scenario::read_file(c / name)) : std::nullopt;
}

// The files of a save's own, which a finished run never leaves.
inline const std::vector<const char *> &own_files() {
    static const std::vector<const char *> names = {
        "AUTOEXEC.N~K", "AUTOEXEC.O~K", "KORIMUND/ZENTROVA.N~K", "KORIMUND/ZENTROVA.O~K"};
    return names;
}

// No file the program made or left is read-only (the owner-write bit).
inline void expect_writable(const fs::path &c) {
    for (const char *name :
         {"AUTOEXEC.BAT", "AUTOEXEC.B~K", "AUTOEXEC.N~K", "AUTOEXEC.O~K", "KORIMUND/ZENTROVA.CFG",
          "KORIMUND/ZENTROVA.N~K", "KORIMUND/ZENTROVA.O~K"}) {
        struct stat st {};
        if (::stat((c / name).c_str(), &st) == 0) {
            EXPECT_TRUE(st.st_mode & S_IWUSR) << name << " is read-only";
        }
    }
}

// Checks the rule after a failed or stopped run; `in_play` allows the
// save's names in play (a stop, or an undo that failed).
inline void expect_whole(const fs::path &c, const Start &s, const std::string &new_config,
                         bool in_play) {
    auto startup = file(c, "AUTOEXEC.BAT"), backup = file(c, "AUTOEXEC.B~K"),
         fresh = file(c, "AUTOEXEC.N~K"), old = file(c, "AUTOEXEC.O~K");
    if (!startup) {
        EXPECT_TRUE(in_play || (!s.startup && !fresh)) << "no AUTOEXEC.BAT after an error";
        if (s.startup) {
            EXPECT_EQ(backup, s.startup);
            EXPECT_EQ(fresh, s.edited);
        } else {
            EXPECT_EQ(backup, s.backup);
            EXPECT_TRUE(!fresh || *fresh == s.edited) << "a damaged AUTOEXEC.N~K";
        }
    } else if (*startup == s.edited) {
        EXPECT_EQ(backup, s.saved_backup());
    } else if (s.startup) {
        EXPECT_EQ(*startup, *s.startup);
        // The older backup may have made way; it is never cut.
        EXPECT_TRUE(!backup || backup == s.backup) << *backup;
    } else {
        // The empty file the run made for the save, left by a stop.
        EXPECT_EQ(*startup, "");
        EXPECT_TRUE(in_play) << "the empty AUTOEXEC.BAT left after an error";
        EXPECT_EQ(backup, s.backup);
    }
    // The previous file while it makes way, when it is no backup: the empty
    // one the run made.
    if (old) {
        EXPECT_EQ(*old, "");
        EXPECT_TRUE(in_play || startup == s.edited);
    }
    auto config = file(c, "KORIMUND/ZENTROVA.CFG"), config_old = file(c, "KORIMUND/ZENTROVA.O~K"),
         config_new = file(c, "KORIMUND/ZENTROVA.N~K");
    if (!config) {
        if (s.config) {
            EXPECT_TRUE(in_play) << "no ZENTROVA.CFG after an error";
            EXPECT_TRUE(config_old == s.config) << "ZENTROVA.O~K is not the old file";
            EXPECT_TRUE(config_new == new_config) << "ZENTROVA.N~K is not the new file";
        } else {
            // A new file while it is written, which never stands in place.
            EXPECT_FALSE(config_old.has_value());
        }
    } else {
        EXPECT_TRUE(*config == s.config || *config == new_config) << "a damaged file";
        // The configuration file is written only after the start-up file.
        if (!startup || *startup != s.edited) {
            EXPECT_TRUE(config == s.config) << "ZENTROVA.CFG written before AUTOEXEC.BAT";
        }
    }
    if (!in_play) {
        EXPECT_FALSE(fresh.has_value()) << "AUTOEXEC.N~K left after an error";
        EXPECT_FALSE(config_new.has_value()) << "ZENTROVA.N~K left after an error";
        // Only an old configuration file whose delete failed once the new
        // one was in place.
        if (config_old) {
            EXPECT_TRUE(config == new_config) << "ZENTROVA.O~K beside an old ZENTROVA.CFG";
        }
    }
    expect_writable(c);
}

// After the next clean run: the new texts, the backup the text before the
// first run, nothing left over.
inline void expect_finished(const fs::path &c, const Start &s, const std::string &new_config) {
    EXPECT_EQ(file(c, "AUTOEXEC.BAT"), s.edited);
    EXPECT_EQ(file(c, "AUTOEXEC.B~K"), s.saved_backup());
    EXPECT_TRUE(file(c, "KORIMUND/ZENTROVA.CFG") == new_config)
        << "ZENTROVA.CFG is not the new file";
    for (const char *name : own_files())
        EXPECT_FALSE(fs::exists(c / name)) << name << " left over";
    expect_writable(c);
}

}  // namespace drive_state
