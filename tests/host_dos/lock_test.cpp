// One run a drive: the locks on the drives' folders, what a second taker is
// told, and the machine working on the locked descriptors.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "dosfs_fixture.h"

namespace {

using Drives = std::vector<std::pair<char, std::string>>;

// Another open of the folder, as another run makes: true when it can take
// the exclusive lock now (and gives it back at once).
bool free_for_another(const fs::path &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(fd, 0) << folder;
    const bool got = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return got;
}

std::string in_use(char letter, const fs::path &folder) {
    return std::string("drive ") + letter + " (" + folder.string() +
           ") is in use by another run; nothing was changed";
}

using DriveLocks = DosFs;

TEST_F(DriveLocks, SecondTakerIsToldTheDriveAndItsFolderAndKeepsNothing) {
    const fs::path e = base_ / "e";
    fs::create_directories(e);
    const struct {
        const char *name;
        Drives first, second;
        std::string message;  // of the second; empty: it takes its locks
        std::vector<fs::path> held_by_second;
    } cases[] = {
        {"SameDrive", {{'C', c_}}, {{'C', c_}}, in_use('C', c_), {}},
        {"SameFolderAnotherLetter", {{'C', c_}}, {{'D', c_}}, in_use('D', c_), {}},
        {"LowerCaseLetter", {{'C', c_}}, {{'c', c_}}, in_use('C', c_), {}},
        // The drive before the one in use is given back.
        {"SecondOfTwo", {{'D', d_}}, {{'C', c_}, {'D', d_}}, in_use('D', d_), {}},
        {"OtherFolders", {{'C', c_}}, {{'D', d_}, {'E', e}}, "", {d_, e}},
        // A folder inside another drive's folder is a folder of its own.
        {"FolderInside", {{'C', base_}}, {{'C', c_}}, "", {c_}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        host::DriveLocks first, second;
        std::vector<std::string> messages;
        ASSERT_TRUE(first.take(k.first, messages));
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(second.take(k.second, messages), k.message.empty());
        if (k.message.empty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{k.message});
            EXPECT_TRUE(second.folders().empty());
        }
        for (const auto &[letter, folder] : k.second) {
            const bool held =
                std::count(k.held_by_second.begin(), k.held_by_second.end(), fs::path(folder)) > 0;
            const bool by_first = std::any_of(k.first.begin(), k.first.end(), [&](auto &d) {
                return fs::equivalent(d.second, folder);
            });
            EXPECT_EQ(free_for_another(folder), !held && !by_first) << folder;
        }
        first.release();
        second.release();
        for (const auto &[letter, folder] : k.second)
            EXPECT_TRUE(free_for_another(folder)) << folder;
    }
}

// One folder under two letters is one lock, which the run does not wait
// for itself; every letter gets the folder's descriptor.
TEST_F(DriveLocks, OneFolderUnderTwoLettersIsOneLock) {
    host::DriveLocks locks;
    std::vector<std::string> messages;
    ASSERT_TRUE(locks.take({{'C', c_}, {'D', c_}, {'E', d_}}, messages));
    EXPECT_TRUE(messages.empty());
    const auto folders = locks.folders();
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0].first, 'C');
    EXPECT_EQ(folders[1].first, 'D');
    EXPECT_EQ(folders[0].second, folders[1].second);
    EXPECT_FALSE(free_for_another(c_));
    EXPECT_FALSE(free_for_another(d_));
    // The descriptor is the folder itself, not a file in it.
    EXPECT_TRUE(fs::is_empty(c_));
    EXPECT_TRUE(fs::is_empty(d_));
}

// A folder that cannot be opened is left to the drive's own open.
TEST_F(DriveLocks, FolderThatCannotBeOpenedIsLeftOut) {
    host::DriveLocks locks;
    std::vector<std::string> messages;
    ASSERT_TRUE(locks.take({{'C', (base_ / "gone").string()}, {'D', d_}}, messages));
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(locks.folders().size(), 1u);
    EXPECT_EQ(locks.folders()[0].first, 'D');
}

// The machine works on the locked descriptors; leaving it or starting
// another closes its own copies only, and the lock stays the holder's.
TEST_F(DriveLocks, MachinesUseTheLockedFolderAndLeaveTheLock) {
    put(c_ / "AUTOEXEC.BAT", "ECHO\r\n");
    host::DriveLocks locks;
    std::vector<std::string> messages;
    ASSERT_TRUE(locks.take({{'C', c_}}, messages));
    // The folder's path now leads elsewhere: the drive stays the locked one.
    const fs::path moved = base_ / "moved";
    fs::rename(c_, moved);
    fs::create_directories(c_);
    for (int round = 0; round < 2; ++round) {
        host::Config config;
        config.drives = {{'C', c_.string()}};
        config.drive_folders = locks.folders();
        host::start(config);
        uint16_t attr = 0, err = 0;
        EXPECT_TRUE(dos_get_attributes("C:\\AUTOEXEC.BAT", &attr, &err)) << err;
        host::stop();
    }
    host::start(host::Config{});
    EXPECT_FALSE(free_for_another(moved));
    locks.release();
    EXPECT_TRUE(free_for_another(moved));
}

}  // namespace
