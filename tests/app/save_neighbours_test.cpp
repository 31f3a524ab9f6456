// The save beside what a user's machine and a second process bring: twin
// spellings of the files, a process linking files from outside the drive
// under the save's new names, and a file-size limit.  Runs of the built
// kxsetenv; nothing may change outside the drive, no twin loses its bytes,
// and the text the program read is always kept.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "drive_state.h"
#include "tests/support/run_kxsetenv.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using drive_state::kEdited;
using drive_state::kStartup;
using drive_state::old_config;
using Files = std::map<std::string, std::string>;

// One group of keys fits every wait of a run (see the fault sweeps).
std::string keys() {
    std::string k;
    for (int i = 0; i < 24; ++i)
        k += "Ins \"a\" Backspace Ins Enter ";
    return k;
}

const std::vector<std::string> kArgs = {"C:\\KORIMUND", "/A2AD6", "/I10"};

// Every file under `dir`, by its path there.
Files files_of(const fs::path &dir) {
    Files r;
    for (const auto &e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            r[fs::relative(e.path(), dir).string()] = scenario::read_file(e.path());
    return r;
}

void lay_out(const scenario::Drive &drive, const Files &files) {
    fs::create_directories(drive / "KORIMUND");
    for (const auto &[name, text] : files)
        scenario::write_file(drive / name, text);
}

// What a run on the plain drive makes of the configuration file.
const std::string &new_config() {
    static const std::string file = [] {
        scenario::Drive drive;
        lay_out(drive, {{"AUTOEXEC.BAT", kStartup}, {"KORIMUND/ZENTROVA.CFG", old_config()}});
        drive.run({}, keys(), kArgs);
        return scenario::read_file(drive / "KORIMUND/ZENTROVA.CFG");
    }();
    return file;
}

struct TwinCase {
    const char *name;
    Files before;
    Files after;  // after the first run and after the second
};

void PrintTo(const TwinCase &c, std::ostream *os) {
    *os << c.name;
}

class TwinRuns : public ::testing::TestWithParam<TwinCase> {};

// Two runs with the same settings: the program changes only the spelling
// it read, every other spelling keeps its bytes, and the second run
// changes nothing.
TEST_P(TwinRuns, KeepEveryTwinAndTheTextRead) {
    const TwinCase &c = GetParam();
    scenario::Drive drive;
    lay_out(drive, c.before);
    Files after = c.after;
    for (auto &[name, text] : after)
        if (text == "<new config>")
            text = new_config();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        scenario::Result r = drive.run({}, keys(), kArgs);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.find("Error in accessing"), nullptr);
        EXPECT_TRUE(r.closed_properly());
        Files now = files_of(drive.c());
        EXPECT_EQ(now.size(), after.size());
        for (const auto &[name, text] : after)
            EXPECT_TRUE(now.count(name) && now[name] == text) << name;
        for (const auto &[name, text] : now)
            EXPECT_TRUE(after.count(name)) << name << " should not be there";
    }
}

const std::string kLowerText = "REM the lower-case twin\r\n";
const std::string kLowerConfig = "zentrova.cfg: another file's bytes";

INSTANTIATE_TEST_SUITE_P(Table, TwinRuns,
                         ::testing::Values(TwinCase{"StartupFileTwin",
                                                    {{"AUTOEXEC.BAT", kStartup},
                                                     {"autoexec.bat", kLowerText},
                                                     {"KORIMUND/ZENTROVA.CFG", old_config()}},
                                                    {{"AUTOEXEC.BAT", kEdited},
                                                     {"AUTOEXEC.B~K", kStartup},
                                                     {"autoexec.bat", kLowerText},
                                                     {"KORIMUND/ZENTROVA.CFG", "<new config>"}}},
                                           TwinCase{"BackupTwin",
                                                    {{"AUTOEXEC.BAT", kStartup},
                                                     {"AUTOEXEC.B~K", "REM older\r\n"},
                                                     {"autoexec.b~k", kLowerText},
                                                     {"KORIMUND/ZENTROVA.CFG", old_config()}},
                                                    {{"AUTOEXEC.BAT", kEdited},
                                                     {"AUTOEXEC.B~K", kStartup},
                                                     {"autoexec.b~k", kLowerText},
                                                     {"KORIMUND/ZENTROVA.CFG", "<new config>"}}},
                                           TwinCase{"OnlyALowerCaseStartupFile",
                                                    {{"autoexec.bat", kStartup},
                                                     {"KORIMUND/ZENTROVA.CFG", old_config()}},
                                                    {{"AUTOEXEC.BAT", kEdited},
                                                     {"AUTOEXEC.B~K", kStartup},
                                                     {"KORIMUND/ZENTROVA.CFG", "<new config>"}}},
                                           TwinCase{"ConfigurationFileTwin",
                                                    {{"AUTOEXEC.BAT", kStartup},
                                                     {"KORIMUND/ZENTROVA.CFG", old_config()},
                                                     {"KORIMUND/zentrova.cfg", kLowerConfig}},
                                                    {{"AUTOEXEC.BAT", kEdited},
                                                     {"AUTOEXEC.B~K", kStartup},
                                                     {"KORIMUND/ZENTROVA.CFG", "<new config>"},
                                                     {"KORIMUND/zentrova.cfg", kLowerConfig}}}),
                         [](const ::testing::TestParamInfo<TwinCase> &info) {
                             return std::string(info.param.name);
                         });

