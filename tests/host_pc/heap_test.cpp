// The program's heap and its fault injection.
#include "machine_fixture.h"
#include "platform/host/program.h"

namespace {

class HeapTest : public MachineTest {
  protected:
    void SetUp() override { start(); }
};

TEST_F(HeapTest, TheChosenAllocationFailsOnce) {
    const long live = host::heap_live_blocks();
    host::heap_fail_at(3);
    void *a = host_heap_malloc(10);
    void *b = host_heap_realloc(nullptr, 20);
    void *c = host_heap_malloc(30);
    void *d = host_heap_malloc(0);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(c, nullptr);
    EXPECT_NE(d, nullptr);  // a size of 0 still gives a block
    EXPECT_EQ(host::heap_allocations(), 4);
    EXPECT_EQ(host::heap_live_blocks(), live + 3);
    host_heap_free(a);
    host_heap_free(b);
    host_heap_free(d);
    host_heap_free(nullptr);
    EXPECT_EQ(host::heap_live_blocks(), live);
}

TEST_F(HeapTest, FromTheChosenAllocationOnEveryOneFails) {
    host::heap_fail_from(2);
    void *a = host_heap_malloc(10);
    EXPECT_NE(a, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(host_heap_malloc(10), nullptr);
        EXPECT_EQ(host_heap_realloc(a, 100), nullptr);
    }
    host_heap_free(a);      // frees still work
    host::heap_fail_at(0);  // a new setting ends it
    void *b = host_heap_malloc(10);
    EXPECT_NE(b, nullptr);
    host_heap_free(b);
    host::heap_fail_from(1);
    host::stop();
    start();  // and so does a start
    void *c = host_heap_malloc(10);
    EXPECT_NE(c, nullptr);
    host_heap_free(c);
}

TEST_F(HeapTest, FailedReallocKeepsTheBlock) {
    char *p = static_cast<char *>(host_heap_malloc(4));
    ASSERT_NE(p, nullptr);
    memcpy(p, "abc", 4);
    host::heap_fail_at(1);
    EXPECT_EQ(host_heap_realloc(p, 1 << 20), nullptr);
    EXPECT_STREQ(p, "abc");
    char *q = static_cast<char *>(host_heap_realloc(p, 1 << 20));
    ASSERT_NE(q, nullptr);
    EXPECT_STREQ(q, "abc");
    host_heap_free(q);
}

TEST_F(HeapTest, StartResetsTheCountsAndFaults) {
    host::heap_fail_at(1);
    void *p = host_heap_malloc(1);
    EXPECT_EQ(p, nullptr);
    host::heap_fail_at(2);
    host::stop();
    start();
    EXPECT_EQ(host::heap_allocations(), 0);
    void *a = host_heap_malloc(1);
    void *b = host_heap_malloc(1);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    host_heap_free(a);
    host_heap_free(b);
}

TEST_F(HeapTest, FreeingABlockTwiceIsCaught) {
    EXPECT_DEATH(
        {
            void *p = host_heap_malloc(8);
            host_heap_free(p);
            host_heap_free(p);
        },
        "not a live heap block");
}

}  // namespace
