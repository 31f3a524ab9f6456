// Twins: a folder holding host names that differ only in case.  The
// all-upper-case one is what the DOS name stands for, in every call, and
// nothing the layer does writes to the other.
#include <cstring>
#include <functional>
#include <vector>

#include "dosfs_fixture.h"
#include "tests/support/find_first.h"

namespace {

using Files = std::map<std::string, std::string>;

// Each step of a case is one DOS call (or a save), answering one word.
using Step = std::function<std::string()>;

std::string outcome(bool ok, uint16_t err) {
    return ok ? "ok" : "error " + std::to_string(err);
}

Step attributes(const char *path) {
    return [=] {
        uint16_t attr = 0, err = 0;
        if (!dos_get_attributes(path, &attr, &err))
            return "error " + std::to_string(err);
        return "attr " + std::to_string(attr);
    };
}

Step set_attributes(const char *path, uint16_t attr) {
    return [=] {
        uint16_t err = 0;
        bool ok = dos_set_attributes(path, attr, &err);
        return outcome(ok, err);
    };
}

Step delete_file(const char *path) {
    return [=] {
        uint16_t err = 0;
        bool ok = dos_delete(path, &err);
        return outcome(ok, err);
    };
}

Step rename_file(const char *from, const char *to) {
    return [=] {
        uint16_t err = 0;
        bool ok = dos_rename(from, to, &err);
        return outcome(ok, err);
    };
}

Step create_new(const char *path) {
    return [=] {
        uint16_t handle = 0, err = 0;
        bool ok = dos_create_new(path, 0, &handle, &err);
        if (ok)
            dos_close(handle, &err);
        return outcome(ok, err);
    };
}

Step text(const char *path) {
    return [=] { return DosFs::dos_text(path); };
}

Step create(const char *path, const char *content) {
    return [=] { return DosFs::write_file(path, content); };
}

// The name and size find-first gives.
Step find(const char *pattern) {
    return [=] {
        DosFindRecord record{};
        uint16_t err = 0;
        if (!test_support::find_first_into(record, pattern, 0x10, &err))
            return "error " + std::to_string(err);
        return std::string(record.name) + " " + std::to_string(record.size);
    };
}

Step save(const char *content) {
    return [=] { return DosFs::save_text(content); };
}

enum class Layout {
    both,             // AUTOEXEC.BAT and autoexec.bat
    lower_read_only,  // the same, autoexec.bat read-only
    lower_links_out,  // AUTOEXEC.BAT and a link autoexec.bat out of the drive
    upper_links_out,  // a link AUTOEXEC.BAT out of the drive and autoexec.bat
};

struct TwinCase {
    const char *what;
    Layout layout;
    std::vector<Step> steps;
    const char *answers;  // the steps' answers, joined by ", "
    Files files;          // what the drive's folder holds afterwards
};

const Files kBoth = {{"AUTOEXEC.BAT", "UPPER"}, {"autoexec.bat", "lower text"}};
const Files kUpperOut = {{"AUTOEXEC.BAT", "-> ../outside.txt"}, {"autoexec.bat", "lower text"}};

class Twins : public DosFs, public ::testing::WithParamInterface<TwinCase> {
  protected:
    void SetUp() override {
        DosFs::SetUp();
        put(base_ / "outside.txt", "outside");
        switch (GetParam().layout) {
            case Layout::both:
            case Layout::lower_read_only:
                put(c_ / "AUTOEXEC.BAT", "UPPER");
                put(c_ / "autoexec.bat", "lower text");
                if (GetParam().layout == Layout::lower_read_only)
                    make_read_only(c_ / "autoexec.bat");
                break;
            case Layout::lower_links_out:
                put(c_ / "AUTOEXEC.BAT", "UPPER");
                fs::create_symlink("../outside.txt", c_ / "autoexec.bat");
                break;
            case Layout::upper_links_out:
                fs::create_symlink("../outside.txt", c_ / "AUTOEXEC.BAT");
                put(c_ / "autoexec.bat", "lower text");
                break;
        }
    }
};

TEST_P(Twins, EveryCallTakesTheUpperCaseName) {
    const TwinCase &c = GetParam();
    std::string answers;
    for (const Step &step : c.steps)
        answers += (answers.empty() ? "" : ", ") + step();
    EXPECT_EQ(answers, c.answers) << c.what;
    EXPECT_EQ(host_files(c_), c.files) << c.what;
    EXPECT_EQ(host_text(base_ / "outside.txt"), "outside") << c.what;
    EXPECT_TRUE(host::dos_open_files().empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Twins,
    ::testing::Values(
        TwinCase{"open", Layout::both, {text("c:\\autoexec.bat")}, "UPPER", kBoth},
        TwinCase{"get attributes",
                 Layout::lower_read_only,
                 {attributes("C:\\AUTOEXEC.BAT")},
                 "attr 32",
                 {{"AUTOEXEC.BAT", "UPPER"}, {"autoexec.bat", "lower text [ro]"}}},
        TwinCase{"set attributes",
                 Layout::both,
                 {set_attributes("C:\\AUTOEXEC.BAT", DOS_ATTR_READ_ONLY)},
                 "ok",
                 {{"AUTOEXEC.BAT", "UPPER [ro]"}, {"autoexec.bat", "lower text"}}},
        TwinCase{"find-first shows one entry, the upper-case one",
                 Layout::both,
                 {find("C:\\AUTOEXEC.*"), find("C:\\*.BAT")},
                 "AUTOEXEC.BAT 5, AUTOEXEC.BAT 5",
                 kBoth},
        TwinCase{"delete takes the upper-case one; the twin is seen after",
                 Layout::both,
                 {delete_file("C:\\AUTOEXEC.BAT"), text("C:\\AUTOEXEC.BAT")},
                 "ok, lower text",
                 {{"autoexec.bat", "lower text"}}},
        TwinCase{"rename takes the upper-case one",
                 Layout::both,
                 {rename_file("C:\\AUTOEXEC.BAT", "C:\\AUTOEXEC.B~K"), text("C:\\AUTOEXEC.B~K")},
                 "ok, UPPER",
                 {{"AUTOEXEC.B~K", "UPPER"}, {"autoexec.bat", "lower text"}}},
        TwinCase{"rename onto a twin's name is refused",
                 Layout::both,
                 {rename_file("C:\\AUTOEXEC.BAT", "C:\\autoexec.bat")},
                 "error 5",
                 kBoth},
        TwinCase{"rename onto a name that stands for a twin makes the upper-case entry beside it",
                 Layout::both,
                 {rename_file("C:\\AUTOEXEC.BAT", "C:\\AUTOEXEC.B~K"), text("C:\\AUTOEXEC.BAT"),
                  rename_file("C:\\AUTOEXEC.B~K", "C:\\autoexec.bat"), text("C:\\AUTOEXEC.BAT")},
                 "ok, lower text, ok, UPPER",
                 kBoth},
        TwinCase{
            "rename onto a name that stands for a read-only twin or a link out",
            Layout::lower_read_only,
            {rename_file("C:\\AUTOEXEC.BAT", "C:\\X"), rename_file("C:\\X", "C:\\AUTOEXEC.BAT")},
            "ok, ok",
            {{"AUTOEXEC.BAT", "UPPER"}, {"autoexec.bat", "lower text [ro]"}}},
        TwinCase{"create new file: a twin, or a link out, is a file of that name",
                 Layout::both,
                 {create_new("C:\\AUTOEXEC.BAT"), rename_file("C:\\AUTOEXEC.BAT", "C:\\X"),
                  create_new("C:\\AUTOEXEC.BAT"), create_new("C:\\NEW.TXT")},
                 "error 80, ok, error 80, ok",
                 {{"NEW.TXT", ""}, {"X", "UPPER"}, {"autoexec.bat", "lower text"}}},
        TwinCase{"create new file over a link out",
                 Layout::upper_links_out,
                 {create_new("C:\\AUTOEXEC.BAT")},
                 "error 80",
                 kUpperOut},
        TwinCase{
            "create after a rename makes a new file beside the twin",
            Layout::both,
            {rename_file("C:\\AUTOEXEC.BAT", "C:\\AUTOEXEC.B~K"), text("C:\\AUTOEXEC.BAT"),
             create("C:\\AUTOEXEC.BAT", "NEW"), text("C:\\AUTOEXEC.BAT")},
            "ok, lower text, ok, NEW",
            {{"AUTOEXEC.BAT", "NEW"}, {"AUTOEXEC.B~K", "UPPER"}, {"autoexec.bat", "lower text"}}},
        TwinCase{"create over the upper-case one empties it in place",
                 Layout::both,
                 {create("C:\\autoexec.bat", "NEW")},
                 "ok",
                 {{"AUTOEXEC.BAT", "NEW"}, {"autoexec.bat", "lower text"}}},
        TwinCase{
            "a save keeps the twin",
            Layout::both,
            {save("NEW")},
            "ok",
            {{"AUTOEXEC.BAT", "NEW"}, {"AUTOEXEC.B~K", "UPPER"}, {"autoexec.bat", "lower text"}}},
        TwinCase{"a read-only twin stops the create after the rename",
                 Layout::lower_read_only,
                 {save("NEW"), text("C:\\AUTOEXEC.BAT")},
                 "error 5, lower text",
                 {{"AUTOEXEC.B~K", "UPPER"}, {"autoexec.bat", "lower text [ro]"}}},
        TwinCase{"a twin leading out is not in the way of a save",
                 Layout::lower_links_out,
                 {save("NEW"), text("C:\\AUTOEXEC.BAT")},
                 "ok, NEW",
                 {{"AUTOEXEC.BAT", "NEW"},
                  {"AUTOEXEC.B~K", "UPPER"},
                  {"autoexec.bat", "-> ../outside.txt"}}},
        TwinCase{
            "a twin leading out is missing once the upper-case one is gone",
            Layout::lower_links_out,
            {rename_file("C:\\AUTOEXEC.BAT", "C:\\AUTOEXEC.B~K"), attributes("C:\\AUTOEXEC.BAT"),
             find("C:\\AUTOEXEC.BAT"), delete_file("C:\\AUTOEXEC.BAT")},
            "ok, error 2, error 18, error 2",
            {{"AUTOEXEC.B~K", "UPPER"}, {"autoexec.bat", "-> ../outside.txt"}}},
        TwinCase{"an upper-case link out hides its twin from every call",
                 Layout::upper_links_out,
                 {attributes("C:\\AUTOEXEC.BAT"), find("C:\\*.BAT"), text("C:\\autoexec.bat"),
                  delete_file("C:\\AUTOEXEC.BAT"), rename_file("C:\\AUTOEXEC.BAT", "C:\\X"),
                  save("NEW")},
                 "error 2, error 18, <error 2>, error 2, error 2, error 5",
                 kUpperOut}));

TEST_F(DosFs, TwinFoldersAreEnteredByTheUpperCaseName) {
    put(c_ / "KORIMUND" / "ZENTROVA.CFG", "upper");
    put(c_ / "korimund" / "ZENTROVA.CFG", "lower");
    put(c_ / "korimund" / "ONLY.TXT", "only");
    EXPECT_EQ(dos_text("C:\\korimund\\zentrova.cfg"), "upper");
    EXPECT_EQ(dos_text("C:\\KORIMUND\\ONLY.TXT"), "<error 2>");
    uint16_t err = 0;
    EXPECT_TRUE(dos_rename("C:\\KORIMUND", "C:\\KORIMUND.OLD", &err)) << err;
    EXPECT_EQ(dos_text("C:\\KORIMUND\\ONLY.TXT"), "only");
}

TEST_F(DosFs, WithoutAnUpperCaseSpellingTheFirstInByteOrderIsTaken) {
    put(c_ / "b.tXT", "second");
    put(c_ / "b.Txt", "first");
    EXPECT_EQ(dos_text("C:\\B.TXT"), "first");
    uint16_t err = 0;
    ASSERT_TRUE(dos_delete("C:\\B.TXT", &err)) << err;
    EXPECT_FALSE(fs::exists(c_ / "b.Txt"));
    EXPECT_EQ(dos_text("C:\\B.TXT"), "second");
    // A create makes the upper-case spelling and leaves the other alone.
    EXPECT_EQ(write_file("C:\\b.txt", "made"), "ok");
    EXPECT_EQ(host_files(c_), (Files{{"B.TXT", "made"}, {"b.tXT", "second"}}));
}

}  // namespace
