// The built kxsetenv hands the program its command line as DOS would: one
// command tail, cut at 126 characters, split at blanks and tabs.  What is cut
// off is never seen: not in the invalid-switch title, not as a path.
#include "tests/support/run_kxsetenv.h"

using scenario::Drive;
using scenario::read_file;
using scenario::Result;
using scenario::write_file;

namespace {

const std::string kStartup = "@ECHO OFF\r\nPATH C:\\DOS\r\n";
const char kUsage[] = "KXSETENV  pathname /Axxxx /In";
// Every box of a run on the defaults, ending with the saved settings.
const char kWholeRun[] = "Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter";

// Words the program passes over: a pathname of 80 characters or more is not
// even looked for, so it only takes room in the tail.
std::string filler(size_t n) {
    return std::string(n, 'X');
}

struct TitleCase {
    std::vector<std::string> args;
    const char *title;  // null: no usage box, the introduction instead
};

TEST(HostEntry, InvalidSwitchTitleFollowsTheCut) {
    // The tail is a blank and each argument after a blank: a switch after a
    // filler of 117 starts at character 120 and keeps 7 characters.
    const TitleCase cases[] = {
        {{"/qrstuvwxyz"}, "* * *  Invalid Switch /QRSTUVWXYZ  * * *"},
        {{filler(117), "/qrstuv"}, "* * *  Invalid Switch /QRSTUV  * * *"},   // 126: whole
        {{filler(117), "/qrstuvw"}, "* * *  Invalid Switch /QRSTUV  * * *"},  // 127: cut
        {{filler(117), "/qrstuvwxyz", "/?"}, "* * *  Invalid Switch /QRSTUV  * * *"},
        {{filler(123), "/q"}, "* * *  Invalid Switch /  * * *"},  // only the slash is left
        {{filler(124), "/q"}, nullptr},                           // nothing of it is left
        {{filler(122), "/?"}, "* * *  Usage  * * *"},             // 126 again
        {{filler(123), "/?"}, "* * *  Invalid Switch /  * * *"},
        // Blanks inside one argument part words, as on the DOS command line.
        {{"/x /?"}, "* * *  Usage  * * *"},
        {{"/x\t/y"}, "* * *  Invalid Switch /Y  * * *"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.back() + " after " + std::to_string(c.args.front().size()));
        Drive drive;
        write_file(drive / "AUTOEXEC.BAT", kStartup);
        std::filesystem::create_directories(drive / "KORIMUND");
        Result r = drive.run({}, kWholeRun, c.args);
        EXPECT_EQ(r.status, 0);
        ASSERT_FALSE(r.screens.empty());
        const auto &first = r.screens.front();
        if (!c.title) {
            EXPECT_FALSE(first.shows(kUsage));
            EXPECT_TRUE(first.shows("Introduction"));
            EXPECT_NE(read_file(drive / "AUTOEXEC.BAT"), kStartup);
        } else {
            EXPECT_TRUE(first.shows(kUsage));
            EXPECT_TRUE(first.shows(c.title));
            EXPECT_EQ(r.screens.size(), 2u);  // the usage box, then the end
            EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"), kStartup);
        }
    }
}

// A pathname is taken as the program sees it: a path cut to the name of a
// folder that is there is taken, and the settings go into that folder.
TEST(HostEntry, PathTakenFollowsTheCut) {
    struct {
        std::vector<std::string> args;
        const char *folder;  // where the configuration file goes
    } cases[] = {
        // A filler of 116 leaves 8 characters: C:\KXDIR, a folder.
        {{filler(116), "C:\\KXDIRECTORY"}, "KXDIR"},
        {{filler(116), "C:\\KXDIR"}, "KXDIR"},     // 126: whole
        {{filler(115), "C:\\KXDIR"}, "KXDIR"},     // 125
        {{filler(117), "C:\\KXDIR"}, "KORIMUND"},  // C:\KXDI is no folder: asked, default
        {{"C:\\KXDIRECTORY"}, "KORIMUND"},         // uncut, it is no folder either
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.back() + " after " + std::to_string(c.args.front().size()));
        Drive drive;
        write_file(drive / "AUTOEXEC.BAT", kStartup);
        std::filesystem::create_directories(drive / "KXDIR");
        std::filesystem::create_directories(drive / "KORIMUND");
        Result r = drive.run({}, kWholeRun, c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.closed_properly());
        const std::string folder = c.folder;
        EXPECT_TRUE(std::filesystem::exists(drive / (folder + "/ZENTROVA.CFG")));
        EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT").rfind("SET KORIMUNDX=C:\\" + folder + " ", 0),
                  0u);
        // The path prompt is shown only when no path was taken.
        const bool asked = r.find("Specify the pathname") != nullptr;
        EXPECT_EQ(asked, folder == "KORIMUND");
    }
}

}  // namespace
