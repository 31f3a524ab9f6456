// Fault injection: failing calls, a full disk, critical errors through the
// program's 24h routine, and the call log.
#include <cstring>
#include <deque>
#include <functional>

#include "dosfs_fixture.h"

namespace {

using host::CriticalError;
using host::DosCall;

class Faults : public DosFs {
  protected:
    void SetUp() override {
        DosFs::SetUp();
        raised.clear();
        answers.clear();
    }

    // The program's critical-error routine: records what DOS passed and
    // gives the scripted answers (then fail).
    struct Raised {
        uint16_t ax, di;
        std::string device_name;
    };
    static inline std::vector<Raised> raised;
    static inline std::deque<uint8_t> answers;
    static uint8_t handler(uint16_t ax, uint16_t di, far_ptr_t device) {
        const uint8_t *h = host::memory() + host::linear(FAR_SEG(device), FAR_OFF(device));
        raised.push_back({ax, di, std::string(reinterpret_cast<const char *>(h + 10), 8)});
        if (answers.empty())
            return 3;
        uint8_t a = answers.front();
        answers.pop_front();
        return a;
    }
    static void install() { dos_set_vector(0x24, critical_error_entry(handler)); }
};

TEST_F(Faults, NthCallOfAKindFails) {
    put(c_ / "F.TXT", "abc");
    host::dos_fail_call(DosCall::open, 2, DOS_ERR_ACCESS_DENIED);
    uint16_t h1 = 0, h2 = 0, h3 = 0, err = 0;
    uint16_t attr = 0;
    EXPECT_TRUE(dos_get_attributes("C:\\F.TXT", &attr, &err));  // another kind: not counted
    EXPECT_TRUE(dos_open("C:\\F.TXT", DOS_OPEN_READ, &h1, &err));
    EXPECT_FALSE(dos_open("C:\\F.TXT", DOS_OPEN_READ, &h2, &err));
    EXPECT_EQ(err, DOS_ERR_ACCESS_DENIED);
    EXPECT_TRUE(dos_open("C:\\F.TXT", DOS_OPEN_READ, &h3, &err));
    EXPECT_EQ(host::dos_open_files(), (std::vector<uint16_t>{h1, h3}));
}

TEST_F(Faults, AnyCountsEveryCall) {
    put(c_ / "F.TXT", "abc");
    host::dos_fail_call(DosCall::any, 3, DOS_ERR_READ_FAULT);
    uint16_t h = 0, err = 0, attr = 0, done = 0;
    char buf[4];
    EXPECT_TRUE(dos_get_attributes("C:\\F.TXT", &attr, &err));
    EXPECT_TRUE(dos_open("C:\\F.TXT", DOS_OPEN_READ, &h, &err));
    EXPECT_FALSE(dos_read(h, buf, 3, &done, &err));
    EXPECT_EQ(err, DOS_ERR_READ_FAULT);
    // The failed read moved nothing: the next one starts at 0.
    EXPECT_TRUE(dos_read(h, buf, 3, &done, &err));
    EXPECT_EQ(std::string(buf, done), "abc");
}

// A failing call leaves everything as it was.
TEST_F(Faults, AFailedCallDoesNothing) {
    put(c_ / "F.TXT", "abc");
    put(c_ / "RO.TXT", "r");
    uint16_t h = 0, err = 0, done = 0;
    struct {
        DosCall kind;
        std::function<bool()> call;
    } cases[] = {
        {DosCall::create, [&] { return dos_create("C:\\F.TXT", 0, &h, &err); }},
        {DosCall::create, [&] { return dos_create("C:\\NEW.TXT", 0, &h, &err); }},
        {DosCall::remove, [&] { return dos_delete("C:\\F.TXT", &err); }},
        {DosCall::rename, [&] { return dos_rename("C:\\F.TXT", "C:\\G.TXT", &err); }},
        {DosCall::set_attributes, [&] { return dos_set_attributes("C:\\RO.TXT", 1, &err); }},
        {DosCall::open, [&] { return dos_open("C:\\F.TXT", DOS_OPEN_READ, &h, &err); }},
    };
    for (const auto &c : cases) {
        host::dos_fail_call(c.kind, 1, DOS_ERR_GENERAL_FAILURE);
        err = 0;
        EXPECT_FALSE(c.call()) << host::dos_call_name(c.kind);
        EXPECT_EQ(err, DOS_ERR_GENERAL_FAILURE);
    }
    EXPECT_EQ(host_text(c_ / "F.TXT"), "abc");
    EXPECT_FALSE(fs::exists(c_ / "NEW.TXT"));
    EXPECT_FALSE(fs::exists(c_ / "G.TXT"));
    EXPECT_TRUE(host_writable(c_ / "RO.TXT"));
    EXPECT_TRUE(host::dos_open_files().empty());

    // A failed write and a failed close: the file and the handle stay.
    ASSERT_TRUE(dos_open("C:\\F.TXT", DOS_OPEN_READ_WRITE, &h, &err));
    host::dos_fail_call(DosCall::write, 1, DOS_ERR_WRITE_FAULT);
    EXPECT_FALSE(dos_write(h, "xyz", 0, &done, &err));
    EXPECT_EQ(fs::file_size(c_ / "F.TXT"), 3u);
    host::dos_fail_call(DosCall::close, 1, DOS_ERR_INVALID_HANDLE);
    EXPECT_FALSE(dos_close(h, &err));
    EXPECT_EQ(host::dos_open_files(), std::vector<uint16_t>{h});
    EXPECT_TRUE(dos_close(h, &err));
}

TEST_F(Faults, SeveralFaultsEachFireOnce) {
    put(c_ / "F.TXT", "abc");
    host::dos_fail_call(DosCall::get_attributes, 0, DOS_ERR_GENERAL_FAILURE);  // none
    host::dos_fail_call(DosCall::get_attributes, 1, DOS_ERR_ACCESS_DENIED);
    host::dos_fail_call(DosCall::get_attributes, 3, DOS_ERR_NOT_READY);
    host::dos_fail_call(DosCall::find_first, 1, DOS_ERR_NO_MORE_FILES);
    uint16_t attr = 0, err = 0;
    std::vector<uint16_t> got;
    for (int i = 0; i < 4; ++i)
        got.push_back(dos_get_attributes("C:\\F.TXT", &attr, &err) ? 0 : err);
    EXPECT_EQ(got, (std::vector<uint16_t>{DOS_ERR_ACCESS_DENIED, 0, DOS_ERR_NOT_READY, 0}));
    host::dos_clear_faults();
    EXPECT_TRUE(dos_find_first("C:\\F.TXT", 0, &err));
}

// The _from faults stay: every call of the kind from the nth on fails,
// beside a one-shot fault, until the faults are cleared.
TEST_F(Faults, FaultsThatStayFireAtEveryCallFromTheNthOn) {
    install();
    put(c_ / "F.TXT", "abc");
    host::dos_fail_calls_from(DosCall::get_attributes, 3, DOS_ERR_NOT_READY);
    host::dos_fail_call(DosCall::get_attributes, 1, DOS_ERR_ACCESS_DENIED);
    host::dos_critical_calls_from(DosCall::open, 1, CriticalError{});
    uint16_t attr = 0, err = 0, h = 0;
    std::vector<uint16_t> got;
    for (int i = 0; i < 5; ++i)
        got.push_back(dos_get_attributes("C:\\F.TXT", &attr, &err) ? 0 : err);
    EXPECT_EQ(got, (std::vector<uint16_t>{DOS_ERR_ACCESS_DENIED, 0, DOS_ERR_NOT_READY,
                                          DOS_ERR_NOT_READY, DOS_ERR_NOT_READY}));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(dos_open("C:\\F.TXT", DOS_OPEN_READ, &h, &err));
    EXPECT_EQ(raised.size(), 3u);                       // raised afresh at each call
    EXPECT_TRUE(dos_find_first("C:\\F.TXT", 0, &err));  // another kind
    host::dos_clear_faults();
    EXPECT_TRUE(dos_get_attributes("C:\\F.TXT", &attr, &err));
    EXPECT_TRUE(dos_open("C:\\F.TXT", DOS_OPEN_READ, &h, &err));
}

TEST_F(Faults, FullDisk) {
    uint16_t h = 0, err = 0, done = 0;
    ASSERT_TRUE(dos_create("C:\\F.TXT", 0, &h, &err));
    host::dos_disk_full(2, 3);
    EXPECT_TRUE(dos_write(h, "abcd", 4, &done, &err));
    EXPECT_EQ(done, 4);
    EXPECT_TRUE(dos_write(h, "efgh", 4, &done, &err));  // short, and no error
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(dos_write(h, "ijkl", 4, &done, &err));
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(dos_write(h, "", 0, &done, &err));  // a cut still works
    EXPECT_EQ(fs::file_size(c_ / "F.TXT"), 7u);
    host::dos_clear_faults();
    EXPECT_TRUE(dos_write(h, "ijkl", 4, &done, &err));
    EXPECT_EQ(done, 4);
    EXPECT_TRUE(dos_close(h, &err));
    EXPECT_EQ(host_text(c_ / "F.TXT"), "abcdefgijkl");
}

TEST_F(Faults, CriticalErrorFailed) {
    install();
    CriticalError e;
    e.code = 0x00;  // write-protected
    host::dos_critical_call(DosCall::create, 1, e);
    answers = {3};
    uint16_t h = 0, err = 0;
    EXPECT_FALSE(dos_create("C:\\NEW.TXT", 0x20, &h, &err));
    EXPECT_EQ(err, DOS_ERR_FAIL_ON_INT24);
    EXPECT_FALSE(fs::exists(c_ / "NEW.TXT"));
    ASSERT_EQ(raised.size(), 1u);
    // Disk error, retry and fail allowed, data area, writing; drive C.
    EXPECT_EQ(raised[0].ax, 0x1F02);
    EXPECT_EQ(raised[0].di & 0xFF, 0x00);
    // It fired once: the next create goes through.
    EXPECT_TRUE(dos_create("C:\\NEW.TXT", 0x20, &h, &err));
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(Faults, CriticalErrorRetriedUntilItClears) {
    install();
    put(d_ / "F.TXT", "abc");
    CriticalError e;
    e.code = 0x02;  // not ready
    e.raises = 2;
    host::dos_critical_call(DosCall::open, 1, e);
    answers = {1, 1};
    uint16_t h = 0, err = 0;
    EXPECT_TRUE(dos_open("D:\\F.TXT", DOS_OPEN_READ, &h, &err)) << err;
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].ax, 0x1E03);  // reading, drive D
    EXPECT_EQ(raised[1].ax, 0x1E03);
    EXPECT_EQ(raised[1].di & 0xFF, 0x02);
}

