// The seam's contract as the DOS file calls keep it on the host: a null
// pointer where DOS would read or write the start of the data segment is a
// fatal error naming the call, fault or no fault; a failed read or write
// says it moved nothing.
#include <functional>

#include "dosfs_fixture.h"

namespace {

using ContractTest = DosFs;

TEST_F(ContractTest, ANullPointerIsFatalWhereDosWouldUseIt) {
    put(c_ / "AUTOEXEC.BAT", "ECHO\r\n");
    uint16_t h = 0, err = 0, done = 0;
    char buffer[64];
    ASSERT_TRUE(dos_open("C:\\AUTOEXEC.BAT", DOS_OPEN_READ_WRITE, &h, &err));
    const struct {
        const char *message;
        std::function<void()> call;
    } cases[] = {
        {"dos_open: handle is null", [] { dos_open("C:\\AUTOEXEC.BAT", 0, nullptr, nullptr); }},
        {"dos_open: path is null", [&] { dos_open(nullptr, 0, &h, &err); }},
        {"dos_create: handle is null", [] { dos_create("C:\\NEW.TXT", 0, nullptr, nullptr); }},
        {"dos_create_new: handle is null",
         [] { dos_create_new("C:\\N.TXT", 0, nullptr, nullptr); }},
        {"dos_read: done is null", [&] { dos_read(h, buffer, 4, nullptr, &err); }},
        {"dos_read: buffer is null", [&] { dos_read(h, nullptr, 4, &done, &err); }},
        {"dos_write: done is null", [&] { dos_write(h, "x", 1, nullptr, &err); }},
        {"dos_write: data is null", [&] { dos_write(h, nullptr, 0, &done, &err); }},
        {"dos_seek: position is null", [&] { dos_seek(h, DOS_SEEK_SET, 0, nullptr, &err); }},
        {"dos_get_attributes: attr is null",
         [] { dos_get_attributes("C:\\AUTOEXEC.BAT", nullptr, nullptr); }},
        {"dos_device_info: info is null", [&] { dos_device_info(h, nullptr, &err); }},
        {"dos_rename: to is null", [] { dos_rename("C:\\AUTOEXEC.BAT", nullptr, nullptr); }},
        {"dos_delete: path is null", [] { dos_delete(nullptr, nullptr); }},
        {"dos_find_first: pattern is null", [] { dos_find_first(nullptr, 0, nullptr); }},
        {"dos_current_directory: path is null", [] { dos_current_directory(0, nullptr, nullptr); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_DEATH(c.call(), c.message);
    }
    // A fault that fails the call first does not hide the broken call.
    host::dos_fail_call(host::DosCall::seek, 1, DOS_ERR_ACCESS_DENIED);
    EXPECT_DEATH(dos_seek(h, DOS_SEEK_SET, 0, nullptr, &err), "dos_seek: position is null");
}

TEST_F(ContractTest, AFailedReadOrWriteMovedNothing) {
    put(c_ / "AUTOEXEC.BAT", "ECHO\r\n");
    uint16_t h = 0, err = 0;
    ASSERT_TRUE(dos_open("C:\\AUTOEXEC.BAT", DOS_OPEN_READ, &h, &err));
    char buffer[8];
    uint16_t done = 99;
    EXPECT_FALSE(dos_write(h, "x", 1, &done, &err));  // opened for reading
    EXPECT_EQ(done, 0);
    done = 99;
    host::dos_fail_call(host::DosCall::read, 1, DOS_ERR_READ_FAULT);
    EXPECT_FALSE(dos_read(h, buffer, sizeof buffer, &done, &err));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(err, DOS_ERR_READ_FAULT);
    // No err to store the code in: the call still fails, and says so.
    done = 99;
    EXPECT_FALSE(dos_read(uint16_t(h + 7), buffer, sizeof buffer, &done, nullptr));
    EXPECT_EQ(done, 0);
}

}  // namespace