// A second process keeps linking files from outside the drive under the
// names of the save's new files while saves run: the save's "create new
// file" fails on such a name and never writes through it, so nothing
// outside changes, and the drive's files stay whole.
TEST(HardLinkRace, NothingOutsideChanges) {
    test_support::TempFolder outside("kxoutside");
    const fs::path startup_out = outside.path() / "startup.txt";
    const fs::path config_out = outside.path() / "config.txt";
    scenario::write_file(startup_out, "outside start-up text\n");
    scenario::write_file(config_out, "outside configuration bytes\n");
    scenario::Drive drive;
    lay_out(drive, {{"AUTOEXEC.BAT", kStartup}, {"KORIMUND/ZENTROVA.CFG", old_config()}});
    const fs::path startup_new = drive / "AUTOEXEC.N~K";
    const fs::path config_new = drive / "KORIMUND/ZENTROVA.N~K";

    // The racer goes however the test ends.
    struct Racer {
        pid_t pid = -1;
        ~Racer() {
            if (pid > 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    } racer;
    racer.pid = fork();
    ASSERT_GE(racer.pid, 0);
    if (racer.pid == 0) {
        for (;;) {
            ::link(startup_out.c_str(), startup_new.c_str());
            ::link(config_out.c_str(), config_new.c_str());
        }
    }
    // The racer is at work before the first save: its links are there.
    for (int wait = 0; wait < 5000 && !(fs::exists(startup_new) && fs::exists(config_new)); ++wait)
        ::usleep(1000);
    ASSERT_TRUE(fs::exists(startup_new) && fs::exists(config_new)) << "the racer never linked";
    // How often the racer gets in the way depends on the machine's speed: on
    // a slow one (a sanitizer build) it may win every time.
    for (int run = 0; run < 200; ++run) {
        SCOPED_TRACE("save " + std::to_string(run));
        scenario::write_file(drive / "AUTOEXEC.BAT", kStartup);
        fs::remove(drive / "AUTOEXEC.B~K");
        scenario::write_file(drive / "KORIMUND/ZENTROVA.CFG", old_config());
        scenario::Result r = drive.run({}, keys(), kArgs);
        ASSERT_EQ(r.status, 0);
        std::string now = scenario::read_file(drive / "AUTOEXEC.BAT");
        ASSERT_TRUE(now == kStartup || now == kEdited) << now;
        std::string config = scenario::read_file(drive / "KORIMUND/ZENTROVA.CFG");
        ASSERT_TRUE(config == old_config() || config == new_config()) << "a damaged file";
        if (now == kEdited) {
            ASSERT_EQ(scenario::read_file(drive / "AUTOEXEC.B~K"), kStartup);
        } else {
            ASSERT_NE(r.find("Error in accessing C:\\AUTOEXEC.BAT"), nullptr);
        }
        ASSERT_EQ(scenario::read_file(startup_out), "outside start-up text\n");
        ASSERT_EQ(scenario::read_file(config_out), "outside configuration bytes\n");
    }
    for (const fs::path &p : {startup_out, config_out}) {
        struct stat st {};
        ASSERT_EQ(::stat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u) << p;
    }
}

// A file-size limit below the start-up file: the write past it fails as on
// a full disk, the user sees the access error box, and the drive is as it
// was, with nothing left behind.
TEST(FileSizeLimit, FailsTheSaveAsAFullDiskDoes) {
    scenario::Drive drive;
    std::string big = kStartup;
    while (big.size() < 20000)
        big += "REM filler line to make the file larger than the limit\r\n";
    lay_out(drive, {{"AUTOEXEC.BAT", big}, {"KORIMUND/ZENTROVA.CFG", old_config()}});
    const Files before = files_of(drive.c());
    // The limit is the process's, so it applies to the run's own record
    // files too: the screens go through a pipe.
    test_support::TempFolder work("kxfsize");
    const fs::path fifo = work.path() / "screens";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    scenario::write_file(work.path() / "keys.txt", keys());
    std::string screens;
    std::thread reader([&] { screens = scenario::read_file(fifo); });
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rlimit limit = {8192, 8192};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string drive_option = "C=" + drive.c().string();
        std::string keys_file = (work.path() / "keys.txt").string();
        std::string screens_file = fifo.string();
        ::setenv("COMSPEC", "C:\\COMMAND.COM", 1);
        ::setenv("KXSETENV_CHECK_END", "1", 1);
        ::execl(KX_BINARY_DIR "/kxsetenv", "kxsetenv", "--drive", drive_option.c_str(), "--keys",
                keys_file.c_str(), "--screens", screens_file.c_str(), "--", "C:\\KORIMUND",
                "/A2AD6", "/I10", static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    reader.join();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    bool error_box = false;
    for (const auto &s : test_support::parse_snapshots(screens))
        error_box = error_box || s.shows("Error in accessing C:\\AUTOEXEC.BAT");
    EXPECT_TRUE(error_box);
    EXPECT_TRUE(files_of(drive.c()) == before) << "the drive changed";
}

}  // namespace