TEST_F(Faults, CriticalErrorAnswers) {
    install();
    put(c_ / "F.TXT", "abc");
    struct Case {
        const char *what;
        CriticalError error;
        std::deque<uint8_t> answers;
        bool ok;
        size_t raises;
    };
    CriticalError retry_two;
    retry_two.raises = 2;
    CriticalError no_retry = retry_two;
    no_retry.retry_allowed = false;
    CriticalError ignore_allowed;
    ignore_allowed.ignore_allowed = true;
    CriticalError never_clears;
    Case cases[] = {
        {"retry, then fail", retry_two, {1, 3}, false, 2},
        {"retry, cleared", retry_two, {1, 1}, true, 2},
        {"retry not allowed counts as fail", no_retry, {1}, false, 1},
        {"ignore not allowed counts as fail", retry_two, {0}, false, 1},
        {"ignore allowed goes ahead", ignore_allowed, {0}, true, 1},
        {"terminate is not done: fail", retry_two, {2}, false, 1},
    };
    for (const Case &c : cases) {
        raised.clear();
        answers = c.answers;
        host::dos_critical_call(DosCall::get_attributes, 1, c.error);
        uint16_t attr = 0, err = 0;
        bool ok = dos_get_attributes("C:\\F.TXT", &attr, &err);
        EXPECT_EQ(ok, c.ok) << c.what;
        if (ok) {
            EXPECT_EQ(attr, DOS_ATTR_ARCHIVE) << c.what;
        } else {
            EXPECT_EQ(err, DOS_ERR_FAIL_ON_INT24) << c.what;
        }
        EXPECT_EQ(raised.size(), c.raises) << c.what;
        EXPECT_EQ(raised[0].ax >> 8 & 0x20, c.error.ignore_allowed ? 0x20 : 0) << c.what;
        EXPECT_EQ(raised[0].ax >> 8 & 0x10, c.error.retry_allowed ? 0x10 : 0) << c.what;
    }
    // A handler that always retries a fault that never clears: the call
    // still ends, failed.
    raised.clear();
    answers = std::deque<uint8_t>(5000, 1);
    host::dos_critical_call(DosCall::get_attributes, 1, never_clears);
    uint16_t attr = 0, err = 0;
    EXPECT_FALSE(dos_get_attributes("C:\\F.TXT", &attr, &err));
    EXPECT_EQ(err, DOS_ERR_FAIL_ON_INT24);
    EXPECT_GT(raised.size(), 10u);
}

