// A fresh machine with drive C (and D) on temporary folders, and small
// helpers to lay out host files and to read DOS files back.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/host/dos/dosfs.h"
#include "platform/host/machine.h"
#include "platform/platform.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

class DosFs : public ::testing::Test {
  protected:
    void SetUp() override {
        c_ = base_ / "c";
        d_ = base_ / "d";
        fs::create_directories(c_);
        fs::create_directories(d_);
        host::Config config;
        config.drives = {{'C', c_.string()}, {'D', d_.string()}};
        config.current_drive = 'C';
        host::start(config);
    }
    void TearDown() override {
        if (host::running())
            host::stop();
    }

  public:
    // Host files (relative to a drive's folder).
    static void put(const fs::path &file, const std::string &content) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    static std::string host_text(const fs::path &file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void make_read_only(const fs::path &file) {
        fs::permissions(file,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    static bool host_writable(const fs::path &file) {
        struct stat st {};
        return stat(file.c_str(), &st) == 0 && (st.st_mode & S_IWUSR);
    }

    // Every entry under `folder`, by path relative to it: a file's bytes
    // (" [ro]" added when its owner-write bit is clear), "<dir>" (or
    // "<dir ro>"), or "-> target" for a symbolic link.
    static std::map<std::string, std::string> host_files(const fs::path &folder) {
        std::map<std::string, std::string> r;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(folder, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::string name = it->path().lexically_relative(folder).string();
            struct stat st {};
            lstat(it->path().c_str(), &st);
            bool ro = !(st.st_mode & S_IWUSR);
            if (S_ISLNK(st.st_mode))
                r[name] = "-> " + fs::read_symlink(it->path()).string();
            else if (S_ISDIR(st.st_mode))
                r[name] = ro ? "<dir ro>" : "<dir>";
            else
                r[name] = host_text(it->path()) + (ro ? " [ro]" : "");
        }
        return r;
    }

    // The whole content of a DOS file, or "<error N>" when it cannot be read.
    static std::string dos_text(const char *path) {
        uint16_t h = 0, err = 0, done = 0;
        if (!dos_open(path, DOS_OPEN_READ, &h, &err))
            return "<error " + std::to_string(err) + ">";
        std::string out;
        char buf[256];
        while (dos_read(h, buf, sizeof buf, &done, &err) && done > 0)
            out.append(buf, done);
        dos_close(h, &err);
        return out;
    }

    // Descriptors the process has open.
    static long open_descriptors() {
        std::error_code ec;
        long n = 0;
        for (auto it = fs::directory_iterator("/proc/self/fd", ec); it != fs::directory_iterator();
             it.increment(ec))
            ++n;
        return n;
    }

    // Creates a DOS file with `text`: "ok" or "error N".
    static std::string write_file(const char *path, const std::string &text) {
        uint16_t h = 0, err = 0, done = 0;
        if (!dos_create(path, 0, &h, &err))
            return "error " + std::to_string(err);
        bool ok =
            dos_write(h, text.data(), uint16_t(text.size()), &done, &err) && done == text.size();
        ok = dos_close(h, &err) && ok;
        return ok ? "ok" : "error " + std::to_string(err);
    }

    // The save of C:\AUTOEXEC.BAT with its backup C:\AUTOEXEC.B~K, as the
    // program makes it: the backup only when the file may be there, the file
    // emptied only once its text is in the backup.  "ok" or what failed.
    static std::string save_text(const std::string &content) {
        uint16_t attr = 0, err = 0;
        bool seen = dos_get_attributes("C:\\AUTOEXEC.BAT", &attr, &err);
        if (seen)
            dos_set_attributes("C:\\AUTOEXEC.BAT", uint16_t(attr & ~DOS_ATTR_READ_ONLY), &err);
        bool may_exist = seen || (err != DOS_ERR_FILE_NOT_FOUND && err != DOS_ERR_PATH_NOT_FOUND);
        if (may_exist) {
            dos_delete("C:\\AUTOEXEC.B~K", &err);
            if (!dos_rename("C:\\AUTOEXEC.BAT", "C:\\AUTOEXEC.B~K", &err) &&
                (seen || err != DOS_ERR_FILE_NOT_FOUND))
                return "no backup: error " + std::to_string(err);
        }
        return write_file("C:\\AUTOEXEC.BAT", content);
    }

  protected:
    test_support::TempFolder folder_{"dosfs-test"};
    fs::path base_ = folder_.path(), c_, d_;
};
