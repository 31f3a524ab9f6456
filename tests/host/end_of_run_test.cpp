// What the end of a run finds left: the file handles the program never asked
// to close, by their files, and the heap blocks it allocated since the
// machine started and never freed, by count and size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/dos/dosfs.h"
#include "platform/host/machine.h"
#include "platform/host/program.h"
#include "platform/platform.h"
#include "tests/support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

class EndOfRun : public ::testing::Test {
  protected:
    void SetUp() override { start(); }
    void TearDown() override { host::stop(); }

    void start() {
        host::Config config;
        config.drives = {{'C', drive_.string()}};
        host::start(config);
    }

    uint16_t open(const char *path) {
        uint16_t handle = 0, err = 0;
        EXPECT_TRUE(dos_create(path, 0, &handle, &err)) << path;
        return handle;
    }

    test_support::TempFolder drive_{"kxend"};
};

TEST_F(EndOfRun, NothingLeftIsNothingToSay) {
    uint16_t err = 0;
    dos_close(open("C:\\A.TXT"), &err);
    host_heap_free(host_heap_malloc(10));
    EXPECT_EQ(host::end_of_run_leftovers(), Lines{});
}

// A handle is named by the path it was opened by; one whose close was asked
// for and failed is the program's part done, as on DOS a close fails only
// for a handle that is not open.
TEST_F(EndOfRun, NamesEachHandleNeverClosed) {
    uint16_t err = 0;
    open("C:\\A.TXT");
    dos_close(open("c:\\b.txt"), &err);
    open("c:\\c.txt");
    uint16_t failing = open("C:\\D.TXT");
    host::dos_fail_call(host::DosCall::close, 1, DOS_ERR_ACCESS_DENIED);
    EXPECT_FALSE(dos_close(failing, &err));
    EXPECT_EQ(host::dos_open_files().size(), 3u);
    EXPECT_EQ(host::end_of_run_leftovers(),
              (Lines{"handle 5 (C:\\A.TXT) is still open", "handle 6 (c:\\c.txt) is still open"}));
    // The next machine's handles are its own.
    start();
    EXPECT_EQ(host::end_of_run_leftovers(), Lines{});
}

// Blocks of this run only, in the order they were allocated, a realloc
// keeping a block's place and giving its new size.
TEST_F(EndOfRun, CountsAndSizesTheBlocksOfThisRun) {
    void *before = host_heap_malloc(7);  // a block of an earlier run
    start();
    void *a = host_heap_malloc(32);
    void *b = host_heap_malloc(5);
    void *c = host_heap_malloc(16);
    host_heap_free(b);
    a = host_heap_realloc(a, 40);
    EXPECT_EQ(host::heap_blocks_of_run(), (std::vector<size_t>{40, 16}));
    EXPECT_EQ(host::end_of_run_leftovers(),
              Lines{"2 heap blocks are still allocated, 56 bytes (40, 16)"});
    host_heap_free(a);
    EXPECT_EQ(host::end_of_run_leftovers(),
              Lines{"1 heap block is still allocated, 16 bytes (16)"});
    host_heap_free(c);
    host_heap_free(before);
    EXPECT_EQ(host::end_of_run_leftovers(), Lines{});
}

}  // namespace