TEST_F(Faults, CriticalErrorOnACharacterDevice) {
    install();
    put(c_ / "F.TXT", "abc");
    uint16_t h = 0, err = 0, done = 0;
    ASSERT_TRUE(dos_open("C:\\F.TXT", DOS_OPEN_READ_WRITE, &h, &err));
    CriticalError e;
    e.code = 0x0A;
    e.device = "PRN";
    e.retry_allowed = false;
    host::dos_critical_call(DosCall::write, 1, e);
    EXPECT_FALSE(dos_write(h, "x", 1, &done, &err));
    EXPECT_EQ(err, DOS_ERR_FAIL_ON_INT24);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].ax >> 8, 0x80 | 0x08 | 0x06 | 0x01);
    EXPECT_EQ(raised[0].di & 0xFF, 0x0A);
    EXPECT_EQ(raised[0].device_name, "PRN     ");
    EXPECT_EQ(host_text(c_ / "F.TXT"), "abc");
}

TEST_F(Faults, CriticalErrorWithoutAProgramRoutineFails) {
    host::dos_critical_call(DosCall::find_first, 1, CriticalError{});
    uint16_t err = 0;
    uint8_t rec[DOS_FIND_RECORD_SIZE];
    dos_set_dta(far_address_of(rec));
    put(c_ / "F.TXT", "");
    EXPECT_FALSE(dos_find_first("C:\\F.TXT", 0x10, &err));
    EXPECT_EQ(err, DOS_ERR_FAIL_ON_INT24);
    EXPECT_TRUE(dos_find_first("C:\\F.TXT", 0x10, &err));
}

