// A folder of a test's own under /tmp, for the drives of a run, and whole
// files in and out of it.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace test_support {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes `bytes` as the whole file, making the folders on the way.
inline void write_file(const fs::path &p, const std::string &bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// /tmp/TAG.XXXXXX, made at construction and removed with all it holds at
// destruction.  A folder that cannot be made throws, which fails the test
// that asked for it (or ends a fuzz run).
class TempFolder {
  public:
    explicit TempFolder(const std::string &tag = "kxtest") {
        std::string pattern = "/tmp/" + tag + ".XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path_ = pattern;
    }
    ~TempFolder() { remove(); }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const fs::path &path() const { return path_; }
    std::string string() const { return path_.string(); }
    fs::path operator/(const fs::path &rel) const { return path_ / rel; }

  private:
    // Tests leave files and folders read-only, which would stop the removal:
    // the owner's bits go back first.  A link is left as it is, since its
    // target may lie outside the folder.
    void remove() noexcept {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto it = fs::recursive_directory_iterator(path_, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_symlink(ec))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
        fs::remove_all(path_, ec);
    }

    fs::path path_;
};

}  // namespace test_support