TEST_F(Faults, CallLog) {
    put(c_ / "F.TXT", "abcdef");
    uint8_t rec[DOS_FIND_RECORD_SIZE];
    dos_set_dta(far_address_of(rec));
    host::dos_clear_call_log();
    uint16_t h = 0, err = 0, done = 0, attr = 0;
    uint32_t pos = 0;
    char buf[16];
    dos_find_first("C:\\f.*", 0x10, &err);
    dos_open("C:\\F.TXT", DOS_OPEN_READ, &h, &err);
    dos_seek(h, DOS_SEEK_END, 0, &pos, &err);
    dos_seek(h, DOS_SEEK_SET, 0, &pos, &err);
    dos_read(h, buf, 16, &done, &err);
    dos_close(h, &err);
    dos_get_attributes("C:\\F.TXT", &attr, &err);
    dos_delete("C:\\F.B~K", &err);
    dos_rename("C:\\F.TXT", "C:\\F.B~K", &err);
    dos_create("C:\\F.TXT", 0, &h, &err);
    dos_write(h, "xy", 2, &done, &err);
    dos_device_info(h, &attr, &err);
    dos_close(h, &err);
    dos_set_attributes("C:\\F.TXT", 0x21, &err);
    std::vector<std::string> lines;
    for (const auto &r : host::dos_call_log())
        lines.push_back(host::to_string(r));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "find_first C:\\f.* = F.TXT",
                         "open C:\\F.TXT = 5",
                         "seek 5 2 = 6",
                         "seek 5 0 = 0",
                         "read 5 16 = 6",
                         "close 5 = ok",
                         "get_attributes C:\\F.TXT = 32",
                         "delete C:\\F.B~K = error 02",
                         "rename C:\\F.TXT C:\\F.B~K = ok",
                         "create C:\\F.TXT = 5",
                         "write 5 2 = 2",
                         "device_info 5 = 2",
                         "close 5 = ok",
                         "set_attributes C:\\F.TXT = ok",
                     }));
    const auto &log = host::dos_call_log();
    EXPECT_EQ(log[7].kind, DosCall::remove);
    EXPECT_FALSE(log[7].ok);
    EXPECT_EQ(log[7].error, DOS_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(log[4].count, 16u);
    EXPECT_EQ(log[4].done, 6u);
    host::dos_clear_call_log();
    EXPECT_TRUE(host::dos_call_log().empty());
}

// Copies a file the careful way, closing what it opened on every path.
bool copy_file(const char *from, const char *to) {
    uint16_t in = 0, out = 0, err = 0, got = 0, put = 0;
    if (!dos_open(from, DOS_OPEN_READ, &in, &err))
        return false;
    if (!dos_create(to, 0, &out, &err)) {
        dos_close(in, &err);
        return false;
    }
    char buf[4];
    bool ok = true;
    while (ok) {
        ok = dos_read(in, buf, sizeof buf, &got, &err);
        if (!ok || got == 0)
            break;
        ok = dos_write(out, buf, got, &put, &err) && put == got;
    }
    ok = dos_close(out, &err) && ok;
    return dos_close(in, &err) && ok;
}

// The way flow tests use the log: run once, then make each call fail in turn.
TEST_F(Faults, EachCallFailingInTurn) {
    put(c_ / "F.TXT", "0123456789");
    host::dos_clear_call_log();
    ASSERT_TRUE(copy_file("C:\\F.TXT", "C:\\G.TXT"));
    const size_t calls = host::dos_call_log().size();
    ASSERT_EQ(calls, 11u);  // open, create, 4 reads, 3 writes, 2 closes
    for (size_t i = 1; i <= calls; ++i) {
        host::Config config = host::config();
        host::stop();
        fs::remove(c_ / "G.TXT");
        host::start(config);
        host::dos_fail_call(DosCall::any, long(i), DOS_ERR_GENERAL_FAILURE);
        EXPECT_FALSE(copy_file("C:\\F.TXT", "C:\\G.TXT")) << i;
        const auto &log = host::dos_call_log();
        ASSERT_GE(log.size(), i);
        EXPECT_FALSE(log[i - 1].ok) << i;
        EXPECT_EQ(log[i - 1].error, DOS_ERR_GENERAL_FAILURE) << i;
        for (size_t k = 0; k < i - 1; ++k)
            EXPECT_TRUE(log[k].ok) << i << " " << k;
        // Only a failed close of the input leaves a handle behind.
        if (log[i - 1].kind != DosCall::close) {
            EXPECT_TRUE(host::dos_open_files().empty()) << i;
        }
    }
}

}  // namespace
